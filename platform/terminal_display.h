// Terminal back-end, display: the 80 x 25 cells drawn as the terminal's
// characters and colours, and the notice while the terminal is too small.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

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

// Picks the character set from the locale before ncurses starts; true for UTF-8.
bool SetUpLocale();

class Display {
 public:
  // After ncurses has started: colours, then the one clear of the session.
  void SetUp(bool unicode);
  // Draws what changed since the last call (everything after a clear).
  void Present(const Screen& screen);
  // After a resize: the notice while too small, else the whole screen again.
  void CheckSize();
  bool TooSmall() const { return tooSmall_; }
  bool Mono() const { return mono_; }

 private:
  void SetUpColours();
  void DrawCell(int row, int col, Cell cell);
  void ShowNotice();

  bool unicode_ = true;
  std::array<bool, 128> acsHas_{};  // the line-drawing letters the terminal has
  bool mono_ = false;
  bool sixteen_ = false;
  int pairBase_ = 1;
  bool tooSmall_ = false;
  bool shadowValid_ = false;
  std::vector<Cell> shadow_;
  const Screen* last_ = nullptr;
};

}  // namespace terminal
}  // namespace plat
