// The engine on arbitrary project data: it must end with a status, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "kavno/engine/run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream project(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream report, plot, notes;
  kavno::engine::RunStreams streams;
  streams.project = &project;
  streams.report = &report;
  streams.plot = &plot;
  streams.notes = &notes;
  kavno::engine::RunPaths paths;
  paths.project = "fuzz.kvd";
  kavno::engine::RunOptions options;
  options.clock = [] { return kavno::engine::RunClock{2026, 3, 9, 7, 5, 3}; };
  kavno::engine::runAnalysis(streams, paths, options);
  return 0;
}
