// No run writes a number that is not one: every project of tests/data/rockruns (including the
// edge-* projects with missing moduli, no unit weight, a blow count rising tenfold, uplift of a
// bell in rock, rock above the socket) and of examples/ is run, and its report, plot data, run
// notes and console lines are scanned for "nan" and "inf" and for fields of asterisks, which
// the report fields print for values that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/rock_run_helpers.h"

using namespace kavno::test;

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> projectsIn(const std::string& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".kvd") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Lines that print a value that is not a number, or a field of asterisks. Asterisks are fine
// only around the text of a warning or error banner ("****WARNING****", "*** NEED ANOTHER
// SOIL LAYER ***").
std::vector<std::string> badLines(const std::string& text) {
  static const std::regex banner(R"(^\s*\*+ ?[A-Z][A-Z ]*[A-Z] ?\*+\s*$)");
  std::vector<std::string> bad;
  for (const std::string& line : splitLines(text)) {
    std::string word;
    bool notANumber = false;
    for (size_t i = 0; i <= line.size(); ++i) {
      const char c = i < line.size() ? line[i] : ' ';
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        continue;
      }
      if (word == "nan" || word == "inf" || word == "infinity") notANumber = true;
      word.clear();
    }
    const bool asterisks = line.find('*') != std::string::npos && !std::regex_match(line, banner);
    if (notANumber || asterisks) bad.push_back(line);
  }
  return bad;
}

TEST(FiniteOutputs, EveryRockRunAndExampleWritesOnlyNumbers) {
  std::vector<fs::path> projects = projectsIn(kRockRunsData);
  const std::vector<fs::path> examples = projectsIn(KAVNO_EXAMPLES);
  ASSERT_GE(projects.size(), 20u);
  ASSERT_GE(examples.size(), 5u);
  projects.insert(projects.end(), examples.begin(), examples.end());

  for (const fs::path& p : projects) {
    SCOPED_TRACE(p.filename().string());
    const RunOutput run = runProjectText(readFile(p.string()));
    // A run may stop for want of a layer, but it reads its project and writes its files.
    EXPECT_TRUE(run.status == 0 || run.status == 3) << "status " << run.status << "\n" << run.notes;
    for (const auto& [name, text] : {std::pair<const char*, const std::string&>{"report", run.report},
                                     {"run notes", run.notes},
                                     {"plot data", run.plot},
                                     {"console", run.console}}) {
      for (const std::string& line : badLines(text)) ADD_FAILURE() << name << ": [" << line << "]";
    }
    // Every word of the plot data file is a finite number, laid out block by block.
    for (const std::string& word : wordsOf(std::regex_replace(run.plot, std::regex("\n"), " "))) {
      float v = NAN;
      try {
        v = numberOf(word);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      EXPECT_TRUE(std::isfinite(v)) << "plot data word [" << word << "]";
    }
    // (A run that stops at its first diameter writes no block at all.)
    try {
      EXPECT_EQ(readPlotBlocks(run.plot).empty(), run.plot.empty());
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// The scan itself: what it must catch and what it must let pass.
TEST(FiniteOutputs, ScanFindsNotANumberAndFieldsOfAsterisks) {
  struct Case {
    const char* line;
    bool bad;
  } cases[] = {
      {"     10.0     2.62    19.70      nan   119.41", true},
      {"  0.100E+01       -inf  0.509E+03", true},
      {"                         Ec/Em = *********", true},
      {"     IS RAISED TO THE LEAST VALUE OF    =**********", true},
      {"     *********************WARNING**********************", false},
      {"   *********** NEED ANOTHER SOIL LAYER ************", false},
      {"      DRILLED SHAFT INFORMATION", false},
      {"        RESULT FROM TREND (AVERAGED) LINE", false},
  };
  for (const Case& c : cases) EXPECT_EQ(badLines(c.line).size(), c.bad ? 1u : 0u) << c.line;
}

}  // namespace
