// Terminal back-end, terminfo: what the current terminal type can do, by
// capability name. The one file that includes term.h, whose macros (lines and
// columns among them) would stand over names anywhere else.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace plat {
namespace terminal {

// A string capability as the entry holds it (parameters and padding not yet
// worked out); none where the entry lacks or cancels it, or the name is no string.
std::optional<std::string> Cap(const char* name);
// A string capability as it is sent, its padding worked out; "" where there is none.
std::string CapString(const char* name);
// A parametrised string (from Cap) with its parameters put in, as it is sent.
std::string Filled(const std::string& cap, int first, int second = 0);
// A numeric capability; negative where the entry has none.
int Num(const char* name);
bool Flag(const char* name);

// Runs `use` with `type` as the current terminal (on fd), then puts back the one
// there was; false, without running it, where the machine has no such type.
bool WithTerminalType(const std::string& type, int fd, const std::function<void()>& use);

}  // namespace terminal
}  // namespace plat
