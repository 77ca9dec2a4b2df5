/*
 * Holds a case for one session through an exclusive flock on the current directory itself, kept
 * while fd_ stays open. Take touches leftovers of an interrupted save only once it has the lock,
 * so it cannot disturb a session that holds it.
 */
#include "platform/files/case_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/files/record_file.h"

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
  int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "cannot lock the case in " + CaseDirectoryName() + ": " + std::strerror(errno);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Kept before close, which may change errno.
    int saved = errno;
    ::close(fd);
    if (saved == EWOULDBLOCK)
      return "the case in " + CaseDirectoryName() + " is open in another session of the planner";
    return "cannot lock the case in " + CaseDirectoryName() + ": " + std::strerror(saved);
  }
  fd_ = fd;
  // The exchange resets fd_ to -1, so the destructor does not close it again.
  if (std::string refusal = FinishInterruptedSave(); !refusal.empty()) {
    ::close(std::exchange(fd_, -1));
    return "cannot open the case in " + CaseDirectoryName() + ": " + refusal;
  }
  RemoveStaleTempFiles();
  return "";
}

}  // namespace plat
