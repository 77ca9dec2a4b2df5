/*
 * Passes input, sound and pauses to the one installed back-end, and keeps the mouse state and last
 * Alt letter between calls. Waiting, polling and pausing first sync saved files and present the
 * screen, so the user sees the current picture. A click met while polling is stored for
 * MouseState; WaitEvent hands it straight to its caller.
 */
#include "platform/session/services.h"

#include "platform/files/record_file.h"

namespace plat {
namespace {
Backend* g_backend = nullptr;

struct MouseDriver {
  bool visible = false;
  int row = 1;
  int col = 1;
  bool leftLatched = false;
};
MouseDriver& Mouse() {
  static MouseDriver mouse;
  return mouse;
}
int g_altLetter = 0;
}  // namespace

// Needs an installed back-end; the pointer is not owned, so the object must outlive its use here.
Backend& TheBackend() { return *g_backend; }
void SetBackend(Backend* backend) { g_backend = backend; }
bool HasBackend() { return g_backend != nullptr; }

InputEvent WaitEvent() {
  // What was saved before the user is asked is safe whatever happens meanwhile.
  SyncSavedFiles();
  Backend& b = TheBackend();
  b.Present(TheScreen());
  for (;;) {
    InputEvent ev = b.Read(-1);
    // Only the position is kept: the caller gets the click itself, and latching it too would
    // report it twice.
    if (ev.kind == InputEvent::kClick) {
      Mouse().row = ev.row;
      Mouse().col = ev.col;
    }
    if (ev.kind == InputEvent::kKey && ev.key == WIN_KEY_ALT) g_altLetter = ev.altLetter;
    if (ev.kind != InputEvent::kNone) return ev;
  }
}

int LastAltLetter() { return g_altLetter; }
void SetLastAltLetter(int letter) { g_altLetter = letter; }

}  // namespace plat

void MouseReset() {
  plat::Mouse() = plat::MouseDriver{};
}
void MouseShow() { plat::Mouse().visible = true; }
void MouseHide() { plat::Mouse().visible = false; }
bool MouseVisible() { return plat::Mouse().visible; }

void MouseSetPos(int row, int col) {
  plat::Mouse().row = row;
  plat::Mouse().col = col;
}

MouseStatus MouseState() {
  plat::MouseDriver& m = plat::Mouse();
  MouseStatus s;
  s.row = m.row;
  s.col = m.col;
  s.left = m.leftLatched;
  // Reading clears the latch, so one polled click shows as pressed in a single MouseState call.
  m.leftLatched = false;
  return s;
}

namespace {
int PollKey(int timeoutMs) {
  plat::SyncSavedFiles();
  plat::Backend& b = plat::TheBackend();
  b.Present(plat::TheScreen());
  plat::InputEvent ev = b.Read(timeoutMs);
  if (ev.kind == plat::InputEvent::kClick) {
    plat::Mouse().row = ev.row;
    plat::Mouse().col = ev.col;
    plat::Mouse().leftLatched = true;
    // A click looks like no key to the caller, who learns of it from MouseState.
    return 0;
  }
  if (ev.kind == plat::InputEvent::kKey) {
    if (ev.key == WIN_KEY_ALT) plat::g_altLetter = ev.altLetter;
    return ev.key;
  }
  return 0;
}
}  // namespace

int KeyPoll() { return PollKey(20); }
int KeyPollNow() { return PollKey(0); }

void Beep() { plat::TheBackend().Beep(); }

void Pause(int seconds) {
  plat::SyncSavedFiles();
  plat::TheBackend().Present(plat::TheScreen());
  plat::TheBackend().Sleep(seconds * 1000);
}

int VideoDisplayType() { return plat::TheBackend().DisplayType(); }
