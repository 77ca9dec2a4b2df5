// A small screen for the kit's terminal test: a menu bar, a window with one
// entry field, and a status line that names the last menu choice. Exits with
// status 3 when no terminal back-end can be made.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/kit/kit.h"
#include "platform/terminal/terminal_backend.h"

namespace {
// Item 0 of a menu is its title on the bar; entries count from 1, and the "-" row takes a number
// like the rest, so Exit Demo is entry 4.
struct MenuLine {
  int menu, item;
  const char* text;
  int accessPos;
  const char* description;
};
const MenuLine kMenu[] = {
    {1, 0, "[ File ]", 0, ""},
    {1, 1, " Open File   ", 0, "Open a file"},
    {1, 2, " Save File   ", 0, "Save the file"},
    {1, 3, "-", 2, ""},
    {1, 4, " Exit Demo   ", 3, "Leave the demonstration"},
    {2, 0, "[ Tools ]", 0, ""},
    {2, 1, " Count Lines ", 0, "Count the lines"},
    {2, 2, " Sort Items  ", 0, "Sort the items"},
};

void ShowChoice(const std::string& text) {
  std::string line = "Last choice: " + text;
  // Padding to 60 columns wipes what a longer earlier choice left behind.
  line.resize(60, ' ');
  PrintAt(24, 3, line, 15, 1);
}

void RunDemo() {
  SetColor(0, 7);
  FillRect(1, 80, 2, 25, "\xB0");
  std::vector<std::string> descriptions[3];
  for (const MenuLine& m : kMenu) {
    MenuDefineItem(m.menu, m.item, 1, m.text, m.accessPos);
    // The empty text of the "-" row is kept too, so that entry n stays at index n - 1: Exit Demo
    // is entry 4 and index 3.
    if (m.item > 0) descriptions[m.menu].push_back(m.description);
  }
  for (int menu : {1, 2}) MenuSetDescriptions(menu, descriptions[menu]);
  MenuSetColors({0, 7, 0, 7, 0, 6, 15, 0, 8, 6, 7, 15});
  MenuSetPrompt("Choose a menu entry");
  MenuSetDescriptionLine(23, 6, 70, 0, 7);
  MenuDrawBar();
  WinSetAltMenu(1);

  WinDefine(1, 10, 70, 5, 12, " Kit demonstration ", 1, WIN_FRAME_DOUBLE);
  WinSetColors(0, 7, 0, 7, 15, 1, 1, 3);
  WinOpen(1);
  WinPrint(1, 3, 3, "Amount:", WIN_ALIGN_LEFT);
  WinPrint(1, 5, 3, "Alt+F or Alt+T opens the menu; Esc leaves.", WIN_ALIGN_LEFT);
  WinSetFieldColors(0, 3);
  WinDefineField(1, 1, "2500", 3, 11, 9, 8, "", WIN_FIELD_WHOLE);
  ShowChoice("none");
  MouseShow();

  for (;;) {
    WinEditItem(1);
    // An Alt key or a click on the menu bar asks for the menu; any other event but Esc goes back
    // to editing the field.
    bool menu = (WinEvent(0) == WIN_EVENT_KEY && WinEvent(2) == WIN_KEY_ALT) ||
                (WinEvent(0) == WIN_EVENT_CLICK && WinEvent(1) == WIN_ITEM_MENU_BAR);
    if (WinEvent(0) == WIN_EVENT_KEY && WinEvent(2) == WIN_KEY_ESC) return;
    if (!menu) continue;
    MenuRun();
    int m = MenuChoice(1), e = MenuChoice(2);
    ShowChoice(m ? "menu " + std::to_string(m) + " entry " + std::to_string(e) : "nothing");
    if (m == 1 && e == 4) return;
  }
}
}  // namespace

int main() {
  std::unique_ptr<plat::Backend> terminal;
  try {
    terminal = plat::MakeTerminalBackend();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "talvo_kitdemo: %s\n", e.what());
    return 3;
  }
  // The kit gets a bare pointer while terminal keeps ownership, so the back-end is unset before
  // main ends.
  plat::SetBackend(terminal.get());
  int status = 0;
  try {
    RunDemo();
  } catch (...) {
    status = 1;
  }
  // Reached after an exception as well, so the terminal is given back before the line below is
  // printed on it.
  terminal->Restore();
  plat::SetBackend(nullptr);
  std::printf("kitdemo field: %s\n", WinFieldText(1).c_str());
  return status;
}
