#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <sys/syscall.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/platform/pty_demo.h"

#include "platform/terminal_modes.h"

namespace {

// The strings of a terminal type, worked out while it is the current one.
template <class F>
std::string OfType(const char* type, F strings) {
  TERMINAL* before = cur_term;
  int fd = ::open("/dev/null", O_WRONLY);
  int err = 0;
  EXPECT_EQ(setupterm(const_cast<char*>(type), fd, &err), OK) << type;
  std::string out = strings();
  del_curterm(cur_term);
  set_curterm(before);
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
  TERMINAL* before = cur_term;
  int fd = ::open("/dev/null", O_WRONLY);
  int err = 0;
  ASSERT_EQ(setupterm(const_cast<char*>("vt100"), fd, &err), OK);
  std::string restore = plat::terminal::RestoreSequence();
  del_curterm(cur_term);
  set_curterm(before);
  ::close(fd);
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
  testing_support::PtyDemo demo = testing_support::StartDemoOnPty();
  ASSERT_GT(demo.pid, 0);
  std::string shown;
  auto has = [](const std::string& text) {
    return [text](const std::string& s) { return s.find(text) != std::string::npos; };
  };
  testing_support::ReadPty(demo.master, shown, 10000, has("Press a key"));
  ASSERT_NE(shown.find("Press a key"), std::string::npos);

  // Whole-screen paints, unread, until one is held up in its write.
  bool writing = false;
  for (int i = 0; i < 40 && !writing; ++i) {
    ASSERT_EQ(::write(demo.master, "f", 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream syscall("/proc/" + std::to_string(demo.pid) + "/syscall");
    long number = -1;
    syscall >> number;
    writing = number == SYS_write;
  }
  ASSERT_TRUE(writing) << "no paint was held up";
  shown.clear();
  ::kill(demo.pid, SIGTSTP);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  const auto repainted = [&](const std::string& s) {
    const size_t given = s.find(restore);
    return given != std::string::npos && s.find("\033[H\033[2J", given) != std::string::npos;
  };
  while (!repainted(shown) && std::chrono::steady_clock::now() < deadline) {
    testing_support::ReadPty(demo.master, shown, 100, repainted);
    int status = 0;
    if (::waitpid(demo.pid, &status, WNOHANG | WUNTRACED) == demo.pid && WIFSTOPPED(status))
      ::kill(demo.pid, SIGCONT);
  }
  const size_t given = shown.find(restore);
  ASSERT_NE(given, std::string::npos) << "the terminal was not given back";
  EXPECT_EQ(shown.substr(given + restore.size(), enter.size()), enter)
      << "sent before the terminal was taken up again: "
      << testing::PrintToString(shown.substr(given + restore.size(), 60));
  EXPECT_TRUE(repainted(shown)) << "the screen was not painted anew";

  ::kill(demo.pid, SIGTERM);
  int status = 0;
  ::waitpid(demo.pid, &status, 0);
  ::close(demo.master);
}

}  // namespace
