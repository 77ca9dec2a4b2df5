/*
 * Draws the 80 x 25 cells through ncurses, choosing for each a character and a colour pair or mono
 * attributes. SetUpLocale comes first, before ncurses starts; SetUp then reads the line-drawing
 * set, prepares the colours and checks the size. Present compares the screen with a shadow copy
 * and draws the differences, or shows the notice while the terminal is too small. CheckSize
 * switches between those two states and redraws from the last screen it was given.
 */
#include "platform/terminal_display.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <term.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"

// term.h defines these as macros over the current terminal; we need neither name.
#undef lines
#undef columns

namespace plat {
namespace terminal {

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
  // Codes 179, 186, 196 and 205 have returned above, so 218, a corner, gives + while 196 keeps its
  // dash.
  if (code >= 180 && code <= 218) return L'+';
  return L'?';
}

// Single, double and mixed forms share a letter: 218, 201, 213 and 214 all give l. The half blocks
// 220 to 223 give 0, so DrawCell keeps the # that Glyph chose.
char AcsLetter(uint8_t code) {
  switch (code) {
    case 196: case 205: return 'q';                      // horizontal
    case 179: case 186: return 'x';                      // vertical
    case 218: case 201: case 213: case 214: return 'l';  // upper left
    case 191: case 187: case 184: case 183: return 'k';  // upper right
    case 192: case 200: case 212: case 211: return 'm';  // lower left
    case 217: case 188: case 190: case 189: return 'j';  // lower right
    case 195: case 204: case 198: case 199: return 't';  // tee pointing right
    case 180: case 185: case 181: case 182: return 'u';  // tee pointing left
    case 194: case 203: case 209: case 210: return 'w';  // tee pointing down
    case 193: case 202: case 207: case 208: return 'v';  // tee pointing up
    case 197: case 206: case 216: case 215: return 'n';  // cross
    case 176: case 177: case 178: return 'a';            // shades: the checker board
    case 219: return '0';                                // full block
    default: return 0;
  }
}

MonoLook MonoAttributes(uint8_t attr) {
  // How light each PC colour looks, to decide which of the two is the background.
  static constexpr std::array<int, 8> kLightness = {0, 1, 3, 4, 2, 2, 3, 5};
  MonoLook look;
  // Equal lightness is not reversed: red (4) on magenta (5) compares 2 > 2 and stays normal.
  // Foreground 8 on background 0 compares 0 > 0 and shows as bold only.
  look.reverse = kLightness[AttrBg(attr)] > kLightness[AttrFg(attr) & 7];
  look.bold = AttrFg(attr) >= 8;
  return look;
}

std::string SizeNotice(int lines, int cols) {
  return "Please enlarge the terminal to 80 x 25 (now " + std::to_string(cols) + " x " +
         std::to_string(lines) + ")";
}

namespace {

// PC colour number -> curses colour number.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,
                                                COLOR_CYAN,  COLOR_RED,     COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

bool LocaleIsUtf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

}  // namespace

// The encoding is asked again at the end, because the C.UTF-8 fallback may not exist on the
// machine; setlocale then changes nothing and the result is false.
bool SetUpLocale() {
  std::setlocale(LC_CTYPE, "");
  // With no locale named at all, a UTF-8 terminal is the likely case today.
  if (!LocaleIsUtf8() && !EnvSet("LC_ALL") && !EnvSet("LC_CTYPE") && !EnvSet("LANG"))
    std::setlocale(LC_CTYPE, "C.UTF-8");
  return LocaleIsUtf8();
}

void Display::SetUp(bool unicode) {
  unicode_ = unicode;
  acsHas_.fill(false);
  const char* acsc = tigetstr(const_cast<char*>("acsc"));
  // acsc is a list of pairs, the set's letter and then the terminal's own character for it, so the
  // loop steps by 2 and notes the first of each. An odd character at the end is left out, and &
  // 127 keeps the index below 128.
  if (!unicode_ && acsc != nullptr && acsc != reinterpret_cast<char*>(-1))
    for (size_t i = 0; acsc[i] != '\0' && acsc[i + 1] != '\0'; i += 2)
      acsHas_[static_cast<unsigned char>(acsc[i]) & 127] = true;
  SetUpColours();
  curs_set(0);
  clear();  // the one clear of the session
  refresh();
  shadow_.assign(kRows * kCols, Cell{});
  CheckSize();
}

void Display::Present(const Screen& screen) {
  // Only the address is kept, for CheckSize to redraw from, so the screen must outlive any later
  // resize.
  last_ = &screen;
  if (tooSmall_) {
    ShowNotice();
    return;
  }
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      Cell cell = screen.At(r, c);
      Cell& shown = shadow_[(r - 1) * kCols + (c - 1)];
      // Until the shadow is valid, each cell is drawn even if it happens to equal the shadow's
      // content.
      if (shadowValid_ && shown == cell) continue;
      DrawCell(r, c, cell);
      shown = cell;
    }
  shadowValid_ = true;
  if (screen.cursorVisible() && screen.cursorRow() >= 1 && screen.cursorRow() <= kRows &&
      screen.cursorCol() >= 1 && screen.cursorCol() <= kCols) {
    curs_set(1);
    move(screen.cursorRow() - 1, screen.cursorCol() - 1);
  } else {
    curs_set(0);
  }
  refresh();
}

void Display::SetUpColours() {
  mono_ = EnvSet("NO_COLOR") || !has_colors();
  if (mono_) return;
  start_color();
  sixteen_ = COLORS >= 16 && COLOR_PAIRS > 128;  // else 8 colours, bright ones bold
  const int combos = sixteen_ ? 128 : 64;
  // With 256 pairs and 16 colours the pairs used are 1 to 128. With 8 colours and exactly 64
  // pairs, numbering has to start at 0 to fit; fewer than 64 leaves black and white.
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
      short f = static_cast<short>(kCursesColour[fg & 7] + (fg >= 8 ? 8 : 0));
      init_pair(static_cast<short>(pair), f, kCursesColour[bg]);
    }
}

void Display::DrawCell(int row, int col, Cell cell) {
  wchar_t text[2] = {Glyph(cell.ch, unicode_), L'\0'};
  attr_t attrs = A_NORMAL;
  // The line-drawing set is used just where Unicode is off and the terminal lists the letter;
  // otherwise the glyph above stands. So 201 becomes the set's upper left corner, or + without it.
  if (char letter = unicode_ ? 0 : AcsLetter(cell.ch); letter != 0 && acsHas_[letter]) {
    // ncurses packs the character and its alternate-set attribute in one value. They are split
    // because setcchar takes them separately; without the attribute the plain letter would show.
    chtype acs = NCURSES_ACS(letter);
    text[0] = static_cast<wchar_t>(acs & A_CHARTEXT);
    attrs |= acs & A_ATTRIBUTES;
  }
  short pair = 0;
  if (mono_) {
    MonoLook look = MonoAttributes(cell.attr);
    if (look.reverse) attrs |= A_REVERSE;
    if (look.bold) attrs |= A_BOLD;
  } else {
    int fg = AttrFg(cell.attr);
    int bg = AttrBg(cell.attr);
    if (sixteen_) {
      // The same formula as in SetUpColours, or the cell would take another pair's colours: from
      // base 1, foreground 15 on background 2 is 1 + 32 + 15 = 48.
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

void Display::CheckSize() {
  bool small = LINES < kRows || COLS < kCols;
  if (small) {
    tooSmall_ = true;
    ShowNotice();
    return;
  }
  if (tooSmall_ || !shadowValid_) {
    // Both flags are reset before Present: the first so that it draws cells and not the notice,
    // the second so that it draws them all after the clear.
    tooSmall_ = false;
    shadowValid_ = false;
    clear();
    if (last_ != nullptr) Present(*last_);
  }
}

void Display::ShowNotice() {
  shadowValid_ = false;
  erase();
  std::string notice = SizeNotice(LINES, COLS);
  // Cut to the width so that the text does not run on into the next row; a width of 0 leaves it
  // empty.
  if (static_cast<int>(notice.size()) > COLS) notice.resize(COLS > 0 ? COLS : 0);
  attrset(A_NORMAL);
  mvaddstr(0, 0, notice.c_str());
  curs_set(0);
  refresh();
}

}  // namespace terminal
}  // namespace plat
