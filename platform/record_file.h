// Files of fixed-length records in the current directory, opened per use.
// A missing file is created empty; a record past the end (or the part of it
// past the end) reads as zero bytes; a write replaces the file safely.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using Bytes = std::vector<uint8_t>;

// Creates the file empty when it does not exist (and keeps it open for a read
// of it that comes next).
void EnsureFile(const std::string& fileName);
// Record numbers count from 1.
Bytes ReadRecord(const std::string& fileName, int recordNo, size_t recordLength);
// Writes the whole record; a gap before it is zero-filled. The new contents are
// written to a temporary file of a unique name beside the file (never through
// a link), given the old file's permissions, flushed and renamed over it, so a
// failure keeps the old file. A write of the bytes the file holds already
// replaces nothing (the same for ReplaceFile and a batch's files).
void WriteRecord(const std::string& fileName, int recordNo, const Bytes& record);
// The whole file (empty when missing; the file is created).
Bytes ReadWholeFile(const std::string& fileName);
void ReplaceFile(const std::string& fileName, const Bytes& contents);
bool FileExists(const std::string& fileName);

// A rename is durable only once its directory is flushed: that is done once
// for the files a program writes together, here, which the runner calls at
// every program switch and at the session's end, and the services before they
// wait for the user. Nothing is done when nothing was renamed.
void SyncSavedFiles();
bool SavedFilesAwaitSync();

// Files written whole or not at all. While a batch is open, writes are held in
// it (and reads of those files see them); Commit first writes and flushes
// every temporary file and only when all are ready renames them over their
// files. A batch left without Commit (an error unwound it) changes nothing.
// A batch opened inside another joins it.
class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;
  void Commit();

 private:
  bool outermost_;
};

// Temporary files are "<file>.new-" and six letters or digits; no case file is
// named so. RemoveStaleTempFiles deletes those a crash left in the directory
// (only while the case is held by this session).
bool IsTempFileName(std::string_view name);
void RemoveStaleTempFiles(const std::string& directory = ".");
// Tests: the six characters of each name tried in turn (empty: random ones).
void SetTempNameSource(std::function<std::string()> source);
// Tests: called with each file's name just before its temporary file is renamed
// over it, so that a crash between two renames can be stood in for.
void SetBeforeRenameHook(std::function<void(const std::string& fileName)> hook);

// Little-endian fields of a record buffer; reads outside the buffer give 0.
int16_t GetI16(const Bytes& b, size_t off);
int32_t GetI32(const Bytes& b, size_t off);
float GetSingle(const Bytes& b, size_t off);
// Raw bytes of a text field (not trimmed).
std::string GetRaw(const Bytes& b, size_t off, size_t width);
// A text field without its trailing blanks and NUL bytes.
std::string GetText(const Bytes& b, size_t off, size_t width);
void PutI16(Bytes& b, size_t off, int16_t v);
void PutI32(Bytes& b, size_t off, int32_t v);
void PutSingle(Bytes& b, size_t off, float v);
// Blank-padded on the right, cut to the width.
void PutText(Bytes& b, size_t off, size_t width, std::string_view text);

}  // namespace plat
