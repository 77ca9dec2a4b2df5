/*
 * Swaps the record files' system calls for tables that either log each call or end the process at
 * a chosen one. The log feeds two checks that work on the list alone: BrokenOrderRule looks for a
 * rename made too early, and PowerCutStates replays the calls on a model of names and inodes to
 * work out what a disk could hold. The lambdas in the tables capture nothing, so their state lives
 * in globals, and only one FileCallLog may be alive at a time.
 */
#include "tests/support/durability.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>

#include "platform/files/record_file.h"
#include "platform/files/record_file_testing.h"

namespace testing_support {
namespace {

std::vector<FileCall> g_calls;
std::map<int, std::string> g_names;  // what each descriptor was opened on
plat::FileCalls g_saved;

std::string NameOf(int fd) {
  auto it = g_names.find(fd);
  return it == g_names.end() ? "?" : it->second;
}

const plat::FileCalls kRecording{
    [](const char* path, int flags, mode_t mode) {
      // The name is kept for every descriptor opened, also without O_CREAT. A directory opened for
      // flushing is thus known by its path when its fsync is logged.
      int fd = plat::RealFileCalls().open(path, flags, mode);
      if (fd >= 0) g_names[fd] = path;
      if (flags & O_CREAT) g_calls.push_back({"create", path, "", ""});
      return fd;
    },
    [](int fd, const void* data, size_t size) {
      ssize_t n = plat::RealFileCalls().write(fd, data, size);
      // Logs only the bytes the system accepted, so a short write adds its part and a failed one
      // an empty string.
      g_calls.push_back({"write", NameOf(fd), "", std::string(static_cast<const char*>(data), n > 0 ? n : 0)});
      return n;
    },
    [](int fd) {
      g_calls.push_back({"fdatasync", NameOf(fd), "", ""});
      return plat::RealFileCalls().fdatasync(fd);
    },
    [](int fd) {
      g_calls.push_back({"fsync", NameOf(fd), "", ""});
      return plat::RealFileCalls().fsync(fd);
    },
    [](const char* from, const char* to) {
      g_calls.push_back({"rename", from, to, ""});
      return plat::RealFileCalls().rename(from, to);
    },
    [](const char* path) {
      g_calls.push_back({"unlink", path, "", ""});
      return plat::RealFileCalls().unlink(path);
    }};

int g_crashAt = 0;
int g_count = 0;
constexpr int kCrashedStatus = 77;

// Counting starts at 1, so a g_crashAt of 0 never matches. _exit skips destructors and exit
// handlers.
void Count() {
  if (++g_count == g_crashAt) ::_exit(kCrashedStatus);
}

const plat::FileCalls kCrashing{
    [](const char* path, int flags, mode_t mode) {
      // Counts the same calls the log records, so k is also the position of a call in a log
      // without marks.
      if (flags & O_CREAT) Count();
      return plat::RealFileCalls().open(path, flags, mode);
    },
    [](int fd, const void* data, size_t size) {
      Count();
      return plat::RealFileCalls().write(fd, data, size);
    },
    // What a kill leaves is in the page cache whether flushed or not.
    [](int) {
      Count();
      return 0;
    },
    [](int) {
      Count();
      return 0;
    },
    [](const char* from, const char* to) {
      Count();
      return plat::RealFileCalls().rename(from, to);
    },
    [](const char* path) {
      Count();
      return plat::RealFileCalls().unlink(path);
    }};

// Asks the file system when the check runs, not when the call was made, so the directory must
// still be there.
bool IsDirectory(const std::string& name) { return name == "." || std::filesystem::is_directory(name); }

}  // namespace

FileCallLog::FileCallLog() {
  g_calls.clear();
  g_names.clear();
  g_saved = plat::SetFileCalls(kRecording);
}
FileCallLog::~FileCallLog() { plat::SetFileCalls(g_saved); }
// The list outlives the log object and holds until the next FileCallLog clears it.
const std::vector<FileCall>& FileCallLog::calls() const { return g_calls; }
void FileCallLog::Mark(const std::string& what) { g_calls.push_back({what, "", "", ""}); }

std::string BrokenOrderRule(const std::vector<FileCall>& calls) {
  const std::string intent = plat::kIntentFile;
  auto isDirectoryFlush = [](const FileCall& c) { return c.what == "fsync" && IsDirectory(c.path); };
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].what != "rename") continue;
    const std::string& temp = calls[i].path;
    // The data flushed after the last write and before the rename.
    bool flushed = false;
    // The last event on the temporary file decides: a write after an fdatasync makes the file
    // unflushed again.
    for (size_t j = 0; j < i; ++j) {
      if (calls[j].path != temp) continue;
      if (calls[j].what == "write") flushed = false;
      if (calls[j].what == "fdatasync") flushed = true;
    }
    if (!flushed) return temp + " renamed without its data flushed";
    // A rename among several of one commit: after the intent and the directory.
    size_t first = i;
    while (first > 0 && !isDirectoryFlush(calls[first - 1])) --first;
    // Counts the renames between two directory flushes. With the flush at index 2, renames at 3
    // and 4 and the next flush at 5, first is 3 and count is 2. A rename alone in its group needs
    // no intent.
    size_t count = 0;
    for (size_t j = first; j < calls.size() && !isDirectoryFlush(calls[j]); ++j) count += calls[j].what == "rename";
    if (count > 1) {
      // The group follows the directory flush that made the intent and the
      // temporary names durable.
      if (first == 0) return temp + " renamed with others before the directory was flushed";
      const size_t flush = first - 1;
      bool intentFlushed = false, tempCreated = false;
      for (size_t j = 0; j < flush; ++j) {
        // Creating the intent again cancels an earlier flush, so the intent of a previous commit
        // does not serve this one.
        if (calls[j].path == intent && calls[j].what == "create") intentFlushed = false;
        if (calls[j].path == intent && calls[j].what == "fdatasync") intentFlushed = true;
        if (calls[j].path == temp && calls[j].what == "create") tempCreated = true;
      }
      if (!intentFlushed) return temp + " renamed with others before an intent naming them was flushed";
      if (!tempCreated) return temp + " renamed with others before the directory held its name";
    }
    // Then the directory flushed before the intent goes, the screen shows, the end.
    bool synced = false;
    // Whichever comes first decides: the directory flush ends the search well, while a shown
    // screen or a removed intent before it breaks the order.
    for (size_t j = i + 1; j < calls.size() && !synced; ++j) {
      if (isDirectoryFlush(calls[j])) synced = true;
      else if (calls[j].what == "present") return calls[i].to + " shown before its rename was flushed";
      else if (calls[j].what == "unlink" && calls[j].path == intent)
        return "the intent removed before the rename of " + calls[i].to + " was flushed";
    }
    if (!synced) return "the rename of " + calls[i].to + " never flushed";
  }
  return "";
}

// The child works on a copy of memory but on the same directory, so the parent finds the files as
// the stopped child left them. A caller can raise k from 1 until the answer is false.
bool CrashedBeforeCall(int k, const std::function<void()>& body) {
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    g_crashAt = k;
    g_count = 0;
    plat::SetFileCalls(kCrashing);
    // An exception must not unwind into the child's copy of the test runner; it ends as status 1
    // instead.
    try {
      body();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCrashedStatus) return true;
  // Any end other than the planned stop or a normal finish, such as a signal or an exception,
  // fails the test.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ADD_FAILURE() << "the road's process ended with status " << status;
  return false;
}

// Ten changes make 1024 subsets, and each further one would double them.
constexpr size_t kEverySubsetUpTo = 10;
constexpr int kSampledSubsets = 16;

std::vector<DirectoryState> PowerCutStates(const DirectoryState& before, const std::vector<FileCall>& calls,
                                           bool createsInAnyOrder) {
  // What the process has written and what the last flush put on the disk. Names refer to inodes by
  // index, so a rename moves the name and leaves the bytes alone.
  struct Inode {
    std::string written, onDisk;
  };
  std::vector<Inode> inodes;
  using Names = std::map<std::string, size_t>;
  Names names;
  for (const auto& [name, bytes] : before) {
    names[name] = inodes.size();
    inodes.push_back({bytes, bytes});
  }
  // Not changed by a rename, so a later write logged under the temporary path still reaches the
  // right inode.
  std::map<std::string, size_t> created;  // the inode each created path opened
  Names flushedNames = names;
  std::vector<std::pair<FileCall, size_t>> unflushed;  // name changes since the directory's flush
  std::set<DirectoryState> states;
  // Created names reach the disk in the order they were made (as a journal
  // keeps them): a prefix of the creates; the other changes in any subset.
  auto collect = [&] {
    size_t creates = 0;
    // With createsInAnyOrder this stays 0, and the creates take part in the subsets like the other
    // changes.
    for (const auto& change : unflushed) creates += !createsInAnyOrder && change.first.what == "create";
    const size_t others = unflushed.size() - creates;
    std::vector<uint64_t> subsets;
    if (others <= kEverySubsetUpTo) {
      for (uint64_t kept = 0; kept < (uint64_t{1} << others); ++kept) subsets.push_back(kept);
    } else {
      // Too many to try all: none, all, and a fixed sample between.
      std::mt19937_64 random(others);
      subsets = {0, ~uint64_t{0}};
      // The generator is seeded with the number of changes, so the same calls give the same sample
      // in every run.
      for (int i = 0; i < kSampledSubsets; ++i) subsets.push_back(random());
    }
    // Every count of the creates kept, or of many the first and last few.
    std::set<size_t> createCounts;
    // For 20 creates the counts tried are 0, 1, 10, 18, 19 and 20.
    for (size_t n = 0; n <= creates; ++n)
      if (creates <= kEverySubsetUpTo || n < 2 || n + 3 > creates || n == creates / 2) createCounts.insert(n);
    for (size_t createsKept : createCounts) {
      for (uint64_t kept : subsets) {
        // Starts from the names surely on the disk and applies the kept changes in call order.
        Names onDisk = flushedNames;
        size_t create = 0, other = 0;
        for (const auto& [call, inode] : unflushed) {
          if (call.what == "create" && !createsInAnyOrder) {
            if (create++ < createsKept) onDisk[call.path] = inode;
            continue;
          }
          const size_t bit = other++;
          // The test against 64 comes first because a shift by the full width of the number is
          // undefined.
          if (bit >= 64 || !(kept >> bit & 1)) continue;
          if (call.what == "create") onDisk[call.path] = inode;
          if (call.what == "unlink") onDisk.erase(call.path);
          // When the source name did not reach the disk, the rename has no effect and the target
          // keeps its old inode.
          if (call.what == "rename" && onDisk.count(call.path)) {
            onDisk[call.to] = onDisk[call.path];
            onDisk.erase(call.path);
          }
        }
        DirectoryState state;
        for (const auto& [name, inode] : onDisk) state[name] = inodes[inode].onDisk;
        states.insert(state);
      }
    }
  };
  // Covers a power cut before the first call, which leaves the directory as it was.
  collect();
  for (const FileCall& call : calls) {
    if (call.what == "create") {
      created[call.path] = inodes.size();
      names[call.path] = inodes.size();
      unflushed.push_back({call, inodes.size()});
      inodes.push_back({});
    } else if (call.what == "write" && created.count(call.path)) {
      inodes[created[call.path]].written += call.data;
    } else if ((call.what == "fdatasync" || call.what == "fsync") && created.count(call.path)) {
      // Flushing a file secures its bytes but not its name, which waits for the directory's flush.
      inodes[created[call.path]].onDisk = inodes[created[call.path]].written;
    } else if (call.what == "fsync") {
      // An fsync on a path not created in these calls is taken as the directory's. It secures
      // names only; unflushed bytes stay lost.
      flushedNames = names;
      unflushed.clear();
    } else if (call.what == "rename" && names.count(call.path)) {
      names[call.to] = names[call.path];
      names.erase(call.path);
      // Only creates use the inode number, so the 0 here is a filler.
      unflushed.push_back({call, 0});
    } else if (call.what == "unlink") {
      names.erase(call.path);
      unflushed.push_back({call, 0});
    } else {
      // Marks and calls on unknown files change nothing, so no new states are collected.
      continue;
    }
    collect();
  }
  return {states.begin(), states.end()};
}

DirectoryState StateOfDirectory() {
  DirectoryState state;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    // Only a regular file is read: a pipe would hang the test.
    if (entry.is_symlink()) {
      // Links are tested first, since is_regular_file follows them and would read the target.
      state[name] = "<link to " + std::filesystem::read_symlink(entry.path()).string() + ">";
    } else if (!entry.is_regular_file()) {
      state[name] = "<not a file>";
    } else {
      std::ifstream in(name, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), {});
      if (!bytes.empty()) state[name] = bytes;
    }
  }
  return state;
}

}  // namespace testing_support
