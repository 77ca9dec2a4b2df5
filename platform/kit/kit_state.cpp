/*
 * Keeps the kit's one shared state and registers a hook to reset it.
 */
#include "platform/kit/kit.h"
#include "platform/kit/kit_internal.h"
#include "platform/session/runner.h"

namespace plat {
namespace kit {
KitState& State() {
  static KitState state;
  return state;
}
}  // namespace kit

// Assigns in place, so references from State() stay valid.
void ResetKitState() { kit::State() = kit::KitState{}; }

namespace {
const bool registered = (AddProgramStartHook([] { ResetKitState(); }), true);
}
}  // namespace plat
