#include "platform/files/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/session/backend.h"
#include "platform/session/control.h"
#include "platform/fd_io.h"
#include "platform/session/runner.h"

namespace plat {
namespace {

constexpr const char* kDefaultPrinterFile = "printer.txt";
constexpr int kDefaultStallMs = 5000;

struct PrinterState {
  std::string pending;
  int column = 0;
  int stallMs = kDefaultStallMs;
};
PrinterState& State() {
  static PrinterState state;
  return state;
}

// An open printer destination, or why there is none: the system's error, or a
// refusal of the planner's own.
struct Destination {
  int fd = -1;
  bool regularFile = false;
  int error = 0;
  std::string refusal;
};

// The printer the user named in TALVO_PRINTER, or nullptr for the default file.
const char* NamedPrinter() {
  const char* env = std::getenv("TALVO_PRINTER");
  return env != nullptr && *env != '\0' ? env : nullptr;
}

// Opened without blocking, so a FIFO nobody reads is not ready instead of a hang.
// The default printer file is opened without following a link and must be a
// regular file: a planted link or FIFO never takes the report.
Destination OpenDestination() {
  const bool byUser = NamedPrinter() != nullptr;
  const std::string path = PrinterDestination();
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | (byUser ? 0 : O_NOFOLLOW);
  Destination d;
  d.fd = ::open(path.c_str(), flags, 0644);
  if (d.fd < 0) {
    d.error = errno;
    if (!byUser && d.error == ELOOP) d.refusal = path + " is a link";
    return d;
  }
  struct stat st;
  d.regularFile = ::fstat(d.fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!byUser && !d.regularFile) {
    ::close(d.fd);
    d.fd = -1;
    d.error = EINVAL;
    d.refusal = path + " is not a plain file";
  }
  return d;
}

using Clock = std::chrono::steady_clock;

// Writes all of bytes, waiting for a destination that is full (a FIFO, a device)
// until it has taken nothing for stallMs. Returns what was written; error is
// the system's error, or ETIMEDOUT for a destination that stopped taking data.
size_t WriteWithin(int fd, std::string_view bytes, int stallMs, int& error) {
  size_t progressAt = 0;
  Clock::time_point lastProgress = Clock::now();
  WriteOutcome out = WriteWhole(fd, bytes.data(), bytes.size(), [&](size_t written) {
    if (written != progressAt) {
      progressAt = written;
      lastProgress = Clock::now();
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress);
    const int left = stallMs - static_cast<int>(waited.count());
    if (left <= 0) return ETIMEDOUT;
    // Signals are not blocked here: Ctrl+C and the end signals still act at once.
    pollfd p{fd, POLLOUT, 0};
    return ::poll(&p, 1, left) < 0 && errno != EINTR ? errno : 0;
  });
  error = out.error;
  return out.written;
}

// A reader of a FIFO or a pipe that went away must fail the write, not end the
// session: SIGPIPE is held off while the printer is written, and one the write
// raised is taken back.
class PipeSignalHeld {
 public:
  PipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    wasPending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~PipeSignalHeld() {
    sigset_t pending;
    if (!wasPending_ && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
      const timespec now{0, 0};
      while (::sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
      }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalHeld(const PipeSignalHeld&) = delete;
  PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool wasPending_ = false;
};

}  // namespace

std::string PrinterDestination() {
  const char* named = NamedPrinter();
  return named != nullptr ? named : kDefaultPrinterFile;
}

std::string PrinterRefusal() {
  Destination d = OpenDestination();
  if (d.fd >= 0) ::close(d.fd);
  return d.refusal;
}

std::string PrintableText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) c = ' ';
  }
  return out;
}

void SetPrinterStallTimeoutMs(int ms) { State().stallMs = ms > 0 ? ms : kDefaultStallMs; }

}  // namespace plat

int SysPrinterStatus(int) {
  plat::Destination d = plat::OpenDestination();
  if (d.fd < 0) return 0;
  ::close(d.fd);
  return -1;
}

void PrinterSend(std::string_view bytes) {
  plat::PrinterState& p = plat::State();
  for (char c : bytes) {
    if (c == '\r') {
      p.column = 0;
    } else if (c == '\n') {
      p.column = 0;
    } else {
      if (p.column == 80) {
        p.pending += "\r\n";
        p.column = 0;
      }
      ++p.column;
    }
    p.pending += c;
  }
}

void PrinterLine(std::string_view text) {
  PrinterSend(text);
  PrinterSend("\r\n");
}

bool PrinterWrite(std::string& reason) {
  plat::PrinterState& p = plat::State();
  if (p.pending.empty()) return true;
  plat::Destination d = plat::OpenDestination();
  size_t written = 0;
  int error = d.fd < 0 ? d.error : 0;
  if (d.fd >= 0) {
    plat::PipeSignalHeld held;
    written = plat::WriteWithin(d.fd, p.pending, p.stallMs, error);
    // Printed pages are on the disk before anything that counts on them (the
    // check-up date stamped after its form) is saved.
    if (error == 0 && d.regularFile && ::fsync(d.fd) != 0) error = errno;
    if (::close(d.fd) != 0 && error == 0 && errno != EINTR) error = errno;
  }
  // What reached the printer is not sent again.
  if (written > 0 && plat::HasBackend()) plat::TheBackend().Printed(std::string_view(p.pending).substr(0, written));
  p.pending.erase(0, written);
  if (error == 0) return true;
  if (!d.refusal.empty()) reason = d.refusal;
  else if (error == ETIMEDOUT) reason = "the printer takes no data";
  else reason = std::strerror(error);
  return false;
}

void PrinterDiscard() { plat::State().pending.clear(); }

void PrinterFlush() {
  std::string reason;
  if (PrinterWrite(reason)) return;
  // Not tried again at the session's end.
  PrinterDiscard();
  FatalSessionError("Cannot print to " + plat::PrinterDestination() + ": " + reason);
}
