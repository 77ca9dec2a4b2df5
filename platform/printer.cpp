/*
 * Collects printed bytes in memory and appends them to the destination file or device only when
 * asked to write. PrinterSend breaks long lines and queues the bytes, PrinterWrite empties the
 * queue as far as the system accepts it, and PrinterFlush turns a failed write into a fatal
 * session error. The column outlives a write, so a line begun before it still breaks at the right
 * place after it.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/control.h"
#include "platform/runner.h"

namespace plat {
namespace {

struct PrinterState {
  std::string pending;
  int column = 0;
};
PrinterState& State() {
  static PrinterState state;
  return state;
}

}  // namespace

std::string PrinterDestination() {
  const char* env = std::getenv("TALVO_PRINTER");
  if (env != nullptr && *env != '\0') return env;
  return "printer.txt";
}

}  // namespace plat

int SysPrinterStatus(int) {
  // Without O_NONBLOCK, opening a pipe that has no reader would wait here; with it the open fails
  // and the result is 0.
  int fd = ::open(plat::PrinterDestination().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0644);
  if (fd < 0) return 0;
  ::close(fd);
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
      // Column 80 means full: the 81st character first queues CR LF, while a line of exactly 80
      // followed by its own CR LF gets no extra break.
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
  // Without this a file-size limit kills the process instead of failing the write.
  static const bool ignoreSizeSignal = (std::signal(SIGXFSZ, SIG_IGN), true);
  (void)ignoreSizeSignal;
  std::string dest = plat::PrinterDestination();
  int fd = ::open(dest.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  size_t written = 0;
  int error = fd < 0 ? errno : 0;
  while (error == 0 && written < p.pending.size()) {
    ssize_t n = ::write(fd, p.pending.data() + written, p.pending.size() - written);
    // An interrupted write leaves error at 0, so the loop tries the same bytes again.
    if (n < 0 && errno != EINTR) error = errno;
    if (n == 0) error = EIO;
    if (n > 0) written += static_cast<size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  // What reached the printer is not sent again.
  if (written > 0 && plat::HasBackend()) plat::TheBackend().Printed(std::string_view(p.pending).substr(0, written));
  p.pending.erase(0, written);
  if (error == 0) return true;
  reason = std::strerror(error);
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
