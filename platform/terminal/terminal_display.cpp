#include "platform/terminal/terminal_display.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/cp437.h"
#include "platform/fd_io.h"
#include "platform/terminal/terminal_terminfo.h"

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
  if (code >= 180 && code <= 218) return L'+';
  return L'?';
}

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
  look.reverse = kLightness[AttrBg(attr)] > kLightness[AttrFg(attr) & 7];
  look.bold = AttrFg(attr) >= 8;
  return look;
}

std::string SizeNotice(int lines, int cols) {
  return "Please enlarge the terminal to 80 x 25 (now " + std::to_string(cols) + " x " +
         std::to_string(lines) + ")";
}

namespace {

int EnvSize(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr) return 0;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  return end != v && *end == '\0' && n > 0 && n <= 65535 ? static_cast<int>(n) : 0;
}

volatile sig_atomic_t g_resized = 0;
void OnResize(int) { g_resized = 1; }

}  // namespace

TermSize StatedSize() { return {EnvSize("LINES"), EnvSize("COLUMNS")}; }

TermSize TerminalSize(int fd, TermSize stated) {
  TermSize size;
  winsize ws{};
  if (::ioctl(fd, TIOCGWINSZ, &ws) == 0) {
    size.rows = ws.ws_row;
    size.cols = ws.ws_col;
  }
  if (size.rows == 0) size.rows = stated.rows;
  if (size.cols == 0) size.cols = stated.cols;
  return size;
}

bool ScreenFits(TermSize size) { return size.rows >= kRows && size.cols >= kCols; }

TermSize CursesSize(TermSize size) {
  return {std::min(size.rows, kCursesRowsMax), std::min(size.cols, kCols)};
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

bool SetUpLocale() {
  std::setlocale(LC_CTYPE, "");
  // With no locale named at all, a UTF-8 terminal is the likely case today.
  if (!LocaleIsUtf8() && !EnvSet("LC_ALL") && !EnvSet("LC_CTYPE") && !EnvSet("LANG"))
    std::setlocale(LC_CTYPE, "C.UTF-8");
  return LocaleIsUtf8();
}

namespace {

// A terminfo string as it stands, "" where the entry has none.
std::string Raw(const char* name) { return Cap(name).value_or(""); }

}  // namespace

TermStrings ReadTermStrings(bool wantColour, bool unicode) {
  TermStrings s;
  s.clear = CapString("clear");
  s.normal = CapString("sgr0");
  s.bold = CapString("bold");
  s.reverse = CapString("rev");
  s.hideCursor = CapString("civis");
  s.showCursor = CapString("cnorm");
  s.marginsOff = CapString("rmam");
  s.marginsOn = CapString("smam");
  s.lastCellScrolls = Flag("am") && !Flag("xenl");
  // One blank put in at the cursor: the plain insert, the counted one, or
  // insert mode; any padding the insert needs after the character.
  if (std::string ich1 = CapString("ich1"); !ich1.empty()) {
    s.insertOn = ich1;
  } else if (const std::string ich = Raw("ich"); !ich.empty()) {
    s.insertOn = Filled(ich, 1);
  } else if (std::string smir = CapString("smir"), rmir = CapString("rmir");
             !smir.empty() && !rmir.empty()) {
    s.insertOn = smir;
    s.insertOff = rmir;
  }
  if (!s.insertOn.empty()) s.insertOff = CapString("ip") + s.insertOff;
  s.clearKeepsBackground = Flag("bce");
  const std::string cup = Raw("cup");
  s.moveTo = [cup](int row, int col) { return Filled(cup, row - 1, col - 1); };
  if (const std::string cuf = Raw("cuf"); !cuf.empty())
    s.moveRight = [cuf](int count) { return Filled(cuf, count); };
  const std::string acsc = Raw("acsc");
  s.lineDrawOn = CapString("smacs");
  s.lineDrawOff = CapString("rmacs");
  if (!unicode && !s.lineDrawOn.empty())
    for (size_t i = 0; i + 1 < acsc.size(); i += 2)
      s.lineChars[static_cast<unsigned char>(acsc[i]) & 127] = acsc[i + 1];

  const int colours = Num("colors");
  std::string setaf = Raw("setaf");
  std::string setab = Raw("setab");
  // The older strings count colours in the PC's order.
  const bool ansi = !setaf.empty() && !setab.empty();
  if (!ansi) {
    setaf = Raw("setf");
    setab = Raw("setb");
  }
  s.colour = wantColour && colours >= 8 && !setaf.empty() && !setab.empty();
  if (!s.colour) return s;
  s.sixteen = colours >= 16;
  // A direct-colour entry takes colours 8 and up as RGB values (8 to 15 would be
  // near-black blues): its bright ones are the terminal's own, by the plain codes
  // every such terminal knows, as a 256-colour entry sends them.
  const bool direct = ansi && (colours > 256 || Flag("RGB"));
  for (int pc = 0; pc < 16; ++pc) {
    int n = ansi ? kCursesColour[pc & 7] + (pc >= 8 ? 8 : 0) : pc;
    if (direct && pc >= 8) s.foreground[pc] = "\x1b[" + std::to_string(90 + (n - 8)) + "m";
    else if (pc < 8 || s.sixteen) s.foreground[pc] = Filled(setaf, n);
    if (pc < 8) s.background[pc] = Filled(setab, n);
  }
  return s;
}

namespace {

// All of it, in as few writes as the terminal takes; a terminal that is gone
// takes nothing more.
void WriteAll(const std::string& bytes) {
  WriteWhole(STDOUT_FILENO, bytes.data(), bytes.size(), [](size_t) {
    pollfd p{STDOUT_FILENO, POLLOUT, 0};
    ::poll(&p, 1, 100);
    return 0;
  });
}

}  // namespace

Display::~Display() {
  if (watching_) sigaction(SIGWINCH, &oldWinch_, nullptr);
}

void Display::TellCurses(TermSize size) {
  if (size.rows <= 0 || size.cols <= 0) return;
  ::setenv("LINES", std::to_string(size.rows).c_str(), 1);
  ::setenv("COLUMNS", std::to_string(size.cols).c_str(), 1);
}

void Display::WatchSize() {
  // ncurses catches SIGWINCH only where nothing else does; where LINES and
  // COLUMNS are set it takes them over the terminal's size, at its start and
  // when it looks again on a resume: so it never takes a huge size.
  stated_ = StatedSize();
  TellCurses(CursesSize(TerminalSize(STDOUT_FILENO, stated_)));
  struct sigaction sa {};
  sa.sa_handler = OnResize;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  watching_ = sigaction(SIGWINCH, &sa, &oldWinch_) == 0;
}

bool Display::Resized() {
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

void Display::SetUp(bool unicode) {
  TermStrings strings = ReadTermStrings(!EnvSet("NO_COLOR"), unicode);
  mono_ = !strings.colour;
  restoreColours_ = strings.normal + CapString("op");
  scrollRegion_ = Raw("csr");
  regionRows_ = LINES;  // ncurses has set the scroll region at its start
  painter_.emplace(std::move(strings), unicode);
  // ncurses takes the cursor as hidden, so that it shows it again when it ends.
  curs_set(0);
  Redraw();
}

void Display::Present(const Screen& screen) {
  last_ = &screen;
  if (tooSmall_) return;
  WriteAll(prefix_ + painter_->Paint(screen));
  prefix_.clear();
}

void Display::Redraw() {
  g_resized = 0;
  size_ = TerminalSize(STDOUT_FILENO, stated_);
  const TermSize curses = CursesSize(size_);
  TellCurses(curses);
  if (curses.rows > 0 && curses.cols > 0 && (curses.rows != LINES || curses.cols != COLS))
    resize_term(curses.rows, curses.cols);  // without a KEY_RESIZE of its own
  // ncurses' own picture stays blank and unsent.
  untouchwin(stdscr);
  // The scroll region is the whole terminal, for the shell after the planner,
  // whatever the terminal kept of it on the resize.
  if (!scrollRegion_.empty() && size_.rows > 0 && size_.rows != regionRows_) {
    prefix_ = Filled(scrollRegion_, 0, size_.rows - 1);
    regionRows_ = size_.rows;
  }
  tooSmall_ = !ScreenFits(size_);
  if (tooSmall_) {
    ShowNotice();
    return;
  }
  // Whatever the terminal did with its cells on the resize, all of them again.
  painter_->Invalidate();
  if (last_ != nullptr) Present(*last_);
}

void Display::ShowNotice() {
  std::string notice = SizeNotice(size_.rows, size_.cols);
  if (size_.cols > 0 && static_cast<int>(notice.size()) > size_.cols) notice.resize(size_.cols);
  WriteAll(prefix_ + painter_->Notice(notice));
  prefix_.clear();
}

void Display::Bell() {
  beep();
  if (painter_) painter_->Forget();
}

void Display::Leave() {
  if (!painter_) return;
  WriteAll(restoreColours_);
  // From wherever the cursor is to the last row, and ncurses knows it is there.
  mvcur(-1, -1, LINES - 1, 0);
}

}  // namespace terminal
}  // namespace plat
