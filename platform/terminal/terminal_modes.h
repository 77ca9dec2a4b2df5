// Terminal back-end, modes: taking the terminal over from the shell and giving
// it back, on every exit path and on the signals that end the process.
#pragma once
#include <csignal>

#include <array>
#include <string>

struct screen;

namespace plat {
namespace terminal {

// What puts the current terminal back from any state the planner left it in,
// as sent by a signal handler: padding already worked out.
std::string RestoreSequence();
// What takes the terminal from the shell's modes back to the planner's (the
// alternate screen, the keypad, the mouse), as sent when a suspend is continued.
std::string EnterSequence();
class Modes {
 public:
  // Starts ncurses on standard input and output in raw mode. Throws
  // std::runtime_error when they are not a usable terminal.
  void Take();
  // After the screen is set up: arms the restore for exit and the signals.
  void ArmRestore();
  // Ctrl+Z: gives the terminal back and stops the job until it is continued.
  void Suspend();
  // True once after the job was continued from a suspend: the terminal is in
  // the planner's modes again and shows none of its screen, which is to be drawn anew.
  bool Resumed();
  // Gives the terminal back as it was found; safe to call more than once.
  void Release();
  bool Active() const { return active_; }
  // The terminal's erase key is Ctrl+H.
  bool EraseIsCtrlH() const { return eraseIsCtrlH_; }

 private:
  // The signals that end the process, the crashes among them.
  static constexpr std::array<int, 9> kSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGABRT,
                                                  SIGSEGV, SIGBUS,  SIGFPE, SIGILL};
  screen* screen_ = nullptr;
  bool active_ = false;
  bool eraseIsCtrlH_ = false;
  bool canSuspend_ = false;
  struct sigaction oldSuspend_ {};
  std::array<struct sigaction, kSignals.size()> oldActions_{};
};

}  // namespace terminal
}  // namespace plat
