// Entry fields, controls and click spots, and the one event read.
//
// Field editing: when a field becomes current its cursor stands after its
// text and the first printable key replaces the whole text; after an editing
// key (Backspace, Left, Right, Home, End, Del, Ins) keys insert at the cursor,
// or overwrite while Ins has turned overtype on. Editing the same field again
// right after an event in it (a refused key, the menu) goes on where it was.
// A text wider than its field scrolls so that the cursor stays in view.
// Clicks: the newest definition at the clicked cell answers; a click on no
// item is no event.
#include <algorithm>
#include <cctype>

#include "platform/kit/kit_internal.h"

namespace plat::kit {
namespace {
bool IsBlank(char c) { return c == ' '; }

// Whether a field's whole text passes its filter; blanks around the number are
// allowed (stored numbers open with one).
bool TextPasses(const std::string& text, int filter) {
  if (filter == WIN_FIELD_ANY) return true;
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b < e && text[b] == '-') ++b;
  bool point = false;
  for (size_t i = b; i < e; ++i) {
    char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) continue;
    if (c == '.' && filter == WIN_FIELD_DECIMAL && !point) {
      point = true;
      continue;
    }
    return false;
  }
  return true;
}

bool CharFits(int key, int filter) {
  if (filter == WIN_FIELD_ANY) return true;
  if (std::isdigit(key) || key == '-') return true;
  return key == '.' && filter == WIN_FIELD_DECIMAL;
}

void DrawField(const Item& it, int offset) {
  std::string shown = it.text.size() > static_cast<size_t>(offset) ? it.text.substr(offset) : "";
  shown.resize(std::max(0, it.width), ' ');
  PutText(it.row, it.col, shown, Attr(it.fg, it.bg));
}

bool IsEditingKey(int key) {
  switch (key) {
    case WIN_KEY_BACKSPACE: case 127: case WIN_KEY_LEFT: case WIN_KEY_RIGHT:
    case WIN_KEY_HOME: case WIN_KEY_END: case WIN_KEY_DEL: case WIN_KEY_INS:
      return true;
    default:
      return false;
  }
}

void ApplyEditingKey(Item& it, FieldEdit& e, int key) {
  int len = static_cast<int>(it.text.size());
  switch (key) {
    case WIN_KEY_BACKSPACE: case 127:
      if (e.cursor > 0) it.text.erase(--e.cursor, 1);
      break;
    case WIN_KEY_DEL:
      if (e.cursor < len) it.text.erase(e.cursor, 1);
      break;
    case WIN_KEY_LEFT: e.cursor = std::max(0, e.cursor - 1); break;
    case WIN_KEY_RIGHT: e.cursor = std::min(len, e.cursor + 1); break;
    case WIN_KEY_HOME: e.cursor = 0; break;
    case WIN_KEY_END: e.cursor = len; break;
    case WIN_KEY_INS: e.overtype = !e.overtype; break;
  }
  e.replaceOnType = false;
}

// A printable key typed into the field; false when it is refused.
bool TypeInto(Item& it, FieldEdit& e, int key) {
  if (!CharFits(key, it.filter)) return false;
  std::string text = it.text;
  int cursor = e.cursor;
  char ch = static_cast<char>(key);
  if (e.replaceOnType) {
    text = std::string(1, ch);
    cursor = 1;
  } else if (e.overtype && cursor < static_cast<int>(text.size())) {
    text[cursor++] = ch;
  } else {
    text.insert(text.begin() + cursor++, ch);
  }
  if (static_cast<int>(text.size()) > it.maxLength || !TextPasses(text, it.filter)) return false;
  it.text = text;
  e.cursor = cursor;
  e.replaceOnType = false;
  return true;
}

void Report(int cls, int item, int key, int row = 0, int col = 0) {
  State().event = KitState::Event{cls, item, key, row, col};
}

// A click: true when it is an event (reported), false when it lands on nothing.
bool ReportClick(const InputEvent& ev) {
  int hit = ItemAt(ev.row, ev.col);
  if (hit < 0 && ev.row == 1 && State().altMenu) hit = WIN_ITEM_MENU_BAR;
  if (hit < 0) return false;
  Report(WIN_EVENT_CLICK, hit, 0, ev.row, ev.col);
  return true;
}

void EditField(int itemNo) {
  KitState& k = State();
  FieldEdit& e = k.edit;
  if (e.item != itemNo) e = FieldEdit{itemNo, static_cast<int>(k.items[itemNo].text.size())};
  for (;;) {
    Item& it = k.items[itemNo];  // looked up afresh: nothing else changes the map meanwhile
    e.cursor = std::clamp(e.cursor, 0, static_cast<int>(it.text.size()));
    int offset = std::max(0, e.cursor - std::max(0, it.width - 1));
    DrawField(it, offset);
    TheScreen().SetCursor(true, it.row, it.col + e.cursor - offset);
    InputEvent ev = WaitEvent();
    if (ev.kind == InputEvent::kClick) {
      if (ReportClick(ev)) break;
      continue;
    }
    if (IsEditingKey(ev.key)) {
      ApplyEditingKey(it, e, ev.key);
    } else if (WinKeyIsPrintable(ev.key)) {
      if (!TypeInto(it, e, ev.key)) Beep();
    } else {
      Report(WIN_EVENT_KEY, itemNo, ev.key);
      break;
    }
  }
  DrawField(k.items[itemNo], 0);
  TheScreen().SetCursor(false);
}
}  // namespace

void DrawItem(const Item& it) {
  if (it.kind == ItemKind::kField) {
    DrawField(it, 0);
    return;
  }
  bool lit = it.state == 1;
  PutText(it.row, it.col, it.text, Attr(lit ? it.hiFg : it.fg, lit ? it.hiBg : it.bg));
}

int ItemAt(int row, int col) {
  int best = -1;
  long bestOrder = -1;
  for (const auto& [number, it] : State().items) {
    if (row == it.row && col >= it.col && col < it.col + it.width && it.order > bestOrder) {
      best = number;
      bestOrder = it.order;
    }
  }
  return best;
}

}  // namespace plat::kit

using namespace plat;
using namespace plat::kit;

void WinSetFieldColors(int fg, int bg) {
  State().fieldFg = fg;
  State().fieldBg = bg;
}

void WinDefineField(int win, int item, const std::string& text, int row, int col, int width,
                    int maxLength, const std::string& label, int filter) {
  KitState& k = State();
  int top, left;
  WindowOrigin(win, &top, &left);
  int screenRow = top + row - 1;
  int labelCol = left + col - 1;
  if (!label.empty()) PutText(screenRow, labelCol, label, Attr(k.colors.textFg, k.colors.textBg));
  Item it;
  it.kind = ItemKind::kField;
  it.win = win;
  it.row = screenRow;
  it.col = labelCol + static_cast<int>(label.size()) + 1;
  it.width = width;
  it.maxLength = maxLength;
  it.filter = filter;
  it.text = text;
  it.fg = k.fieldFg;
  it.bg = k.fieldBg;
  it.order = k.nextOrder++;
  k.items[item] = it;
  if (k.edit.item == item) k.edit = FieldEdit{};
  DrawItem(it);
}

void WinDefineControl(int win, int item, const std::string& caption, int row, int col, int type,
                      int state) {
  KitState& k = State();
  int top, left;
  WindowOrigin(win, &top, &left);
  Item it;
  it.kind = ItemKind::kControl;
  it.win = win;
  it.row = top + row - 1;
  it.col = left + col - 1;
  it.width = static_cast<int>(caption.size());
  it.text = caption;
  it.fg = k.colors.textFg;
  it.bg = k.colors.textBg;
  it.hiFg = k.colors.highlightFg;
  it.hiBg = k.colors.highlightBg;
  it.type = type;
  it.state = state;
  it.order = k.nextOrder++;
  k.items[item] = it;
  if (k.edit.item == item) k.edit = FieldEdit{};
  DrawItem(it);
}

void WinToggleControl(int item) {
  auto it = State().items.find(item);
  if (it == State().items.end() || it->second.kind != ItemKind::kControl) return;
  it->second.state = it->second.state == 1 ? 0 : 1;
  DrawItem(it->second);
}

void WinClearItems() {
  State().items.clear();
  State().edit = FieldEdit{};
}

void WinSetAltMenu(int on) { State().altMenu = on != 0; }

// Kept for the record only: a hot key ends an edit as every key that edits nothing does.
void WinSetHotKey(int number, const std::string& letter) { State().hotKeys[number] = letter; }

void WinEditItem(int item) {
  KitState& k = State();
  auto found = k.items.find(item);
  bool field = found != k.items.end() && found->second.kind == ItemKind::kField &&
               found->second.filter != WIN_FIELD_SPOT;
  if (field) {
    EditField(item);
    return;
  }
  // Spots, controls and unknown items: the next key, or a click on an item.
  k.edit = FieldEdit{};
  for (;;) {
    InputEvent ev = WaitEvent();
    if (ev.kind == InputEvent::kClick) {
      if (ReportClick(ev)) return;
      continue;
    }
    Report(WIN_EVENT_KEY, item, ev.key);
    return;
  }
}

int WinEvent(int what) {
  const KitState& k = State();
  switch (what) {
    case 0: return k.event.cls;
    case 1: return k.event.item;
    case 2: return k.event.key;
    default: return 0;
  }
}

std::string WinFieldText(int item) {
  auto it = State().items.find(item);
  if (it == State().items.end() || it->second.kind != ItemKind::kField) return "";
  return it->second.text;
}
