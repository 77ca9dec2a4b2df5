// Terminal back-end, display: the 80 x 25 cells drawn as the terminal's
// characters and colours, and the notice while the terminal is too small.
#pragma once
#include <csignal>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/kit/screen.h"
#include "platform/terminal/terminal_painter.h"

namespace plat {
namespace terminal {

// The glyph a cell shows: its code-page-437 picture, or an ASCII look-alike when
// the terminal cannot show Unicode.
wchar_t Glyph(uint8_t code, bool unicode);
// Where the terminal cannot show Unicode: the letter of its line-drawing set
// (as terminfo's acsc names them) for a box, corner, tee or block glyph, else 0.
// Double lines become the single lines the set has.
char AcsLetter(uint8_t code);
// The screen colour for a cell on a terminal without colours: reverse where the
// background is the lighter, bold for bright foregrounds.
struct MonoLook {
  bool reverse = false;
  bool bold = false;
};
MonoLook MonoAttributes(uint8_t attr);
// The line shown while the terminal is smaller than the screen.
std::string SizeNotice(int lines, int cols);

// A terminal's size; 0 for what it does not report.
struct TermSize {
  int rows = 0;
  int cols = 0;
};
// The size LINES and COLUMNS in the environment give, as a user gives the
// size of a terminal that reports none.
TermSize StatedSize();
// The size the terminal on fd reports; what it does not report, stated's.
TermSize TerminalSize(int fd, TermSize stated);
// The 80 x 25 screen fits on the terminal.
bool ScreenFits(TermSize size);
// The size ncurses is given: no wider than the screen, which is all the
// planner paints, and no taller than a real terminal, so that a huge size
// costs ncurses next to nothing; it still knows the terminal's last row, where
// it leaves the cursor at the end.
constexpr int kCursesRowsMax = 1000;
TermSize CursesSize(TermSize size);

// The painter's strings from the current terminal's terminfo entry (which
// places the cursor: the modes refuse a terminal that cannot). Without
// wantColour, or on a terminal without colours, black and white.
TermStrings ReadTermStrings(bool wantColour, bool unicode);

// Picks the character set from the locale before ncurses starts; true for UTF-8.
bool SetUpLocale();

// Draws on the terminal itself, one write per refresh; ncurses only reads the
// keyboard and sets the terminal's modes, so its own picture stays blank and
// is never sent.
class Display {
 public:
  ~Display();
  // Before ncurses starts: the terminal's size is followed here, not by
  // ncurses, so that ncurses never takes a huge size.
  void WatchSize();
  // After ncurses has started: the terminal's strings and colours.
  void SetUp(bool unicode);
  // Draws what changed since the last call (a clear and everything at first).
  void Present(const Screen& screen);
  // True once after the terminal was resized.
  bool Resized();
  // After a resize, or once ncurses has taken the terminal up anew: the size
  // read again, then the notice while too small, else the whole screen again.
  void Redraw();
  // Rings the terminal's bell (or flashes it), which is written behind the painter.
  void Bell();
  // Plain colours and the cursor on the last row, before ncurses ends.
  void Leave();
  bool TooSmall() const { return tooSmall_; }
  bool Mono() const { return mono_; }

 private:
  void ShowNotice();
  // Tells ncurses its size, through the environment it reads at its start
  // and whenever it looks again.
  static void TellCurses(TermSize size);

  bool mono_ = false;
  bool tooSmall_ = false;
  TermSize size_;
  TermSize stated_;           // the user's LINES and COLUMNS
  std::string scrollRegion_;  // terminfo's csr, worked out at each size
  int regionRows_ = 0;        // the rows the scroll region was last set to
  std::string prefix_;        // sent before the next paint or notice
  bool watching_ = false;
  struct sigaction oldWinch_ {};
  std::optional<ScreenPainter> painter_;
  std::string restoreColours_;
  const Screen* last_ = nullptr;
};

}  // namespace terminal
}  // namespace plat
