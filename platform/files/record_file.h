// Files of fixed-length records in the current directory, opened per use.
// A missing file is created empty; a record past the end (or the part of it
// past the end) reads as zero bytes; writes replace files safely, several at
// once whole or not at all, against a failed write, a crash and a power cut.
// What they keep between calls (the case's file names, the open batch, the
// pending files, a kept descriptor) is one store, the session's; a test
// makes a fresh one (FreshRecordStore in record_file_testing.h). The bytes of
// a record are laid out by the codec (record_codec.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/record_codec.h"

namespace plat {

// The files of the case: the only names the record files write, the only
// ones an intent may name and whose temporary files a start clears. Given by
// the programs' side (the platform knows no record); until it is given,
// nothing is checked and no temporary file is cleared.
void SetCaseFileNames(std::vector<std::string> names);
bool IsCaseFileName(std::string_view name);

// A case file is read only when it is a regular file of at most this size;
// a link, a named pipe, a device, a socket, a directory or a larger file ends
// the session with a message naming it (a write refuses it the same way).
inline constexpr size_t kMaxCaseFileSize = size_t{1} << 20;

// Creates the file empty when it does not exist (and keeps it open for a read
// of it that comes next).
void CreateIfMissing(const std::string& fileName);
// Record numbers count from 1.
Bytes ReadRecord(const std::string& fileName, int recordNo, size_t recordLength);
// Writes the whole record; a gap before it is zero-filled. A write of the
// bytes the file holds already replaces nothing (the same for ReplaceFile and
// a batch's files).
void WriteRecord(const std::string& fileName, int recordNo, const Bytes& record);
// The whole file (empty when missing; the file is created).
Bytes ReadWholeFile(const std::string& fileName);
void ReplaceFile(const std::string& fileName, const Bytes& contents);
bool FileExists(const std::string& fileName);

// While writes are held (the runner holds them for a running session), a
// write, and a SaveBatch at its Commit, is pending: every read sees it, the
// disk does not. SyncSavedFiles commits the pending files as one: each new
// file is written beside its file under a temporary name (never through a
// link, with the old file's permissions) and flushed; for more than one file
// an intent naming them is written and flushed, and the directory flushed;
// then the renames, the directory flushed again, the intent removed. It is
// called before the user is shown or asked anything and at a session's
// normal end, so what the screen shows is on the disk. A failure before the
// renames keeps every old file; a crash or a failure among the renames is
// rolled forward at the next start (FinishInterruptedSave). A session ended
// by an error drops what is pending (DropPendingFiles).
// Writes that are not held (unit tests outside a session) commit at once.
void HoldWrites(bool held);
void SyncSavedFiles();
void DropPendingFiles();
bool SavedFilesAwaitSync();

// Files written together. While a batch is open, writes are held in it (and
// reads of those files see them); Commit adds them all to the pending files
// (or commits them when writes are not held). A batch left without Commit
// (an error unwound it) changes nothing, and a batch still open when the
// pending files are committed is not committed with them. A batch opened
// inside another joins it.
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

// The intent of a commit of several files, in the case directory while their
// renames are under way.
inline constexpr const char* kIntentFile = "talvo.intent";
// Finishes the renames of a complete intent a crash left (an incomplete or
// damaged one is removed: none of its renames had begun). Run when the case
// is taken, before any file is read. Returns "" or the message refusing the
// case.
std::string FinishInterruptedSave(const std::string& directory = ".");

// Temporary files are a case file's name, ".new-" and six letters or digits.
// RemoveStaleTempFiles deletes those a crash left in the directory (only
// while the case is held by this session); other names are the user's.
bool IsTempFileName(std::string_view name);
void RemoveStaleTempFiles(const std::string& directory = ".");

}  // namespace plat
