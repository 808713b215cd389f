// kavno-calc: runs the analysis of one or more project data files without the program.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kavno/engine/run.h"
#include "kavno/engine/status_text.h"

namespace fs = std::filesystem;
using namespace kavno::engine;

namespace {

const char* const kHelp =
    "Usage: kavno-calc [OPTIONS] PROJECT.kvd [MORE.kvd ...]\n"
    "\n"
    "Runs the drilled shaft analysis of each project data file and writes, beside it,\n"
    "the report (.kvo), the plot data (.kvp), the run notes (.kvr) and the t-z curve\n"
    "listing TZDATA.DAT (one per folder; the last run in a folder leaves its own).\n"
    "\n"
    "Options:\n"
    "  --jobs N    analyse up to N projects side by side (default 1)\n"
    "  --echo      copy the engine's console lines to standard output\n"
    "  --help      show this text\n"
    "\n"
    "For each project one line is printed: the project, its run status and the report path.\n"
    "Run status:\n"
    "  0  completed\n"
    "  2  t-z curve look-up below the range of a curve (run ended early)\n"
    "  3  design load not reached: NEED ANOTHER SOIL LAYER (run ended early)\n"
    "  4  t-z curve look-up beyond the range of a curve (run ended early)\n"
    "  5  input error in the project data file (see the run notes)\n"
    "  6  a file could not be opened, read or written\n"
    "\n"
    "Exit status: 0 when every run completed, 1 when any run did not, 2 on a usage error.\n";

struct Job {
  std::string project;
  RunPaths paths;
  int status = -1;
  std::string console;
};

std::string withExtension(const fs::path& project, const char* ext) {
  fs::path p = project;
  p.replace_extension(ext);
  return p.string();
}

void runJob(Job& job, bool echo, int index) {
  std::ostringstream console;
  RunOptions options;
  options.versionText = KAVNO_VERSION_TEXT;
  options.console = echo ? &console : nullptr;
  // The t-z listing is written under a private name and moved into place, so that runs
  // side by side in one folder never write into the same file at once.
  RunPaths paths = job.paths;
  std::string finalTz = paths.tzdata;
  paths.tzdata = finalTz + "." + std::to_string(getpid()) + "." + std::to_string(index) + ".tmp";
  job.status = runAnalysisFiles(paths, options);
  std::error_code ec;
  if (fs::exists(paths.tzdata, ec)) {
    fs::rename(paths.tzdata, finalTz, ec);
    if (ec) fs::remove(paths.tzdata, ec);
  }
  job.console = console.str();
}

}  // namespace

int main(int argc, char** argv) {
  int jobs = 1;
  bool echo = false;
  std::vector<std::string> projects;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (a == "--echo") {
      echo = true;
    } else if (a == "--jobs" || a.rfind("--jobs=", 0) == 0) {
      std::string v;
      if (a == "--jobs") {
        if (i + 1 >= argc) {
          std::cerr << "kavno-calc: --jobs needs a number\n";
          return 2;
        }
        v = argv[++i];
      } else {
        v = a.substr(7);
      }
      try {
        size_t used = 0;
        jobs = std::stoi(v, &used);
        if (used != v.size() || jobs < 1) throw std::invalid_argument(v);
      } catch (...) {
        std::cerr << "kavno-calc: --jobs takes a whole number of at least 1, not '" << v << "'\n";
        return 2;
      }
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      std::cerr << "kavno-calc: unknown option '" << a << "' (see --help)\n";
      return 2;
    } else {
      projects.push_back(a);
    }
  }
  if (projects.empty()) {
    std::cerr << "kavno-calc: no project data file given (see --help)\n";
    return 2;
  }

  std::vector<Job> work(projects.size());
  for (size_t i = 0; i < projects.size(); ++i) {
    fs::path project = fs::absolute(projects[i]);
    Job& j = work[i];
    j.project = projects[i];
    j.paths.project = project.string();
    j.paths.report = withExtension(project, ".kvo");
    j.paths.plot = withExtension(project, ".kvp");
    j.paths.notes = withExtension(project, ".kvr");
    j.paths.tzdata = (project.parent_path() / "TZDATA.DAT").string();
  }

  std::mutex printMutex;
  auto finish = [&](Job& j) {
    std::lock_guard<std::mutex> lock(printMutex);
    if (echo) std::cout << j.console;
    std::cout << j.project << ": status " << j.status << " (" << statusText(j.status) << "), report "
              << j.paths.report << std::endl;
  };

  std::atomic<size_t> next{0};
  auto worker = [&]() {
    for (size_t i = next++; i < work.size(); i = next++) {
      runJob(work[i], echo, static_cast<int>(i));
      finish(work[i]);
    }
  };
  int threads = std::min<int>(jobs, static_cast<int>(work.size()));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  bool allOk = std::all_of(work.begin(), work.end(), [](const Job& j) { return j.status == kCompleted; });
  return allOk ? 0 : 1;
}
