// The planner's one executable; the name it is started under picks the first
// program (talvo alone starts the main program). An optional argument names
// the case directory, created when missing; one session holds a case at a time.
#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/case_file_names.h"
#include "platform/case_lock.h"
#include "platform/runner.h"
#include "platform/terminal_backend.h"

#ifndef TALVO_VERSION
#define TALVO_VERSION "unknown"
#endif

namespace {

std::string Usage(const std::string& invoked) {
  // The names in lines that fit an 80-column terminal.
  std::string programs, line;
  for (const std::string& name : plat::ProgramNames()) {
    if (line.size() + 1 + name.size() > 76) {
      programs += line + "\n ";
      line.clear();
    }
    line += " " + name;
  }
  programs += line;
  return "Usage: " + invoked + " [--] [case-directory]\n"
         "       " + invoked + " --help | --version\n"
         "The household financial and retirement planner; it needs an 80 x 25 terminal.\n"
         "\n"
         "  case-directory  the directory of the case's files, created when missing;\n"
         "                  without it the current directory is the case (./planner's\n"
         "                  default is $XDG_DATA_HOME/talvo/case1, else\n"
         "                  ~/.local/share/talvo/case1). Give -- before a name that\n"
         "                  starts with -.\n"
         "\n"
         "The name it is started under picks the first program: talvo starts VTALVO;\n"
         "a link named after a program starts that one. The programs:\n"
         " " + programs + "\n"
         "\n"
         "Environment:\n"
         "  TALVO_PRINTER  the file or device the printer output is appended to\n"
         "                 (default printer.txt in the case directory)\n"
         "  TALVO_DATE     today's date as mm-dd-yyyy, in place of the system date\n"
         "  NO_COLOR       any value shows the planner in black and white\n";
}

int UsageError(const std::string& invoked, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n%s", invoked.c_str(), what.c_str(), Usage(invoked).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string invoked = std::filesystem::path(argc > 0 ? argv[0] : "talvo").filename().string();
  std::string first = invoked == "talvo" ? "VTALVO" : invoked;

  // Nothing is created or changed before the command line and the terminal are found good.
  static const option kOptions[] = {
      {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'v'}, {nullptr, 0, nullptr, 0}};
  opterr = 0;
  for (;;) {
    const int index = optind;
    int opt = getopt_long(argc, argv, "+", kOptions, nullptr);
    if (opt == -1) break;
    if (opt == 'h') {
      std::fputs(Usage(invoked).c_str(), stdout);
      return 0;
    }
    if (opt == 'v') {
      std::printf("%s %s\n", invoked.c_str(), TALVO_VERSION);
      return 0;
    }
    return UsageError(invoked, std::string("unknown option ") + argv[index < argc ? index : argc - 1]);
  }
  const bool afterDashes = optind > 1 && std::strcmp(argv[optind - 1], "--") == 0;
  if (optind < argc && !afterDashes && argv[optind][0] == '-')
    return UsageError(invoked, std::string("unknown option ") + argv[optind]);
  if (argc - optind > 1) return UsageError(invoked, "more than one case directory given");
  const char* caseDir = optind < argc ? argv[optind] : nullptr;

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
  if (std::string refusal = plat::TerminalUnusable(); !refusal.empty()) {
    std::fprintf(stderr, "%s: %s\n", invoked.c_str(), refusal.c_str());
    return 1;
  }
  if (caseDir != nullptr) {
    std::error_code ec;
    std::filesystem::create_directories(caseDir, ec);
    if (::chdir(caseDir) != 0) {
      std::fprintf(stderr, "%s: cannot use case directory %s: %s\n", invoked.c_str(), caseDir,
                   std::strerror(errno));
      return 1;
    }
  }
  // Held to the session's end: a second planner on this case is refused here.
  RegisterCaseFileNames();
  plat::CaseLock caseLock;
  std::string refusal = caseLock.Take();
  if (!refusal.empty()) {
    std::fprintf(stderr, "%s: %s\n", invoked.c_str(), refusal.c_str());
    return 1;
  }
  return plat::RunTerminalSession(first, invoked);
}
