#include "platform/terminal/terminal_terminfo.h"

#include <curses.h>
#include <term.h>

namespace plat {
namespace terminal {
namespace {

std::string* g_collected = nullptr;
int Collect(int ch) {
  g_collected->push_back(static_cast<char>(ch));
  return ch;
}

// Through terminfo's output routine, so that padding such as $<2> is not sent as text.
std::string Padded(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  g_collected = &out;
  tputs(text, 1, Collect);
  g_collected = nullptr;
  return out;
}

}  // namespace

std::optional<std::string> Cap(const char* name) {
  // Null where the entry lacks it, -1 where the name is not a string capability.
  const char* cap = tigetstr(const_cast<char*>(name));
  if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return std::nullopt;
  return std::string(cap);
}

std::string CapString(const char* name) {
  const std::optional<std::string> cap = Cap(name);
  return cap ? Padded(cap->c_str()) : "";
}

std::string Filled(const std::string& cap, int first, int second) {
  return Padded(tiparm(cap.c_str(), first, second));
}

int Num(const char* name) { return tigetnum(const_cast<char*>(name)); }

bool Flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

bool WithTerminalType(const std::string& type, int fd, const std::function<void()>& use) {
  TERMINAL* before = cur_term;
  int err = 0;
  if (setupterm(type.c_str(), fd, &err) != OK) return false;
  use();
  del_curterm(cur_term);
  set_curterm(before);
  return true;
}

}  // namespace terminal
}  // namespace plat
