#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>

#include "platform/control.h"

namespace plat {
namespace {

[[noreturn]] void SystemError(const std::string& what, const std::string& fileName) {
  throw FatalError(what + " " + fileName + ": " + std::strerror(errno));
}

// Beyond this a record number is surely damaged; refuse rather than fill the disk.
constexpr size_t kMaxFileSize = size_t{1} << 30;

// Without this a file-size limit kills the process instead of failing the write.
void IgnoreFileSizeSignal() {
  static const bool done = (std::signal(SIGXFSZ, SIG_IGN), true);
  (void)done;
}

// True when a field of the given width lies inside the buffer (no overflow).
bool Fits(const Bytes& b, size_t off, size_t width) {
  return off <= b.size() && b.size() - off >= width;
}

// Opens a file to read as the record files open: made empty when missing,
// read-only when it cannot be opened for writing.
int OpenForReading(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) fd = ::open(fileName.c_str(), O_RDONLY);
  if (fd < 0) SystemError("Cannot open", fileName);
  return fd;
}

// Closes fd and reports the read's error, not close's.
[[noreturn]] void ReadFailed(int fd, const std::string& fileName) {
  int saved = errno;
  ::close(fd);
  errno = saved;
  SystemError("Cannot read", fileName);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool FileExists(const std::string& fileName) {
  struct stat st;
  return ::stat(fileName.c_str(), &st) == 0;
}

void EnsureFile(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT, 0644);
  if (fd < 0) SystemError("Cannot open", fileName);
  ::close(fd);
}

Bytes ReadWholeFile(const std::string& fileName) {
  int fd = OpenForReading(fileName);
  Bytes out;
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ReadFailed(fd, fileName);
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

Bytes ReadRecord(const std::string& fileName, int recordNo, size_t recordLength) {
  Bytes record(recordLength, 0);
  if (recordNo < 1 || recordLength == 0) return record;
  int fd = OpenForReading(fileName);
  off_t offset = static_cast<off_t>(recordNo - 1) * static_cast<off_t>(recordLength);
  size_t got = 0;
  while (got < recordLength) {
    ssize_t n = ::pread(fd, record.data() + got, recordLength - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      ReadFailed(fd, fileName);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  return record;
}

void ReplaceFile(const std::string& fileName, const Bytes& contents) {
  IgnoreFileSizeSignal();
  std::string temp = fileName + ".new";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) SystemError("Cannot write", fileName);
  if (!WriteAll(fd, contents.data(), contents.size()) || ::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    SystemError("Cannot write", fileName);
  }
  if (::close(fd) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    SystemError("Cannot write", fileName);
  }
  if (::rename(temp.c_str(), fileName.c_str()) != 0) {
    int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    SystemError("Cannot write", fileName);
  }
}

void WriteRecord(const std::string& fileName, int recordNo, const Bytes& record) {
  if (recordNo < 1) return;
  size_t offset = static_cast<size_t>(recordNo - 1) * record.size();
  if (record.size() > kMaxFileSize || offset > kMaxFileSize - record.size()) {
    errno = EFBIG;
    SystemError("Cannot write", fileName);
  }
  Bytes contents = ReadWholeFile(fileName);
  if (contents.size() < offset + record.size()) contents.resize(offset + record.size(), 0);
  std::memcpy(contents.data() + offset, record.data(), record.size());
  ReplaceFile(fileName, contents);
}

int16_t GetI16(const Bytes& b, size_t off) {
  if (!Fits(b, off, 2)) return 0;
  return static_cast<int16_t>(static_cast<uint16_t>(b[off] | (b[off + 1] << 8)));
}

int32_t GetI32(const Bytes& b, size_t off) {
  if (!Fits(b, off, 4)) return 0;
  uint32_t v = static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
               (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
  return static_cast<int32_t>(v);
}

float GetSingle(const Bytes& b, size_t off) {
  if (!Fits(b, off, 4)) return 0.0f;
  uint32_t v = static_cast<uint32_t>(GetI32(b, off));
  float f;
  std::memcpy(&f, &v, sizeof f);
  return f;
}

std::string GetRaw(const Bytes& b, size_t off, size_t width) {
  std::string out;
  out.reserve(width);
  for (size_t i = 0; i < width; ++i) out += static_cast<char>(off < b.size() && i < b.size() - off ? b[off + i] : 0);
  return out;
}

std::string GetText(const Bytes& b, size_t off, size_t width) {
  std::string raw = GetRaw(b, off, width);
  size_t end = raw.size();
  while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\0')) --end;
  raw.resize(end);
  return raw;
}

void PutI16(Bytes& b, size_t off, int16_t v) {
  if (!Fits(b, off, 2)) return;
  uint16_t u = static_cast<uint16_t>(v);
  b[off] = static_cast<uint8_t>(u & 0xFF);
  b[off + 1] = static_cast<uint8_t>(u >> 8);
}

void PutI32(Bytes& b, size_t off, int32_t v) {
  if (!Fits(b, off, 4)) return;
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void PutSingle(Bytes& b, size_t off, float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  PutI32(b, off, static_cast<int32_t>(u));
}

void PutText(Bytes& b, size_t off, size_t width, std::string_view text) {
  for (size_t i = 0; i < width && off < b.size() && i < b.size() - off; ++i)
    b[off + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

}  // namespace plat
