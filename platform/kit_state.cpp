#include "platform/kit.h"
#include "platform/runner.h"

namespace plat {
void ResetKitState() {}

namespace {
const bool registered = (AddProgramStartHook([] { ResetKitState(); }), true);
}
}  // namespace plat
