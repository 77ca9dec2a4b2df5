// The terminal back-end on ncursesw.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {
// Takes over the terminal (restored by Restore, at exit and on SIGINT, SIGTERM, SIGHUP).
// Throws std::runtime_error when standard input and output are not a usable terminal.
std::unique_ptr<Backend> MakeTerminalBackend();

// A whole session on the terminal: runs the programs from `first`, restores the
// terminal, then writes any error to stderr prefixed with `label`. Returns the exit status.
int RunTerminalSession(const std::string& first, const std::string& label);

namespace terminal {
// One key as ncurses reports it (isKeyCode: a KEY_ code, else a character) as a kit
// event; kNone for keys the kit has no use for. eightIsBackspace: the terminal's
// erase key is Ctrl+H, so 0x08 is Backspace and not the Ctrl+H hot key.
InputEvent MapKey(bool isKeyCode, unsigned code, bool eightIsBackspace);
// The glyph a cell shows: its code-page-437 picture, or an ASCII look-alike when
// the terminal cannot show Unicode.
wchar_t Glyph(uint8_t code, bool unicode);
// The screen colour for a cell on a terminal without colours: reverse where the
// background is the lighter, bold for bright foregrounds.
struct MonoLook {
  bool reverse = false;
  bool bold = false;
};
MonoLook MonoAttributes(uint8_t attr);
// The line shown while the terminal is smaller than the screen.
std::string SizeNotice(int lines, int cols);
}  // namespace terminal
}  // namespace plat
