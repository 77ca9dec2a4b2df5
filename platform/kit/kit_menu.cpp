// The pull-down menu bar on row 1.
//
// Look: the bar fills row 1; titles stand one after the other from column 2
// with one blank between them, their access letters in the access colour.
// A pull-down hangs from row 2 below its title's first visible character:
// single frame, shadow, one row per entry, separators as lines joined to the
// frame. Disabled entries show in the disabled colour without an access
// letter. The open title and the highlighted entry show in the highlight
// colours; the description line shows the highlighted entry's description,
// or the prompt when it has none.
// Running: the menu opens pulled down with its first enabled entry
// highlighted (the menu of the Alt letter or of the clicked title, else the
// first). Up/Down/Home/End move over enabled entries, Left/Right over menus,
// an access letter chooses its entry at once (or opens its title), Enter
// chooses, Esc or a click outside leaves with nothing chosen. A disabled or
// unknown choice sounds the menu beep. The screen is put back whole.
#include <algorithm>
#include <cctype>

#include "platform/kit/kit_internal.h"

namespace plat::kit {
namespace {
// Positions in the colour tuple.
enum {
  kFrameFg, kFrameBg, kEntryFg, kEntryBg, kBarFg, kBarBg, kHighlightFg, kHighlightBg,
  kDisabledFg, kUnused9, kUnused10, kAccessFg
};
constexpr int kFirstTitleCol = 2;

int C(int which) { return State().menuColors[which]; }

// Index of the access letter in the text, or -1.
int AccessIndex(const MenuEntry& e) {
  if (e.accessPos > 0) return e.accessPos <= static_cast<int>(e.text.size()) ? e.accessPos - 1 : -1;
  for (size_t i = 0; i < e.text.size(); ++i)
    if (std::isalnum(static_cast<unsigned char>(e.text[i]))) return static_cast<int>(i);
  return -1;
}
int AccessLetter(const MenuEntry& e) {
  int i = AccessIndex(e);
  return i < 0 ? 0 : std::tolower(static_cast<unsigned char>(e.text[i]));
}

bool IsSeparator(const MenuEntry& e) { return e.text == "-"; }
bool Selectable(const MenuEntry& e) { return e.defined && e.state == 1 && !IsSeparator(e); }

struct TitleSpot {
  int menu;
  int col;  // of the title's first character
  int width;
};
// The menus on the bar: those whose title is defined, in menu order.
std::vector<int> MenuNumbers() {
  std::vector<int> out;
  for (const auto& [number, menu] : State().menus) {
    auto t = menu.entries.find(0);
    if (t != menu.entries.end() && t->second.defined) out.push_back(number);
  }
  return out;
}

std::vector<TitleSpot> Titles() {
  std::vector<TitleSpot> out;
  int col = kFirstTitleCol;
  for (int number : MenuNumbers()) {
    int width = static_cast<int>(State().menus[number].entries[0].text.size());
    out.push_back(TitleSpot{number, col, width});
    col += width + 1;
  }
  return out;
}

const MenuEntry& Title(int menu) {
  static const MenuEntry none;
  auto& entries = State().menus[menu].entries;
  auto t = entries.find(0);
  return t == entries.end() ? none : t->second;
}

void DrawText(int row, int col, const MenuEntry& e, int width, uint8_t attr, uint8_t accessAttr) {
  std::string text = e.text;
  text.resize(std::max<size_t>(text.size(), width), ' ');
  PutText(row, col, text, attr);
  int a = AccessIndex(e);
  if (a >= 0 && accessAttr != attr) TheScreen().SetAttr(row, col + a, accessAttr);
}

void DrawBarRow(int openMenu) {
  FillCells(1, 1, 1, kCols, ' ', Attr(C(kBarFg), C(kBarBg)));
  for (const TitleSpot& t : Titles()) {
    const MenuEntry& title = Title(t.menu);
    uint8_t attr = t.menu == openMenu ? Attr(C(kHighlightFg), C(kHighlightBg))
                   : title.state == 1 ? Attr(C(kBarFg), C(kBarBg))
                                      : Attr(C(kDisabledFg), C(kBarBg));
    uint8_t access = t.menu == openMenu || title.state != 1 ? attr : Attr(C(kAccessFg), C(kBarBg));
    DrawText(1, t.col, title, 0, attr, access);
  }
}

std::vector<int> EntryNumbers(int menu) {
  std::vector<int> out;
  for (const auto& [number, e] : State().menus[menu].entries)
    if (number > 0 && e.defined) out.push_back(number);
  return out;
}

struct PullDown {
  int left, right, top, bottom;
  std::vector<int> entries;  // in row order, row top + 1 + index
};
PullDown Layout(int menu) {
  PullDown p;
  p.entries = EntryNumbers(menu);
  int inner = 0;
  for (int n : p.entries)
    inner = std::max(inner, static_cast<int>(State().menus[menu].entries[n].text.size()));
  int col = kFirstTitleCol;
  for (const TitleSpot& t : Titles())
    if (t.menu == menu) {
      const std::string& text = Title(menu).text;
      size_t visible = text.find_first_not_of(' ');
      col = t.col + (visible == std::string::npos ? 0 : static_cast<int>(visible));
    }
  p.left = col;
  p.right = p.left + inner + 1;
  if (p.right + 2 > kCols) {
    p.left = std::max(1, p.left - (p.right + 2 - kCols));
    p.right = p.left + inner + 1;
  }
  p.top = 2;
  p.bottom = p.top + static_cast<int>(p.entries.size()) + 1;
  return p;
}

void DrawDescription(const std::string& text) {
  const KitState::DescriptionLine& d = State().desc;
  if (d.width <= 0) return;
  std::string shown = text.substr(0, d.width);
  shown.resize(d.width, ' ');
  PutText(d.row, d.col, shown, Attr(d.fg, d.bg));
}

void DrawPullDown(int menu, int highlighted) {
  if (EntryNumbers(menu).empty()) {
    DrawDescription(State().menuPrompt);
    return;
  }
  PullDown p = Layout(menu);
  uint8_t frame = Attr(C(kFrameFg), C(kFrameBg));
  DrawPanel(p.left, p.right, p.top, p.bottom, WIN_FRAME_SINGLE, frame,
            Attr(C(kEntryFg), C(kEntryBg)), "", frame, 1);
  std::string description;
  for (size_t i = 0; i < p.entries.size(); ++i) {
    int row = p.top + 1 + static_cast<int>(i);
    const MenuEntry& e = State().menus[menu].entries[p.entries[i]];
    if (IsSeparator(e)) {
      FillCells(row, p.left + 1, row, p.right - 1, 196, frame);
      TheScreen().Put(row, p.left, 195, frame);
      TheScreen().Put(row, p.right, 180, frame);
      continue;
    }
    uint8_t attr = p.entries[i] == highlighted ? Attr(C(kHighlightFg), C(kHighlightBg))
                   : e.state == 1              ? Attr(C(kEntryFg), C(kEntryBg))
                                               : Attr(C(kDisabledFg), C(kEntryBg));
    uint8_t access = p.entries[i] == highlighted || e.state != 1
                         ? attr : Attr(C(kAccessFg), C(kEntryBg));
    DrawText(row, p.left + 1, e, p.right - p.left - 1, attr, access);
    if (p.entries[i] == highlighted) description = e.description;
  }
  DrawDescription(description.empty() ? State().menuPrompt : description);
}

// A terminal has one bell: the frequency is kept, a length of 0 silences it.
void MenuBeep() {
  if (State().menuBeepLength != 0) Beep();
}

// The next selectable entry from `from` in direction `step` (wrapping), or `from`.
int StepEntry(int menu, int from, int step) {
  std::vector<int> numbers = EntryNumbers(menu);
  int n = static_cast<int>(numbers.size());
  if (n == 0) return 0;
  int at = static_cast<int>(std::find(numbers.begin(), numbers.end(), from) - numbers.begin());
  if (at == n) at = step > 0 ? -1 : n;
  for (int i = 1; i <= n; ++i) {
    int j = ((at + step * i) % n + n) % n;
    if (Selectable(State().menus[menu].entries[numbers[j]])) return numbers[j];
  }
  return from;
}
int FirstEntry(int menu) { return StepEntry(menu, -1, 1); }

int MenuOfLetter(int letter) {
  for (int m : MenuNumbers())
    if (letter && AccessLetter(Title(m)) == std::tolower(letter)) return m;
  return 0;
}

int MenuAtColumn(int col) {
  for (const TitleSpot& t : Titles())
    if (col >= t.col && col < t.col + t.width) return t.menu;
  return 0;
}
}  // namespace
}  // namespace plat::kit

using namespace plat;
using namespace plat::kit;

void MenuDefineItem(int menu, int item, int state, const std::string& text, int accessPos) {
  MenuEntry& e = State().menus[menu].entries[item];
  std::string description = e.description;
  e = MenuEntry{true, state, text, accessPos, description};
}

void MenuSetColors(const std::array<int, 12>& colors) { State().menuColors = colors; }

void MenuSetPrompt(const std::string& text) { State().menuPrompt = text; }

void MenuSetDescriptions(int menu, const std::vector<std::string>& texts) {
  for (size_t i = 0; i < texts.size(); ++i)
    State().menus[menu].entries[static_cast<int>(i) + 1].description = texts[i];
}

void MenuSetDescriptionLine(int row, int col, int width, int fg, int bg) {
  State().desc = KitState::DescriptionLine{row, col, width, fg, bg};
}

void MenuSetBeep(int frequency, int length) {
  State().menuBeepFrequency = frequency;
  State().menuBeepLength = length;
}

void MenuSetItemState(int menu, int item, int state) {
  State().menus[menu].entries[item].state = state;
}

void MenuDrawBar() {
  if (!MenuNumbers().empty()) DrawBarRow(0);
}

void MenuRun() {
  KitState& k = State();
  k.menuChosen = k.menuChosenEntry = 0;
  std::vector<int> menus = MenuNumbers();
  if (menus.empty()) return;

  // The event that led here picks the menu: the clicked title or the Alt letter.
  int menu = 0;
  if (!k.event.openedMenu && k.event.cls == WIN_EVENT_CLICK && k.event.item == WIN_ITEM_MENU_BAR)
    menu = MenuAtColumn(k.event.col);
  else if (!k.event.openedMenu && k.event.cls == WIN_EVENT_KEY && k.event.key == WIN_KEY_ALT)
    menu = MenuOfLetter(LastAltLetter());
  if (!menu) menu = menus.front();
  k.event.openedMenu = true;
  int entry = FirstEntry(menu);

  ScreenSnapshot snapshot;
  TheScreen().SetCursor(false);
  auto choose = [&](int m, int e) {
    if (!Selectable(k.menus[m].entries[e]) || Title(m).state != 1) {
      MenuBeep();
      return false;
    }
    k.menuChosen = m;
    k.menuChosenEntry = e;
    return true;
  };
  auto open = [&](int m) {
    menu = m;
    entry = FirstEntry(m);
  };
  for (bool done = false; !done;) {
    snapshot.Restore();
    TheScreen().SetCursor(false);
    DrawBarRow(menu);
    DrawPullDown(menu, entry);
    InputEvent ev = WaitEvent();
    size_t at = std::find(menus.begin(), menus.end(), menu) - menus.begin();
    int count = static_cast<int>(menus.size());
    if (ev.kind == InputEvent::kClick) {
      if (ev.row == 1) {
        if (int m = MenuAtColumn(ev.col)) open(m);
        continue;
      }
      PullDown p = Layout(menu);
      int i = ev.row - p.top - 1;
      bool inside = !p.entries.empty() && ev.col > p.left && ev.col < p.right && i >= 0 &&
                    i < static_cast<int>(p.entries.size());
      if (!inside) {
        done = true;
      } else if (!IsSeparator(k.menus[menu].entries[p.entries[i]])) {
        done = choose(menu, p.entries[i]);
      }
      continue;
    }
    switch (ev.key) {
      case WIN_KEY_ESC: done = true; break;
      case WIN_KEY_ENTER: done = entry && choose(menu, entry); break;
      case WIN_KEY_DOWN: entry = StepEntry(menu, entry, 1); break;
      case WIN_KEY_UP: entry = StepEntry(menu, entry, -1); break;
      case WIN_KEY_HOME: entry = FirstEntry(menu); break;
      case WIN_KEY_END: entry = StepEntry(menu, -1, -1); break;
      case WIN_KEY_RIGHT: open(menus[(at + 1) % count]); break;
      case WIN_KEY_LEFT: open(menus[(at + count - 1) % count]); break;
      case WIN_KEY_ALT:
        if (int m = MenuOfLetter(ev.altLetter)) open(m);
        else MenuBeep();
        break;
      default: {
        if (!WinKeyIsPrintable(ev.key) || !std::isalnum(ev.key)) break;
        int letter = std::tolower(ev.key);
        int match = 0;
        for (int n : EntryNumbers(menu)) {
          const MenuEntry& e = k.menus[menu].entries[n];
          if (!IsSeparator(e) && AccessLetter(e) == letter) {
            match = n;
            break;
          }
        }
        if (match) {
          if (Selectable(k.menus[menu].entries[match])) entry = match;
          done = choose(menu, match);
        } else if (int m = MenuOfLetter(letter)) {
          open(m);
        } else {
          MenuBeep();
        }
      }
    }
  }
  snapshot.Restore();
}

int MenuChoice(int which) {
  if (which == 1) return State().menuChosen;
  if (which == 2) return State().menuChosen ? State().menuChosenEntry : 0;
  return 0;
}
