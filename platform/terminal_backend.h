// The terminal back-end on ncursesw.
#pragma once
#include <memory>

#include "platform/backend.h"

namespace plat {
// Takes over the terminal (restored by Restore, at exit and on SIGINT, SIGTERM, SIGHUP).
std::unique_ptr<Backend> MakeTerminalBackend();
}  // namespace plat
