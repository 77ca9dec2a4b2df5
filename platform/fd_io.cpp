/*
 * Repeats write, read and pread until the transfer is whole, since one call may move fewer bytes
 * than asked or be interrupted by a signal. Errors go back as values for the caller to test.
 * ReadRegularFile tests type and size on the open descriptor, then reads under the same limit.
 */
#include "platform/fd_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace plat {
namespace {

// Without this a file-size limit kills the process instead of failing the write.
void IgnoreFileSizeSignal() {
  // The static initialiser runs once, at the first write; the signal setting it makes holds for
  // the whole process.
  static const bool done = (std::signal(SIGXFSZ, SIG_IGN), true);
  (void)done;
}

}  // namespace

WriteOutcome WriteWhole(int fd, const void* data, size_t size, const WhenFull& whenFull, WriteCall write) {
  IgnoreFileSizeSignal();
  if (write == nullptr) write = ::write;
  const auto* bytes = static_cast<const uint8_t*>(data);
  WriteOutcome out;
  while (out.error == 0 && out.written < size) {
    ssize_t n = write(fd, bytes + out.written, size - out.written);
    if (n > 0) {
      out.written += static_cast<size_t>(n);
    } else if (n == 0) {
      out.error = EIO;
    } else if (errno == EINTR) {
      continue;
    } else if ((errno == EAGAIN || errno == EWOULDBLOCK) && whenFull) {
      // A 0 from whenFull leaves error at 0, so the loop offers the same remainder again.
      out.error = whenFull(out.written);
    } else {
      out.error = errno;
    }
  }
  return out;
}

FileRead CheckRegularFile(int fd, size_t limit) {
  FileRead r;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    r.error = errno;
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.outcome = FileRead::kNotRegular;
    r.mode = st.st_mode;
  } else if (static_cast<uint64_t>(st.st_size) > limit) {
    r.outcome = FileRead::kTooLarge;
    r.size = static_cast<uint64_t>(st.st_size);
  } else {
    r.outcome = FileRead::kRead;
  }
  return r;
}

FileRead ReadToEnd(int fd, size_t limit, std::vector<uint8_t>& out) {
  FileRead r;
  out.clear();
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = errno;
      return r;
    }
    if (n == 0) {
      r.outcome = FileRead::kRead;
      return r;
    }
    // A file that grew past its bound while it was read.
    if (out.size() + static_cast<size_t>(n) > limit) {
      // With a limit of 100000, a second full buffer would make 131072 bytes, so it is refused
      // before being appended.
      r.outcome = FileRead::kTooLarge;
      r.size = out.size();
      return r;
    }
    out.insert(out.end(), buf, buf + n);
  }
}

FileRead ReadRegularFile(int fd, size_t limit, std::vector<uint8_t>& out) {
  // Cleared here too, because a refused file never reaches ReadToEnd and would leave the caller's
  // old bytes.
  out.clear();
  FileRead r = CheckRegularFile(fd, limit);
  return r.outcome == FileRead::kRead ? ReadToEnd(fd, limit, out) : r;
}

ssize_t ReadAt(int fd, off_t offset, uint8_t* data, size_t size) {
  size_t got = 0;
  while (got < size) {
    // pread leaves the descriptor's own offset alone, so got advances both the target and the file
    // position.
    ssize_t n = ::pread(fd, data + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(got);
}

}  // namespace plat
