#include "platform/terminal_modes.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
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
  char sequence[512] = {};
  size_t length = 0;
};
Emergency g_emergency;

void AppendCap(std::string& out, const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  if (cap != nullptr && cap != reinterpret_cast<char*>(-1)) out += cap;
}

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

}  // namespace

void Modes::Take() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw std::runtime_error("needs a terminal: standard input and output must be a terminal");
  g_emergency.haveSaved = ::tcgetattr(STDIN_FILENO, &g_emergency.saved) == 0;
  eraseIsCtrlH_ = g_emergency.haveSaved && g_emergency.saved.c_cc[VERASE] == 0x08;

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type \"") +
                             (term != nullptr ? term : "") + "\"");
  }
  set_term(screen_);
  active_ = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
}

void Modes::ArmRestore() {
  std::string restore = "\030";  // cancels an escape sequence cut off by a signal
  AppendCap(restore, "sgr0");
  if (tigetstr(const_cast<char*>("kmous")) != nullptr) restore += "\033[?1000l\033[?1002l\033[?1006l";
  AppendCap(restore, "rmkx");
  AppendCap(restore, "cnorm");
  AppendCap(restore, "rmcup");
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

void Modes::Release() {
  if (!active_) return;
  active_ = false;
  g_emergency.active = 0;
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &oldActions_[i], nullptr);
  mousemask(0, nullptr);
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  std::fflush(stdout);
}

}  // namespace terminal
}  // namespace plat
