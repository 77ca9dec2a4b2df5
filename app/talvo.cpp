// The planner's one executable; the name it is started under picks the first
// program (talvo alone starts the main program). An optional argument names
// the case directory, created when missing; one session holds a case at a time.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/case_lock.h"
#include "platform/runner.h"
#include "platform/terminal_backend.h"

int main(int argc, char** argv) {
  std::string invoked = std::filesystem::path(argc > 0 ? argv[0] : "talvo").filename().string();
  std::string first = invoked == "talvo" ? "VTALVO" : invoked;

  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [case-directory]\n", invoked.c_str());
    return 2;
  }
  // Known before the terminal is taken over, so the message stands alone.
  if (plat::NormalProgramName(first).empty()) {
    std::fprintf(stderr, "%s: no program named \"%s\"\n", invoked.c_str(), first.c_str());
    return 1;
  }
  if (!plat::IsProgramBuilt(first)) {
    std::fprintf(stderr, "%s: program %s is not built yet\n", invoked.c_str(),
                 plat::NormalProgramName(first).c_str());
    return 1;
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
  // Held to the session's end: a second planner on this case is refused here.
  plat::CaseLock caseLock;
  std::string refusal = caseLock.Take();
  if (!refusal.empty()) {
    std::fprintf(stderr, "%s: %s\n", invoked.c_str(), refusal.c_str());
    return 1;
  }
  return plat::RunTerminalSession(first, invoked);
}
