// The terminal back-end: the input, display and modes parts behind the kit's
// one back-end interface.
#include "platform/terminal/terminal_backend.h"

#include <curses.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/session/runner.h"
#include "platform/kit/screen.h"
#include "platform/terminal/terminal_display.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_modes.h"

namespace plat {
namespace {

class TerminalBackend : public Backend {
 public:
  TerminalBackend() {
    const bool unicode = terminal::SetUpLocale();
    display_.WatchSize();
    modes_.Take();
    input_.SetUp(modes_.EraseIsCtrlH(), unicode);
    modes_.ArmRestore();
    display_.SetUp(unicode);
  }

  ~TerminalBackend() override { Restore(); }

  void Present(const Screen& screen) override {
    if (!modes_.Active()) return;
    CatchUp();
    display_.Present(screen);
    // A stop from outside may have cut this very paint.
    RedrawIfResumed();
  }

  InputEvent Read(int timeoutMs) override {
    if (!modes_.Active()) return InputEvent{};
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
      // A resize or a continued suspend cuts the wait short, or came while the
      // program was busy.
      CatchUp();
      // A timed wait even for "no timeout": unlike a read, it ends when a suspend is
      // continued, so that the screen is repainted at once. Kept short, as a resize or
      // a continue that lands between the checks above and the wait does not end it.
      int wait = 1000;
      if (timeoutMs >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        wait = left > 0 ? static_cast<int>(std::min<long long>(left, wait)) : 0;
      }
      timeout(wait);
      // Bytes, not characters: the decoder puts UTF-8 together itself.
      int got = getch();
      RedrawIfResumed();
      // A terminal that closed without a hang-up signal (one that is not the
      // controlling terminal) ends the session as a hang-up does, rather than
      // reading nothing for ever.
      if (got == ERR && terminal::InputGone()) std::raise(SIGHUP);
      if (got != ERR) {
        terminal::Decoded d = input_.Decode(got);
        switch (d.what) {
          case terminal::Decoded::kEvent:
            if (!display_.TooSmall()) return d.event;
            break;
          case terminal::Decoded::kResize: display_.Redraw(); break;
          case terminal::Decoded::kInterrupt: std::raise(SIGINT); break;
          case terminal::Decoded::kSuspend:
            modes_.Suspend();
            RedrawIfResumed();
            break;
          case terminal::Decoded::kUnstorable: Beep(); break;
          case terminal::Decoded::kNothing: break;
        }
      }
      if (timeoutMs >= 0 && Clock::now() >= deadline) return InputEvent{};
    }
  }

  void Beep() override {
    if (modes_.Active()) display_.Bell();
  }

  void Sleep(int ms) override {
    if (ms > 0) napms(ms);
  }

  int DisplayType() override { return display_.Mono() ? 1 : 3; }

  void Restore() override {
    if (modes_.Active()) display_.Leave();
    modes_.Release();
  }

 private:
  // After every continued suspend the terminal shows none of the screen.
  void RedrawIfResumed() {
    while (modes_.Resumed()) display_.Redraw();
  }
  // Whatever the terminal did behind the painter since it last looked.
  void CatchUp() {
    RedrawIfResumed();
    if (display_.Resized()) display_.Redraw();
  }

  terminal::Modes modes_;
  terminal::InputDecoder input_;
  terminal::Display display_;
};

}  // namespace

bool SetUpTerminalLocale() { return terminal::SetUpLocale(); }

std::unique_ptr<Backend> MakeTerminalBackend() { return std::make_unique<TerminalBackend>(); }

int RunTerminalSession(const std::string& first, const std::string& label) {
  const bool utf8 = SetUpTerminalLocale();
  // A message may carry a name from outside (a file, the case directory).
  auto report = [&](const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", MessageText(label, utf8).c_str(), MessageText(message, utf8).c_str());
  };
  SessionResult result;
  {
    std::unique_ptr<Backend> terminal;
    try {
      terminal = MakeTerminalBackend();
    } catch (const std::exception& e) {
      report(e.what());
      return 1;
    }
    SetBackend(terminal.get());
    result = RunSession(first);
    // The last screen stays on a terminal without an alternate screen.
    terminal->Present(TheScreen());
    terminal->Restore();
    SetBackend(nullptr);
  }
  if (result.how == SessionResult::kError) {
    report(result.message);
    return result.status != 0 ? result.status : 1;
  }
  return result.status;
}

}  // namespace plat
