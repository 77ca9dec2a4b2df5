// The small terminal screen (talvo_termdemo) on a pseudo-terminal of its own,
// for the tests that watch the bytes it sends: in a session of its own, the pty
// not its controlling terminal, TERM=xterm-256color, 80 x 25.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace testing_support {

struct PtyDemo {
  int master = -1;
  pid_t pid = -1;
};

inline PtyDemo StartDemoOnPty() {
  PtyDemo demo;
  demo.master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (demo.master < 0 || ::grantpt(demo.master) != 0 || ::unlockpt(demo.master) != 0) return demo;
  const std::string slave = ::ptsname(demo.master);
  demo.pid = ::fork();
  if (demo.pid == 0) {
    ::close(demo.master);
    ::setsid();
    int fd = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
    winsize size{25, 80, 0, 0};
    ::ioctl(fd, TIOCSWINSZ, &size);
    ::dup2(fd, 0);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::setenv("TERM", "xterm-256color", 1);
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::execl(TALVO_TEST_BIN_DIR "/talvo_termdemo", "talvo_termdemo", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return demo;
}

// Appends what the program sends until `until` holds true of it or ms pass;
// false when the pty closed.
template <class Until>
bool ReadPty(int master, std::string& into, int ms, Until until) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!until(into) && std::chrono::steady_clock::now() < deadline) {
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
      char buf[4096];
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) return false;
      into.append(buf, static_cast<size_t>(n));
    }
  }
  return true;
}

}  // namespace testing_support
