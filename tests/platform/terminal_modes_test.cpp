#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include "platform/terminal_modes.h"

namespace {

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
