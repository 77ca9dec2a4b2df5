// Key codes reported by the kit: ASCII for the plain keys, 256 + the PC scan
// code for the extended ones, printable characters as their code-page-437 byte.
#pragma once

constexpr int WIN_KEY_BACKSPACE = 8;
constexpr int WIN_KEY_TAB = 9;
constexpr int WIN_KEY_ENTER = 13;
constexpr int WIN_KEY_ESC = 27;
constexpr int WIN_KEY_BACKTAB = 256 + 15;
constexpr int WIN_KEY_F1 = 256 + 59;
constexpr int WIN_KEY_F2 = 256 + 60;
constexpr int WIN_KEY_F3 = 256 + 61;
constexpr int WIN_KEY_F4 = 256 + 62;
constexpr int WIN_KEY_F5 = 256 + 63;
constexpr int WIN_KEY_F6 = 256 + 64;
constexpr int WIN_KEY_F7 = 256 + 65;
constexpr int WIN_KEY_F8 = 256 + 66;
constexpr int WIN_KEY_F9 = 256 + 67;
constexpr int WIN_KEY_F10 = 256 + 68;
constexpr int WIN_KEY_HOME = 256 + 71;
constexpr int WIN_KEY_UP = 256 + 72;
constexpr int WIN_KEY_PGUP = 256 + 73;
constexpr int WIN_KEY_LEFT = 256 + 75;
constexpr int WIN_KEY_RIGHT = 256 + 77;
constexpr int WIN_KEY_END = 256 + 79;
constexpr int WIN_KEY_DOWN = 256 + 80;
constexpr int WIN_KEY_PGDN = 256 + 81;
constexpr int WIN_KEY_INS = 256 + 82;
constexpr int WIN_KEY_DEL = 256 + 83;
// Alt: a terminal sends Alt with a letter; the letter travels with the event.
constexpr int WIN_KEY_ALT = 0x1000;
// Ctrl with a letter, where the terminal sends it apart from an editing key (Ctrl+H).
constexpr int WIN_KEY_CTRL_BASE = 0x2000;
constexpr int WIN_KEY_CTRL_H = WIN_KEY_CTRL_BASE + 'h';

constexpr int WinKeyF(int n) { return WIN_KEY_F1 + n - 1; }
inline bool WinKeyIsPrintable(int key) { return key >= 32 && key <= 255 && key != 127; }
