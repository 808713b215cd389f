#include "project/AnalysisRun.h"

#include <system_error>
#include <utility>

#include "project/NamesFile.h"

namespace kavno {

namespace fs = std::filesystem;

namespace {

using EngineEntry = std::int32_t (*)(std::int32_t);

// Puts the process back into the folder it was in, however the run ends.
class CurrentFolderGuard {
 public:
  CurrentFolderGuard() { saved_ = fs::current_path(known_); }
  ~CurrentFolderGuard() {
    std::error_code ec;
    if (!known_) fs::current_path(saved_, ec);
  }
  CurrentFolderGuard(const CurrentFolderGuard&) = delete;
  CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

 private:
  std::error_code known_;  // set when the current folder could not be determined
  fs::path saved_;
};

class BusyGuard {
 public:
  explicit BusyGuard(IAnalysisRunHost& host) : host_(host) { host_.BeginBusy(); }
  ~BusyGuard() { host_.EndBusy(); }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  IAnalysisRunHost& host_;
};

bool pathTooLong(const RunFiles& files) {
  for (const fs::path* p : {&files.project, &files.report, &files.plot, &files.notes})
    if (p->string().size() > kEnginePathLimit) return true;
  return false;
}

}  // namespace

AnalysisRun::AnalysisRun(IAnalysisRunHost& host, TPlotGraphs& graphs, fs::path programFolder)
    : host_(host), graphs_(graphs), programFolder_(std::move(programFolder)) {}

AnalysisRunResult AnalysisRun::Run() {
  host_.SaveProject();
  const std::string fileName = host_.ProjectFileName();
  // Save As was cancelled (or nothing names the project): end silently.
  if (fileName == kNewProjectFileName || fileName.empty()) return {};

  // The engine runs in the project's folder, so names.dat carries full paths.
  const fs::path project = fs::absolute(fileName);

  // The user's decimal separator is left alone: the engine reads and writes numbers with a
  // full stop whatever the locale, so there is nothing to switch for the run and nothing to
  // restore after it.
  CurrentFolderGuard folderGuard;
  return RunInProjectFolder(project);
}

AnalysisRunResult AnalysisRun::RunInProjectFolder(const fs::path& project) {
  AnalysisRunResult result;
  const RunFiles files = RunFilesFor(project);
  if (pathTooLong(files)) {
    // The engine would cut the path and open another file.
    host_.ShowInformation("The path of the project file is too long for the analysis.\nThe analysis takes paths of at most " +
                          std::to_string(kEnginePathLimit) + " characters.");
    result.outcome = AnalysisRunOutcome::PathTooLong;
    return result;
  }

  const fs::path folder = project.parent_path();
  fs::current_path(folder);
  const fs::path namesPath = folder / "names.dat";
  WriteNamesFile(namesPath, kProgramVersionText, files);

  if (loader_) {
    host_.ShowInformation("Attempt to reinitialize DLL");
    result.outcome = AnalysisRunOutcome::AlreadyRunning;
    return result;
  }

  loader_ = std::make_unique<TDynamicLibrary>();
  // However the rest ends, no loader stays behind to block the next run.
  struct LoaderReset {
    std::unique_ptr<TDynamicLibrary>& loader;
    ~LoaderReset() { loader.reset(); }
  } loaderReset{loader_};

  EngineEntry entry = nullptr;
  try {
    loader_->SetLibraryName((programFolder_ / kEngineLibraryFileName).string());
    loader_->Load();
    entry = reinterpret_cast<EngineEntry>(loader_->EntryPoint(kEngineEntryName));
  } catch (const EDLLError&) {
    entry = nullptr;
  }
  if (entry == nullptr) {
    loader_.reset();
    host_.ShowInformation("Attempt to initialize DLL failed");
    result.outcome = AnalysisRunOutcome::LibraryFailed;
    return result;
  }

  // Plot data left by an earlier run must not pass for this run's results when the engine
  // cannot write the file this time.
  std::error_code ec;
  fs::remove(files.plot, ec);

  {
    BusyGuard busy(host_);
    result.engineResult = entry(kStartRunCode);
  }
  result.outcome = AnalysisRunOutcome::Completed;

  host_.ShowInformation(result.engineResult != 0
                            ? "Computations are completed, but there may be errors.\n"
                              "Please, check output file for results or error messages."
                            : "Computations are completed.\n"
                              "Please, check output file for results or error messages.");

  host_.SetPlotDataFlag(false);
  if (fs::exists(files.plot, ec)) {
    const PlotReadResult read = ReadPlotData(files.plot, host_.PlotProject(), graphs_);
    if (read.ok) {
      host_.SetSettlementCurves(read.settlementCurves);
      result.plotDataRead = true;
    } else {
      host_.ShowInformation("An error occured in running the main program.\n" + read.message);
    }
  }
  host_.SetPlotDataFlag(result.plotDataRead);

  loader_->Unload();
  loader_.reset();
  fs::remove(namesPath, ec);
  return result;
}

}  // namespace kavno
