// A small screen for the terminal tests: the background fill on rows 4 to 25,
// a single-line frame, a character in the last cell, then a key loop that shows
// what each key or click was. q ends; x switches to an unknown program and n to
// one that is not built, so the error path can be watched; l paints a line last,
// f the whole background anew; k crashes, o overflows the stack.
#include <unistd.h>

#include <cstdint>

#include <string>

#include "platform/session/runner.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "platform/terminal/terminal_backend.h"

namespace {

class TermDemo : public plat::Program {
 public:
  void Run() override {
    PaintScreen();
    for (;;) {
      plat::InputEvent ev = plat::WaitEvent();
      std::string shown;
      if (ev.kind == plat::InputEvent::kClick) {
        shown = "click " + std::to_string(ev.row) + " " + std::to_string(ev.col);
      } else if (ev.key == WIN_KEY_ALT) {
        shown = std::string("alt ") + static_cast<char>(ev.altLetter);
      } else {
        if (ev.key == 'q') EndSession(0);
        if (ev.key == 'x') StartProgram("TRAKT99");
        if (ev.key == 'n') StartProgram("TRAKt5");
        if (ev.key == 'b') Beep();
        if (ev.key == 'f') Fill(fill_ = fill_ == '\xB0' ? '\xB1' : '\xB0');
        if (ev.key == 'k') *reinterpret_cast<volatile int*>(kBadAddress) = 0;  // a crash
        if (ev.key == 'o') Overflow(1);
        shown = "key " + std::to_string(ev.key);
      }
      PrintAt(2, 1, std::string(40, ' '), 7, 0);
      PrintAt(2, 1, "last: " + shown + " #" + std::to_string(++count_));
      // l: a line the last cell painted, as the set it is drawn from may be left on.
      if (ev.key == 'l') FastPrint(2, 80, "\xC4", 7);
    }
  }

 private:
  void PaintScreen() {
    SetColor(15, 1);
    PrintAt(1, 1, " termdemo" + std::string(71, ' '));
    PrintAt(3, 1, "pid " + std::to_string(::getpid()) + " display " + std::to_string(VideoDisplayType()), 7, 0);
    Fill(fill_);
    const int attr = 0x1F;
    FastPrint(6, 10, "\xDA" + std::string(29, '\xC4') + "\xBF", attr);
    for (int row = 7; row <= 9; ++row) {
      FastPrint(row, 10, "\xB3" + std::string(29, ' ') + "\xB3", attr);
    }
    FastPrint(8, 12, "Press a key \x11\xC4\xD9", attr);
    FastPrint(10, 10, "\xC0" + std::string(29, '\xC4') + "\xD9", attr);
    PrintAt(25, 80, "Z", 4, 7);  // the last cell: nothing may scroll
  }
  // The background of rows 4 to 25 (f changes it all: a paint of the whole screen).
  void Fill(char fill) {
    SetColor(0, 7);
    for (int row = 4; row <= 25; ++row) PrintAt(row, 1, std::string(80, fill));
  }
  // A crash with no stack left.
  static int Overflow(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return depth > 1000000000 ? 0 : Overflow(depth + 1) + frame[0];
  }
  static inline volatile uintptr_t kBadAddress = 16;
  int count_ = 0;
  char fill_ = '\xB0';
};

TALVO_PROGRAM("VTALVO", TermDemo);

}  // namespace

int main() { return plat::RunTerminalSession("VTALVO", "termdemo"); }
