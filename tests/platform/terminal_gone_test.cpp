// A terminal that goes away without a hang-up signal (a pty that is not the
// program's controlling terminal, closed by whatever held it) ends the session
// at once instead of leaving it reading nothing for ever at full speed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

#include "tests/platform/pty_session.h"

namespace {

TEST(TerminalGone, AClosedTerminalEndsTheSession) {
  testing_support::Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  testing_support::PtySession session(pty, 25, 80, /*controlling=*/false);

  // Its first screen, then the terminal goes.
  EXPECT_TRUE(session.WaitFor("Press a key"));
  pty.Close();
  auto [status, usage] = session.Ended();
  ASSERT_NE(status, -1) << "the session went on after its terminal closed";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
  EXPECT_LT(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec, 1);
}

}  // namespace
