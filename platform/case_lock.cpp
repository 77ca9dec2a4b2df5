/*
 * Holds a case for one session with a non-blocking exclusive flock on a file in the current
 * directory. Take keeps the descriptor in fd_, and the destructor closes it, which gives the lock
 * up.
 */
#include "platform/case_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/record_file.h"

namespace plat {
namespace {

std::string CaseDirectoryName() {
  std::error_code ec;
  std::string path = std::filesystem::current_path(ec).string();
  return ec ? std::string(".") : path;
}

}  // namespace

CaseLock::~CaseLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string CaseLock::Take() {
  if (fd_ >= 0) return "";
  int fd = ::open(kCaseLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    fd = ::open(kCaseLockFile, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == EACCES)) return "";
  }
  if (fd < 0) return "cannot lock the case in " + CaseDirectoryName() + ": " + std::strerror(errno);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first because close may overwrite errno.
    int saved = errno;
    ::close(fd);
    if (saved == EWOULDBLOCK)
      return "the case in " + CaseDirectoryName() + " is open in another session of the planner";
    return "cannot lock the case in " + CaseDirectoryName() + ": " + std::strerror(saved);
  }
  fd_ = fd;
  // Runs only once the lock is held, since another session's save could still be using its
  // temporary files.
  RemoveStaleTempFiles();
  return "";
}

}  // namespace plat
