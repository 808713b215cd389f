// Time of a whole analysis run of a large soil project: 20 layers over 150 ft of sand, clay,
// shale, gravelly sand and gravel, stem diameters 3 to 8 ft (11 diameters), design length
// 120 ft, so that every diameter has some 110 capacity rows and three t-z computations of as
// many increments. Once with the files in memory, once through files on disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kavno/engine/run.h"
#include "large_soil_project.h"

namespace {

// The project data file, CRLF line ends as the program writes them.
std::string largeSoilProject() {
  return kavno::bench::largeSoilProjectText("Benchmark: 20 soil layers, 150 ft, stem diameters 3 to 8 ft", 7.5, 120);
}

kavno::engine::RunPaths benchPaths(const std::string& folder) {
  kavno::engine::RunPaths paths;
  paths.project = folder + "/bench.kvd";
  paths.report = folder + "/bench.kvo";
  paths.plot = folder + "/bench.kvp";
  paths.notes = folder + "/bench.kvr";
  paths.tzdata = folder + "/TZDATA.DAT";
  return paths;
}

kavno::engine::RunOptions benchOptions() {
  kavno::engine::RunOptions options;
  options.versionText = "2012.7.12";
  options.clock = [] { return kavno::engine::RunClock{2026, 3, 9, 7, 5, 3}; };
  return options;
}

void WholeRunInMemory(benchmark::State& state) {
  const std::string project = largeSoilProject();
  const kavno::engine::RunPaths paths = benchPaths("/bench");
  const kavno::engine::RunOptions options = benchOptions();
  size_t reportBytes = 0;
  for (auto _ : state) {
    std::istringstream in(project);
    std::ostringstream report, plot, notes;
    kavno::engine::RunStreams streams;
    streams.project = &in;
    streams.report = &report;
    streams.plot = &plot;
    streams.notes = &notes;
    streams.openTzdata = [] { return std::make_unique<std::ostringstream>(); };
    const int status = kavno::engine::runAnalysis(streams, paths, options);
    if (status != kavno::engine::kCompleted) {
      state.SkipWithError("the benchmark project did not complete");
      break;
    }
    reportBytes = report.str().size();
    benchmark::DoNotOptimize(reportBytes);
  }
  state.counters["report_bytes"] = static_cast<double>(reportBytes);
}
BENCHMARK(WholeRunInMemory)->Unit(benchmark::kMillisecond);

void WholeRunThroughFiles(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kavno-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const kavno::engine::RunPaths paths = benchPaths(folder.string());
  {
    std::ofstream out(paths.project, std::ios::binary);
    out << largeSoilProject();
  }
  const kavno::engine::RunOptions options = benchOptions();
  for (auto _ : state) {
    const int status = kavno::engine::runAnalysisFiles(paths, options);
    if (status != kavno::engine::kCompleted) {
      state.SkipWithError("the benchmark project did not complete");
      break;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(WholeRunThroughFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
