// Whole runs on in-memory streams with a fixed clock, for tests that read the report.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kavno/engine/run.h"

namespace kavno::test {

struct RunOutput {
  int status = -1;
  std::string report, notes, plot, console;
};

// The run clock of every test run: 9 March 2026, 07:05:03.
inline engine::RunClock fixedClock() { return engine::RunClock{2026, 3, 9, 7, 5, 3}; }

inline engine::RunPaths testPaths() {
  engine::RunPaths paths;
  paths.project = "/home/eng/jobs/pile.kvd";
  paths.report = "/home/eng/jobs/pile.kvo";
  paths.plot = "/home/eng/jobs/pile.kvp";
  paths.notes = "/home/eng/jobs/pile.kvr";
  return paths;
}

inline RunOutput runProjectText(const std::string& projectText, const engine::RunPaths& paths = testPaths(),
                                const engine::RunClock& clock = fixedClock(),
                                const std::string& version = "2012.7.12") {
  std::istringstream project(projectText);
  std::ostringstream report, plot, notes, console;
  engine::RunStreams streams;
  streams.project = &project;
  streams.report = &report;
  streams.plot = &plot;
  streams.notes = &notes;
  engine::RunOptions options;
  options.versionText = version;
  options.console = &console;
  options.clock = [clock] { return clock; };
  RunOutput out;
  out.status = engine::runAnalysis(streams, paths, options);
  out.report = report.str();
  out.notes = notes.str();
  out.plot = plot.str();
  out.console = console.str();
  return out;
}

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A project text with CRLF line ends from lines joined by '\n'.
inline std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Lines of the report header: banner (9), file block (7), date block (6).
inline constexpr std::size_t kHeaderLines = 22;

}  // namespace kavno::test
