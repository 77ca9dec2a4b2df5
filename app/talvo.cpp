// The planner's one executable; the name it is started under picks the first
// program (talvo alone starts the main program). An optional argument names
// the case directory, created when missing.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/runner.h"
#include "platform/terminal_backend.h"

int main(int argc, char** argv) {
  std::string invoked = std::filesystem::path(argc > 0 ? argv[0] : "talvo").filename().string();
  std::string first = plat::NormalProgramName(invoked);
  if (first.empty()) first = "VTALVO";

  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [case-directory]\n", invoked.c_str());
    return 2;
  }
  if (argc == 2) {
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    if (::chdir(argv[1]) != 0) {
      std::fprintf(stderr, "%s: cannot use case directory %s: %s\n", invoked.c_str(), argv[1],
                   std::strerror(errno));
      return 1;
    }
  }

  plat::SessionResult result;
  {
    std::unique_ptr<plat::Backend> terminal;
    try {
      terminal = plat::MakeTerminalBackend();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", invoked.c_str(), e.what());
      return 1;
    }
    plat::SetBackend(terminal.get());
    result = plat::RunSession(first);
    terminal->Restore();
    plat::SetBackend(nullptr);
  }
  if (result.how == plat::SessionResult::kError) {
    std::fprintf(stderr, "%s\n", result.message.c_str());
    return result.status != 0 ? result.status : 1;
  }
  return result.status;
}
