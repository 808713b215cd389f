// Small project texts for whole runs on soil profiles, and the report lines tests look for.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/run_helpers.h"

namespace kavno::test {

// A project text (lines joined by '\n') with line `number` (from 1) replaced by `text`.
inline std::string withLine(const std::string& project, int number, const std::string& text) {
  std::vector<std::string> lines = splitLines(project);
  for (std::string& l : lines)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  lines.at(static_cast<size_t>(number - 1)) = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// One uniform clay layer: CU 1000 psf, alpha 0.55, Nc 9, unit weight 120 pcf, 0 to 50 ft;
// D 3 ft, TOPLEN 5 ft, BS 0, design length 30 ft, DINC 5 ft, ASD with FST 2 and FSB 3.
inline std::string uniformClayProject() {
  return "Uniform clay, design length\n"
         "1\n"
         "2 1 1 5 1 2\n"
         "3 3 0 0 5 0 3600000\n"
         "1 60 30 2 3\n"
         "2 50\n"
         "9 120 0 1000 0 0 0 1 1\n"
         "9 120 0 1000 0 0 0 1 1\n"
         "0.55 0.55\n";
}

// The capacity rows of the report: lines after the table heading's unit line up to the next
// empty line, for every diameter.
inline std::vector<std::string> reportTableRows(const std::string& report) {
  std::vector<std::string> rows;
  bool inTable = false;
  for (const std::string& line : splitLines(report)) {
    if (line.find("(FEET)  (CU.YDS)") != std::string::npos || line.find("( M )  (CU.M )") != std::string::npos) {
      inTable = true;
      continue;
    }
    if (inTable && line.empty()) inTable = false;
    if (inTable) rows.push_back(line);
  }
  return rows;
}

// The numbers of a report line, read left to right.
inline std::vector<double> numbersOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> out;
  double v;
  while (in >> v) out.push_back(v);
  return out;
}

}  // namespace kavno::test
