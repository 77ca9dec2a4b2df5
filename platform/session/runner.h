// The seventeen programs and the switch between them. One process runs the
// whole session: a switch unwinds the running program (its state is gone, its
// files closed) and starts the named one; the screen and the files survive.
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/session/control.h"

namespace plat {

class Program {
 public:
  virtual ~Program() = default;
  // The program's entry. It ends by StartProgram or EndSession; returning ends the session.
  virtual void Run() = 0;
};

using ProgramFactory = std::function<std::unique_ptr<Program>()>;

// The names of the seventeen programs, upper case.
const std::vector<std::string>& ProgramNames();
// The upper-case program name, or "" when it is not one of the seventeen.
std::string NormalProgramName(const std::string& name);
bool RegisterProgram(const std::string& name, ProgramFactory factory);
bool IsProgramBuilt(const std::string& name);
// Puts a factory in place of a program's (an empty one removes it) and returns the
// one it replaced; tests use it to run stand-in programs.
ProgramFactory SetProgramFactory(const std::string& name, ProgramFactory factory);

template <class P>
struct ProgramRegistrar {
  explicit ProgramRegistrar(const char* name) {
    RegisterProgram(name, [] { return std::make_unique<P>(); });
  }
};

// Kit state belongs to the running program: the runner clears it at every start.
void AddProgramStartHook(std::function<void()> hook);

struct SessionOptions {
  // Asked before each switch; false stops the run there (tests).
  std::function<bool(const std::string& name)> allowSwitch;
  // Programs started before the run is stopped (tests set a bound).
  int maxPrograms = std::numeric_limits<int>::max();
  // Keep the road (tests): a session of a real user is not to grow at every switch.
  bool recordRoad = false;
};

struct SessionResult {
  enum How { kEnded, kError, kScriptExhausted, kStopped } how = kEnded;
  int status = 0;
  std::string message;             // the error, or the screen when the script ran out
  std::vector<std::string> road;   // every program started, in order, where asked
  std::string stoppedAt;           // the program a stopped run was about to start
};

// Runs the session from the named program with the installed back-end.
SessionResult RunSession(const std::string& firstProgram, const SessionOptions& options = {});
// True while the running program is the first of its session (started by the
// user, not by a switch): what the files hold was left by an earlier session.
bool FirstProgramOfSession();

}  // namespace plat

#define TALVO_PROGRAM(NAME, CLASS) \
  static const ::plat::ProgramRegistrar<CLASS> talvo_registrar_##CLASS(NAME)

// Starts another program in place of the running one; never returns.
[[noreturn]] void StartProgram(const std::string& name);
// Ends the session.
[[noreturn]] void EndSession(int status = 0);
// Ends the session with an error message.
[[noreturn]] void FatalSessionError(const std::string& message);
