#include "project/NamesFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kavno {

RunFiles RunFilesFor(const std::filesystem::path& project) {
  RunFiles files;
  files.project = project;
  files.report = std::filesystem::path(project).replace_extension(".kvo");
  files.plot = std::filesystem::path(project).replace_extension(".kvp");
  files.notes = std::filesystem::path(project).replace_extension(".kvr");
  return files;
}

void WriteNamesFile(const std::filesystem::path& namesPath, const std::string& versionText, const RunFiles& files) {
  std::ofstream out(namesPath, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!out.is_open()) throw std::runtime_error("Cannot create " + namesPath.string() + ": " + std::strerror(errno));
  out << versionText << "\r\n"
      << files.project.string() << "\r\n"
      << files.report.string() << "\r\n"
      << files.plot.string() << "\r\n"
      << files.notes.string() << "\r\n";
  out.close();
  if (out.fail()) throw std::runtime_error("Cannot write " + namesPath.string() + ": " + std::strerror(errno));
}

}  // namespace kavno
