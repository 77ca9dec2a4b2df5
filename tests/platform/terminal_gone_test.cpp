// A terminal that goes away without a hang-up signal (a pty that is not the
// program's controlling terminal, closed by whatever held it) ends the session
// at once instead of leaving it reading nothing for ever at full speed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

TEST(TerminalGone, AClosedTerminalEndsTheSession) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string slave = ::ptsname(master);

  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(master);
    ::setsid();  // a session of its own, and the pty not made its controlling terminal
    int fd = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
    winsize size{25, 80, 0, 0};
    ::ioctl(fd, TIOCSWINSZ, &size);
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::setenv("TERM", "xterm-256color", 1);
    ::execl(TALVO_TEST_BIN_DIR "/talvo_termdemo", "talvo_termdemo", static_cast<char*>(nullptr));
    ::_exit(127);
  }

  // Its first screen, then the terminal goes.
  std::string shown;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (shown.find("Press a key") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) {
      char buf[4096];
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      shown.append(buf, static_cast<size_t>(n));
    }
  }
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
