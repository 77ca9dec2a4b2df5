#include <gtest/gtest.h>

#include <curses.h>

#include "platform/keys.h"
#include "platform/terminal_input.h"

namespace {

using plat::InputEvent;
using plat::terminal::MapKey;

TEST(TerminalKeys, WhatTheTerminalSendsBecomesTheKitsCodes) {
  struct {
    bool isKeyCode;
    unsigned code;
    int key;
  } cases[] = {
      {false, '\r', WIN_KEY_ENTER},     {false, '\n', WIN_KEY_ENTER},  {true, KEY_ENTER, WIN_KEY_ENTER},
      {false, 0x1B, WIN_KEY_ESC},       {false, '\t', WIN_KEY_TAB},    {true, KEY_BTAB, WIN_KEY_BACKTAB},
      {true, KEY_UP, WIN_KEY_UP},       {true, KEY_DOWN, WIN_KEY_DOWN}, {true, KEY_LEFT, WIN_KEY_LEFT},
      {true, KEY_RIGHT, WIN_KEY_RIGHT}, {true, KEY_PPAGE, WIN_KEY_PGUP}, {true, KEY_NPAGE, WIN_KEY_PGDN},
      {true, KEY_HOME, WIN_KEY_HOME},   {true, KEY_END, WIN_KEY_END},  {true, KEY_IC, WIN_KEY_INS},
      {true, KEY_DC, WIN_KEY_DEL},      {true, KEY_F(1), WIN_KEY_F1},  {true, KEY_F(5), WIN_KEY_F5},
      {true, KEY_F(9), WIN_KEY_F9},     {true, KEY_F(10), WIN_KEY_F10},
      {true, KEY_BACKSPACE, WIN_KEY_BACKSPACE},                      {false, 0x7F, WIN_KEY_BACKSPACE},
      {false, 0x08, WIN_KEY_CTRL_H},    {false, 'a', 'a'},             {false, ' ', ' '},
      {false, U'é', 130},               {false, U'░', 176},            {false, U'½', 171},
  };
  for (const auto& c : cases) {
    InputEvent ev = MapKey(c.isKeyCode, c.code, false);
    EXPECT_EQ(ev.kind, InputEvent::kKey) << c.code;
    EXPECT_EQ(ev.key, c.key) << c.code;
  }
  // Where the terminal's erase key is Ctrl+H, it is Backspace.
  EXPECT_EQ(MapKey(false, 0x08, true).key, WIN_KEY_BACKSPACE);
}

TEST(TerminalKeys, KeysTheKitHasNoUseForAreDropped) {
  for (unsigned code : {0x01u, 0x1Au, 0x85u, unsigned(U'€'), unsigned(U'☺')}) {
    EXPECT_EQ(MapKey(false, code, false).kind, InputEvent::kNone) << code;
  }
  for (int code : {KEY_F(11), KEY_F(12), KEY_B2, KEY_RESIZE + 1000}) {
    EXPECT_EQ(MapKey(true, static_cast<unsigned>(code), false).kind, InputEvent::kNone) << code;
  }
}

}  // namespace
