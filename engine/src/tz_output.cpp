#include "tz_output.h"

#include "fortran_format.h"

namespace kavno::engine {

TzUnitLabels tzUnitLabels(bool si) {
  if (si) return {" M.", "KN.", "KPA"};
  return {"IN.", "ton", "PSI"};
}

std::string tzRunTitle(int bound) {
  switch (bound) {
    case 2: return "RESULT FROM UPPER-BOUND LINE";
    case 3: return "RESULT FROM LOWER-BOUND LINE";
    default: return "RESULT FROM TREND (AVERAGED) LINE";
  }
}

void writeTzReportTable(const RunState& s, int bound, bool si, const TzResultRows& rows) {
  const TzUnitLabels u = tzUnitLabels(si);
  s.report("");
  s.report("");
  s.report("");
  s.report(ff::X(8) + tzRunTitle(bound));
  s.report("");
  s.report(ff::X(8) + "TOP  LOAD     TOP MOVEMENT       TIP LOAD  " + ff::X(4) + "TIP  MOVEMENT");
  s.report(ff::X(11) + u.force + ff::X(13) + u.length + ff::X(14) + u.force + ff::X(12) + u.length);
  for (const TzResultRow& r : rows) {
    s.report(ff::E(r.topLoad, 17, 4) + ff::E(r.topMovement, 16, 4) + ff::E(r.tipLoad, 16, 4) +
             ff::E(r.tipMovement, 16, 4));
  }
}

void writeTzBlock(const RunState& s, const std::string& heading, const std::vector<std::string>& lines,
                  bool toNotes) {
  auto put = [&](const std::string& line) {
    if (toNotes) s.reportAndNotes(line);
    else s.report(line);
  };
  put("");
  put(ff::X(29) + heading);
  for (const std::string& line : lines) put(ff::X(5) + line);
}

void writeTzListingNote(std::ostream& out) {
  out << ff::X(5) << "NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND " << "AND CLAY LAYERS ONLY." << '\n';
}

void writeTzCurveListing(std::ostream& out, bool si, const std::vector<TzCurve>& curves,
                         const LoadTransferCurve& base) {
  const TzUnitLabels u = tzUnitLabels(si);
  // Depths and movements in metres, load transfer in kPa, tip loads in kN for SI runs.
  auto length = [si](float inches) { return si ? inches * 0.0254f : inches; };
  auto stress = [si](float psi) { return si ? psi * 6.895f : psi; };

  writeTzListingNote(out);
  out << '\n' << '\n';
  out << '\n' << '\n';
  out << ff::X(8) << "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD " << "TRANSFER   PILE MOVEMENT" << '\n';
  out << ff::X(11) << "NO." << ff::X(6) << "POINTS" << ff::X(8) << u.length << ff::X(14) << u.stress
      << ff::X(13) << u.length << '\n';
  out << '\n';
  for (size_t k = 0; k < curves.size(); ++k) {
    const TzCurve& c = curves[k];
    out << ff::X(8) << ff::I(static_cast<long long>(k + 1), 5)
        << ff::I(static_cast<long long>(c.points.size()), 11) << ff::E(length(c.depth), 16, 4) << '\n';
    for (const CurvePoint& p : c.points)
      out << ff::X(40) << ff::E(stress(p.load), 17, 4) << ff::E(length(p.movement), 16, 4) << '\n';
  }
  out << '\n' << '\n' << '\n';
  out << ff::X(8) << "TIP   LOAD" << ff::X(8) << "TIP MOVEMENT" << '\n';
  out << ff::X(12) << u.force << ff::X(15) << u.length << '\n';
  out << '\n';
  for (const CurvePoint& p : base)
    out << ff::E(tzOutputLoad(p.load, si), 18, 4) << ff::E(length(p.movement), 19, 4) << '\n';
}

void writeTzListingEnd(std::ostream& out) { out << "1" << '\n'; }

}  // namespace kavno::engine
