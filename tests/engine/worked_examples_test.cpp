// The two worked examples of the technical manual: the numbers the manual derives by hand
// (docs/worked-examples.tsv) are the numbers the engine writes into the report, and the
// manual quotes exactly those numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_helpers.h"

namespace kavno::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = KAVNO_EXAMPLES;
const fs::path kDocs = kExamples.parent_path() / "docs";

struct Quoted {
  std::string id, example, kind, where, column, value;
};

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(line);
  while (std::getline(in, part, '\t')) parts.push_back(part);
  return parts;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

std::vector<Quoted> readTable() {
  std::vector<Quoted> rows;
  std::istringstream in(readFile(kDocs / "worked-examples.tsv"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto p = splitTabs(line);
    if (p.size() != 6) {
      ADD_FAILURE() << "worked-examples.tsv: not six fields: " << line;
      continue;
    }
    rows.push_back({p[0], p[1], p[2], p[3], p[4], p[5]});
  }
  return rows;
}

bool isNumber(const std::string& s) {
  static const std::regex number(R"(-?[0-9]*\.?[0-9]+(E[+-][0-9]+)?\.?)");
  return std::regex_match(s, number);
}

// The value a table row points at in the report, or a text saying why there is none.
std::string lookUp(const std::vector<std::string>& report, const Quoted& q) {
  if (q.kind == "row") {
    // Capacity rows: eight numbers, the length first. Columns by their heading (ASD or LRFD).
    static const std::map<std::string, int> columns = {
        {"LENGTH", 0}, {"VOLUME", 1}, {"QS", 2},      {"QB", 3},      {"QU", 4},     {"QBD", 5},
        {"QDN", 6},    {"QU/VOLUME", 7}, {"LRFD QS", 5}, {"LRFD QB", 6}, {"LRFD QU", 7}};
    const auto c = columns.find(q.column);
    if (c == columns.end()) return "<unknown column " + q.column + ">";
    for (const std::string& line : report) {
      const auto w = words(line);
      if (w.size() == 8 && w[0] == q.where && isNumber(w[7])) return w[c->second];
    }
    return "<no capacity row of length " + q.where + ">";
  }
  if (q.kind == "label") {
    for (const std::string& line : report) {
      if (line.find(q.where) == std::string::npos) continue;
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const auto w = words(line.substr(eq + 1));
      const std::size_t k = std::stoul(q.column);
      return k >= 1 && k <= w.size() ? w[k - 1] : "<no value " + q.column + ">";
    }
    return "<no line with " + q.where + ">";
  }
  if (q.kind == "tz") {
    static const std::map<std::string, std::string> titles = {
        {"TREND", "RESULT FROM TREND (AVERAGED) LINE"},
        {"UPPER", "RESULT FROM UPPER-BOUND LINE"},
        {"LOWER", "RESULT FROM LOWER-BOUND LINE"}};
    static const std::map<std::string, int> columns = {
        {"TOP LOAD", 0}, {"TOP MOVEMENT", 1}, {"TIP LOAD", 2}, {"TIP MOVEMENT", 3}};
    const auto w = words(q.where);
    if (w.size() != 2 || !titles.count(w[0]) || !columns.count(q.column)) return "<bad tz entry>";
    const int wanted = std::stoi(w[1]);
    for (std::size_t i = 0; i < report.size(); ++i) {
      if (report[i].find(titles.at(w[0])) == std::string::npos) continue;
      int row = 0;
      for (std::size_t j = i + 1; j < report.size(); ++j) {
        const auto v = words(report[j]);
        if (v.size() == 4 && isNumber(v[0]) && ++row == wanted) return v[columns.at(q.column)];
      }
      return "<fewer rows than " + w[1] + ">";
    }
    return "<no table " + w[0] + ">";
  }
  return "<unknown kind " + q.kind + ">";
}

TEST(WorkedExamples, TheReportPrintsEveryNumberTheManualDerives) {
  const std::vector<Quoted> table = readTable();
  ASSERT_FALSE(table.empty());
  std::map<std::string, std::vector<std::string>> reports;
  for (const Quoted& q : table) {
    if (!reports.count(q.example)) {
      const fs::path project = kExamples / (q.example + ".kvd");
      ASSERT_TRUE(fs::is_regular_file(project)) << project;
      const RunOutput out = runProjectText(readFile(project));
      ASSERT_EQ(out.status, 0) << q.example << "\n" << out.notes;
      // A worked example is clean: no warning or error in its run notes.
      EXPECT_EQ(out.notes.find("WARNING"), std::string::npos) << q.example;
      EXPECT_EQ(out.notes.find("ERROR"), std::string::npos) << q.example;
      reports[q.example] = splitLines(out.report);
    }
    EXPECT_EQ(lookUp(reports[q.example], q), q.value) << q.id << " (" << q.example << ", " << q.where << ", "
                                                       << q.column << ")";
  }
  EXPECT_EQ(reports.size(), 2u) << "two worked examples";
}

// Every number of the table is quoted in the manual, marked with its id, with the same text;
// and every marked number of the manual is in the table.
TEST(WorkedExamples, TheManualQuotesExactlyTheNumbersOfTheTable) {
  const std::string html = readFile(kDocs / "technical-manual.html");
  ASSERT_FALSE(html.empty());
  std::map<std::string, std::string> table;
  for (const Quoted& q : readTable()) EXPECT_TRUE(table.emplace(q.id, q.value).second) << "id twice: " << q.id;

  static const std::regex marked(R"re(<var\s+data-n="([^"]+)">([^<]*)</var>)re");
  std::set<std::string> quoted;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), marked); it != std::sregex_iterator(); ++it) {
    const std::string id = (*it)[1], value = (*it)[2];
    quoted.insert(id);
    const auto t = table.find(id);
    if (t == table.end()) {
      ADD_FAILURE() << "the manual marks " << id << " = " << value << ", which the table does not hold";
      continue;
    }
    EXPECT_EQ(value, t->second) << "the manual quotes " << id << " as " << value;
  }
  for (const auto& [id, value] : table) EXPECT_TRUE(quoted.count(id)) << "the manual does not quote " << id << " = " << value;
}

}  // namespace
}  // namespace kavno::test
