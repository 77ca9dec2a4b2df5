// How a run ends or passes control. These are not std::exceptions, so a
// program's own error handling never swallows a program switch.
#pragma once
#include <string>

namespace plat {

struct ControlFlow {
  virtual ~ControlFlow() = default;
};

// StartProgram: the running program is unwound and the named one started.
struct ProgramSwitch : ControlFlow {
  std::string name;
  explicit ProgramSwitch(std::string n) : name(std::move(n)) {}
};

// The session ends with this exit status.
struct SessionEnd : ControlFlow {
  int status = 0;
  explicit SessionEnd(int s) : status(s) {}
};

// An error the programs do not trap: the session ends with the message.
struct FatalError : ControlFlow {
  std::string message;
  explicit FatalError(std::string m) : message(std::move(m)) {}
};

// The script back-end ran out of keys: the test's run stops here.
struct ScriptExhausted : ControlFlow {
  std::string screen;
  explicit ScriptExhausted(std::string s) : screen(std::move(s)) {}
};

}  // namespace plat
