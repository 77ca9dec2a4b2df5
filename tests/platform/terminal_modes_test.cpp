#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <sys/syscall.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/platform/pty_session.h"

#include "platform/terminal/terminal_modes.h"
#include "platform/terminal/terminal_terminfo.h"

namespace {

// The strings of a terminal type, worked out while it is the current one.
template <class F>
std::string OfType(const char* type, F strings) {
  int fd = ::open("/dev/null", O_WRONLY);
  std::string out;
  EXPECT_TRUE(plat::terminal::WithTerminalType(type, fd, [&] { out = strings(); })) << type;
  ::close(fd);
  return out;
}

// Whatever the last cell painted was, the shell gets the terminal with the
// line-drawing set off, also where sgr0 leaves it on (st).
TEST(TerminalRestore, TheLineDrawingSetIsSwitchedOff) {
  struct {
    const char* type;
    const char* off;
  } cases[] = {{"st-256color", "\033(B"}, {"xterm-256color", "\033(B"}, {"linux", "\017"},
               {"screen", "\017"},        {"vt100", "\017"}};
  for (const auto& c : cases) {
    const std::string restore = OfType(c.type, plat::terminal::RestoreSequence);
    const std::string sgr0 = OfType(c.type, [] { return plat::terminal::CapString("sgr0"); });
    EXPECT_NE(restore.find(c.off, restore.find(sgr0) + sgr0.size()), std::string::npos) << c.type;
  }
}

// After a suspend the planner's modes come back as ncurses first set them.
TEST(TerminalRestore, AContinuedSuspendTakesUpTheScreenKeypadAndMouseAgain) {
  struct {
    const char* type;
    std::string enter;
  } cases[] = {
      {"xterm-256color", "\033[?1049h\033[22;0;0t\033[?1h\033=\033[?1006;1000h"},
      {"st-256color", "\033[?1049h\033)0\033[?1h\033=\033[?1000h"},
      {"linux", "\033)0\033[?1000h"},
      {"vt100", "\033(B\033)0\033[?1h\033="},
  };
  for (const auto& c : cases) EXPECT_EQ(OfType(c.type, plat::terminal::EnterSequence), c.enter) << c.type;
}

// vt100's restoring strings carry padding ($<2>): it is worked out, never sent as text.
TEST(TerminalRestore, PaddingIsWorkedOutNotSent) {
  const std::string restore = OfType("vt100", plat::terminal::RestoreSequence);
  EXPECT_EQ(restore.find("$<"), std::string::npos);
  EXPECT_NE(restore.find("\033[m"), std::string::npos);  // sgr0 is still there
  EXPECT_NE(restore.find("\033[?1l"), std::string::npos);  // and rmkx
}

// A stop from outside (kill -TSTP) that lands inside a paint: the terminal is
// given back and taken up again before any more of that paint is sent, so none of
// it lands on the shell's screen, and the whole screen is painted anew at once.
// (Its session is an orphan here, so the stop itself is dropped and it goes on
// as if continued at once; a stop that does happen is continued.)
TEST(TerminalResume, AStopInsideAPaintLeavesNoneOfItBehindAndRepaintsAll) {
  const std::string restore = OfType("xterm-256color", plat::terminal::RestoreSequence);
  const std::string enter = OfType("xterm-256color", plat::terminal::EnterSequence);
  testing_support::Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  testing_support::PtySession s(pty);
  ASSERT_TRUE(s.WaitFor("Press a key"));

  // Whole-screen paints, unread, until one is held up in its write.
  bool writing = false;
  for (int i = 0; i < 40 && !writing; ++i) {
    s.Type("f");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream syscall("/proc/" + std::to_string(s.pid()) + "/syscall");
    long number = -1;
    syscall >> number;
    writing = number == SYS_write;
  }
  ASSERT_TRUE(writing) << "no paint was held up";
  ::kill(s.pid(), SIGTSTP);
  const auto repainted = [&](const std::string& sent) {
    const size_t given = sent.find(restore);
    return given != std::string::npos && sent.find("\033[H\033[2J", given) != std::string::npos;
  };
  std::string sent;
  for (int i = 0; i < 10 && !repainted(sent); ++i) {
    sent += s.Settled();
    int status = 0;
    if (::waitpid(s.pid(), &status, WNOHANG | WUNTRACED) == s.pid() && WIFSTOPPED(status))
      ::kill(s.pid(), SIGCONT);
  }
  const size_t given = sent.find(restore);
  ASSERT_NE(given, std::string::npos) << "the terminal was not given back";
  EXPECT_EQ(sent.substr(given + restore.size(), enter.size()), enter)
      << "sent before the terminal was taken up again: "
      << testing::PrintToString(sent.substr(given + restore.size(), 60));
  EXPECT_TRUE(repainted(sent)) << "the screen was not painted anew";
  s.Type("q");
  EXPECT_EQ(s.End().first, 0);
}

}  // namespace
