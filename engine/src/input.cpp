#include "input.h"

namespace kavno::engine {

void readInput(RunState& /*s*/) {}

}  // namespace kavno::engine
