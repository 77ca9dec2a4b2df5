// Frames, shadows and the boxes that save nothing.
//
// Looks settled once for every screen:
// - A shadow is two columns right of a box (from its second row down to one
//   row below it) and the row below it (from its third column on). Shadowed
//   cells keep their characters and turn dark grey on black.
// - A title stands centred on the top frame line, as given (callers pad it).
// - Frame 1 is single lines, 2 double lines, 0 no lines (the border is blank).
#include "platform/kit/kit_internal.h"

#include <algorithm>

namespace plat::kit {
namespace {
struct FrameChars {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr FrameChars kSingle{218, 191, 192, 217, 196, 179};
constexpr FrameChars kDouble{201, 187, 200, 188, 205, 186};
constexpr uint8_t kShadowAttr = 0x08;  // dark grey on black
}  // namespace

uint8_t Attr(int fg, int bg) { return MakeAttr(fg, bg); }

void PutText(int row, int col, const std::string& text, uint8_t attr) {
  TheScreen().Write(row, col, text, attr);
}

void FillCells(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr) {
  if (top > bottom || left > right) return;
  TheScreen().Fill(top, left, bottom, right, ch, attr);
}

void DrawFrame(int left, int right, int top, int bottom, int frame, uint8_t attr) {
  if (frame != WIN_FRAME_SINGLE && frame != WIN_FRAME_DOUBLE) return;
  const FrameChars& f = frame == WIN_FRAME_DOUBLE ? kDouble : kSingle;
  Screen& s = TheScreen();
  for (int c = left + 1; c < right; ++c) {
    s.Put(top, c, f.horizontal, attr);
    s.Put(bottom, c, f.horizontal, attr);
  }
  for (int r = top + 1; r < bottom; ++r) {
    s.Put(r, left, f.vertical, attr);
    s.Put(r, right, f.vertical, attr);
  }
  s.Put(top, left, f.topLeft, attr);
  s.Put(top, right, f.topRight, attr);
  s.Put(bottom, left, f.bottomLeft, attr);
  s.Put(bottom, right, f.bottomRight, attr);
}

void DrawShadow(int left, int right, int top, int bottom) {
  Screen& s = TheScreen();
  for (int r = top + 1; r <= bottom + 1; ++r)
    for (int c = right + 1; c <= right + 2; ++c) s.SetAttr(r, c, kShadowAttr);
  for (int c = left + 2; c <= right; ++c) s.SetAttr(bottom + 1, c, kShadowAttr);
}

void DrawTitle(int left, int right, int top, const std::string& title, uint8_t attr) {
  if (title.empty()) return;
  int inner = right - left - 1;
  int col = left + 1 + std::max(0, (inner - static_cast<int>(title.size())) / 2);
  PutText(top, col, title.substr(0, std::max(0, inner)), attr);
}

void DrawPanel(int left, int right, int top, int bottom, int frame, uint8_t frameAttr,
               uint8_t fillAttr, const std::string& title, uint8_t titleAttr, int shadow) {
  FillCells(top, left, bottom, right, ' ', fillAttr);
  DrawFrame(left, right, top, bottom, frame, frameAttr);
  DrawTitle(left, right, top, title, titleAttr);
  if (shadow) DrawShadow(left, right, top, bottom);
}

std::string AlertLineText(const std::string& line, bool* centred) {
  *centred = !line.empty() && line.back() == '|';
  return *centred ? line.substr(0, line.size() - 1) : line;
}

SavedCells SaveCells(int top, int left, int bottom, int right) {
  SavedCells saved;
  static_cast<Screen::Region&>(saved) = TheScreen().Save(top, left, bottom, right);
  return saved;
}

void RestoreCells(const SavedCells& saved) { TheScreen().Restore(saved); }

ScreenSnapshot::ScreenSnapshot()
    : cells(SaveCells(1, 1, kRows, kCols)),
      cursorVisible(TheScreen().cursorVisible()),
      cursorRow(TheScreen().cursorRow()),
      cursorCol(TheScreen().cursorCol()) {}

void ScreenSnapshot::Restore() const {
  RestoreCells(cells);
  TheScreen().SetCursor(cursorVisible, cursorRow, cursorCol);
}

}  // namespace plat::kit

using namespace plat;
using namespace plat::kit;

void DrawBox(int left, int right, int top, int bottom, int shadow, int frame, int fg, int bg) {
  uint8_t attr = Attr(fg, bg);
  DrawPanel(left, right, top, bottom, frame, attr, attr, "", attr, shadow);
}

void FillRect(int left, int right, int top, int bottom, const std::string& fill) {
  uint8_t ch = fill.empty() ? ' ' : static_cast<uint8_t>(fill[0]);
  FillCells(top, left, bottom, right, ch, Attr(CurrentForeground(), CurrentBackground()));
}
