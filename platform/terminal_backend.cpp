#include "platform/terminal_backend.h"

#include <stdexcept>

namespace plat {
std::unique_ptr<Backend> MakeTerminalBackend() {
  throw std::runtime_error("terminal back-end not built yet");
}
}  // namespace plat
