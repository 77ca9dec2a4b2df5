#include "platform/terminal/terminal_input.h"

#include <curses.h>

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/kit/keys.h"
#include "platform/kit/screen.h"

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

int EscapeDelay(const char* setting) {
  // Short: Esc alone is a key of its own here, and a terminal sends the bytes
  // of a sequence together.
  constexpr int kDefault = 25;
  if (setting == nullptr || *setting == '\0') return kDefault;
  char* end = nullptr;
  errno = 0;
  const long ms = std::strtol(setting, &end, 10);
  if (*end != '\0' || errno != 0 || ms < 0 || ms > INT_MAX) return kDefault;
  return static_cast<int>(ms);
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

bool ClickLatch::Take(unsigned long bstate) {
  if (bstate & BUTTON1_PRESSED) {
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

void InputDecoder::SetUp(bool eightIsBackspace, bool utf8) {
  eightIsBackspace_ = eightIsBackspace;
  utf8_ = utf8;
  // The keypad also makes the entry's Backspace (kbs, ^H on some) KEY_BACKSPACE.
  keypad(stdscr, TRUE);
  for (int i = 0; i < kExtraKeySequenceCount; ++i)
    if (key_defined(kExtraKeySequences[i].bytes) == 0)
      define_key(kExtraKeySequences[i].bytes, kExtraKeySequences[i].keyCode);
  set_escdelay(EscapeDelay(std::getenv("ESCDELAY")));
  mouseinterval(0);
  mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED, nullptr);
}

Decoded InputDecoder::DecodeMouse() {
  Decoded out;
  MEVENT m{};
  if (getmouse(&m) != OK || !latch_.Take(m.bstate)) return out;
  if (m.y < 0 || m.y >= kRows || m.x < 0 || m.x >= kCols) return out;
  out.what = Decoded::kEvent;
  out.event.kind = InputEvent::kClick;
  out.event.row = m.y + 1;
  out.event.col = m.x + 1;
  return out;
}

namespace {

// The next byte or key already read from the terminal, waiting at most waitMs
// for it, or -1; a key is left for the next read.
int NextWaiting(int waitMs = 0) {
  timeout(waitMs);
  const int next = getch();
  if (next == ERR) return -1;
  if (next >= KEY_MIN) {
    ungetch(next);
    return -1;
  }
  return next;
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
        if (after >= 0 && !(after >= 0x40 && after <= 0x7E)) ungetch(after);
      }
      return out;
    }
  }
  if (next >= 0 && next < 128 && std::isalpha(next)) {
    // Alt with a letter comes as ESC and the letter; a lone ESC is Esc.
    out.what = Decoded::kEvent;
    out.event.kind = InputEvent::kKey;
    out.event.key = WIN_KEY_ALT;
    out.event.altLetter = std::tolower(next);
    return out;
  }
  if (next >= 0) ungetch(next);
  out.what = Decoded::kEvent;
  out.event = MapKey(false, 0x1B, eightIsBackspace_);
  return out;
}

Decoded InputDecoder::Typed(char32_t code) const {
  Decoded out;
  out.event = MapKey(false, static_cast<unsigned>(code), eightIsBackspace_);
  if (out.event.kind != InputEvent::kNone)
    out.what = Decoded::kEvent;
  else if (code >= 0xA0)
    out.what = Decoded::kUnstorable;
  return out;
}

// A byte from 0x80 up. ncurses would gather the bytes of a character that is not
// one and drop them with the keys behind them; here a byte that does not belong
// ends the character (one beep), and is read again as what it begins.
Decoded InputDecoder::DecodeUtf8(int lead) {
  Decoded broken;
  broken.what = Decoded::kUnstorable;
  const Utf8Form form = Utf8FormOf(static_cast<uint8_t>(lead));
  if (form.length == 0) return broken;  // a continuation byte, or no lead at all
  char32_t code = static_cast<char32_t>(lead) & (0x7Fu >> form.length);
  for (int i = 1; i < form.length; ++i) {
    // The bytes of one character come together; a line may delay them a little.
    const int next = NextWaiting(get_escdelay());
    const int lo = i == 1 ? form.secondMin : 0x80, hi = i == 1 ? form.secondMax : 0xBF;
    if (next < lo || next > hi) {
      if (next >= 0) ungetch(next);
      return broken;
    }
    code = code << 6 | (static_cast<char32_t>(next) & 0x3F);
  }
  return Typed(code);
}

Decoded InputDecoder::Decode(int ch) {
  Decoded out;
  if (ch == KEY_RESIZE) {
    out.what = Decoded::kResize;
    return out;
  }
  if (ch == KEY_MOUSE) return DecodeMouse();
  if (ch == 0x03) {  // raw mode: Ctrl+C and Ctrl+Z arrive as bytes
    out.what = Decoded::kInterrupt;
    return out;
  }
  // Ctrl+Z, which ncurses names a key of its own where the entry says so (kspd).
  if (ch == 0x1A || ch == KEY_SUSPEND) {
    out.what = Decoded::kSuspend;
    return out;
  }
  if (ch == 0x1B) return DecodeAfterEscape();
  if (ch >= KEY_MIN) {
    out.event = MapKey(true, static_cast<unsigned>(ch), eightIsBackspace_);
    if (out.event.kind != InputEvent::kNone) out.what = Decoded::kEvent;
    return out;
  }
  if (ch < 0x80) return Typed(static_cast<char32_t>(ch));
  if (utf8_) return DecodeUtf8(ch);
  // A single-byte character set: the byte is the character, if the set has one.
  const wint_t wide = std::btowc(ch);
  if (wide == WEOF) {
    out.what = Decoded::kUnstorable;
    return out;
  }
  return Typed(static_cast<char32_t>(wide));
}

bool InputGone() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace terminal
}  // namespace plat
