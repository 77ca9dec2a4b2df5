// A terminal that goes away without a hang-up signal (a pty that is not the
// program's controlling terminal, closed by whatever held it) ends the session
// at once instead of leaving it reading nothing for ever at full speed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/platform/pty_demo.h"

namespace {

TEST(TerminalGone, AClosedTerminalEndsTheSession) {
  testing_support::PtyDemo demo = testing_support::StartDemoOnPty();
  ASSERT_GT(demo.pid, 0);
  const int master = demo.master;
  const pid_t pid = demo.pid;

  // Its first screen, then the terminal goes.
  std::string shown;
  testing_support::ReadPty(master, shown, 10000,
                           [](const std::string& s) { return s.find("Press a key") != std::string::npos; });
  EXPECT_NE(shown.find("Press a key"), std::string::npos);
  ::close(master);

  int status = 0;
  rusage usage{};
  pid_t ended = 0;
  for (int i = 0; i < 300 && ended == 0; ++i) {
    ended = ::wait4(pid, &status, WNOHANG, &usage);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    FAIL() << "the session went on after its terminal closed";
  }
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
  EXPECT_LT(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec, 1);
}

}  // namespace
