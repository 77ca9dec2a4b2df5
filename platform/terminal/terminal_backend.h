// The terminal back-end on ncursesw.
#pragma once
#include <memory>
#include <string>

#include "platform/session/backend.h"

namespace plat {
// Why standard input and output are no terminal the planner can use (none, TERM
// not set or unknown, no cursor addressing), or "" when they are.
std::string TerminalUnusable();

// Picks the character set from the locale as the session will (UTF-8 where no
// locale is named at all); true when it is UTF-8. Before anything is printed.
bool SetUpTerminalLocale();

// Takes over the terminal (given back by Restore, at exit, on Ctrl+Z and on the
// signals that end the process, crashes included).
// Throws std::runtime_error when standard input and output are not a usable terminal.
std::unique_ptr<Backend> MakeTerminalBackend();

// A whole session on the terminal: runs the programs from `first`, restores the
// terminal, then writes any error to stderr prefixed with `label`. Returns the exit status.
int RunTerminalSession(const std::string& first, const std::string& label);

}  // namespace plat
