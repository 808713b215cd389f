// A profile in which the tip lies in soil for some diameters and in rock for others: the plot
// data file then mixes blocks of three load-settlement curves (t-z, soil tips) with blocks of
// one (rock sockets). Read back block by block, every block must hold what the report shows
// for its diameter, and the file must end exactly after the last block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/rock_run_helpers.h"

using namespace kavno::test;

namespace {

// The report cut at each "DRILLED SHAFT INFORMATION" block: one part per diameter.
std::vector<std::string> diameterSections(const std::string& report) {
  std::vector<std::string> parts;
  const std::string mark = "     DRILLED SHAFT INFORMATION\n";
  size_t at = report.find(mark);
  while (at != std::string::npos) {
    const size_t next = report.find(mark, at + mark.size());
    parts.push_back(report.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return parts;
}

// The three t-z tables of a diameter (trend, upper bound, lower bound): 15 rows of top load,
// top movement, tip load and tip movement each.
std::vector<std::vector<std::vector<float>>> tzTables(const std::string& section) {
  std::vector<std::vector<std::vector<float>>> tables;
  const std::vector<std::string> lines = splitLines(section);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "        TOP  LOAD     TOP MOVEMENT       TIP LOAD      TIP  MOVEMENT") continue;
    std::vector<std::vector<float>> rows;
    for (size_t j = i + 2; j < i + 17 && j < lines.size(); ++j) rows.push_back(numbersOf(lines[j]));
    tables.push_back(rows);
  }
  return tables;
}

bool sameToThreeDigits(float a, float b) { return std::fabs(a - b) <= 5.1e-3f * std::max(std::fabs(a), std::fabs(b)); }

struct MixedRun {
  const char* file;
  std::vector<int> curveCounts;  // per diameter, 3.0 to 5.0 ft
  float rockTop, rockBottom;     // the rock between the soil layers, ft
};

void PrintTo(const MixedRun& c, std::ostream* os) { *os << c.file; }

const MixedRun kMixedRuns[] = {
    // Stiff clay over sandstone at 40 ft, 250 tons: the three smaller shafts reach the rock,
    // the two larger carry the load in the clay above it.
    {"mixed-tips-design-load.kvd", {0, 0, 0, 3, 3}, 40.0f, 70.0f},
    // Stiff clay with a soft sandstone bed from 20 to 27 ft (side resistance only), 250 tons:
    // the three smaller shafts go through the bed into the clay below, the two larger stop
    // in the bed.
    {"clay-sandstone-bed-design-load.kvd", {3, 3, 3, 0, 0}, 20.0f, 27.0f},
};

class MixedTipRun : public ::testing::TestWithParam<MixedRun> {};

TEST_P(MixedTipRun, PlotDataReadsBackBlockByBlock) {
  const MixedRun& c = GetParam();
  const RunOutput run = runRockProject(c.file);
  ASSERT_EQ(run.status, 0) << run.notes;

  std::vector<PlotBlock> blocks;
  try {
    blocks = readPlotBlocks(run.plot);  // consumes the file to its last line or throws
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  const std::vector<std::string> sections = diameterSections(run.report);
  ASSERT_EQ(blocks.size(), c.curveCounts.size());
  ASSERT_EQ(sections.size(), c.curveCounts.size());
  const auto reportRows = reportCapacityRows(run.report);
  ASSERT_EQ(reportRows.size(), c.curveCounts.size());

  for (size_t d = 0; d < blocks.size(); ++d) {
    SCOPED_TRACE("diameter " + std::to_string(d + 1));
    const PlotBlock& b = blocks[d];
    const bool soilTip = c.curveCounts[d] == 3;
    EXPECT_EQ(b.diameterCount, 5);
    EXPECT_EQ(b.curveCount, c.curveCounts[d]);
    ASSERT_EQ(b.curveLines.size(), soilTip ? 45u : 15u);

    // Every row of the length pass is in the report (design load) and in the block.
    ASSERT_EQ(b.rows.size(), reportRows[d].size());
    ASSERT_EQ(b.rowCountPlus2, static_cast<int>(b.rows.size()) + 2);
    for (size_t r = 0; r < b.rows.size(); ++r) {
      for (size_t k : {0u, 1u, 2u, 3u}) {
        EXPECT_TRUE(sameToThreeDigits(b.rows[r][k], reportRows[d][r][k + (k == 0 ? 0 : 1)]))
            << "row " << r + 1 << " value " << k + 1;
      }
    }
    // The tip of the selected shaft: in the soil for three curves, in the rock for one.
    const float tip = b.rows.back()[0];
    EXPECT_EQ(tip >= c.rockTop && tip < c.rockBottom, !soilTip) << "tip at " << tip << " ft";

    if (soilTip) {
      EXPECT_NE(sections[d].find("RESULT FROM TREND (AVERAGED) LINE"), std::string::npos);
      EXPECT_EQ(sections[d].find("LOAD SETTLEMENT RELATIONSHIP"), std::string::npos);
      const auto tz = tzTables(sections[d]);
      ASSERT_EQ(tz.size(), 3u);
      // Trend, upper-bound and lower-bound curves in that order, four values per line.
      for (size_t curve = 0; curve < 3; ++curve) {
        for (size_t m = 0; m < 15; ++m) {
          const auto& line = b.curveLines[curve * 15 + m];
          ASSERT_EQ(tz[curve][m].size(), 4u);
          for (size_t k = 0; k < 4; ++k)
            EXPECT_TRUE(sameToThreeDigits(line[k], tz[curve][m][k])) << "curve " << curve + 1 << " line " << m + 1;
        }
      }
    } else {
      EXPECT_EQ(sections[d].find("RESULT FROM TREND"), std::string::npos);
      const auto tables = reportSettlementTables(sections[d]);
      ASSERT_EQ(tables.size(), 1u);
      for (size_t m = 0; m < 15; ++m) {
        EXPECT_TRUE(sameToThreeDigits(b.curveLines[m][0], tables[0].rows[m][0])) << m;
        EXPECT_TRUE(sameToThreeDigits(b.curveLines[m][1], tables[0].rows[m][1])) << m;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SoilAndRockTips, MixedTipRun, ::testing::ValuesIn(kMixedRuns),
                         [](const ::testing::TestParamInfo<MixedRun>& info) {
                           return info.index == 0 ? std::string("LargerShaftsStopAboveTheRock")
                                                  : std::string("LargerShaftsStopInTheRockBed");
                         });

}  // namespace
