// The pick list and the text box; both put back the screen they covered.
//
// Pick list: the box spans the given columns and rows; entries fill the rows
// inside the frame, one column in, cut to the box. Up/Down move one entry,
// PgUp/PgDn a boxful, Home/End to the ends (none of them wraps); a letter
// moves to the next entry whose first visible character it is. A click on an
// entry highlights it, a click on the highlighted entry chooses it, a click on
// the top or bottom frame line scrolls by one. Enter chooses, Esc gives 0. An
// arrow on the right of the frame lines shows that more lies above or below.
// The title stands on the top frame line in the highlight colours.
// Text box: lines one column inside the frame, sized to the longest line;
// every mode waits for one key or click, then the screen is put back.
#include <algorithm>
#include <cctype>

#include "platform/kit/kit_internal.h"

namespace plat::kit {
namespace {
constexpr uint8_t kMoreAbove = 24;
constexpr uint8_t kMoreBelow = 25;

int FirstLetter(const std::string& text) {
  size_t at = text.find_first_not_of(' ');
  return at == std::string::npos ? 0 : std::tolower(static_cast<unsigned char>(text[at]));
}

}  // namespace
}  // namespace plat::kit

using namespace plat;
using namespace plat::kit;

int PickList(int left, int right, int top, int bottom, const std::vector<std::string>& items,
             const std::string& title, int shadow, int frame, int fg, int bg, int highlightFg,
             int highlightBg) {
  std::vector<std::string> list;
  for (const std::string& item : items) {
    if (item.empty()) break;
    list.push_back(item);
  }
  const int n = static_cast<int>(list.size());
  const int rows = std::max(1, bottom - top - 1);
  const int width = std::max(0, right - left - 1);
  const uint8_t attr = Attr(fg, bg);
  const uint8_t hiAttr = Attr(highlightFg, highlightBg);

  ScreenSnapshot snapshot;
  TheScreen().SetCursor(false);
  DrawPanel(left, right, top, bottom, frame, attr, attr, title, hiAttr, shadow);
  int current = 0, first = 0;
  int chosen = -1;
  while (chosen < 0) {
    current = std::clamp(current, 0, std::max(0, n - 1));
    first = std::clamp(first, std::max(0, current - rows + 1), current);
    first = std::clamp(first, 0, std::max(0, n - rows));
    for (int r = 0; r < rows; ++r) {
      int i = first + r;
      std::string text = i < n ? list[i].substr(0, width) : "";
      text.resize(width, ' ');
      PutText(top + 1 + r, left + 1, text, i == current && i < n ? hiAttr : attr);
    }
    DrawFrame(left, right, top, bottom, frame, attr);
    DrawTitle(left, right, top, title, hiAttr);
    if (first > 0) TheScreen().Put(top, right - 1, kMoreAbove, attr);
    if (first + rows < n) TheScreen().Put(bottom, right - 1, kMoreBelow, attr);

    InputEvent ev = WaitEvent();
    if (ev.kind == InputEvent::kClick) {
      if (ev.col <= left || ev.col >= right) continue;
      if (ev.row == top) {
        first = std::max(0, first - 1);
        current = std::min(current, first + rows - 1);
      } else if (ev.row == bottom) {
        first = std::min(std::max(0, n - rows), first + 1);
        current = std::max(current, first);
      } else if (ev.row > top && ev.row < bottom) {
        int i = first + ev.row - top - 1;
        if (i == current && i < n) chosen = i + 1;
        else if (i < n) current = i;
      }
      continue;
    }
    switch (ev.key) {
      case WIN_KEY_ESC: chosen = 0; break;
      case WIN_KEY_ENTER: chosen = n ? current + 1 : 0; break;
      case WIN_KEY_UP: --current; break;
      case WIN_KEY_DOWN: ++current; break;
      case WIN_KEY_PGUP: current -= rows; first -= rows; break;
      case WIN_KEY_PGDN: current += rows; first += rows; break;
      case WIN_KEY_HOME: current = 0; break;
      case WIN_KEY_END: current = n - 1; break;
      default:
        if (WinKeyIsPrintable(ev.key) && ev.key != ' ') {
          int letter = std::tolower(ev.key);
          for (int step = 1; step <= n; ++step) {
            int i = (current + step) % n;
            if (FirstLetter(list[i]) == letter) {
              current = i;
              break;
            }
          }
        }
    }
  }
  snapshot.Restore();
  return chosen;
}

void TextBox(int top, int left, const std::vector<std::string>& lines, const std::string& title,
             int shadow, int frame, int fg, int bg, int mode) {
  int widest = static_cast<int>(title.size()) + 2;
  for (const std::string& line : lines) widest = std::max(widest, static_cast<int>(line.size()));
  int right = left + widest + 1;
  int bottom = top + static_cast<int>(lines.size()) + 1;
  uint8_t attr = Attr(fg, bg);

  ScreenSnapshot snapshot;
  TheScreen().SetCursor(false);
  DrawPanel(left, right, top, bottom, frame, attr, attr, title, attr, shadow);
  for (size_t i = 0; i < lines.size(); ++i)
    PutText(top + 1 + static_cast<int>(i), left + 1, lines[i], attr);
  WaitEvent();
  snapshot.Restore();
}
