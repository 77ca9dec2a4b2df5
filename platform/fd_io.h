// Whole writes and whole reads of a descriptor: the loops that every writer
// of a file or the terminal and every reader of a case file share.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);

// Called when the descriptor takes nothing now (EAGAIN), with what was written
// so far: waits and returns 0 to try again, or returns the error that ends
// the write.
using WhenFull = std::function<int(size_t written)>;

struct WriteOutcome {
  size_t written = 0;
  int error = 0;  // 0 when all of it was written
};

// Writes all of data, again after EINTR; a write that takes nothing fails it
// (EIO), and so does EAGAIN without whenFull. A file-size limit fails the
// write (EFBIG) instead of ending the process. write: the call to use
// (::write when none).
WriteOutcome WriteWhole(int fd, const void* data, size_t size, const WhenFull& whenFull = {},
                        WriteCall write = nullptr);

// What a read of an open file found.
struct FileRead {
  enum Outcome { kRead, kNotRegular, kTooLarge, kFailed };
  Outcome outcome = kFailed;
  mode_t mode = 0;    // kNotRegular: what the file is
  uint64_t size = 0;  // kTooLarge: its size, or what was read of it
  int error = 0;      // kFailed: the system's error
};

// kRead when the open file is a regular file of at most limit bytes.
FileRead CheckRegularFile(int fd, size_t limit);
// The rest of an open file, at most limit bytes (kTooLarge when it holds more).
FileRead ReadToEnd(int fd, size_t limit, std::vector<uint8_t>& out);
// The whole of an open regular file of at most limit bytes; anything else is
// refused unread.
FileRead ReadRegularFile(int fd, size_t limit, std::vector<uint8_t>& out);
// Up to size bytes at offset, fewer only at the end of the file; -1 with errno
// on a failure.
ssize_t ReadAt(int fd, off_t offset, uint8_t* data, size_t size);

}  // namespace plat
