#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <string>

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

}  // namespace
