// Plain-language meaning of each run status, for the command-line runner and the program.
#pragma once

namespace kavno::engine {

inline const char* statusText(int status) {
  switch (status) {
    case 0: return "completed";
    case 1: return "wrong call code";
    case 2: return "t-z curve look-up below the range of a curve";
    case 3: return "design load not reached: NEED ANOTHER SOIL LAYER";
    case 4: return "t-z curve look-up beyond the range of a curve";
    case 5: return "input error in the project data file";
    case 6: return "a file could not be opened, read or written";
    default: return "unknown status";
  }
}

}  // namespace kavno::engine
