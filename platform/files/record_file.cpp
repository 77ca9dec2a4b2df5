#include "platform/files/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "platform/session/control.h"
#include "platform/fd_io.h"
#include "platform/files/file_calls.h"
#include "platform/files/record_file_testing.h"

namespace plat {

const FileCalls& RealFileCalls() {
  static const FileCalls real{
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      [](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fdatasync(fd); },
      [](int fd) { return ::fsync(fd); },
      [](const char* from, const char* to) { return ::rename(from, to); },
      [](const char* path) { return ::unlink(path); }};
  return real;
}

namespace {

[[noreturn]] void SystemError(const std::string& what, const std::string& fileName) {
  throw FatalError(what + " " + fileName + ": " + std::strerror(errno));
}

// Reports the error in errno after undoing what cleanup undoes.
template <class Cleanup>
[[noreturn]] void WriteFailed(const std::string& fileName, Cleanup cleanup) {
  int saved = errno;
  cleanup();
  errno = saved;
  SystemError("Cannot write", fileName);
}

const char* KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a directory";
  return "not a regular file";
}

[[noreturn]] void NotACaseFile(const std::string& fileName, mode_t mode) {
  throw FatalError(fileName + " is " + KindOf(mode) + ", not a case file");
}

// Anything but a regular file at a case file's name ends the session naming it.
void RefuseOddEntry(const std::string& fileName) {
  struct stat st;
  if (::lstat(fileName.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) NotACaseFile(fileName, st.st_mode);
}

[[noreturn]] void TooLarge(const std::string& fileName, uint64_t size) {
  throw FatalError(fileName + " is too large to be a case file (" + std::to_string(size) + " bytes)");
}

constexpr std::string_view kTempMark = ".new-";
constexpr size_t kTempSuffixLength = 6;
constexpr int kTempNameTries = 100;
constexpr char kTempChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

// All that the record files keep between calls, for the life of one session.
struct RecordStore {
  // Files with their new contents, in the order they were first written.
  struct FileSet {
    std::vector<std::pair<std::string, Bytes>> files;
    Bytes* Find(const std::string& fileName) {
      for (auto& file : files)
        if (file.first == fileName) return &file.second;
      return nullptr;
    }
    void Put(const std::string& fileName, Bytes contents) {
      if (Bytes* held = Find(fileName)) *held = std::move(contents);
      else files.emplace_back(fileName, std::move(contents));
    }
  };
  // The file CreateIfMissing opened, kept for a read of it that comes next, so
  // that a file created if missing and then read is opened once. Any other
  // call lets it go.
  struct KeptFile {
    std::string name;
    int fd = -1;
  };

  FileCalls calls = RealFileCalls();
  // Given by the programs' side; empty: nothing is checked.
  std::vector<std::string> caseFileNames;
  // The open SaveBatch.
  std::optional<FileSet> openBatch;
  // What waits for the next SyncSavedFiles while writes are held.
  FileSet pending;
  bool writesHeld = false;
  KeptFile kept;
  std::function<std::string()> tempNameSource;
  std::function<void(const std::string&)> beforeRenameHook;
  std::mt19937_64 random{std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32) ^
                         static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};

  ~RecordStore() {
    if (kept.fd >= 0) ::close(kept.fd);
  }
};

namespace {

using FileSet = RecordStore::FileSet;
using KeptFile = RecordStore::KeptFile;

// The process's store, unless a test has put a fresh one in its place.
RecordStore*& CurrentStore() {
  static RecordStore process;
  static RecordStore* current = &process;
  return current;
}
RecordStore& Store() { return *CurrentStore(); }
FileCalls& Calls() { return Store().calls; }

const Bytes* Staged(const std::string& fileName) {
  if (Store().openBatch)
    if (const Bytes* staged = Store().openBatch->Find(fileName)) return staged;
  return Store().pending.Find(fileName);
}

std::string DirectoryOf(const std::string& fileName) {
  size_t slash = fileName.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : fileName.substr(0, slash);
}
std::string InDirectory(const std::string& directory, const std::string& name) {
  return directory == "." ? name : directory + "/" + name;
}

std::string RandomTempSuffix() {
  std::string suffix;
  for (size_t i = 0; i < kTempSuffixLength; ++i)
    suffix += kTempChars[Store().random() % (sizeof kTempChars - 1)];
  return suffix;
}

void DropKeptFile() {
  if (Store().kept.fd >= 0) ::close(Store().kept.fd);
  Store().kept = KeptFile{};
}
int TakeKeptFile(const std::string& fileName) {
  int fd = -1;
  if (Store().kept.fd >= 0 && Store().kept.name == fileName) std::swap(fd, Store().kept.fd);
  DropKeptFile();
  return fd;
}

// Opens a case file read-only (the descriptor CreateIfMissing kept, when it is
// this file's): never through a link, never waiting on a pipe, and only a
// regular file of a sane size; a missing one is created empty first.
int OpenOrCreateToRead(const std::string& fileName) {
  if (int kept = TakeKeptFile(fileName); kept >= 0) return kept;
  // Looked at before it is opened: opening a device or a pipe may do something.
  RefuseOddEntry(fileName);
  constexpr int kRead = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = Calls().open(fileName.c_str(), kRead, 0);
  if (fd < 0 && errno == ENOENT) {
    int made = Calls().open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (made >= 0) ::close(made);
    else if (errno != EEXIST) SystemError("Cannot create", fileName);
    fd = Calls().open(fileName.c_str(), kRead, 0);
  }
  if (fd < 0) {
    int saved = errno;
    RefuseOddEntry(fileName);
    errno = saved;
    SystemError("Cannot open", fileName);
  }
  FileRead check = CheckRegularFile(fd, kMaxCaseFileSize);
  if (check.outcome != FileRead::kRead) {
    ::close(fd);
    if (check.outcome == FileRead::kNotRegular) NotACaseFile(fileName, check.mode);
    if (check.outcome == FileRead::kTooLarge) TooLarge(fileName, check.size);
    errno = check.error;
    SystemError("Cannot open", fileName);
  }
  return fd;
}

// Closes fd and reports the read's error, not close's.
[[noreturn]] void ReadFailed(int fd, const std::string& fileName) {
  int saved = errno;
  ::close(fd);
  errno = saved;
  SystemError("Cannot read", fileName);
}

// False with the error in errno.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
  WriteOutcome out = WriteWhole(fd, data, size, {}, Calls().write);
  errno = out.error;
  return out.error == 0;
}

// A write is refused, as a read is, for a case file that is not a regular
// file, and for a name that is not a case file's (once the names are given).
void CheckWritable(const std::string& fileName) {
  if (!Store().caseFileNames.empty() && !IsCaseFileName(fileName))
    throw FatalError("Cannot write " + fileName + ": not a file of the case");
  RefuseOddEntry(fileName);
}

// Creates the temporary file of fileName exclusively: an existing name, a
// planted link included, is never opened but passed over for another.
int CreateTempFile(const std::string& fileName, std::string& tempName) {
  for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
    const auto& source = Store().tempNameSource;
    tempName = fileName + std::string(kTempMark) + (source ? source() : RandomTempSuffix());
    int fd = Calls().open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A temporary file written and still open, to be flushed with the others.
struct Replacement {
  std::string temp;
  int fd = -1;
};

// The new contents of fileName written beside it under a temporary name, with
// the old file's owner (where permitted) and permission bits.
Replacement PrepareReplacement(const std::string& fileName, const Bytes& contents) {
  struct stat old;
  bool replacesFile = ::lstat(fileName.c_str(), &old) == 0;
  if (replacesFile && !S_ISREG(old.st_mode)) NotACaseFile(fileName, old.st_mode);
  std::string temp;
  int fd = CreateTempFile(fileName, temp);
  if (fd < 0) SystemError("Cannot write", fileName);
  auto removeTemp = [&] {
    ::close(fd);
    Calls().unlink(temp.c_str());
  };
  if (replacesFile) {
    struct stat made;
    if (::fstat(fd, &made) != 0) WriteFailed(fileName, removeTemp);
    // Only root may give a file away; others keep it as theirs.
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
      WriteFailed(fileName, removeTemp);
    if (::fchmod(fd, old.st_mode & 0777) != 0) WriteFailed(fileName, removeTemp);
  }
  if (!WriteAll(fd, contents.data(), contents.size())) WriteFailed(fileName, removeTemp);
  return {temp, fd};
}

// What fileName holds on the disk (not what is pending), none when it is no
// readable regular file of at most limit bytes.
std::optional<Bytes> DiskBytes(const std::string& fileName, size_t limit) {
  int fd = Calls().open(fileName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  Bytes bytes;
  bool read = ReadRegularFile(fd, limit, bytes).outcome == FileRead::kRead;
  ::close(fd);
  if (!read) return std::nullopt;
  return bytes;
}

// True when fileName on the disk is a regular file of exactly these bytes, no
// more and no fewer.
bool DiskHoldsExactly(const std::string& fileName, const Bytes& contents) {
  struct stat st;
  if (::lstat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<size_t>(st.st_size) != contents.size())
    return false;
  return DiskBytes(fileName, contents.size()) == contents;
}

// The intent: a line naming it, a line "<temporary>\t<file>\t<checksum>" for
// each file (the checksum of its new bytes), and a last line with the count
// and a checksum of all before it, so that a torn or foreign one is known.
constexpr std::string_view kIntentHead = "talvo intent 2\n";
constexpr size_t kMaxIntentSize = 64 * 1024;

uint64_t Checksum(std::string_view text) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

uint64_t Checksum(const Bytes& bytes) {
  return Checksum(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Hex(uint64_t v) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(v));
  return hex;
}

struct IntentEntry {
  std::string temp, target;
  uint64_t checksum;
};

std::string IntentText(const std::vector<IntentEntry>& renames) {
  std::string text(kIntentHead);
  for (const IntentEntry& e : renames) text += e.temp + "\t" + e.target + "\t" + Hex(e.checksum) + "\n";
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", renames.size(),
                static_cast<unsigned long long>(Checksum(text)));
  return text + end;
}

// The renames of an intent, or none when it is incomplete, damaged or names
// anything but case files and their temporary files.
std::optional<std::vector<IntentEntry>> ParseIntent(std::string_view text) {
  if (text.substr(0, kIntentHead.size()) != kIntentHead || text.empty() || text.back() != '\n')
    return std::nullopt;
  size_t last = text.rfind('\n', text.size() - 2);
  if (last == std::string_view::npos) return std::nullopt;
  std::string_view body = text.substr(0, last + 1);
  std::vector<IntentEntry> renames;
  std::set<std::string> targets;
  for (size_t at = kIntentHead.size(); at < body.size();) {
    size_t eol = body.find('\n', at);
    std::string_view line = body.substr(at, eol - at);
    at = eol + 1;
    size_t tab = line.find('\t'), tab2 = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
    if (tab2 == std::string_view::npos || line.size() - tab2 - 1 != 16) return std::nullopt;
    std::string temp(line.substr(0, tab)), target(line.substr(tab + 1, tab2 - tab - 1));
    std::string hex(line.substr(tab2 + 1));
    if (hex.find_first_not_of("0123456789abcdef") != std::string::npos) return std::nullopt;
    const uint64_t checksum = std::stoull(hex, nullptr, 16);
    if (!IsCaseFileName(target) || !IsTempFileName(temp) ||
        temp.compare(0, target.size() + kTempMark.size(), target + std::string(kTempMark)) != 0 ||
        !targets.insert(target).second)
      return std::nullopt;
    renames.push_back({std::move(temp), std::move(target), checksum});
  }
  if (IntentText(renames) != text) return std::nullopt;
  return renames;
}

// Flushes a directory: what was renamed, created or removed in it is durable.
void SyncDirectory(const std::string& directory) {
  int fd = Calls().open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  bool synced = fd >= 0 && Calls().fsync(fd) == 0;
  int saved = errno;
  if (fd >= 0) ::close(fd);
  // A file system that cannot flush a directory has nothing more to give.
  if (!synced && saved != EINVAL && saved != ENOTSUP) {
    errno = saved;
    std::error_code ec;
    SystemError("Cannot save the files in", std::filesystem::absolute(directory, ec).string());
  }
}

// Every file written and its write to disk started first, then each waited
// for (bench/durable_write_bench.cpp: cheaper than flushing them one by one);
// with more than one file the intent too, and the directory flushed, so the
// renames can be finished after a crash; then the renames and the directory
// flushed again. A failure before the renames removes every temporary file;
// one among them leaves the rest to be rolled forward.
void CommitFiles(const std::vector<std::pair<std::string, Bytes>>& files) {
  if (files.empty()) return;
  DropKeptFile();  // a replaced file's old descriptor must not be read
  const std::string directory = DirectoryOf(files.front().first);
  const std::string intent = InDirectory(directory, kIntentFile);
  const bool withIntent = files.size() > 1;
  // The intent names files of its own directory only.
  for (const auto& file : files)
    if (DirectoryOf(file.first) != directory)
      throw FatalError("Cannot write " + file.first + ": files saved together share a directory");
  std::vector<Replacement> made;
  int intentFd = -1;
  auto undo = [&] {
    for (Replacement& r : made) {
      if (r.fd >= 0) ::close(r.fd);
      Calls().unlink(r.temp.c_str());
    }
    if (intentFd >= 0) ::close(intentFd);
    if (intentFd != -1) Calls().unlink(intent.c_str());
  };
  for (const auto& [fileName, contents] : files) {
    try {
      made.push_back(PrepareReplacement(fileName, contents));
    } catch (const FatalError&) {
      undo();
      throw;
    }
  }
  if (withIntent) {
    std::vector<IntentEntry> renames;
    for (size_t i = 0; i < files.size(); ++i)
      renames.push_back({made[i].temp.substr(made[i].temp.rfind('/') + 1),
                         files[i].first.substr(files[i].first.rfind('/') + 1), Checksum(files[i].second)});
    std::string text = IntentText(renames);
    intentFd = Calls().open(intent.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (intentFd < 0) {
      intentFd = -1;
      WriteFailed(intent, undo);
    }
    if (!WriteAll(intentFd, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
      WriteFailed(intent, undo);
  }
#ifdef SYNC_FILE_RANGE_WRITE
  for (const Replacement& r : made) ::sync_file_range(r.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  if (intentFd >= 0) ::sync_file_range(intentFd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  // The data and what it takes to read it back; the names are the directory's.
  auto flush = [&](int& fd, const std::string& name) {
    int taken = std::exchange(fd, -2);
    if (Calls().fdatasync(taken) != 0) {
      int saved = errno;
      ::close(taken);
      errno = saved;
      WriteFailed(name, undo);
    }
    if (::close(taken) != 0) WriteFailed(name, undo);
  };
  for (size_t i = 0; i < made.size(); ++i) flush(made[i].fd, files[i].first);
  if (withIntent) {
    flush(intentFd, intent);
    try {
      SyncDirectory(directory);
    } catch (const FatalError&) {
      undo();
      throw;
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (Store().beforeRenameHook) Store().beforeRenameHook(files[i].first);
    if (Calls().rename(made[i].temp.c_str(), files[i].first.c_str()) != 0) {
      // Once one file is renamed the save can only be finished, at the next start.
      if (i == 0) WriteFailed(files[i].first, undo);
      SystemError("Cannot write", files[i].first);
    }
  }
  SyncDirectory(directory);
  if (withIntent) Calls().unlink(intent.c_str());
}

// Held in the open batch or the pending files, or replaced now.
// mayBeUnchanged: the caller has not compared the contents with the file's.
void StageOrCommit(const std::string& fileName, Bytes contents, bool mayBeUnchanged) {
  CheckWritable(fileName);
  if (Store().openBatch) {
    Store().openBatch->Put(fileName, std::move(contents));
    return;
  }
  if (Store().writesHeld) {
    Store().pending.Put(fileName, std::move(contents));
    return;
  }
  if (mayBeUnchanged && DiskHoldsExactly(fileName, contents)) return;
  CommitFiles({{fileName, std::move(contents)}});
}

// The files of a set that differ from the disk, committed as one.
void CommitChanged(FileSet set) {
  std::erase_if(set.files, [](const auto& file) { return DiskHoldsExactly(file.first, file.second); });
  CommitFiles(set.files);
}

}  // namespace

std::string IntentTextFor(const std::vector<PlantedRename>& renames) {
  std::vector<IntentEntry> entries;
  for (const PlantedRename& r : renames)
    entries.push_back({r.temp, r.target, Checksum(std::string_view(r.contents))});
  return IntentText(entries);
}

void SetCaseFileNames(std::vector<std::string> names) { Store().caseFileNames = std::move(names); }

bool IsCaseFileName(std::string_view name) {
  const auto& names = Store().caseFileNames;
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool FileExists(const std::string& fileName) {
  if (Staged(fileName) != nullptr) return true;
  struct stat st;
  return ::lstat(fileName.c_str(), &st) == 0;
}

void CreateIfMissing(const std::string& fileName) {
  DropKeptFile();
  if (Staged(fileName) != nullptr) return;
  int fd = OpenOrCreateToRead(fileName);
  Store().kept = KeptFile{fileName, fd};
}

Bytes ReadWholeFile(const std::string& fileName) {
  if (const Bytes* staged = Staged(fileName)) return *staged;
  int fd = OpenOrCreateToRead(fileName);
  Bytes out;
  FileRead read = ReadToEnd(fd, kMaxCaseFileSize, out);
  if (read.outcome == FileRead::kTooLarge) {
    ::close(fd);
    TooLarge(fileName, read.size);
  }
  errno = read.error;
  if (read.outcome != FileRead::kRead) ReadFailed(fd, fileName);
  ::close(fd);
  return out;
}

Bytes ReadRecord(const std::string& fileName, int recordNo, size_t recordLength) {
  Bytes record(recordLength, 0);
  if (recordNo < 1 || recordLength == 0) return record;
  off_t offset = static_cast<off_t>(recordNo - 1) * static_cast<off_t>(recordLength);
  if (const Bytes* staged = Staged(fileName)) {
    for (size_t i = 0; i < recordLength && static_cast<size_t>(offset) + i < staged->size(); ++i)
      record[i] = (*staged)[static_cast<size_t>(offset) + i];
    return record;
  }
  int fd = OpenOrCreateToRead(fileName);
  if (ReadAt(fd, offset, record.data(), recordLength) < 0) ReadFailed(fd, fileName);
  ::close(fd);
  return record;
}

void ReplaceFile(const std::string& fileName, const Bytes& contents) {
  if (contents.size() > kMaxCaseFileSize) {
    errno = EFBIG;
    SystemError("Cannot write", fileName);
  }
  StageOrCommit(fileName, contents, true);
}

void WriteRecord(const std::string& fileName, int recordNo, const Bytes& record) {
  if (recordNo < 1) return;
  size_t offset = static_cast<size_t>(recordNo - 1) * record.size();
  if (record.size() > kMaxCaseFileSize || offset > kMaxCaseFileSize - record.size()) {
    errno = EFBIG;
    SystemError("Cannot write", fileName);
  }
  Bytes contents = ReadWholeFile(fileName);
  // The record holds these bytes already: nothing changes, nothing to make durable.
  if (contents.size() >= offset + record.size() &&
      std::equal(record.begin(), record.end(), contents.begin() + static_cast<ptrdiff_t>(offset)))
    return;
  if (contents.size() < offset + record.size()) contents.resize(offset + record.size(), 0);
  std::memcpy(contents.data() + offset, record.data(), record.size());
  StageOrCommit(fileName, std::move(contents), false);
}

SaveBatch::SaveBatch() : outermost_(!Store().openBatch) {
  if (outermost_) Store().openBatch.emplace();
}

SaveBatch::~SaveBatch() {
  if (outermost_) Store().openBatch.reset();
}

void SaveBatch::Commit() {
  if (!outermost_ || !Store().openBatch) return;
  FileSet batch = std::move(*Store().openBatch);
  Store().openBatch.reset();
  if (!Store().writesHeld) {
    CommitChanged(std::move(batch));
    return;
  }
  for (auto& [fileName, contents] : batch.files) Store().pending.Put(fileName, std::move(contents));
}

void HoldWrites(bool held) { Store().writesHeld = held; }

void SyncSavedFiles() {
  DropKeptFile();
  if (Store().pending.files.empty()) return;
  FileSet pending = std::move(Store().pending);
  Store().pending = FileSet{};
  CommitChanged(std::move(pending));
}

void DropPendingFiles() { Store().pending = FileSet{}; }

bool SavedFilesAwaitSync() { return !Store().pending.files.empty(); }

std::string FinishInterruptedSave(const std::string& directory) {
  const std::string intent = InDirectory(directory, kIntentFile);
  int fd = Calls().open(intent.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) {
    if (errno == ENOENT) return "";
    struct stat st;
    if (::lstat(intent.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
      return std::string(kIntentFile) + " is " + KindOf(st.st_mode) + ", not a file of the planner";
    return std::string("cannot read ") + kIntentFile + ": " + std::strerror(errno);
  }
  // What is not known to be a file refuses the case; one too large to read is damaged.
  FileRead found = CheckRegularFile(fd, kMaxIntentSize);
  Bytes bytes;
  const bool read = found.outcome == FileRead::kRead &&
                    ReadToEnd(fd, kMaxIntentSize, bytes).outcome == FileRead::kRead;
  ::close(fd);
  if (found.outcome == FileRead::kNotRegular || found.outcome == FileRead::kFailed)
    return std::string(kIntentFile) + " is " + KindOf(found.mode) + ", not a file of the planner";
  auto renames = read ? ParseIntent(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
                      : std::nullopt;
  // An incomplete intent: no rename had begun; its temporary files are cleared as stale.
  auto stillTemporary = [&](const IntentEntry& e) {
    struct stat st;
    return ::lstat(InDirectory(directory, e.temp).c_str(), &st) == 0 && S_ISREG(st.st_mode);
  };
  // Whole only when each file is still under its temporary name or holds its
  // new bytes already: a disk that kept the intent's name but lost a temporary
  // file's had begun no rename, and the save is undone.
  if (renames && !std::all_of(renames->begin(), renames->end(), [&](const IntentEntry& e) {
        const std::optional<Bytes> now = DiskBytes(InDirectory(directory, e.target), kMaxCaseFileSize);
        return stillTemporary(e) || (now && Checksum(*now) == e.checksum);
      }))
    renames.reset();
  if (renames) {
    for (const IntentEntry& e : *renames) {
      if (!stillTemporary(e)) continue;  // renamed already
      if (Calls().rename(InDirectory(directory, e.temp).c_str(), InDirectory(directory, e.target).c_str()) != 0)
        return "cannot finish the last save of " + e.target + ": " + std::strerror(errno);
    }
    try {
      SyncDirectory(directory);
    } catch (const FatalError& e) {
      return e.message;
    }
  }
  if (Calls().unlink(intent.c_str()) != 0 && errno != ENOENT)
    return std::string("cannot remove ") + kIntentFile + ": " + std::strerror(errno);
  return "";
}

bool IsTempFileName(std::string_view name) {
  size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || !IsCaseFileName(name.substr(0, mark))) return false;
  std::string_view suffix = name.substr(mark + kTempMark.size());
  return suffix.size() == kTempSuffixLength &&
         suffix.find_first_not_of(kTempChars) == std::string_view::npos;
}

void RemoveStaleTempFiles(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (!IsTempFileName(name)) continue;
    std::string path = InDirectory(directory, name);
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
      Calls().unlink(path.c_str());
  }
  ::closedir(dir);
}

FreshRecordStore::FreshRecordStore()
    : store_(std::make_unique<RecordStore>()), previous_(std::exchange(CurrentStore(), store_.get())) {}

FreshRecordStore::~FreshRecordStore() { CurrentStore() = previous_; }

FileCalls SetFileCalls(const FileCalls& calls) { return std::exchange(Calls(), calls); }

void SetTempNameSource(std::function<std::string()> source) { Store().tempNameSource = std::move(source); }

void SetBeforeRenameHook(std::function<void(const std::string&)> hook) {
  Store().beforeRenameHook = std::move(hook);
}

}  // namespace plat
