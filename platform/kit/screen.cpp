/*
 * Keeps the text screen as one row-by-row array of cells and gives two ways to write it: Screen
 * methods taking a position and an attribute byte, and free functions that remember a current
 * colour and position. Both kinds of text output go through Write on the screen from TheScreen().
 * The remembered colours and position live outside Screen, so Clear and Restore leave them alone.
 */
#include "platform/kit/screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace plat {

Screen::Screen() : cells_(kRows * kCols) {}

void Screen::Clear(uint8_t attr) {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr});
}

Cell Screen::At(int row, int col) const {
  if (!Inside(row, col)) return Cell{};
  // Row 2, column 3 is cell 1 * 80 + 2 = 82. The index is not checked here, so Inside has to pass
  // first.
  return cells_[(row - 1) * kCols + (col - 1)];
}

void Screen::Put(int row, int col, uint8_t ch, uint8_t attr) {
  if (!Inside(row, col)) return;
  cells_[(row - 1) * kCols + (col - 1)] = Cell{ch, attr};
}

void Screen::SetAttr(int row, int col, uint8_t attr) {
  if (!Inside(row, col)) return;
  cells_[(row - 1) * kCols + (col - 1)].attr = attr;
}

void Screen::Write(int row, int col, std::string_view cp437, uint8_t attr) {
  if (row < 1 || row > kRows) return;
  for (char c : cp437) {
    // Only the right edge ends the loop: text starting at column -1 loses two characters in Put
    // and shows the rest from column 1.
    if (col > kCols) return;
    Put(row, col++, static_cast<uint8_t>(c), attr);
  }
}

void Screen::Fill(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) Put(r, c, ch, attr);
}

std::string Screen::Text(int row, int col, int len) const {
  std::string out;
  for (int i = 0; i < len; ++i) out += static_cast<char>(At(row, col + i).ch);
  return out;
}

std::string Screen::RowText(int row) const { return Text(row, 1, kCols); }

std::string Screen::RowUtf8(int row) const { return Cp437ToUtf8(RowText(row)); }

std::string Screen::Dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    char label[8];
    snprintf(label, sizeof label, "%2d|", r);
    out += label;
    out += RowUtf8(r);
    out += "|\n";
  }
  return out;
}

Screen::Region Screen::Save(int top, int left, int bottom, int right) const {
  Region region;
  // Clamping makes the bounds match the cells collected; a rectangle wholly off the screen ends up
  // with none.
  region.top = std::max(top, 1);
  region.left = std::max(left, 1);
  region.bottom = std::min(bottom, kRows);
  region.right = std::min(right, kCols);
  for (int r = region.top; r <= region.bottom; ++r)
    for (int c = region.left; c <= region.right; ++c) region.cells.push_back(At(r, c));
  return region;
}

void Screen::Restore(const Region& region) {
  size_t i = 0;
  // Must walk in the same order as Save, since cells carry no position of their own.
  for (int r = region.top; r <= region.bottom; ++r)
    for (int c = region.left; c <= region.right; ++c) {
      if (i >= region.cells.size()) return;
      const Cell& cell = region.cells[i++];
      Put(r, c, cell.ch, cell.attr);
    }
}

void Screen::SetCursor(bool visible, int row, int col) {
  cursorVisible_ = visible;
  cursorRow_ = row;
  cursorCol_ = col;
}

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

}  // namespace plat

namespace {
struct TextState {
  int fg = 7;
  int bg = 0;
  int row = 1;
  int col = 1;
};
TextState& Text() {
  static TextState state;
  return state;
}
}  // namespace

void SetColor(int fg, int bg) {
  // Masked to what an attribute byte holds: SetColor(20, 9) stores 4 and 1.
  Text().fg = fg & 15;
  Text().bg = bg & 7;
}
int CurrentForeground() { return Text().fg; }
int CurrentBackground() { return Text().bg; }

void Locate(int row, int col) {
  Text().row = row;
  Text().col = col;
}

void PrintText(std::string_view cp437) {
  TextState& t = Text();
  plat::TheScreen().Write(t.row, t.col, cp437, plat::MakeAttr(t.fg, t.bg));
  // Past the last column the position stays off the edge, so further text clips.
  int64_t col = int64_t{t.col} + static_cast<int64_t>(cp437.size());
  // Five characters at column 78 give 83, kept as 81; the 64-bit sum cannot overflow before it is
  // cut.
  t.col = static_cast<int>(std::min<int64_t>(col, plat::kCols + 1));
}

void PrintAt(int row, int col, std::string_view cp437) {
  Locate(row, col);
  PrintText(cp437);
}

void PrintAt(int row, int col, std::string_view cp437, int fg, int bg) {
  SetColor(fg, bg);
  PrintAt(row, col, cp437);
}

void PrintLineEnd() {
  TextState& t = Text();
  t.col = 1;
  // On row 25 only the column resets, so the next text overwrites that row.
  if (t.row < plat::kRows) ++t.row;
}

void FastPrint(int row, int col, std::string_view cp437, int attr) {
  plat::TheScreen().Write(row, col, cp437, static_cast<uint8_t>(attr));
}
