#include "settlement.h"

namespace kavno::engine {

SettlementOutcome computeLoadSettlement(RunState& /*s*/, const std::vector<LayerSlot>& /*layers*/,
                                        const SelectedShaft& /*shaft*/, LoadSettlementTable& table) {
  table.clear();
  return SettlementOutcome{};
}

}  // namespace kavno::engine
