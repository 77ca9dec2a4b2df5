#include "platform/terminal/terminal_modes.h"

#include "platform/terminal/terminal_backend.h"
#include "platform/terminal/terminal_terminfo.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

namespace plat {
namespace terminal {
namespace {

// What a signal handler needs to put the terminal back; written before it is armed.
struct Emergency {
  volatile sig_atomic_t active = 0;
  termios saved{};
  bool haveSaved = false;
  termios program{};  // raw mode, put back after a suspend
  bool haveProgram = false;
  volatile sig_atomic_t resumed = 0;
  char sequence[512] = {};
  size_t length = 0;
  char enter[256] = {};  // the planner's modes again, sent as a suspend is continued
  size_t enterLength = 0;
};
Emergency g_emergency;

void AppendCap(std::string& out, const char* name) { out += CapString(name); }

// Only async-signal-safe calls here and in the handlers.
void WriteAllSafely(const char* bytes, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes += n;
    length -= static_cast<size_t>(n);
  }
}

void EmergencyRestore() {
  if (!g_emergency.active) return;
  g_emergency.active = 0;
  WriteAllSafely(g_emergency.sequence, g_emergency.length);
  if (g_emergency.haveSaved) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_emergency.saved);
}

// Copies what a handler is to send into its fixed buffer, cut to fit.
template <size_t N>
void Store(char (&buffer)[N], size_t& length, const std::string& bytes) {
  length = std::min(bytes.size(), N);
  std::memcpy(buffer, bytes.data(), length);
}

// Ends with the same signal once the terminal is back, so that the status (and
// for a crash the core) is what it would have been; a crash signal comes again
// as the faulting instruction runs again.
void OnSignal(int sig) {
  EmergencyRestore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void AtExit() { EmergencyRestore(); }

// Ctrl+Z and SIGTSTP: the terminal back to the shell, the job stopped; once
// continued, raw mode again at once and the screen repainted by the next read.
void OnSuspend(int) {
  const int savedErrno = errno;
  const bool wasActive = g_emergency.active;
  EmergencyRestore();
  struct sigaction dfl {}, mine {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &mine);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  ::kill(0, SIGTSTP);  // the whole job, as the shell started it
  sigaction(SIGTSTP, &mine, nullptr);
  if (wasActive) {
    // Armed before the mode changes, so that a signal from here on gives the
    // terminal back; then straight to the planner's modes, never through the
    // shell's, and the alternate screen again before the rest of a paint this
    // stop may have cut.
    g_emergency.active = 1;
    if (g_emergency.haveProgram) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_emergency.program);
    WriteAllSafely(g_emergency.enter, g_emergency.enterLength);
    g_emergency.resumed = 1;
  }
  errno = savedErrno;
}

}  // namespace

}  // namespace terminal

std::string TerminalUnusable() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    return "needs a terminal: standard input and output must be a terminal";
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM is not set";
  const std::string type = term;
  bool placesCursor = false;
  const bool known = terminal::WithTerminalType(
      type, STDOUT_FILENO, [&] { placesCursor = terminal::Cap("cup") && !terminal::Flag("hc"); });
  if (!known)
    return "cannot use the terminal type \"" + type + "\"";
  if (!placesCursor) return "the terminal type \"" + type + "\" cannot place the cursor";
  return "";
}

namespace terminal {

void Modes::Take() {
  if (std::string refusal = TerminalUnusable(); !refusal.empty()) throw std::runtime_error(refusal);
  g_emergency.haveSaved = ::tcgetattr(STDIN_FILENO, &g_emergency.saved) == 0;
  // Ours before ncurses starts, so that it does not put in its own; a shell
  // without job control starts us with SIGTSTP ignored, and then Ctrl+Z does nothing.
  struct sigaction tstp {};
  sigaction(SIGTSTP, nullptr, &tstp);
  canSuspend_ = tstp.sa_handler != SIG_IGN;
  if (canSuspend_) {
    struct sigaction sa {};
    sa.sa_handler = OnSuspend;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &sa, &oldSuspend_);
  }
  eraseIsCtrlH_ = g_emergency.haveSaved && g_emergency.saved.c_cc[VERASE] == 0x08;

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) throw std::runtime_error("cannot take over the terminal");
  set_term(screen_);
  active_ = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  // raw() has turned flow control off as well: Ctrl+S and Ctrl+Q are keys.
  g_emergency.haveProgram = ::tcgetattr(STDIN_FILENO, &g_emergency.program) == 0;
}

namespace {
bool ReportsMouse() { return Cap("kmous").has_value(); }
}  // namespace

std::string RestoreSequence() {
  std::string restore = "\030";  // cancels an escape sequence cut off by a signal
  AppendCap(restore, "sgr0");
  // Whatever cell was painted last: the shell's letters are not to come out as lines.
  AppendCap(restore, "rmacs");
  if (ReportsMouse()) restore += "\033[?1000l\033[?1002l\033[?1006l";
  AppendCap(restore, "rmkx");
  AppendCap(restore, "cnorm");
  AppendCap(restore, "rmcup");
  return restore;
}

std::string EnterSequence() {
  std::string enter;
  AppendCap(enter, "smcup");
  AppendCap(enter, "enacs");
  AppendCap(enter, "smkx");
  if (ReportsMouse()) {
    // As ncurses switches the mouse on: the entry's own string, else the X10 one.
    const std::optional<std::string> xm = Cap("XM");
    enter += xm ? Filled(*xm, 1) : "\033[?1000h";
  }
  return enter;
}

void Modes::ArmRestore() {
  Store(g_emergency.sequence, g_emergency.length, RestoreSequence());
  Store(g_emergency.enter, g_emergency.enterLength, EnterSequence());
  g_emergency.active = 1;
  static const bool atExitSet = (std::atexit(AtExit), true);
  (void)atExitSet;
  // A crash from a stack overflow has no stack left to give the terminal back on.
  static char crashStack[64 * 1024];
  stack_t alternate{};
  alternate.ss_sp = crashStack;
  alternate.ss_size = sizeof crashStack;
  const bool haveStack = ::sigaltstack(&alternate, nullptr) == 0;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    if (haveStack) sa.sa_flags = SA_ONSTACK;
    sigaction(kSignals[i], &sa, &oldActions_[i]);
  }
}

void Modes::Suspend() {
  if (active_ && canSuspend_) std::raise(SIGTSTP);
}

bool Modes::Resumed() {
  if (!g_emergency.resumed) return false;
  // The handler has put the modes back; ncurses never left them as far as it
  // knows, so only the screen is to be drawn again.
  g_emergency.resumed = 0;
  return true;
}

void Modes::Release() {
  if (!active_) return;
  active_ = false;
  g_emergency.active = 0;
  // ncurses does not know the painter used the line-drawing set.
  if (const std::string off = CapString("rmacs"); !off.empty()) WriteAllSafely(off.data(), off.size());
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &oldActions_[i], nullptr);
  if (canSuspend_) sigaction(SIGTSTP, &oldSuspend_, nullptr);
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  std::fflush(stdout);
}

}  // namespace terminal
}  // namespace plat
