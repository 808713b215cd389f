// Everything one analysis run works on: its streams, its status and its data. A fresh
// RunState is made for every run, so nothing carries over from one run to the next and
// runs on separate RunState objects can go side by side.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "kavno/engine/run.h"
#include "project_input.h"

namespace kavno::engine {

// Thrown when the project data cannot be read or is not acceptable; the run ends with
// kInputError after the "INPUT ERROR" block has been written.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown to leave the analysis at once with a given status (t-z look-up out of range,
// "NEED ANOTHER SOIL LAYER").
struct RunStop {
  int status;
};

struct RunState {
  std::istream* project = nullptr;
  std::ostream* reportStream = nullptr;
  std::ostream* plotStream = nullptr;
  std::ostream* notesStream = nullptr;
  std::ostream* consoleStream = nullptr;  // may be null: console lines are discarded
  std::function<std::unique_ptr<std::ostream>()> openTzdata;

  int status = kCompleted;
  ProjectInput in;

  // One line (a newline is added) to a stream.
  void report(const std::string& line) const { *reportStream << line << '\n'; }
  void notes(const std::string& line) const { *notesStream << line << '\n'; }
  void plot(const std::string& line) const { *plotStream << line << '\n'; }
  void console(const std::string& line) const {
    if (consoleStream) *consoleStream << line << '\n';
  }
  // Console and report, in that order.
  void both(const std::string& line) const {
    console(line);
    report(line);
  }
  // Report and run notes.
  void reportAndNotes(const std::string& line) const {
    report(line);
    notes(line);
  }
};

}  // namespace kavno::engine
