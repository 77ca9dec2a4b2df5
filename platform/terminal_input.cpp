#include "platform/terminal_input.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include <cctype>
#include <cstring>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace plat {
namespace terminal {

InputEvent MapKey(bool isKeyCode, unsigned code, bool eightIsBackspace) {
  InputEvent ev;
  ev.kind = InputEvent::kKey;
  if (isKeyCode) {
    if (code >= static_cast<unsigned>(KEY_F(1)) && code <= static_cast<unsigned>(KEY_F(10))) {
      ev.key = WinKeyF(static_cast<int>(code - KEY_F0));
      return ev;
    }
    switch (code) {
      case KEY_UP: ev.key = WIN_KEY_UP; return ev;
      case KEY_DOWN: ev.key = WIN_KEY_DOWN; return ev;
      case KEY_LEFT: ev.key = WIN_KEY_LEFT; return ev;
      case KEY_RIGHT: ev.key = WIN_KEY_RIGHT; return ev;
      case KEY_HOME: case KEY_A1: case KEY_FIND: ev.key = WIN_KEY_HOME; return ev;
      case KEY_END: case KEY_C1: case KEY_SELECT: case KEY_LL: ev.key = WIN_KEY_END; return ev;
      case KEY_PPAGE: case KEY_A3: ev.key = WIN_KEY_PGUP; return ev;
      case KEY_NPAGE: case KEY_C3: ev.key = WIN_KEY_PGDN; return ev;
      case KEY_IC: ev.key = WIN_KEY_INS; return ev;
      case KEY_DC: ev.key = WIN_KEY_DEL; return ev;
      case KEY_BTAB: ev.key = WIN_KEY_BACKTAB; return ev;
      case KEY_BACKSPACE: ev.key = WIN_KEY_BACKSPACE; return ev;
      case KEY_ENTER: ev.key = WIN_KEY_ENTER; return ev;
      default: return InputEvent{};
    }
  }
  switch (code) {
    case '\r': case '\n': ev.key = WIN_KEY_ENTER; return ev;
    case '\t': ev.key = WIN_KEY_TAB; return ev;
    case 0x1B: ev.key = WIN_KEY_ESC; return ev;
    case 0x7F: ev.key = WIN_KEY_BACKSPACE; return ev;
    case 0x08: ev.key = eightIsBackspace ? WIN_KEY_BACKSPACE : WIN_KEY_CTRL_H; return ev;
    default: break;
  }
  if (code < 0x20 || (code >= 0x80 && code < 0xA0)) return InputEvent{};
  int cp = UnicodeToCp437(static_cast<char32_t>(code));
  if (cp < 32 || cp == 127) return InputEvent{};  // no code-page-437 character to store
  ev.key = cp;
  return ev;
}

void InputDecoder::SetUp(bool eightIsBackspace) {
  eightIsBackspace_ = eightIsBackspace;
  const char* kbs = tigetstr(const_cast<char*>("kbs"));
  if (kbs != nullptr && kbs != reinterpret_cast<char*>(-1) && std::strcmp(kbs, "\b") == 0)
    eightIsBackspace_ = true;
  keypad(stdscr, TRUE);
  set_escdelay(25);
  mouseinterval(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED, nullptr);
}

Decoded InputDecoder::Decode(int got, wint_t code) {
  const bool isKeyCode = got == KEY_CODE_YES;
  Decoded out;
  if (isKeyCode && code == KEY_RESIZE) {
    out.what = Decoded::kResize;
    return out;
  }
  if (isKeyCode && code == KEY_MOUSE) {
    MEVENT m{};
    if (getmouse(&m) != OK || !(m.bstate & BUTTON1_PRESSED)) return out;
    if (m.y < 0 || m.y >= kRows || m.x < 0 || m.x >= kCols) return out;
    out.what = Decoded::kEvent;
    out.event.kind = InputEvent::kClick;
    out.event.row = m.y + 1;
    out.event.col = m.x + 1;
    return out;
  }
  if (!isKeyCode && code == 0x03) {  // raw mode: Ctrl+C arrives as a byte
    out.what = Decoded::kInterrupt;
    return out;
  }
  if (!isKeyCode && code == 0x1B) {
    // Alt with a letter comes as ESC and the letter; a lone ESC is Esc.
    timeout(0);
    wint_t next = 0;
    int more = get_wch(&next);
    if (more == OK && next < 128 && std::isalpha(static_cast<int>(next))) {
      out.what = Decoded::kEvent;
      out.event.kind = InputEvent::kKey;
      out.event.key = WIN_KEY_ALT;
      out.event.altLetter = std::tolower(static_cast<int>(next));
      return out;
    }
    if (more == OK) unget_wch(static_cast<wchar_t>(next));
    if (more == KEY_CODE_YES) ungetch(static_cast<int>(next));
  }
  out.event = MapKey(isKeyCode, code, eightIsBackspace_);
  if (out.event.kind != InputEvent::kNone)
    out.what = Decoded::kEvent;
  else if (!isKeyCode && code >= 0xA0)
    out.what = Decoded::kUnstorable;
  return out;
}

}  // namespace terminal
}  // namespace plat
