#include "platform/terminal_modes.h"

#include "platform/terminal_backend.h"

#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

// term.h defines these as macros over the current terminal; we need neither name.
#undef lines
#undef columns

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
};
Emergency g_emergency;

std::string* g_collected = nullptr;
int Collect(int ch) {
  g_collected->push_back(static_cast<char>(ch));
  return ch;
}

void AppendCap(std::string& out, const char* name) { out += CapString(name); }

// Only async-signal-safe calls here.
void EmergencyRestore() {
  if (!g_emergency.active) return;
  g_emergency.active = 0;
  if (g_emergency.length > 0) {
    ssize_t ignored = ::write(STDOUT_FILENO, g_emergency.sequence, g_emergency.length);
    (void)ignored;
  }
  if (g_emergency.haveSaved) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_emergency.saved);
}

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
    if (g_emergency.haveProgram) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_emergency.program);
    g_emergency.active = 1;
    g_emergency.resumed = 1;
  }
  errno = savedErrno;
}

}  // namespace

// Through terminfo's output routine, so that padding such as $<2> is not sent as text.
std::string Padded(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  g_collected = &out;
  tputs(text, 1, Collect);
  g_collected = nullptr;
  return out;
}

std::string CapString(const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) return "";
  return Padded(cap);
}

}  // namespace terminal

std::string TerminalUnusable() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    return "needs a terminal: standard input and output must be a terminal";
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM is not set";
  const std::string type = term;
  TERMINAL* before = cur_term;
  int err = 0;
  if (setupterm(type.c_str(), STDOUT_FILENO, &err) != OK)
    return "cannot use the terminal type \"" + type + "\"";
  const char* cup = tigetstr(const_cast<char*>("cup"));
  const bool placesCursor = cup != nullptr && cup != reinterpret_cast<char*>(-1) &&
                            tigetflag(const_cast<char*>("hc")) <= 0;
  del_curterm(cur_term);
  set_curterm(before);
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

std::string RestoreSequence() {
  std::string restore = "\030";  // cancels an escape sequence cut off by a signal
  AppendCap(restore, "sgr0");
  if (tigetstr(const_cast<char*>("kmous")) != nullptr) restore += "\033[?1000l\033[?1002l\033[?1006l";
  AppendCap(restore, "rmkx");
  AppendCap(restore, "cnorm");
  AppendCap(restore, "rmcup");
  return restore;
}

void Modes::ArmRestore() {
  const std::string restore = RestoreSequence();
  g_emergency.length = std::min(restore.size(), sizeof g_emergency.sequence);
  std::memcpy(g_emergency.sequence, restore.data(), g_emergency.length);
  g_emergency.active = 1;
  static const bool atExitSet = (std::atexit(AtExit), true);
  (void)atExitSet;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(kSignals[i], &sa, &oldActions_[i]);
  }
}

void Modes::Suspend() {
  if (active_ && canSuspend_) std::raise(SIGTSTP);
}

bool Modes::Resumed() {
  if (!g_emergency.resumed) return false;
  g_emergency.resumed = 0;
  // ncurses takes the terminal up again from its own record: keypad, mouse and
  // the whole screen redrawn.
  endwin();
  refresh();
  return true;
}

void Modes::Release() {
  if (!active_) return;
  active_ = false;
  g_emergency.active = 0;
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
