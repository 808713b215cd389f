// The run-control file names.dat that tells the engine which files to read and write.
#pragma once

#include <filesystem>
#include <string>

namespace kavno {

// The four files of a run, all beside the project data file.
struct RunFiles {
  std::filesystem::path project;  // .kvd, read by the engine
  std::filesystem::path report;   // .kvo
  std::filesystem::path plot;     // .kvp
  std::filesystem::path notes;    // .kvr
};

// The project path and the same path with the extension changed to .kvo, .kvp and .kvr.
RunFiles RunFilesFor(const std::filesystem::path& project);

// Writes (or overwrites) names.dat: the program version, then the four paths unchanged, one per
// line, each line ending with CR LF. Throws std::runtime_error with the system's message when
// the file cannot be written.
void WriteNamesFile(const std::filesystem::path& namesPath, const std::string& versionText, const RunFiles& files);

}  // namespace kavno
