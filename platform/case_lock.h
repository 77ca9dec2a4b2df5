// One session per case: an advisory lock on a file of its own in the case
// directory (it holds no case data), taken before the session's first program
// and held to its end. A second planner on the same case is refused.
#pragma once
#include <string>

namespace plat {

inline constexpr const char* kCaseLockFile = "talvo.lock";

class CaseLock {
 public:
  CaseLock() = default;
  ~CaseLock();
  CaseLock(const CaseLock&) = delete;
  CaseLock& operator=(const CaseLock&) = delete;

  // Locks the case in the current directory and clears the temporary files a
  // crashed save left there. Returns "" when the case is this session's, else
  // the message that refuses it. A directory this user cannot write is not
  // locked: nothing can be saved in it.
  std::string Take();

 private:
  int fd_ = -1;
};

}  // namespace plat
