/*
 * Runs the 80 x 25 screen on a terminal through ncurses, turning cells into characters and colour
 * pairs, and terminal input into key and click events. The constructor saves the terminal's modes,
 * starts ncurses and arms the emergency path. Present draws the cells that differ from a shadow
 * copy, and Read waits for input, handling resizes on the way. Restore undoes the setup, while
 * signals and process exit go through EmergencyRestore; both paths share g_emergency.
 * RunTerminalSession prints errors only once the terminal is back.
 */
#include "platform/terminal_backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/runner.h"

// term.h defines these as macros over the current terminal; we need neither name.
#undef lines
#undef columns

namespace plat {
namespace terminal {

InputEvent MapKey(bool isKeyCode, unsigned code, bool eightIsBackspace) {
  InputEvent ev;
  ev.kind = InputEvent::kKey;
  if (isKeyCode) {
    // KEY_F(n) is KEY_F0 + n, so KEY_F(3) gives 3; F11 and above fall to the switch and are
    // dropped.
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

wchar_t Glyph(uint8_t code, bool unicode) {
  if (unicode) return static_cast<wchar_t>(Cp437ToUnicode(code));
  if (code >= 32 && code < 127) return static_cast<wchar_t>(code);
  switch (code) {
    case 0: case 255: return L' ';
    case 179: case 186: case 18: case 23: return L'|';
    case 196: case 205: return L'-';
    case 24: case 30: return L'^';
    case 25: case 31: return L'v';
    case 16: case 26: return L'>';
    case 17: case 27: return L'<';
    case 176: case 177: case 178: case 219: case 220: case 221: case 222: case 223: return L'#';
    default: break;
  }
  if (code >= 180 && code <= 218) return L'+';
  return L'?';
}

MonoLook MonoAttributes(uint8_t attr) {
  // How light each PC colour looks, to decide which of the two is the background.
  static constexpr std::array<int, 8> kLightness = {0, 1, 3, 4, 2, 2, 3, 5};
  MonoLook look;
  // The & 7 drops the bright bit, which shows as bold alone. Foreground 0 on background 7 compares
  // 5 > 0 and is reversed; 15 on 7 compares 5 > 5 and is bold without reverse.
  look.reverse = kLightness[AttrBg(attr)] > kLightness[AttrFg(attr) & 7];
  look.bold = AttrFg(attr) >= 8;
  return look;
}

std::string SizeNotice(int lines, int cols) {
  return "Please enlarge the terminal to 80 x 25 (now " + std::to_string(cols) + " x " +
         std::to_string(lines) + ")";
}

}  // namespace terminal

namespace {

// What a signal handler needs to put the terminal back; written before it is armed.
struct Emergency {
  volatile sig_atomic_t active = 0;
  termios saved{};
  bool haveSaved = false;
  // A fixed array filled in advance, since a handler may not allocate memory or look up
  // capabilities.
  char sequence[512] = {};
  size_t length = 0;
};
Emergency g_emergency;

void AppendCap(std::string& out, const char* name) {
  char* cap = tigetstr(const_cast<char*>(name));
  if (cap != nullptr && cap != reinterpret_cast<char*>(-1)) out += cap;
}

// Only async-signal-safe calls here.
void EmergencyRestore() {
  if (!g_emergency.active) return;
  // Cleared before the work, so that the exit hook or a second signal does not restore again.
  g_emergency.active = 0;
  if (g_emergency.length > 0) {
    ssize_t ignored = ::write(STDOUT_FILENO, g_emergency.sequence, g_emergency.length);
    (void)ignored;
  }
  // TCSADRAIN lets the sequence above go out before the modes change.
  if (g_emergency.haveSaved) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_emergency.saved);
}

// Raising the signal again under its default action makes the process end by that signal, so its
// parent sees the true cause. The signal is blocked while its handler runs, so the second one is
// delivered on return.
void OnSignal(int sig) {
  EmergencyRestore();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void AtExit() { EmergencyRestore(); }

constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
// PC colour number -> curses colour number.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,
                                                COLOR_CYAN,  COLOR_RED,     COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// A variable set to the empty string counts as unset, so an empty NO_COLOR does not turn colours
// off.
bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

class TerminalBackend : public Backend {
 public:
  // The order matters: the locale is set before newterm, because ncurses takes its character
  // encoding from it, and the modes are saved before newterm and raw change them. Both throws come
  // before the handlers are armed.
  TerminalBackend() {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
      throw std::runtime_error("needs a terminal: standard input and output must be a terminal");
    std::setlocale(LC_CTYPE, "");
    // With no locale named at all, a UTF-8 terminal is the likely case today.
    if (!LocaleIsUtf8() && !EnvSet("LC_ALL") && !EnvSet("LC_CTYPE") && !EnvSet("LANG"))
      std::setlocale(LC_CTYPE, "C.UTF-8");
    unicode_ = LocaleIsUtf8();

    g_emergency.haveSaved = ::tcgetattr(STDIN_FILENO, &g_emergency.saved) == 0;
    eightIsBackspace_ = g_emergency.haveSaved && g_emergency.saved.c_cc[VERASE] == 0x08;

    // newterm returns null for a terminal type it cannot use, where initscr would end the process,
    // so the failure can be thrown.
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
      const char* term = std::getenv("TERM");
      throw std::runtime_error(std::string("cannot use the terminal type \"") +
                               (term != nullptr ? term : "") + "\"");
    }
    set_term(screen_);
    active_ = true;
    const char* kbs = tigetstr(const_cast<char*>("kbs"));
    if (kbs != nullptr && kbs != reinterpret_cast<char*>(-1) && std::strcmp(kbs, "\b") == 0)
      eightIsBackspace_ = true;

    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    // Milliseconds ncurses waits after ESC for the rest of a key sequence: a longer wait delays a
    // lone Esc, a shorter one may split function keys on a slow line.
    set_escdelay(25);
    mouseinterval(0);
    mousemask(BUTTON1_PRESSED | BUTTON1_RELEASED, nullptr);
    SetUpColours();

    std::string restore = "\030";  // cancels an escape sequence cut off by a signal
    AppendCap(restore, "sgr0");
    if (tigetstr(const_cast<char*>("kmous")) != nullptr) restore += "\033[?1000l\033[?1002l\033[?1006l";
    AppendCap(restore, "rmkx");
    AppendCap(restore, "cnorm");
    AppendCap(restore, "rmcup");
    g_emergency.length = std::min(restore.size(), sizeof g_emergency.sequence);
    std::memcpy(g_emergency.sequence, restore.data(), g_emergency.length);
    // Set once the buffer and its length are complete, and before the handlers that read them are
    // installed.
    g_emergency.active = 1;
    // The static registers the hook once per process, however many backends are built.
    static const bool atExitSet = (std::atexit(AtExit), true);
    (void)atExitSet;
    for (size_t i = 0; i < kSignals.size(); ++i) {
      struct sigaction sa {};
      sa.sa_handler = OnSignal;
      sigemptyset(&sa.sa_mask);
      sigaction(kSignals[i], &sa, &oldActions_[i]);
    }

    curs_set(0);
    clear();  // the one clear of the session
    refresh();
    // Placeholders: shadowValid_ is still false, so the first drawing Present sends each cell
    // whatever stands here.
    shadow_.assign(kRows * kCols, Cell{});
    CheckSize();
  }

  ~TerminalBackend() override { Restore(); }

  void Present(const Screen& screen) override {
    // Kept without ownership so that CheckSize can redraw after a resize; the screen must live as
    // long as this backend may read input.
    last_ = &screen;
    if (!active_) return;
    if (tooSmall_) {
      ShowNotice();
      return;
    }
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) {
        Cell cell = screen.At(r, c);
        Cell& shown = shadow_[(r - 1) * kCols + (c - 1)];
        if (shadowValid_ && shown == cell) continue;
        DrawCell(r, c, cell);
        shown = cell;
      }
    shadowValid_ = true;
    if (screen.cursorVisible() && screen.cursorRow() >= 1 && screen.cursorRow() <= kRows &&
        screen.cursorCol() >= 1 && screen.cursorCol() <= kCols) {
      curs_set(1);
      // Done after the cells, because drawing them moves the ncurses cursor.
      move(screen.cursorRow() - 1, screen.cursorCol() - 1);
    } else {
      curs_set(0);
    }
    refresh();
  }

  // A negative timeout waits without limit and 0 looks once. A positive one is a total that
  // ignored input does not restart: with 100 ms and an ignored key after 40, the next wait is
  // about 60.
  InputEvent Read(int timeoutMs) override {
    if (!active_) return InputEvent{};
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      int wait = -1;
      if (timeoutMs >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        wait = left > 0 ? static_cast<int>(left) : 0;
      }
      // Set on each turn, since Interpret leaves the timeout at 0 after an ESC.
      timeout(wait);
      wint_t code = 0;
      int got = get_wch(&code);
      if (got != ERR) {
        // Interpret runs even while the terminal is too small, because it handles Ctrl+C and the
        // resize that ends that state; the event itself is then dropped.
        InputEvent ev = Interpret(got == KEY_CODE_YES, code);
        if (ev.kind != InputEvent::kNone && !tooSmall_) return ev;
      }
      if (timeoutMs >= 0 && Clock::now() >= deadline) return InputEvent{};
    }
  }

  void Beep() override {
    if (active_) beep();
  }

  void Sleep(int ms) override {
    if (ms > 0) napms(ms);
  }

  int DisplayType() override { return mono_ ? 1 : 3; }

  // May be called again: RunTerminalSession calls it and later the destructor does, and the second
  // call stops at active_. The cleared flag also keeps Present, Read and Beep away from the
  // ncurses screen deleted below.
  void Restore() override {
    if (!active_) return;
    active_ = false;
    g_emergency.active = 0;
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &oldActions_[i], nullptr);
    mousemask(0, nullptr);
    curs_set(1);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    std::fflush(stdout);
  }

 private:
  InputEvent Interpret(bool isKeyCode, wint_t code) {
    if (isKeyCode && code == KEY_RESIZE) {
      CheckSize();
      return InputEvent{};
    }
    if (isKeyCode && code == KEY_MOUSE) {
      MEVENT m{};
      if (getmouse(&m) != OK || !(m.bstate & BUTTON1_PRESSED)) return InputEvent{};
      // On a larger terminal, clicks beyond the 80 x 25 cells are ignored. Within them ncurses
      // counts from 0, so y 0, x 79 becomes row 1, column 80.
      if (m.y < 0 || m.y >= kRows || m.x < 0 || m.x >= kCols) return InputEvent{};
      InputEvent ev;
      ev.kind = InputEvent::kClick;
      ev.row = m.y + 1;
      ev.col = m.x + 1;
      return ev;
    }
    if (!isKeyCode && code == 0x03) {  // raw mode: Ctrl+C arrives as a byte
      std::raise(SIGINT);
      return InputEvent{};
    }
    if (!isKeyCode && code == 0x1B) {
      // Alt with a letter comes as ESC and the letter; a lone ESC is Esc.
      timeout(0);
      wint_t next = 0;
      int got = get_wch(&next);
      if (got == OK && next < 128 && std::isalpha(static_cast<int>(next))) {
        InputEvent ev;
        ev.kind = InputEvent::kKey;
        ev.key = WIN_KEY_ALT;
        ev.altLetter = std::tolower(static_cast<int>(next));
        return ev;
      }
      // What followed ESC was no letter, so it is queued again for the next read, by the call that
      // fits its kind, and ESC is reported by itself.
      if (got == OK) unget_wch(static_cast<wchar_t>(next));
      if (got == KEY_CODE_YES) ungetch(static_cast<int>(next));
    }
    InputEvent ev = terminal::MapKey(isKeyCode, code, eightIsBackspace_);
    if (ev.kind == InputEvent::kNone && !isKeyCode && code >= 0xA0) Beep();  // cannot be stored
    return ev;
  }

  void SetUpColours() {
    mono_ = EnvSet("NO_COLOR") || !has_colors();
    if (mono_) return;
    start_color();
    sixteen_ = COLORS >= 16 && COLOR_PAIRS > 128;  // else 8 colours, bright ones bold
    // One pair for each background with each foreground: 8 x 16 = 128, or 8 x 8 = 64. Where pairs
    // are plentiful they start at 1 and leave pair 0 alone; with exactly 64 they run from 0 to 63;
    // with fewer the screen falls back to black and white.
    const int combos = sixteen_ ? 128 : 64;
    if (COLOR_PAIRS > combos) {
      pairBase_ = 1;
    } else if (COLOR_PAIRS == combos && !sixteen_) {
      // Pair 0 cannot be defined, only assumed: it becomes black on black.
      pairBase_ = 0;
      assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    } else {
      mono_ = true;
      return;
    }
    const int fgCount = sixteen_ ? 16 : 8;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < fgCount; ++fg) {
        int pair = pairBase_ + bg * fgCount + fg;
        if (pair == 0) continue;
        // The PC and curses number red and blue the other way round: PC foreground 9 takes entry
        // 1, COLOR_BLUE (4), plus 8, giving 12.
        short f = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
        init_pair(static_cast<short>(pair), f, kCursesColour[bg]);
      }
  }

  void DrawCell(int row, int col, Cell cell) {
    wchar_t text[2] = {terminal::Glyph(cell.ch, unicode_), L'\0'};
    attr_t attrs = A_NORMAL;
    short pair = 0;
    if (mono_) {
      terminal::MonoLook look = terminal::MonoAttributes(cell.attr);
      if (look.reverse) attrs |= A_REVERSE;
      if (look.bold) attrs |= A_BOLD;
    } else {
      // The pair number must follow the layout of SetUpColours. With pairBase_ 1, foreground 14 on
      // background 1 is pair 1 + 16 + 14 = 31 with sixteen colours, or 1 + 8 + 6 = 15 and bold
      // with eight.
      int fg = AttrFg(cell.attr);
      int bg = AttrBg(cell.attr);
      if (sixteen_) {
        pair = static_cast<short>(pairBase_ + bg * 16 + fg);
      } else {
        pair = static_cast<short>(pairBase_ + bg * 8 + (fg & 7));
        if (fg >= 8) attrs |= A_BOLD;
      }
    }
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvadd_wch(row - 1, col - 1, &cc);  // ERR at the last cell only means no wrap
  }

  void CheckSize() {
    bool small = LINES < kRows || COLS < kCols;
    if (small) {
      tooSmall_ = true;
      ShowNotice();
      return;
    }
    if (tooSmall_ || !shadowValid_) {
      // Cleared before Present, which would otherwise show the notice again. A resize between two
      // sufficient sizes does not get here once the shadow is valid.
      tooSmall_ = false;
      shadowValid_ = false;
      clear();
      if (last_ != nullptr) Present(*last_);
    }
  }

  void ShowNotice() {
    // The erase below wipes the cells, so the shadow no longer describes what is shown.
    shadowValid_ = false;
    erase();
    std::string notice = terminal::SizeNotice(LINES, COLS);
    if (static_cast<int>(notice.size()) > COLS) notice.resize(COLS > 0 ? COLS : 0);
    attrset(A_NORMAL);
    mvaddstr(0, 0, notice.c_str());
    curs_set(0);
    refresh();
  }

  SCREEN* screen_ = nullptr;
  bool active_ = false;
  bool unicode_ = true;
  bool mono_ = false;
  bool sixteen_ = false;
  int pairBase_ = 1;
  bool eightIsBackspace_ = false;
  bool tooSmall_ = false;
  bool shadowValid_ = false;
  std::vector<Cell> shadow_;
  const Screen* last_ = nullptr;
  std::array<struct sigaction, kSignals.size()> oldActions_{};
};

}  // namespace

std::unique_ptr<Backend> MakeTerminalBackend() { return std::make_unique<TerminalBackend>(); }

// The inner block destroys the backend before a session error is printed, so the message lands on
// the restored terminal and not in the ncurses screen.
int RunTerminalSession(const std::string& first, const std::string& label) {
  SessionResult result;
  {
    std::unique_ptr<Backend> terminal;
    try {
      terminal = MakeTerminalBackend();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", label.c_str(), e.what());
      return 1;
    }
    SetBackend(terminal.get());
    result = RunSession(first);
    terminal->Restore();
    SetBackend(nullptr);
  }
  if (result.how == SessionResult::kError) {
    std::fprintf(stderr, "%s: %s\n", label.c_str(), result.message.c_str());
    // An error that carries status 0 still returns 1, so the caller sees a failure; a status of 3
    // stays 3.
    return result.status != 0 ? result.status : 1;
  }
  return result.status;
}

}  // namespace plat
