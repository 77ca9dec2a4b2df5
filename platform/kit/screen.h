// The 80 x 25 text screen: the video memory every program writes and the
// back-end shows. It survives a program switch, as the real screen does.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// Attribute byte: background x 16 + foreground; backgrounds are 0-7.
inline uint8_t MakeAttr(int fg, int bg) {
  return static_cast<uint8_t>(((bg & 7) << 4) | (fg & 15));
}
inline int AttrFg(uint8_t attr) { return attr & 15; }
inline int AttrBg(uint8_t attr) { return (attr >> 4) & 7; }

class Screen {
 public:
  Screen();

  void Clear(uint8_t attr = 0x07);
  // Rows and columns count from 1; anything outside the screen is clipped.
  Cell At(int row, int col) const;
  void Put(int row, int col, uint8_t ch, uint8_t attr);
  void SetAttr(int row, int col, uint8_t attr);
  void Write(int row, int col, std::string_view cp437, uint8_t attr);
  void Fill(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr);

  // Read back: code-page-437 bytes, or UTF-8 for messages and assertions.
  std::string Text(int row, int col, int len) const;
  std::string RowText(int row) const;
  std::string RowUtf8(int row) const;
  std::string Dump() const;

  struct Region {
    int top = 1, left = 1, bottom = 0, right = 0;
    std::vector<Cell> cells;
  };
  Region Save(int top, int left, int bottom, int right) const;
  void Restore(const Region& region);

  void SetCursor(bool visible, int row = 1, int col = 1);
  bool cursorVisible() const { return cursorVisible_; }
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }

 private:
  static bool Inside(int row, int col) {
    return row >= 1 && row <= kRows && col >= 1 && col <= kCols;
  }
  std::vector<Cell> cells_;
  bool cursorVisible_ = false;
  int cursorRow_ = 1;
  int cursorCol_ = 1;
};

// The one screen of the session.
Screen& TheScreen();

}  // namespace plat

// Ordinary text output in the current colours at the current position, as the
// programs use it: set the colours, position, write. Writing never scrolls.
void SetColor(int fg, int bg);
int CurrentForeground();
int CurrentBackground();
void Locate(int row, int col);
void PrintText(std::string_view cp437);
void PrintAt(int row, int col, std::string_view cp437);
void PrintAt(int row, int col, std::string_view cp437, int fg, int bg);
// A line end: column 1 of the next row (no scrolling at row 25).
void PrintLineEnd();
// Characters and one attribute straight into the cells; cursor and colours unchanged.
void FastPrint(int row, int col, std::string_view cp437, int attr);
