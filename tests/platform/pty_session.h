// The small test screen (talvo_termdemo) on a pseudo-terminal, TERM=xterm-256color,
// for the tests that watch the bytes it sends; the pty is resized from outside
// as a terminal window is, and what the screen writes is gathered.
#pragma once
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
#include <utility>

namespace testing_support {

// A pseudo-terminal: the planner's side, and ours.
struct Pty {
  int master = -1;
  std::string slave;
  Pty() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return;
    slave = ::ptsname(master);
  }
  ~Pty() { Close(); }
  void Resize(int rows, int cols) const {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0, 0};
    ::ioctl(master, TIOCSWINSZ, &size);
  }
  // The terminal goes away, as a window closed.
  void Close() {
    if (master >= 0) ::close(master);
    master = -1;
  }
};

class PtySession {
 public:
  // controlling: the pty becomes its controlling terminal, and SIGWINCH comes;
  // else it is a terminal the planner merely has open.
  explicit PtySession(const Pty& pty, int rows = 25, int cols = 80, bool controlling = true) : pty_(pty) {
    pty_.Resize(rows, cols);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pty.master);  // else the terminal would outlive our closing it
      ::setsid();
      int fd = ::open(pty.slave.c_str(), controlling ? O_RDWR : O_RDWR | O_NOCTTY);
      ::dup2(fd, 0);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LINES", "24", 1);  // a size exported once: the terminal's own wins
      ::setenv("COLUMNS", "70", 1);
      ::execl(TALVO_TEST_BIN_DIR "/talvo_termdemo", "talvo_termdemo", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~PtySession() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  pid_t pid() const { return pid_; }
  // Waits up to 10 seconds for a text in what came since the last wait.
  bool WaitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      if (size_t at = out_.find(text, from_); at != std::string::npos) {
        from_ = at + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      Drain(100);
    }
  }
  // What came since the last wait, once the terminal has been quiet a while.
  std::string Settled() {
    while (Drain(300)) {
    }
    std::string got = out_.substr(from_);
    from_ = out_.size();
    return got;
  }
  void Type(const std::string& keys) const { (void)!::write(pty_.master, keys.data(), keys.size()); }
  void Resize(int rows, int cols) const { pty_.Resize(rows, cols); }
  // Its end, within 10 seconds: the wait status and the resources it used.
  std::pair<int, rusage> Ended() {
    int status = -1;
    rusage usage{};
    for (int i = 0; i < 500; ++i) {
      if (::wait4(pid_, &status, WNOHANG, &usage) == pid_) {
        ended_ = true;
        return {status, usage};
      }
      Drain(20);
    }
    return {-1, usage};
  }
  // Its end: the exit status and the most memory it held.
  std::pair<int, long> End() {
    auto [status, usage] = Ended();
    return {status, usage.ru_maxrss};
  }

 private:
  bool Drain(int ms) {
    pollfd p{pty_.master, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    char buf[65536];
    ssize_t n = ::read(pty_.master, buf, sizeof buf);
    if (n <= 0) return false;
    out_.append(buf, static_cast<size_t>(n));
    return true;
  }
  const Pty& pty_;
  pid_t pid_ = -1;
  bool ended_ = false;
  std::string out_;
  size_t from_ = 0;
};

}  // namespace testing_support
