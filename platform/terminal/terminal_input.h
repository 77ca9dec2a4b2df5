// Terminal back-end, input: what ncurses reads (keys, sequences, mouse reports)
// becomes the kit's events.
#pragma once
#include "platform/session/backend.h"

namespace plat {
namespace terminal {

// One key as ncurses reports it (isKeyCode: a KEY_ code, else a character) as a kit
// event; kNone for keys the kit has no use for. eightIsBackspace: the terminal's
// erase key is Ctrl+H, so 0x08 is Backspace and not the Ctrl+H hot key.
InputEvent MapKey(bool isKeyCode, unsigned code, bool eightIsBackspace);

// How long ncurses waits after an Esc for the rest of a key's sequence, in ms:
// ESCDELAY's value where it is a number, as in every ncurses program, else short.
int EscapeDelay(const char* setting);

// True when the terminal is gone (hung up or closed) and no key can come any more.
bool InputGone();

// Key sequences terminals send that a terminfo entry may not list, with the
// ncurses key each stands for; SetUp adds those the entry lacks.
struct KeySequence {
  const char* bytes;
  int keyCode;
};
extern const KeySequence kExtraKeySequences[];
extern const int kExtraKeySequenceCount;

// Left-button reports as clicks: a press is the click, its later release is
// not; a release (or click) without a press, as ncurses reports a press and a
// release that came in one read, is the click too.
class ClickLatch {
 public:
  // bstate: the mouse event's button state; true when it is a click.
  bool Take(unsigned long bstate);

 private:
  bool held_ = false;
};

// What one read from ncurses came to: an event for the kit, or something the
// back-end acts on itself (kUnstorable, a beep: a character no cell can hold, or
// bytes that are no character).
struct Decoded {
  enum What { kNothing, kEvent, kResize, kInterrupt, kSuspend, kUnstorable } what = kNothing;
  InputEvent event;
};

class InputDecoder {
 public:
  // Sets up the keyboard and the mouse of the current ncurses screen; utf8: the
  // terminal sends characters as UTF-8, else in the locale's single-byte set.
  void SetUp(bool eightIsBackspace, bool utf8);
  // Decodes what getch returned (a byte or a KEY_ code), reading the rest of an
  // escape sequence or a character when there is one.
  Decoded Decode(int ch);

 private:
  Decoded DecodeMouse();
  Decoded DecodeAfterEscape();
  Decoded DecodeUtf8(int lead);
  Decoded Typed(char32_t code) const;

  bool eightIsBackspace_ = false;
  bool utf8_ = true;
  ClickLatch latch_;
};

}  // namespace terminal
}  // namespace plat
