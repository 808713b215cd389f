// Every block of the plot data file of every whole-run project is read back as the program's
// graph reader reads it, without losing step, and agrees with the capacity rows of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/plot_data_read_back.h"
#include "engine/run_helpers.h"
#include "engine/soil_run_text.h"

using namespace kavno::test;

namespace {

std::vector<std::string> runProjects() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KAVNO_TEST_DATA) + "/runs"))
    if (entry.path().extension() == ".kvd") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PlotDataReadBack, EveryBlockOfEveryRunReadsBackInStep) {
  const std::vector<std::string> names = runProjects();
  ASSERT_GE(names.size(), 10u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    SoilRun run = runWithListing(runsFile(name));
    const PlotFileRead plot = readPlotDataBack(run.out.plot);
    ASSERT_TRUE(plot.error.empty()) << plot.error << "\n" << run.out.plot;
    // Every header counts the blocks really in the file.
    for (const PlotBlockRead& b : plot.blocks) EXPECT_EQ(b.diameters, static_cast<int>(plot.blocks.size()));

    // The blocks hold the capacity rows of the console, diameter after diameter (E10.3 keeps
    // three significant digits: tolerance 0.5 % and the printed decimals).
    const std::vector<std::string> consoleRows = reportTableRows(run.out.console);
    size_t next = 0;
    for (const PlotBlockRead& b : plot.blocks) {
      EXPECT_EQ(b.rowCount, static_cast<int>(b.rows.size()) + 2);
      if (!b.rows.empty()) {
        EXPECT_DOUBLE_EQ(b.firstLength, b.rows.front()[0]);
      }
      for (const auto& row : b.rows) {
        ASSERT_LT(next, consoleRows.size());
        const std::vector<double> printed = numbersOf(consoleRows[next++]);
        // Plot columns length, QS, QB, QU are printed columns 1, 3, 4, 5 (the volume is second);
        // printed SI forces have one decimal.
        const size_t printedColumn[4] = {0, 2, 3, 4};
        for (size_t i = 0; i < 4; ++i) {
          const double p = printed.at(printedColumn[i]);
          EXPECT_NEAR(row[i], p, 0.005 * std::fabs(p) + 0.06) << "column " << i;
        }
        EXPECT_NEAR(row[3], row[1] + row[2], 0.01 * row[3] + 0.01);  // QU = QS + QB
      }
      // Curves of a shaft in soil: three (45 lines) after a t-z computation.
      if (!b.rows.empty()) {
        EXPECT_EQ(b.curveCount, 3);
        EXPECT_EQ(b.curvePoints.size(), 45u);
      }
    }
    // A run that stops early leaves the rows of the stopped diameter out of the file only.
    if (run.out.status == 0) {
      EXPECT_EQ(next, consoleRows.size());
    }
  }
}

TEST(PlotDataReadBack, TheReaderNoticesAFileThatWouldLoseStep) {
  SoilRun run = runWithListing(runsFile("several-diameters-en.kvd"));
  const std::vector<std::string> lines = splitLines(run.out.plot);
  auto join = [](const std::vector<std::string>& ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\n";
    return out;
  };
  ASSERT_TRUE(readPlotDataBack(run.out.plot).error.empty());
  // Cut inside the last block's curves.
  std::vector<std::string> cut(lines.begin(), lines.end() - 3);
  EXPECT_NE(readPlotDataBack(join(cut)).error.find("curves"), std::string::npos);
  // One number missing from a capacity row.
  std::vector<std::string> shortRow = lines;
  shortRow[4] = shortRow[4].substr(0, shortRow[4].size() - 11);
  EXPECT_FALSE(readPlotDataBack(join(shortRow)).error.empty());
  // A header with a wrong row count.
  std::vector<std::string> badHeader = lines;
  badHeader[0] = "     3    28     3";
  EXPECT_FALSE(readPlotDataBack(join(badHeader)).error.empty());
}

}  // namespace
