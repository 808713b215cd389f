#include "step_rules.h"

namespace kavno::engine {

StepOutcome evaluateStep(RunState& /*s*/, RuleRunState& /*rs*/, const StepInput& /*in*/) { return StepOutcome{}; }

}  // namespace kavno::engine
