// The kit's shared state and drawing helpers. All state of the running
// program lives in one KitState, which ResetKitState clears at every program
// start; only the screen survives, as it does on the real machine.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/kit/screen.h"

namespace plat::kit {

struct WinColorSet {
  int frameFg = 0, frameBg = 7, textFg = 0, textBg = 7;
  int titleFg = 15, titleBg = 1, highlightFg = 1, highlightBg = 3;
};

// The cells a window or a modal box covers, off-screen cells left out.
struct SavedCells : Screen::Region {
  bool Contains(int row, int col) const {
    return row >= top && row <= bottom && col >= left && col <= right;
  }
  Cell& At(int row, int col) { return cells[(row - top) * (right - left + 1) + (col - left)]; }
};
SavedCells SaveCells(int top, int left, int bottom, int right);
void RestoreCells(const SavedCells& saved);

struct Window {
  bool defined = false;
  int left = 1, right = 1, top = 1, bottom = 1;
  std::string title;
  int shadow = 0;
  int frame = WIN_FRAME_SINGLE;
  bool open = false;
  SavedCells under;  // what the window and its shadow cover
};

enum class ItemKind { kField, kControl };

struct Item {
  ItemKind kind = ItemKind::kField;
  int win = 0;
  int row = 1, col = 1;  // screen position of the text or caption
  int width = 0;         // columns that answer a click
  int maxLength = 0;
  int filter = WIN_FIELD_ANY;
  std::string text;      // field text or control caption
  int fg = 0, bg = 7;    // field colours, or a control's text colours
  int hiFg = 0, hiBg = 7;  // a control's highlight colours
  int type = WIN_CONTROL_CHOICE;
  int state = 0;
  long order = 0;        // definition order: the newest answers a click first
};

// Where the field being edited stands between two WinEditItem calls on it.
struct FieldEdit {
  int item = -1;
  int cursor = 0;
  bool replaceOnType = true;  // until an editing key, the first printable key replaces the text
  bool overtype = false;
};

struct MenuEntry {
  bool defined = false;
  int state = 1;
  std::string text;
  int accessPos = 0;
  std::string description;
};

struct Menu {
  std::map<int, MenuEntry> entries;  // 0 is the title on the bar
};

struct KitState {
  std::map<int, Window> windows;
  std::vector<int> openOrder;  // open windows, lowest first
  WinColorSet colors;
  int fieldFg = 0, fieldBg = 3;

  std::map<int, Item> items;
  long nextOrder = 1;
  bool altMenu = false;
  std::map<int, std::string> hotKeys;
  FieldEdit edit;
  struct Event {
    int cls = 0, item = 0, key = 0;
    int row = 0, col = 0;  // of a click
    bool openedMenu = false;  // a menu run has already taken it as its opener
  } event;

  std::map<int, Menu> menus;
  std::array<int, 12> menuColors{0, 7, 0, 7, 0, 6, 15, 0, 8, 6, 7, 15};
  std::string menuPrompt;
  struct DescriptionLine {
    int row = 23, col = 6, width = 0, fg = 0, bg = 7;
  } desc;
  int menuBeepFrequency = 150, menuBeepLength = 1;
  int menuChosen = 0, menuChosenEntry = 0;
};

KitState& State();

// Drawing shared by the pieces.
enum class Line { kSingle, kDouble };
uint8_t Attr(int fg, int bg);
void PutText(int row, int col, const std::string& text, uint8_t attr);
void FillCells(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr);
// Frame lines only; frame 0 draws nothing.
void DrawFrame(int left, int right, int top, int bottom, int frame, uint8_t attr);
// Recolours the two columns right of the box and the row below it.
void DrawShadow(int left, int right, int top, int bottom);
// The title centred on the top frame line.
void DrawTitle(int left, int right, int top, const std::string& title, uint8_t attr);
// A blank box: interior and border in fillAttr, frame lines and title on top, shadow.
void DrawPanel(int left, int right, int top, int bottom, int frame, uint8_t frameAttr,
               uint8_t fillAttr, const std::string& title, uint8_t titleAttr, int shadow);
// Text with the "|" centring rule of alert lines: returns the text to show and whether to centre.
std::string AlertLineText(const std::string& line, bool* centred);
// A modal box's whole-screen snapshot, put back when it returns (not on an
// unwind, so that a test that stops inside the box still sees it).
struct ScreenSnapshot {
  ScreenSnapshot();
  void Restore() const;
  SavedCells cells;
  bool cursorVisible;
  int cursorRow, cursorCol;
};

// Screen row and column of window-relative (1, 1); an undefined window counts from the screen's.
void WindowOrigin(int win, int* top, int* left);

// Items.
void DrawItem(const Item& item);
// The item a click at (row, col) lands on, or -1.
int ItemAt(int row, int col);

}  // namespace plat::kit
