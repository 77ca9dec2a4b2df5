// Terminal back-end, modes: taking the terminal over from the shell and giving
// it back, on every exit path and on the signals that end the process.
#pragma once
#include <csignal>

#include <array>

struct screen;

namespace plat {
namespace terminal {

class Modes {
 public:
  // Starts ncurses on standard input and output in raw mode. Throws
  // std::runtime_error when they are not a usable terminal.
  void Take();
  // After the screen is set up: arms the restore for exit and the signals.
  void ArmRestore();
  // Gives the terminal back as it was found; safe to call more than once.
  void Release();
  bool Active() const { return active_; }
  // The terminal's erase key is Ctrl+H.
  bool EraseIsCtrlH() const { return eraseIsCtrlH_; }

 private:
  static constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
  screen* screen_ = nullptr;
  bool active_ = false;
  bool eraseIsCtrlH_ = false;
  std::array<struct sigaction, kSignals.size()> oldActions_{};
};

}  // namespace terminal
}  // namespace plat
