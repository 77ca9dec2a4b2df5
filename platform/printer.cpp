#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

void PrinterFlush() {
  plat::PrinterState& p = plat::State();
  if (p.pending.empty()) return;
  // Taken out first: bytes that failed to print are not tried again at the session's end.
  std::string page;
  page.swap(p.pending);
  std::string dest = plat::PrinterDestination();
  int fd = ::open(dest.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) FatalSessionError("Cannot print to " + dest + ": " + std::strerror(errno));
  const char* data = page.data();
  size_t size = page.size();
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      FatalSessionError("Cannot print to " + dest + ": " + std::strerror(saved));
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  ::close(fd);
  if (plat::HasBackend()) plat::TheBackend().Printed(page);
}
