// The window kit: numbered windows that save and restore the screen, entry
// fields, controls and click spots with one event read, alert boxes, the
// pull-down menu bar on row 1, the pick list and the text box. Its state
// belongs to the running program and is cleared at every program start.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/kit/keys.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

constexpr int WIN_EVENT_CLICK = 1;
constexpr int WIN_EVENT_KEY = 2;
constexpr int WIN_ITEM_MENU_BAR = 100;

constexpr int WIN_FIELD_WHOLE = 1;    // digits and a leading "-"
constexpr int WIN_FIELD_DECIMAL = 2;  // digits, a leading "-" and one "."
constexpr int WIN_FIELD_ANY = 3;      // any character
constexpr int WIN_FIELD_SPOT = 4;     // a click spot showing its text, not editable

constexpr int WIN_CONTROL_CHOICE = 1;  // buttons and hot spots
constexpr int WIN_CONTROL_ENTRY = 2;   // option-screen entries

constexpr int WIN_FRAME_SINGLE = 1;
constexpr int WIN_FRAME_DOUBLE = 2;
constexpr int WIN_ALIGN_LEFT = 1;

// ---- boxes that save nothing (absolute coordinates) ----
void DrawBox(int left, int right, int top, int bottom, int shadow, int frame, int fg, int bg);
// An empty fill text fills with blanks; in the current text colours.
void FillRect(int left, int right, int top, int bottom, const std::string& fill);

// ---- windows; window-relative (1, 1) is the window's top-left frame corner ----
void WinDefine(int win, int left, int right, int top, int bottom, const std::string& title,
               int shadow, int frame);
void WinSetColors(int frameFg, int frameBg, int textFg, int textBg, int titleFg, int titleBg,
                  int highlightFg, int highlightBg);
void WinOpen(int win);
void WinClose(int win);
void WinPrint(int win, int row, int col, const std::string& text, int align);
void WinDrawBox(int win, int left, int right, int top, int bottom, int style);
void WinDrawSeparator(int win, int row, int style, int ch);

// ---- items ----
void WinSetFieldColors(int fg, int bg);
void WinDefineField(int win, int item, const std::string& text, int row, int col, int width,
                    int maxLength, const std::string& label, int filter);
void WinDefineControl(int win, int item, const std::string& caption, int row, int col, int type,
                      int state);
void WinToggleControl(int item);
void WinClearItems();
void WinSetAltMenu(int on);
void WinSetHotKey(int number, const std::string& letter);
// Blocks until one event: a key that edits nothing, or a click on a defined item (row 1
// gives WIN_ITEM_MENU_BAR while the alt menu is on). A field is edited meanwhile.
void WinEditItem(int item);
// 0: the event class, 1: the item, 2: the key.
int WinEvent(int what);
// The field's text as last edited; "" for an item never defined.
std::string WinFieldText(int item);

// ---- modal routines: each puts back the screen it covered ----
// Returns the chosen button 1-3, 0 for Esc.
int AlertBox(int top, int left, const std::vector<std::string>& lines, const std::string& title,
             int shadow, int frame, const std::string& button1, const std::string& button2,
             const std::string& button3, int fg, int bg, int highlightFg);
// Returns the chosen entry 1..n, 0 for Esc. The list ends at its first empty line.
int PickList(int left, int right, int top, int bottom, const std::vector<std::string>& items,
             const std::string& title, int shadow, int frame, int fg, int bg, int highlightFg,
             int highlightBg);
// Shows the text, waits for a key or a click, then restores the screen.
void TextBox(int top, int left, const std::vector<std::string>& lines, const std::string& title,
             int shadow, int frame, int fg, int bg, int mode);

// ---- the menu bar on row 1 ----
// Item 0 is the menu's title; a text "-" is a separator; accessPos counts from 1 (0: first match).
void MenuDefineItem(int menu, int item, int state, const std::string& text, int accessPos);
// Twelve colours, as the callers pass them: 0-1 pull-down frame fg, bg; 2-3 entry fg, bg;
// 4-5 bar fg, bg; 6-7 highlight fg, bg (the open title and the highlighted entry);
// 8 disabled entry fg; 9-10 not used; 11 access letter fg (on the bar's or the entry's bg).
void MenuSetColors(const std::array<int, 12>& colors);
void MenuSetPrompt(const std::string& text);
void MenuSetDescriptions(int menu, const std::vector<std::string>& texts);
void MenuSetDescriptionLine(int row, int col, int width, int fg, int bg);
void MenuSetBeep(int frequency, int length);
void MenuSetItemState(int menu, int item, int state);
void MenuDrawBar();
void MenuRun();
// 1: the chosen menu (0 when nothing was chosen), 2: the chosen entry.
int MenuChoice(int which);

namespace plat {
// Clears every window, item and menu definition (at a program start).
void ResetKitState();
}  // namespace plat
