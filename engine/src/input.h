// Reading of the project data file, conversion to internal units, default coefficients
// and the echo print of the input into the report.
#pragma once

#include "run_state.h"

namespace kavno::engine {

// Reads the whole project data file from s.project into s.in, writes the echo to the report
// and the console and the profile-depth warning to the run notes. Throws InputError when
// the file cannot be read or holds data the engine cannot accept.
void readInput(RunState& s);

}  // namespace kavno::engine
