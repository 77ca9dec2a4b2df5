// The alert box.
//
// Look: frame, lines and buttons in fg on bg; the title centred on the top
// frame line in the highlight colour. Lines stand one column inside the frame
// (a line ending in "|" is centred, its bar not shown); a blank row follows,
// then the buttons, each as "<text>", the first "<" four columns right of the
// left frame, two blanks between them. The highlighted button is drawn in the
// highlight colour; it starts on the first button. The alert's own colours are
// used throughout (the window colour set is left alone).
#include <algorithm>

#include "platform/kit/kit_internal.h"

namespace plat::kit {
namespace {
constexpr int kMaxLines = 9;

struct Button {
  int number;
  std::string text;
  int col = 0;  // of its "<"
  int width() const { return static_cast<int>(text.size()) + 2; }
};
}  // namespace
}  // namespace plat::kit

using namespace plat;
using namespace plat::kit;

int AlertBox(int top, int left, const std::vector<std::string>& lines, const std::string& title,
             int shadow, int frame, const std::string& button1, const std::string& button2,
             const std::string& button3, int fg, int bg, int highlightFg) {
  std::vector<std::string> shown(lines.begin(),
                                 lines.begin() + std::min<size_t>(lines.size(), kMaxLines));
  std::vector<Button> buttons;
  for (const auto& [n, text] : {std::pair{1, &button1}, {2, &button2}, {3, &button3}})
    if (!text->empty()) buttons.push_back(Button{n, *text});

  int widest = 0;
  std::vector<std::pair<std::string, bool>> texts;
  for (const std::string& line : shown) {
    bool centred;
    std::string text = AlertLineText(line, &centred);
    widest = std::max(widest, static_cast<int>(text.size()));
    texts.emplace_back(text, centred);
  }
  int buttonsWidth = 0;
  for (const Button& b : buttons) buttonsWidth += b.width() + 2;
  int inner = std::max({widest + 2, static_cast<int>(title.size()) + 2, buttonsWidth + 4});
  int right = left + inner + 1;
  int n = static_cast<int>(shown.size());
  int buttonRow = top + n + 2;
  int bottom = buttonRow + 1;

  ScreenSnapshot snapshot;
  TheScreen().SetCursor(false);
  uint8_t attr = Attr(fg, bg);
  uint8_t hiAttr = Attr(highlightFg, bg);
  DrawPanel(left, right, top, bottom, frame, attr, attr, title, hiAttr, shadow);
  for (int i = 0; i < n; ++i) {
    const auto& [text, centred] = texts[i];
    int col = centred ? left + 1 + (inner - static_cast<int>(text.size())) / 2 : left + 2;
    PutText(top + 1 + i, col, text, attr);
  }
  int col = left + 4;
  for (Button& b : buttons) {
    b.col = col;
    col += b.width() + 2;
  }

  int current = 0;
  int chosen = -1;
  while (chosen < 0) {
    for (size_t i = 0; i < buttons.size(); ++i)
      PutText(buttonRow, buttons[i].col, "<" + buttons[i].text + ">",
              static_cast<int>(i) == current ? hiAttr : attr);
    InputEvent ev = WaitEvent();
    int count = static_cast<int>(buttons.size());
    if (ev.kind == InputEvent::kClick) {
      for (const Button& b : buttons)
        if (ev.row == buttonRow && ev.col >= b.col && ev.col < b.col + b.width()) chosen = b.number;
      continue;
    }
    switch (ev.key) {
      case WIN_KEY_ESC: chosen = 0; break;
      case WIN_KEY_ENTER: chosen = count ? buttons[current].number : 0; break;
      case WIN_KEY_TAB: case WIN_KEY_RIGHT:
        if (count) current = (current + 1) % count;
        break;
      case WIN_KEY_BACKTAB: case WIN_KEY_LEFT:
        if (count) current = (current + count - 1) % count;
        break;
      default: break;
    }
  }
  snapshot.Restore();
  return chosen;
}
