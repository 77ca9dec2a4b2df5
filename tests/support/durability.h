// Seeing durability: the file-changing calls of the record files recorded and
// checked against the order that makes a save survive a power cut, and a
// crash stood in for at any one of them.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// A file-changing call: "create" (an open that may create), "write",
// "fdatasync", "fsync", "rename" (path to to), "unlink"; "present" marks the
// screen shown.
struct FileCall {
  std::string what;
  std::string path;
  std::string to;
  std::string data;  // a write's bytes
};

// Records the calls while it lives (they still run).
class FileCallLog {
 public:
  FileCallLog();
  ~FileCallLog();
  FileCallLog(const FileCallLog&) = delete;
  FileCallLog& operator=(const FileCallLog&) = delete;
  const std::vector<FileCall>& calls() const;
  void Mark(const std::string& what);
};

// "" when the calls keep the order, else the first rule broken: a file's data
// flushed after its last write and before its rename; several files renamed
// together only after an intent naming them is flushed and the directory
// flushed; every rename followed by a directory flush before the intent is
// removed, before the screen is shown and before the end.
std::string BrokenOrderRule(const std::vector<FileCall>& calls);

// Runs body in a child process that stops dead, as a kill would (no
// unwinding, no clean-up), before its k-th file-changing call (k from 1), the
// flushes counted but not waited for. True when it stopped there, false when
// body ended first.
bool CrashedBeforeCall(int k, const std::function<void()>& body);

// Every file in the current directory with its bytes; an empty file is left
// out, as it reads as a missing one.
using DirectoryState = std::map<std::string, std::string>;
DirectoryState StateOfDirectory();

// Every directory a power cut may leave after any of the recorded calls, run
// on a directory that held `before`: a file's data is on the disk as of its
// last flush (empty if never flushed); of the renames and removals since the
// last directory flush any subset may be on the disk, and of the files
// created since then the first few, in order (every subset and count of up to
// ten such changes, a fixed sample of more; here empty files are kept, as the
// disk would hold them).
// With createsInAnyOrder, created names may reach the disk in any subset too,
// as POSIX allows where no journal keeps them in order.
std::vector<DirectoryState> PowerCutStates(const DirectoryState& before, const std::vector<FileCall>& calls,
                                           bool createsInAnyOrder = false);

}  // namespace testing_support
