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
#include "platform/files/case_lock.h"
#include "platform/cp437.h"
#include "platform/session/runner.h"
#include "platform/terminal/terminal_backend.h"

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
         "       " + invoked + " -h | --help | --version\n"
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
         "  NO_COLOR       any value shows the planner in black and white\n"
         "  ESCDELAY       how long Esc waits for the rest of a key, in milliseconds\n";
}

// Set before anything is printed: whether messages may show UTF-8.
bool g_utf8 = false;

// What the user gave (a name, TERM, a directory) never reaches the terminal
// as a control sequence.
std::string Shown(const std::string& text) { return plat::MessageText(text, g_utf8); }

int Refuse(const std::string& invoked, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", Shown(invoked).c_str(), Shown(what).c_str());
  return 1;
}

int UsageError(const std::string& invoked, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n%s", Shown(invoked).c_str(), Shown(what).c_str(),
               Shown(Usage(invoked)).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string invoked = std::filesystem::path(argc > 0 ? argv[0] : "talvo").filename().string();
  std::string first = invoked == "talvo" ? "VTALVO" : invoked;
  g_utf8 = plat::SetUpTerminalLocale();

  // Nothing is created or changed before the command line and the terminal are found good.
  static const option kOptions[] = {
      {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'v'}, {nullptr, 0, nullptr, 0}};
  opterr = 0;
  for (;;) {
    const int index = optind;
    // "+": options only before the case directory, which may itself be named --help.
    int opt = getopt_long(argc, argv, "+h", kOptions, nullptr);
    if (opt == -1) break;
    if (opt == 'h') {
      std::fputs(Shown(Usage(invoked)).c_str(), stdout);
      return 0;
    }
    if (opt == 'v') {
      std::printf("%s %s\n", Shown(invoked).c_str(), TALVO_VERSION);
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
  if (plat::NormalProgramName(first).empty()) return Refuse(invoked, "no program named \"" + first + "\"");
  if (!plat::IsProgramBuilt(first))
    return Refuse(invoked, "program " + plat::NormalProgramName(first) + " is not built yet");
  if (std::string refusal = plat::TerminalUnusable(); !refusal.empty()) return Refuse(invoked, refusal);
  if (caseDir != nullptr) {
    std::error_code ec;
    std::filesystem::create_directories(caseDir, ec);
    if (::chdir(caseDir) != 0)
      return Refuse(invoked, std::string("cannot use case directory ") + caseDir + ": " + std::strerror(errno));
  }
  // Held to the session's end: a second planner on this case is refused here.
  RegisterCaseFileNames();
  plat::CaseLock caseLock;
  if (std::string refusal = caseLock.Take(); !refusal.empty()) return Refuse(invoked, refusal);
  return plat::RunTerminalSession(first, invoked);
}
