// One session per case: an advisory lock (flock) on the case directory itself,
// taken before the session's first program and held to its end. A second
// planner on the same case is refused. No file is made for it, so nothing done
// to a name in the directory can let a second session in or hang a start.
#pragma once
#include <string>

namespace plat {

class CaseLock {
 public:
  CaseLock() = default;
  ~CaseLock();
  CaseLock(const CaseLock&) = delete;
  CaseLock& operator=(const CaseLock&) = delete;

  // Locks the case in the current directory, finishes a save a crash cut
  // short among its renames and clears the temporary files a crashed save
  // left there, all before any case file is read. Returns "" when the case is
  // this session's, else the message that refuses it.
  std::string Take();

 private:
  int fd_ = -1;
};

}  // namespace plat
