// The PC services a program asks for besides the screen: keyboard poll,
// mouse driver, sound, pause, display type.
#pragma once
#include "platform/session/backend.h"
#include "platform/kit/keys.h"

namespace plat {
// Shows the screen and waits for the next key or click (used by the kit's modal routines).
InputEvent WaitEvent();
// Alt letter that came with the last WIN_KEY_ALT read, for the menu bar to open on.
int LastAltLetter();
void SetLastAltLetter(int letter);
}  // namespace plat

struct MouseStatus {
  int row = 1;
  int col = 1;
  bool left = false;   // pressed since the last MouseState, or held
  bool right = false;
};

void MouseReset();
void MouseShow();
void MouseHide();
bool MouseVisible();
// A terminal cannot move the pointer: this only sets the position MouseState
// reports until the next mouse event.
void MouseSetPos(int row, int col);
MouseStatus MouseState();

// One key, waiting at most about 20 ms (a polling loop's pace); 0 when none.
// Clicks read meanwhile go to MouseState.
int KeyPoll();
// One key if one is waiting, else 0 at once.
int KeyPollNow();

void Beep();
void Pause(int seconds);
int VideoDisplayType();
