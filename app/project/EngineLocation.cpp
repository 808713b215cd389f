#include "project/EngineLocation.h"

#include <system_error>

#include "project/AnalysisRun.h"

namespace kavno::core {

namespace fs = std::filesystem;

fs::path KavnoEngineLibraryPath(const fs::path& programFolder) {
  const fs::path beside = (programFolder / kavno::kEngineLibraryFileName).lexically_normal();
  const fs::path installed =
      (programFolder / ".." / "lib" / "kavno" / kavno::kEngineLibraryFileName).lexically_normal();
  std::error_code ec;
  if (fs::is_regular_file(beside, ec)) return beside;
  if (fs::is_regular_file(installed, ec)) return installed;
  return beside;
}

}  // namespace kavno::core
