// Terminal back-end, painting: the bytes that bring the terminal from what it
// shows to the screen as it now stands, gathered so that one refresh leaves
// in one write.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/screen.h"

namespace plat {
namespace terminal {

// What the painter sends, from the terminal's description.
struct TermStrings {
  std::string clear;       // clears the screen, the cursor home
  std::string normal;      // every attribute off
  std::string bold;
  std::string reverse;
  std::string hideCursor;
  std::string showCursor;
  std::string marginsOff;  // around the last cell where it would scroll
  std::string marginsOn;
  bool lastCellScrolls = false;
  // Around a glyph that is put in before the cursor's cell, pushing the rest
  // of the row right; both empty where the terminal cannot insert.
  std::string insertOn;
  std::string insertOff;
  // The clear fills the screen with the background colour in force.
  bool clearKeepsBackground = false;
  // Where Unicode cannot be shown: the terminal's line-drawing set, by the letter
  // AcsLetter gives (0 for none), and the strings that switch to it and back.
  std::array<char, 128> lineChars{};
  std::string lineDrawOn;
  std::string lineDrawOff;
  std::function<std::string(int row, int col)> moveTo;  // rows and columns from 1
  std::function<std::string(int count)> moveRight;      // empty where the terminal has none
  // Colour strings by PC colour; without them the screen is drawn in black and white.
  bool colour = false;
  bool sixteen = false;  // bright foregrounds as colours of their own, else bold
  std::array<std::string, 16> foreground;
  std::array<std::string, 8> background;
};

class ScreenPainter {
 public:
  ScreenPainter(TermStrings strings, bool unicode);

  // The bytes for what changed since the last paint; after Invalidate, a clear
  // and every cell.
  std::string Paint(const Screen& screen);
  // The terminal may show anything (a resize, a resume): nothing is believed of
  // it, so the next paint sends everything again, the cursor's visibility too.
  void Invalidate();
  // Something was written behind the painter that leaves the cells as they
  // were (a bell): the cursor, the attribute and the character set are sent
  // again, the cells are not.
  void Forget();
  // The bytes that show a line of text alone on a cleared screen.
  std::string Notice(const std::string& text);

 private:
  void MoveTo(std::string& out, int row, int col);
  // The shortest bytes that take the cursor from where it is to the cell.
  std::string Jump(int row, int col) const;
  // How an attribute shows: colours (-1 for none, in black and white) and emphasis.
  struct Look {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
  };
  Look LookOf(uint8_t attr) const;
  void SetAttr(std::string& out, uint8_t attr);
  void SetLineDraw(std::string& out, bool on);
  void PutCell(std::string& out, int row, int col, Cell cell);
  void PutGlyph(std::string& out, uint8_t ch);
  // The last cell where writing it would scroll and the margins stay on.
  void PutLastCellByInsert(std::string& out, Cell last, Cell before);
  bool IsBlank(Cell cell) const;
  // The attribute of the most blank cells, for the clear to paint them; -1 for none.
  int ClearAttr(const Screen& screen) const;

  static constexpr int kUnknown = -1;
  static constexpr int kPlain = -2;  // no colours or emphasis
  // All the painter believes of the terminal, so that it is forgotten at once.
  struct Belief {
    bool valid = false;  // the terminal shows shown_
    int row = 0;         // where its cursor is; 0 when not known
    int col = 0;
    int attr = kUnknown;    // the attribute in force
    int lineDraw = -1;      // the line-drawing set in use: 1, 0, or -1 when not known
    int cursorShown = -1;   // 1, 0, or -1 when not known
  };

  TermStrings s_;
  bool unicode_;
  bool lineDrawing_ = false;  // some glyphs come from the line-drawing set
  bool lastCellScrolls_;      // writing the last cell would scroll, and nothing stops it
  bool lastByInsert_;         // then the terminal's insert puts it in
  std::vector<Cell> shown_;
  Belief t_;
};

}  // namespace terminal
}  // namespace plat
