#include "settlement.h"

#include "weak_rock.h"

namespace kavno::engine {

SettlementOutcome computeLoadSettlement(RunState& s, RuleRunState& rules, const SelectedShaft& shaft,
                                        LoadSettlementTable& table) {
  table.clear();
  SettlementOutcome out;
  const int code = s.in.layers[static_cast<size_t>(shaft.tipLayer)].code;
  switch (code) {
    case kWeakRock:
      weakRockSettlement(s, rules.weakRock, shaft, s.in.dgh, table);
      out.curveCount = 0;
      break;
    default:
      break;
  }
  return out;
}

}  // namespace kavno::engine
