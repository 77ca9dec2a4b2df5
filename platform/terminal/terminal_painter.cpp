#include "platform/terminal/terminal_painter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/cp437.h"
#include "platform/terminal/terminal_display.h"

namespace plat {
namespace terminal {
namespace {

const std::string kNone;

// The number of a lone "ESC [ n m", or "" for any other string.
std::string_view SgrNumber(std::string_view seq) {
  if (seq.size() < 4 || seq.substr(0, 2) != "\x1b[" || seq.back() != 'm') return {};
  std::string_view n = seq.substr(2, seq.size() - 3);
  for (char c : n)
    if (c < '0' || c > '9') return {};
  return n;
}

// Both colours in one sequence where both are plain ones of that form.
void AppendColours(std::string& out, const std::string& fg, const std::string& bg) {
  std::string_view f = SgrNumber(fg), b = SgrNumber(bg);
  if (!f.empty() && !b.empty()) {
    out.append("\x1b[").append(f).append(";").append(b).append("m");
    return;
  }
  out += fg;
  out += bg;
}

}  // namespace

ScreenPainter::ScreenPainter(TermStrings strings, bool unicode)
    : s_(std::move(strings)),
      unicode_(unicode),
      lastCellScrolls_(s_.lastCellScrolls && s_.marginsOff.empty()),
      lastByInsert_(lastCellScrolls_ && !s_.insertOn.empty()),
      shown_(kRows * kCols) {
  for (char c : s_.lineChars) lineDrawing_ = lineDrawing_ || c != 0;
}

void ScreenPainter::Invalidate() { t_ = Belief{}; }

void ScreenPainter::Forget() { t_ = Belief{.valid = t_.valid}; }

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
  if (!s_.sixteen && look.fg >= 8) {
    look.bold = true;
    look.fg &= 7;
  }
  return look;
}

void ScreenPainter::SetAttr(std::string& out, uint8_t attr) {
  if (t_.attr == attr) return;
  Look to = LookOf(attr);
  Look from;
  // Bold and reverse end only with everything else: then all is set anew.
  bool reset = t_.attr == kUnknown;
  if (t_.attr >= 0) {
    from = LookOf(static_cast<uint8_t>(t_.attr));
    reset = (from.bold && !to.bold) || (from.reverse && !to.reverse);
  }
  if (reset) {
    out += s_.normal;
    from = Look{};
    t_.lineDraw = -1;
  }
  if (to.bold && !from.bold) out += s_.bold;
  if (to.reverse && !from.reverse) out += s_.reverse;
  const std::string& fg = to.fg >= 0 && to.fg != from.fg ? s_.foreground[to.fg] : kNone;
  const std::string& bg = to.bg >= 0 && to.bg != from.bg ? s_.background[to.bg] : kNone;
  AppendColours(out, fg, bg);
  t_.attr = attr;
}

void ScreenPainter::SetLineDraw(std::string& out, bool on) {
  if (t_.lineDraw == (on ? 1 : 0)) return;
  out += on ? s_.lineDrawOn : s_.lineDrawOff;
  t_.lineDraw = on ? 1 : 0;
}

std::string ScreenPainter::Jump(int row, int col) const {
  if (t_.row == row && t_.col == col) return "";
  std::string to = s_.moveTo(row, col);
  if (t_.row == row && t_.col > 0 && col > t_.col && s_.moveRight) {
    std::string right = s_.moveRight(col - t_.col);
    if (right.size() < to.size()) return right;
  }
  return to;
}

void ScreenPainter::MoveTo(std::string& out, int row, int col) {
  out += Jump(row, col);
  t_.row = row;
  t_.col = col;
}

void ScreenPainter::PutGlyph(std::string& out, uint8_t ch) {
  if (unicode_) {
    AppendUtf8(out, static_cast<char32_t>(Glyph(ch, true)));
  } else if (char letter = AcsLetter(ch); letter != 0 && s_.lineChars[letter] != 0) {
    SetLineDraw(out, true);
    out += s_.lineChars[letter];
  } else {
    if (lineDrawing_) SetLineDraw(out, false);
    out += static_cast<char>(Glyph(ch, false));
  }
}

void ScreenPainter::PutCell(std::string& out, int row, int col, Cell cell) {
  const bool last = row == kRows && col == kCols;
  if (last && lastCellScrolls_) return;  // it would scroll the screen
  MoveTo(out, row, col);
  SetAttr(out, cell.attr);
  if (last && s_.lastCellScrolls) out += s_.marginsOff;
  PutGlyph(out, cell.ch);
  if (last && s_.lastCellScrolls) out += s_.marginsOn;
  // Past the last column the terminal's cursor may wait to wrap: place it anew.
  if (col == kCols) t_.row = t_.col = 0;
  else ++t_.col;
}

// The last cell's glyph written one column to the left, then the glyph of that
// column put in before it, which pushes it into the last column unwritten.
void ScreenPainter::PutLastCellByInsert(std::string& out, Cell last, Cell before) {
  PutCell(out, kRows, kCols - 1, last);
  MoveTo(out, kRows, kCols - 1);
  SetAttr(out, before.attr);
  out += s_.insertOn;
  PutGlyph(out, before.ch);
  out += s_.insertOff;
  t_.col = kCols;
}

bool ScreenPainter::IsBlank(Cell cell) const { return Glyph(cell.ch, unicode_) == L' '; }

int ScreenPainter::ClearAttr(const Screen& screen) const {
  if (!s_.colour || !s_.clearKeepsBackground) return -1;
  std::array<int, 256> blanks{};
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      if (Cell cell = screen.At(r, c); IsBlank(cell)) ++blanks[cell.attr];
  auto most = std::max_element(blanks.begin(), blanks.end());
  return *most == 0 ? -1 : static_cast<int>(most - blanks.begin());
}

std::string ScreenPainter::Paint(const Screen& screen) {
  std::string out;
  const bool all = !t_.valid;
  // On a clear that paints the background, runs of blanks in that colour are
  // already shown: they are jumped over where the jump costs less than the blanks.
  int cleared = -1;
  if (all) {
    out += s_.normal;
    t_.attr = kPlain;
    cleared = ClearAttr(screen);
    if (cleared >= 0) SetAttr(out, static_cast<uint8_t>(cleared));
    out += s_.clear;
    t_.lineDraw = -1;
    t_.row = t_.col = 1;
    t_.valid = true;
  }
  auto shownByClear = [&](Cell cell) {
    return cleared >= 0 && IsBlank(cell) && AttrBg(cell.attr) == AttrBg(static_cast<uint8_t>(cleared));
  };
  // Where the last cell is put in by an insert, the cell before it goes with it.
  const Cell lastCell = screen.At(kRows, kCols);
  const bool lastWritten = lastByInsert_ && (all || shown_.back() != lastCell) && !shownByClear(lastCell);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      Cell cell = screen.At(r, c);
      Cell& shown = shown_[(r - 1) * kCols + (c - 1)];
      if (!all && shown == cell) continue;
      if (r == kRows && c == kCols - 1 && lastWritten) {
        shown = cell;  // written with the last cell
        continue;
      }
      if (shownByClear(cell)) {
        int run = 1;
        while (c + run <= kCols && shownByClear(screen.At(r, c + run))) ++run;
        if (c + run > kCols || Jump(r, c + run).size() < Jump(r, c).size() + run) {
          for (int k = 0; k < run; ++k) shown_[(r - 1) * kCols + (c - 1) + k] = screen.At(r, c + k);
          c += run - 1;
          continue;
        }
      }
      if (r == kRows && c == kCols && lastByInsert_)
        PutLastCellByInsert(out, cell, screen.At(kRows, kCols - 1));
      else
        PutCell(out, r, c, cell);
      shown = cell;
    }
  const bool cursor = screen.cursorVisible() && screen.cursorRow() >= 1 &&
                      screen.cursorRow() <= kRows && screen.cursorCol() >= 1 &&
                      screen.cursorCol() <= kCols;
  if (cursor) MoveTo(out, screen.cursorRow(), screen.cursorCol());
  if (t_.cursorShown != (cursor ? 1 : 0)) {
    out += cursor ? s_.showCursor : s_.hideCursor;
    t_.cursorShown = cursor ? 1 : 0;
  }
  return out;
}

std::string ScreenPainter::Notice(const std::string& text) {
  std::string out = s_.normal + (lineDrawing_ ? s_.lineDrawOff : "") + s_.clear + text;
  if (t_.cursorShown != 0) out += s_.hideCursor;
  t_ = Belief{.cursorShown = 0};
  return out;
}

}  // namespace terminal
}  // namespace plat
