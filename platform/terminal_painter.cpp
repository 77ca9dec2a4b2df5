/*
 * Turns a Screen of character cells into the string of bytes that brings a terminal up to date,
 * sending just the cells that differ from the last painting. The painter keeps a record of what
 * the terminal shows and of its attribute, line-drawing mode, cursor place and cursor visibility,
 * and the helpers for these append a control string only when the record disagrees. The caller
 * must therefore send the returned strings whole and in order, or call Invalidate so that the next
 * Paint clears and redraws.
 */
#include "platform/terminal_painter.h"

#include <utility>

#include "platform/cp437.h"
#include "platform/terminal_display.h"

namespace plat {
namespace terminal {

ScreenPainter::ScreenPainter(TermStrings strings, bool unicode)
    : s_(std::move(strings)), unicode_(unicode), shown_(kRows * kCols) {
  for (char c : s_.lineChars) lineDrawing_ = lineDrawing_ || c != 0;
}

void ScreenPainter::Invalidate() { valid_ = false; }

ScreenPainter::Look ScreenPainter::LookOf(uint8_t attr) const {
  Look look;
  if (!s_.colour) {
    MonoLook mono = MonoAttributes(attr);
    look.reverse = mono.reverse;
    look.bold = mono.bold;
    return look;
  }
  look.fg = AttrFg(attr);
  look.bg = AttrBg(attr);
  // Without sixteen colours a bright foreground becomes bold plus its low three bits: 14 gives
  // bold and colour 6.
  if (!s_.sixteen && look.fg >= 8) {
    look.bold = true;
    look.fg &= 7;
  }
  return look;
}

void ScreenPainter::SetAttr(std::string& out, uint8_t attr) {
  if (attr_ == attr) return;
  Look to = LookOf(attr);
  Look from;
  // Bold and reverse end only with everything else: then all is set anew.
  bool reset = attr_ == kUnknown;
  if (attr_ >= 0) {
    from = LookOf(static_cast<uint8_t>(attr_));
    reset = (from.bold && !to.bold) || (from.reverse && !to.reverse);
  }
  if (reset) {
    out += s_.normal;
    from = Look{};
    // The normal string may end line drawing too, so -1, which matches neither on nor off, makes
    // the next SetLineDraw send its string.
    lineDraw_ = -1;
  }
  if (to.bold && !from.bold) out += s_.bold;
  if (to.reverse && !from.reverse) out += s_.reverse;
  if (to.fg >= 0 && to.fg != from.fg) out += s_.foreground[to.fg];
  if (to.bg >= 0 && to.bg != from.bg) out += s_.background[to.bg];
  attr_ = attr;
}

void ScreenPainter::SetLineDraw(std::string& out, bool on) {
  if (lineDraw_ == (on ? 1 : 0)) return;
  out += on ? s_.lineDrawOn : s_.lineDrawOff;
  lineDraw_ = on ? 1 : 0;
}

void ScreenPainter::MoveTo(std::string& out, int row, int col) {
  if (row_ == row && col_ == col) return;
  out += s_.moveTo(row, col);
  row_ = row;
  col_ = col;
}

void ScreenPainter::PutCell(std::string& out, int row, int col, Cell cell) {
  const bool last = row == kRows && col == kCols;
  if (last && s_.lastCellScrolls && s_.marginsOff.empty()) return;  // it would scroll the screen
  MoveTo(out, row, col);
  SetAttr(out, cell.attr);
  if (last && s_.lastCellScrolls) out += s_.marginsOff;
  if (unicode_) {
    AppendUtf8(out, static_cast<char32_t>(Glyph(cell.ch, true)));
  } else if (char letter = AcsLetter(cell.ch); letter != 0 && s_.lineChars[letter] != 0) {
    SetLineDraw(out, true);
    out += s_.lineChars[letter];
  } else {
    if (lineDrawing_) SetLineDraw(out, false);
    out += static_cast<char>(Glyph(cell.ch, false));
  }
  if (last && s_.lastCellScrolls) out += s_.marginsOn;
  // Past the last column the terminal's cursor may wait to wrap: place it anew.
  if (col == kCols) row_ = col_ = 0;
  else ++col_;
}

std::string ScreenPainter::Paint(const Screen& screen) {
  std::string out;
  const bool all = !valid_;
  if (all) {
    // Normal goes first, since many terminals clear with the current background colour.
    out += s_.normal;
    out += s_.clear;
    attr_ = kPlain;
    lineDraw_ = -1;
    row_ = col_ = 1;
    valid_ = true;
  }
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      Cell cell = screen.At(r, c);
      Cell& shown = shown_[(r - 1) * kCols + (c - 1)];
      if (!all && shown == cell) continue;
      PutCell(out, r, c, cell);
      // Recorded even when PutCell left out the last cell, so that it is not tried again on each
      // paint.
      shown = cell;
    }
  const bool cursor = screen.cursorVisible() && screen.cursorRow() >= 1 &&
                      screen.cursorRow() <= kRows && screen.cursorCol() >= 1 &&
                      screen.cursorCol() <= kCols;
  // After the cells, because painting them has moved the cursor.
  if (cursor) MoveTo(out, screen.cursorRow(), screen.cursorCol());
  if (cursorShown_ != (cursor ? 1 : 0)) {
    out += cursor ? s_.showCursor : s_.hideCursor;
    cursorShown_ = cursor ? 1 : 0;
  }
  return out;
}

std::string ScreenPainter::Notice(const std::string& text) {
  valid_ = false;
  std::string out = s_.normal + (lineDrawing_ ? s_.lineDrawOff : "") + s_.clear + text;
  if (cursorShown_ != 0) out += s_.hideCursor;
  cursorShown_ = 0;
  attr_ = kUnknown;
  lineDraw_ = -1;
  // Row and column 0 match no cell, so the next MoveTo is sure to send a move.
  row_ = col_ = 0;
  return out;
}

}  // namespace terminal
}  // namespace plat
