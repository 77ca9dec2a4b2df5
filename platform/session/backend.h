// What the kit needs of a display and input device. Two back-ends exist: the
// terminal (ncursesw) and the script (tests).
#pragma once
#include <string>
#include <string_view>

#include "platform/kit/screen.h"

namespace plat {

struct InputEvent {
  enum Kind { kNone, kKey, kClick } kind = kNone;
  int key = 0;        // kKey: a WIN_KEY_ code or a code-page-437 byte
  int altLetter = 0;  // kKey with WIN_KEY_ALT: the lower-case letter typed with Alt
  int row = 0;        // kClick: left button pressed at screen row and column
  int col = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen as it now stands (only what changed needs sending).
  virtual void Present(const Screen& screen) = 0;
  // The next key or click; timeoutMs < 0 waits for one, otherwise kNone after the timeout.
  virtual InputEvent Read(int timeoutMs) = 0;
  virtual void Beep() = 0;
  virtual void Sleep(int ms) = 0;
  // 1 for a monochrome display, 3 for colour.
  virtual int DisplayType() = 0;
  // Puts the terminal back as the session found it; safe to call more than once.
  virtual void Restore() = 0;
  // Told what reached the printer and which program starts; tests record them.
  virtual void Printed(std::string_view bytes) {}
  virtual void ProgramStarted(const std::string& name) {}
  // A fixed today (mm-dd-yyyy) in place of the system date; "" for none.
  virtual std::string FixedDate() { return ""; }
};

Backend& TheBackend();
// Installs the back-end of the session (not owned).
void SetBackend(Backend* backend);
bool HasBackend();

}  // namespace plat
