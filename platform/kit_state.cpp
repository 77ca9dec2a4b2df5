/*
 * Holds the kit's single shared state, made on first use, and registers a hook that resets it.
 */
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/runner.h"

namespace plat {
namespace kit {
KitState& State() {
  static KitState state;
  return state;
}
}  // namespace kit

void ResetKitState() { kit::State() = kit::KitState{}; }

namespace {
const bool registered = (AddProgramStartHook([] { ResetKitState(); }), true);
}
}  // namespace plat
