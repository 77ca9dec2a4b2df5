// The system calls through which the record files change the disk, so that a
// test can record them (the order of the flushes and renames) or stop the
// process at any one of them as a crash would (SetFileCalls in
// record_file_testing.h). Production keeps the real calls.
#pragma once
#include <sys/types.h>

namespace plat {

struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fdatasync)(int fd);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
};

const FileCalls& RealFileCalls();

}  // namespace plat
