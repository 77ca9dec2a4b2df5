#include "platform/record_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <utility>

#include "platform/control.h"

namespace plat {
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

// Beyond this a record number is surely damaged; refuse rather than fill the disk.
constexpr size_t kMaxFileSize = size_t{1} << 30;

constexpr std::string_view kTempMark = ".new-";
constexpr size_t kTempSuffixLength = 6;
constexpr int kTempNameTries = 100;
constexpr char kTempChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Without this a file-size limit kills the process instead of failing the write.
void IgnoreFileSizeSignal() {
  static const bool done = (std::signal(SIGXFSZ, SIG_IGN), true);
  (void)done;
}

// True when a field of the given width lies inside the buffer (no overflow).
bool Fits(const Bytes& b, size_t off, size_t width) {
  return off <= b.size() && b.size() - off >= width;
}

// The writes of the open SaveBatch, in the order the files were first written.
struct Batch {
  std::vector<std::pair<std::string, Bytes>> files;
  Bytes* Find(const std::string& fileName) {
    for (auto& file : files)
      if (file.first == fileName) return &file.second;
    return nullptr;
  }
};
std::optional<Batch>& OpenBatch() {
  static std::optional<Batch> batch;
  return batch;
}
const Bytes* Staged(const std::string& fileName) {
  return OpenBatch() ? OpenBatch()->Find(fileName) : nullptr;
}

// Directories holding renames not yet flushed.
std::set<std::string>& DirectoriesToSync() {
  static std::set<std::string> directories;
  return directories;
}
std::string DirectoryOf(const std::string& fileName) {
  size_t slash = fileName.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : fileName.substr(0, slash);
}

std::function<std::string()>& TempNameSource() {
  static std::function<std::string()> source;
  return source;
}
std::function<void(const std::string&)>& BeforeRenameHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}
std::string RandomTempSuffix() {
  static std::mt19937_64 rng(std::random_device{}() ^
                             (static_cast<uint64_t>(::getpid()) << 32) ^
                             static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::string suffix;
  for (size_t i = 0; i < kTempSuffixLength; ++i) suffix += kTempChars[rng() % (sizeof kTempChars - 1)];
  return suffix;
}

// The file EnsureFile opened, kept for a read of it that comes next, so that a
// file made sure of and then read is opened once. Any other call lets it go.
struct KeptFile {
  std::string name;
  int fd = -1;
};
KeptFile& Kept() {
  static KeptFile kept;
  return kept;
}
void DropKeptFile() {
  if (Kept().fd >= 0) ::close(Kept().fd);
  Kept() = KeptFile{};
}
int TakeKeptFile(const std::string& fileName) {
  int fd = -1;
  if (Kept().fd >= 0 && Kept().name == fileName) std::swap(fd, Kept().fd);
  DropKeptFile();
  return fd;
}

// Opens a file to read as the record files open: made empty when missing,
// read-only when it cannot be opened for writing.
int OpenForReading(const std::string& fileName) {
  if (int kept = TakeKeptFile(fileName); kept >= 0) return kept;
  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) SystemError("Cannot open", fileName);
  return fd;
}

// Closes fd and reports the read's error, not close's.
[[noreturn]] void ReadFailed(int fd, const std::string& fileName) {
  int saved = errno;
  ::close(fd);
  errno = saved;
  SystemError("Cannot read", fileName);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Creates the temporary file of fileName exclusively: an existing name, a
// planted link included, is never opened but passed over for another.
int CreateTempFile(const std::string& fileName, std::string& tempName) {
  for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
    tempName = fileName + std::string(kTempMark) + (TempNameSource() ? TempNameSource()() : RandomTempSuffix());
    int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
  if (replacesFile && S_ISDIR(old.st_mode)) {
    errno = EISDIR;
    SystemError("Cannot write", fileName);
  }
  replacesFile = replacesFile && S_ISREG(old.st_mode);
  std::string temp;
  int fd = CreateTempFile(fileName, temp);
  if (fd < 0) SystemError("Cannot write", fileName);
  auto removeTemp = [&] {
    ::close(fd);
    ::unlink(temp.c_str());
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

// True when fileName is a regular file of exactly these bytes.
bool Holds(const std::string& fileName, const Bytes& contents) {
  struct stat st;
  if (::lstat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<size_t>(st.st_size) != contents.size())
    return false;
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  Bytes now(contents.size() + 1);
  size_t got = 0;
  for (;;) {
    ssize_t n = ::read(fd, now.data() + got, now.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
    if (got == now.size()) break;
  }
  ::close(fd);
  return got == contents.size() && std::equal(contents.begin(), contents.end(), now.begin());
}

// Every file written and its write to disk started first, then each waited
// for (bench/durable_write_bench.cpp: cheaper than flushing them one by one),
// the renames only when all are ready. The directory is flushed later, once.
void CommitFiles(const std::vector<std::pair<std::string, Bytes>>& files) {
  DropKeptFile();  // a replaced file's old descriptor must not be read
  IgnoreFileSizeSignal();
  std::vector<Replacement> made;
  auto undo = [&](size_t removeFrom) {
    for (size_t i = 0; i < made.size(); ++i) {
      if (made[i].fd >= 0) ::close(made[i].fd);
      if (i >= removeFrom) ::unlink(made[i].temp.c_str());
    }
  };
  for (const auto& [fileName, contents] : files) {
    try {
      made.push_back(PrepareReplacement(fileName, contents));
    } catch (const FatalError&) {
      undo(0);
      throw;
    }
  }
#ifdef SYNC_FILE_RANGE_WRITE
  for (const Replacement& r : made) ::sync_file_range(r.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  for (size_t i = 0; i < made.size(); ++i) {
    int fd = std::exchange(made[i].fd, -1);
    // The data and what it takes to read it back; the name is the directory's.
    if (::fdatasync(fd) != 0) {
      int saved = errno;
      ::close(fd);
      errno = saved;
      WriteFailed(files[i].first, [&] { undo(0); });
    }
    if (::close(fd) != 0) WriteFailed(files[i].first, [&] { undo(0); });
  }
  for (size_t i = 0; i < files.size(); ++i) {
    if (BeforeRenameHook()) BeforeRenameHook()(files[i].first);
    if (::rename(made[i].temp.c_str(), files[i].first.c_str()) != 0)
      WriteFailed(files[i].first, [&] { undo(i); });
    DirectoriesToSync().insert(DirectoryOf(files[i].first));
  }
}

// Held in the open batch, or replaced now. mayBeUnchanged: the caller has not
// compared the contents with the file's.
void StageOrCommit(const std::string& fileName, Bytes contents, bool mayBeUnchanged) {
  if (OpenBatch()) {
    if (Bytes* staged = OpenBatch()->Find(fileName)) *staged = std::move(contents);
    else OpenBatch()->files.emplace_back(fileName, std::move(contents));
    return;
  }
  if (mayBeUnchanged && Holds(fileName, contents)) return;
  CommitFiles({{fileName, std::move(contents)}});
}

}  // namespace

bool FileExists(const std::string& fileName) {
  if (Staged(fileName) != nullptr) return true;
  struct stat st;
  return ::stat(fileName.c_str(), &st) == 0;
}

void EnsureFile(const std::string& fileName) {
  DropKeptFile();
  if (Staged(fileName) != nullptr) return;
  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) SystemError("Cannot open", fileName);
  Kept() = KeptFile{fileName, fd};
}

Bytes ReadWholeFile(const std::string& fileName) {
  if (const Bytes* staged = Staged(fileName)) return *staged;
  int fd = OpenForReading(fileName);
  Bytes out;
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ReadFailed(fd, fileName);
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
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
  int fd = OpenForReading(fileName);
  size_t got = 0;
  while (got < recordLength) {
    ssize_t n = ::pread(fd, record.data() + got, recordLength - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      ReadFailed(fd, fileName);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  return record;
}

void ReplaceFile(const std::string& fileName, const Bytes& contents) {
  StageOrCommit(fileName, contents, true);
}

void WriteRecord(const std::string& fileName, int recordNo, const Bytes& record) {
  if (recordNo < 1) return;
  size_t offset = static_cast<size_t>(recordNo - 1) * record.size();
  if (record.size() > kMaxFileSize || offset > kMaxFileSize - record.size()) {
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

SaveBatch::SaveBatch() : outermost_(!OpenBatch()) {
  if (outermost_) OpenBatch().emplace();
}

SaveBatch::~SaveBatch() {
  if (outermost_) OpenBatch().reset();
}

void SaveBatch::Commit() {
  if (!outermost_ || !OpenBatch()) return;
  Batch batch = std::move(*OpenBatch());
  OpenBatch().reset();
  // A file the batch leaves as it was is not replaced.
  std::erase_if(batch.files, [](const auto& file) { return Holds(file.first, file.second); });
  CommitFiles(batch.files);
  SyncSavedFiles();
}

void SyncSavedFiles() {
  DropKeptFile();
  std::set<std::string> directories;
  directories.swap(DirectoriesToSync());
  for (const std::string& directory : directories) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool synced = fd >= 0 && ::fsync(fd) == 0;
    int saved = errno;
    if (fd >= 0) ::close(fd);
    // A file system that cannot flush a directory has nothing more to give.
    if (!synced && saved != EINVAL && saved != ENOTSUP) {
      errno = saved;
      std::error_code ec;
      SystemError("Cannot save the files in", std::filesystem::absolute(directory, ec).string());
    }
  }
}

bool SavedFilesAwaitSync() { return !DirectoriesToSync().empty(); }

bool IsTempFileName(std::string_view name) {
  size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return false;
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
    std::string path = directory + "/" + name;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
      ::unlink(path.c_str());
  }
  ::closedir(dir);
}

void SetTempNameSource(std::function<std::string()> source) { TempNameSource() = std::move(source); }

void SetBeforeRenameHook(std::function<void(const std::string&)> hook) {
  BeforeRenameHook() = std::move(hook);
}

int16_t GetI16(const Bytes& b, size_t off) {
  if (!Fits(b, off, 2)) return 0;
  return static_cast<int16_t>(static_cast<uint16_t>(b[off] | (b[off + 1] << 8)));
}

int32_t GetI32(const Bytes& b, size_t off) {
  if (!Fits(b, off, 4)) return 0;
  uint32_t v = static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
               (static_cast<uint32_t>(b[off + 2]) << 16) | (static_cast<uint32_t>(b[off + 3]) << 24);
  return static_cast<int32_t>(v);
}

float GetSingle(const Bytes& b, size_t off) {
  if (!Fits(b, off, 4)) return 0.0f;
  uint32_t v = static_cast<uint32_t>(GetI32(b, off));
  float f;
  std::memcpy(&f, &v, sizeof f);
  return f;
}

std::string GetRaw(const Bytes& b, size_t off, size_t width) {
  std::string out;
  out.reserve(width);
  for (size_t i = 0; i < width; ++i) out += static_cast<char>(off < b.size() && i < b.size() - off ? b[off + i] : 0);
  return out;
}

std::string GetText(const Bytes& b, size_t off, size_t width) {
  std::string raw = GetRaw(b, off, width);
  size_t end = raw.size();
  while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\0')) --end;
  raw.resize(end);
  return raw;
}

void PutI16(Bytes& b, size_t off, int16_t v) {
  if (!Fits(b, off, 2)) return;
  uint16_t u = static_cast<uint16_t>(v);
  b[off] = static_cast<uint8_t>(u & 0xFF);
  b[off + 1] = static_cast<uint8_t>(u >> 8);
}

void PutI32(Bytes& b, size_t off, int32_t v) {
  if (!Fits(b, off, 4)) return;
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void PutSingle(Bytes& b, size_t off, float v) {
  uint32_t u;
  std::memcpy(&u, &v, sizeof u);
  PutI32(b, off, static_cast<int32_t>(u));
}

void PutText(Bytes& b, size_t off, size_t width, std::string_view text) {
  for (size_t i = 0; i < width && off < b.size() && i < b.size() - off; ++i)
    b[off + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

}  // namespace plat
