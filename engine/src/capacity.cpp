#include "capacity.h"

namespace kavno::engine {

void runCapacityAnalysis(RunState& /*s*/) {}

}  // namespace kavno::engine
