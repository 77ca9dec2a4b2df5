// The system calls through which the record files change the disk, so that a
// test can record them (the order of the flushes and renames) or stop the
// process at any one of them as a crash would. Production keeps the real calls.
#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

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
const FileCalls& TheFileCalls();
// Tests: the calls used from now on; returns those they replace.
FileCalls SetFileCalls(const FileCalls& calls);

// Tests: the intent a commit writes for these renames (temporary name, file),
// so that a test can plant one.
std::string IntentTextFor(const std::vector<std::pair<std::string, std::string>>& renames);

}  // namespace plat
