#include "platform/terminal_input.h"

#include <curses.h>

#include <poll.h>
#include <unistd.h>

#include <cctype>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace plat {
namespace terminal {

InputEvent MapKey(bool isKeyCode, unsigned code, bool eightIsBackspace) {
  InputEvent ev;
  ev.kind = InputEvent::kKey;
  if (isKeyCode) {
    // KEY_F codes are consecutive from KEY_F0, so KEY_F(3) - KEY_F0 gives 3; F11 and above fall
    // through to the switch and come back as no event.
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
  // Control codes not handled above, and the range 0x80 to 0x9F, give no event: 0x01 (Ctrl+A) is
  // dropped here.
  if (code < 0x20 || (code >= 0x80 && code < 0xA0)) return InputEvent{};
  int cp = UnicodeToCp437(static_cast<char32_t>(code));
  if (cp < 32 || cp == 127) return InputEvent{};  // no code-page-437 character to store
  ev.key = cp;
  return ev;
}

const KeySequence kExtraKeySequences[] = {
    // Home and End: the vt220 and rxvt codes, the keypad's, the cursor keys' two modes.
    {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033OH", KEY_HOME}, {"\033[H", KEY_HOME},
    {"\033[4~", KEY_END}, {"\033[8~", KEY_END}, {"\033OF", KEY_END}, {"\033[F", KEY_END},
    // F1 to F4: the keypad's PF keys and the vt220 codes.
    {"\033OP", KEY_F(1)}, {"\033OQ", KEY_F(2)}, {"\033OR", KEY_F(3)}, {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)}, {"\033[12~", KEY_F(2)}, {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)}, {"\033[18~", KEY_F(7)}, {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)}, {"\033[21~", KEY_F(10)},
    // The arrows in both cursor-key modes, and the editing keys.
    {"\033[A", KEY_UP}, {"\033[B", KEY_DOWN}, {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP}, {"\033OB", KEY_DOWN}, {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
    {"\033[2~", KEY_IC}, {"\033[3~", KEY_DC}, {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
    {"\033[Z", KEY_BTAB},
};
const int kExtraKeySequenceCount = sizeof kExtraKeySequences / sizeof kExtraKeySequences[0];

// Press then release in two reports gives true, then false, because held_ remembers the press; a
// release with held_ clear gives true.
bool ClickLatch::Take(unsigned long bstate) {
  if (bstate & BUTTON1_PRESSED) {
    // A report carrying both press and release leaves nothing held, so the next lone release
    // counts as a new click.
    held_ = !(bstate & BUTTON1_RELEASED);
    return true;
  }
  if (bstate & (BUTTON1_RELEASED | BUTTON1_CLICKED)) {
    const bool click = !held_;
    held_ = false;
    return click;
  }
  return false;
}

void InputDecoder::SetUp(bool eightIsBackspace) {
  eightIsBackspace_ = eightIsBackspace;
  // The keypad also makes the entry's Backspace (kbs, ^H on some) KEY_BACKSPACE.
  keypad(stdscr, TRUE);
  for (int i = 0; i < kExtraKeySequenceCount; ++i)
    if (key_defined(kExtraKeySequences[i].bytes) == 0)
      define_key(kExtraKeySequences[i].bytes, kExtraKeySequences[i].keyCode);
  set_escdelay(25);
  mouseinterval(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED, nullptr);
}

Decoded InputDecoder::DecodeMouse() {
  Decoded out;
  MEVENT m{};
  // The latch sees the report before the bounds test, so a press or release outside the 80 x 25
  // area still updates held_.
  if (getmouse(&m) != OK || !latch_.Take(m.bstate)) return out;
  if (m.y < 0 || m.y >= kRows || m.x < 0 || m.x >= kCols) return out;
  out.what = Decoded::kEvent;
  out.event.kind = InputEvent::kClick;
  // Curses counts cells from 0, the kit from 1: y 0, x 79 becomes row 1, col 80.
  out.event.row = m.y + 1;
  out.event.col = m.x + 1;
  return out;
}

namespace {
// The next character already read from the terminal, or -1; keys are not decoded.
int NextWaiting() {
  // This stays set on stdscr afterwards; the back-end's loop sets its own timeout before each
  // read.
  timeout(0);
  wint_t next = 0;
  int got = get_wch(&next);
  if (got == OK) return static_cast<int>(next);
  // A whole key, such as an arrow, is no part of the escape, so it goes back for the next read.
  if (got == KEY_CODE_YES) ungetch(static_cast<int>(next));
  return -1;
}
}  // namespace

// After an ESC that began no key ncurses knows.
Decoded InputDecoder::DecodeAfterEscape() {
  Decoded out;
  int next = NextWaiting();
  if (next == '[' || next == 'O') {
    int after = NextWaiting();
    if (after >= 0) {
      // A control sequence of a key the kit has no use for: dropped whole, so
      // that it is not read as Esc and letters.
      if (next == '[') {
        while (after >= 0x20 && after <= 0x3F) after = NextWaiting();  // parameters
        // ESC [ 1 ; 5 P is used up to its final byte P; a character that cannot end a sequence
        // goes back as input of its own.
        if (after >= 0 && !(after >= 0x40 && after <= 0x7E)) unget_wch(static_cast<wchar_t>(after));
      }
      return out;
    }
  }
  // The test below 128 keeps isalpha within its valid range. ESC O with nothing after it also
  // arrives here and becomes Alt with o.
  if (next >= 0 && next < 128 && std::isalpha(next)) {
    // Alt with a letter comes as ESC and the letter; a lone ESC is Esc.
    out.what = Decoded::kEvent;
    out.event.kind = InputEvent::kKey;
    out.event.key = WIN_KEY_ALT;
    out.event.altLetter = std::tolower(next);
    return out;
  }
  // Esc is reported now and the character that followed it is read as the next key.
  if (next >= 0) unget_wch(static_cast<wchar_t>(next));
  out.what = Decoded::kEvent;
  out.event = MapKey(false, 0x1B, eightIsBackspace_);
  return out;
}

Decoded InputDecoder::Decode(int got, wint_t code) {
  const bool isKeyCode = got == KEY_CODE_YES;
  Decoded out;
  if (isKeyCode && code == KEY_RESIZE) {
    out.what = Decoded::kResize;
    return out;
  }
  if (isKeyCode && code == KEY_MOUSE) return DecodeMouse();
  if (!isKeyCode && code == 0x03) {  // raw mode: Ctrl+C and Ctrl+Z arrive as bytes
    out.what = Decoded::kInterrupt;
    return out;
  }
  // Ctrl+Z, which ncurses names a key of its own where the entry says so (kspd).
  if ((!isKeyCode && code == 0x1A) || (isKeyCode && code == KEY_SUSPEND)) {
    out.what = Decoded::kSuspend;
    return out;
  }
  if (!isKeyCode && code == 0x1B) return DecodeAfterEscape();
  out.event = MapKey(isKeyCode, code, eightIsBackspace_);
  if (out.event.kind != InputEvent::kNone)
    out.what = Decoded::kEvent;
  else if (!isKeyCode && code >= 0xA0)
    out.what = Decoded::kUnstorable;
  return out;
}

// Polls with a zero timeout, so it never blocks; poll reports hang-up and error conditions even
// though only POLLIN is asked for.
bool InputGone() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace terminal
}  // namespace plat
