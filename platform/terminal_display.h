// Terminal back-end, display: the 80 x 25 cells drawn as the terminal's
// characters and colours, and the notice while the terminal is too small.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen.h"
#include "platform/terminal_painter.h"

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
  // After ncurses has started: the terminal's strings and colours.
  void SetUp(bool unicode);
  // Draws what changed since the last call (a clear and everything at first).
  void Present(const Screen& screen);
  // After a resize: the notice while too small, else the whole screen again.
  void CheckSize();
  // The whole screen again, once ncurses has taken the terminal up anew.
  void Redraw();
  // Rings the terminal's bell (or flashes it), which is written behind the painter.
  void Bell();
  // Plain colours and the cursor on the last row, before ncurses ends.
  void Leave();
  bool TooSmall() const { return tooSmall_; }
  bool Mono() const { return mono_; }

 private:
  void ShowNotice();

  bool mono_ = false;
  bool tooSmall_ = false;
  std::optional<ScreenPainter> painter_;
  std::string restoreColours_;
  const Screen* last_ = nullptr;
};

}  // namespace terminal
}  // namespace plat
