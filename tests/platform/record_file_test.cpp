/*
 * Exercises the record store through real files: reads, writes and whole replacements, batches and
 * held writes, refused entries, and the number and text fields inside a record. Each test that
 * touches the disk first makes a TempCaseDir, and the relative file names in it depend on that
 * order. The raw helpers go round the store, so comparing ReadRaw with ReadRecord tells what is on
 * disk from what is still held. Further evidence comes from inode numbers, which show whether a
 * file was replaced, and from a listing of leftover temporary files. Failures are provoked with
 * planted entries, limits and permissions, and checked by the FatalError message.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

#include "platform/session/control.h"
#include "platform/convert.h"
#include "platform/files/record_file.h"
#include "platform/files/record_file_testing.h"
#include "tests/support/session.h"

namespace {

using plat::Bytes;
namespace fs = std::filesystem;

// Goes round the store: no batch, no holding, no temporary file. Existing contents are cut off
// first, and the stream is flushed and closed on return, so a store call right after sees all the
// bytes.
void WriteRaw(const std::string& name, const Bytes& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Counts up from first and wraps after 255, so a byte's value gives away its offset. Pattern(200,
// 1) holds 1 to 200, and its byte at offset 128 is 129.
Bytes Pattern(size_t n, uint8_t first) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(first + i);
  return b;
}

// Reads the disk itself, so held or batched writes don't show. A missing file gives empty Bytes
// just as an empty one does; where the difference matters a test has to ask fs::exists as well.
Bytes ReadRaw(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The temporary files left in the current directory.
std::vector<std::string> TempFiles() {
  std::vector<std::string> names;
  // Goes by name alone, so a directory or link planted under a temporary name is listed too.
  // Subdirectories aren't entered.
  for (const auto& entry : fs::directory_iterator("."))
    if (plat::IsTempFileName(entry.path().filename().string())) names.push_back(entry.path().filename().string());
  return names;
}

// The temporary files are tried under the given names in turn, round and round.
class TempNames {
 public:
  // The list must not be empty, as the index is taken modulo its size. The lambda owns its copy of
  // the names and its own counter: with two names the third try gets the first again.
  explicit TempNames(std::vector<std::string> names) {
    plat::SetTempNameSource([names, next = size_t{0}]() mutable { return names[next++ % names.size()]; });
  }
  // The source is global to the store, so it is reset here, or later saves would go on drawing the
  // scripted names.
  ~TempNames() { plat::SetTempNameSource({}); }
};

// Doesn't follow a link: for one, this is the mode of the link and not of its target.
fs::perms Mode(const std::string& name) { return fs::symlink_status(name).permissions(); }

// A read is enough to create the file, but the 512 zeros it returns aren't stored: the size stays
// 0.
TEST(RecordFile, MissingFileIsCreatedEmptyAndReadsAsZeros) {
  testing_support::TempCaseDir dir;
  EXPECT_EQ(plat::ReadRecord("vmast.dat", 1, 512), Bytes(512, 0));
  ASSERT_TRUE(fs::exists("vmast.dat"));
  EXPECT_EQ(fs::file_size("vmast.dat"), 0u);
  plat::CreateIfMissing("vcat1.cat");
  EXPECT_TRUE(plat::FileExists("vcat1.cat"));
}

TEST(RecordFile, ThePartPastTheEndReadsAsZeros) {
  testing_support::TempCaseDir dir;
  WriteRaw("vopn1.ctr", Pattern(200, 1));  // one record and a short second one
  EXPECT_EQ(plat::ReadRecord("vopn1.ctr", 1, 128), Pattern(128, 1));
  // Record 2 starts at offset 128 of 200, so 72 bytes are real, beginning with 129, and the other
  // 56 are filled in as zeros.
  Bytes second = plat::ReadRecord("vopn1.ctr", 2, 128);
  EXPECT_EQ(Bytes(second.begin(), second.begin() + 72), Pattern(72, 129));
  EXPECT_EQ(Bytes(second.begin() + 72, second.end()), Bytes(56, 0));
  EXPECT_EQ(plat::ReadRecord("vopn1.ctr", 9, 128), Bytes(128, 0));
  // Record numbers start at 1. Zero and negative numbers have no place in the file and read as
  // zeros instead of throwing or giving a negative offset.
  EXPECT_EQ(plat::ReadRecord("vopn1.ctr", 0, 128), Bytes(128, 0));
  EXPECT_EQ(plat::ReadRecord("vopn1.ctr", -3, 128), Bytes(128, 0));
}

TEST(RecordFile, WriteKeepsOtherRecordsAndZeroFillsAGap) {
  testing_support::TempCaseDir dir;
  // Record 3 of 16 bytes covers offsets 32 to 47, so the file becomes 48 bytes long and records 1
  // and 2 come into being as zeros.
  plat::WriteRecord("vcse1.dat", 3, Pattern(16, 50));
  EXPECT_EQ(fs::file_size("vcse1.dat"), 48u);
  EXPECT_EQ(plat::ReadRecord("vcse1.dat", 1, 16), Bytes(16, 0));
  plat::WriteRecord("vcse1.dat", 1, Pattern(16, 7));
  EXPECT_EQ(plat::ReadRecord("vcse1.dat", 1, 16), Pattern(16, 7));
  EXPECT_EQ(plat::ReadRecord("vcse1.dat", 3, 16), Pattern(16, 50));
  EXPECT_TRUE(TempFiles().empty());
}

// Links planted at the names a save's temporary file takes, one of them
// dangling: none is written through or followed; the file is saved beside them.
TEST(RecordFile, APlantedLinkIsNeverWrittenThrough) {
  testing_support::TempCaseDir dir;
  WriteRaw("victim", Pattern(10, 1));
  plat::WriteRecord("vmast.dat", 1, Pattern(8, 100));
  fs::create_symlink("victim", "vmast.dat.new-aaaaaa");
  fs::create_symlink("nowhere", "vmast.dat.new-bbbbbb");
  fs::create_symlink("victim", "vmast.dat.new");
  // Set only after the first save and the planting, so the next save meets aaaaaa and bbbbbb taken
  // and gets through with cccccc.
  TempNames names({"aaaaaa", "bbbbbb", "cccccc"});
  plat::WriteRecord("vmast.dat", 1, Pattern(8, 7));
  EXPECT_EQ(ReadRaw("victim"), Pattern(10, 1));
  EXPECT_FALSE(fs::exists("nowhere"));
  // The save replaces the entry under the name, so the result must be a plain file and not one of
  // the planted links moved into place.
  EXPECT_FALSE(fs::is_symlink("vmast.dat"));
  EXPECT_EQ(ReadRaw("vmast.dat"), Pattern(8, 7));
  EXPECT_TRUE(fs::is_symlink("vmast.dat.new-aaaaaa"));
  // The temporary file that worked was renamed to vmast.dat, so its own name is gone again.
  EXPECT_FALSE(fs::exists("vmast.dat.new-cccccc"));
}

TEST(RecordFile, ASaveKeepsTheFilesPermissionsAndANewFileTheDefault) {
  testing_support::TempCaseDir dir;
  for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                         fs::perms::owner_read | fs::perms::others_read}) {
    plat::WriteRecord("vopn1.ctr", 1, Pattern(4, 1));
    fs::permissions("vopn1.ctr", mode);
    plat::WriteRecord("vopn1.ctr", 2, Pattern(4, 9));
    EXPECT_EQ(Mode("vopn1.ctr"), mode) << static_cast<int>(mode);
  }
  // The mask can only be read by setting another, so it is set and put back at once. With a mask
  // of 022 a new file should get 0644, with 077 it should get 0600.
  mode_t mask = ::umask(022);
  ::umask(mask);
  plat::WriteRecord("vmas1.dat", 1, Pattern(4, 1));
  EXPECT_EQ(static_cast<mode_t>(Mode("vmas1.dat")), 0644 & ~mask);
}

TEST(RecordFile, ASaveKeepsTheFilesOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  testing_support::TempCaseDir dir;
  plat::WriteRecord("vcse1.dat", 1, Pattern(4, 1));
  ASSERT_EQ(::chown("vcse1.dat", 4321, 4322), 0);
  // The bytes must differ from the first save: equal bytes wouldn't be written, and the owner
  // would survive without being tested.
  plat::WriteRecord("vcse1.dat", 1, Pattern(4, 2));
  struct stat st;
  ASSERT_EQ(::stat("vcse1.dat", &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
}

// Two processes saving in one directory, the same file and others: no save
// fails for the other's temporary file, and none is left behind.
TEST(RecordFile, TwoWritersInOneDirectoryNeverCollide) {
  testing_support::TempCaseDir dir;
  auto saves = [](uint8_t first) {
    for (int i = 0; i < 300; ++i) {
      plat::WriteRecord("vmas1.dat", 1, Pattern(512, first));
      // Both processes fight over vmas1.dat, while each has a second file to itself, where i % 3
      // goes round records 1, 2 and 3.
      plat::WriteRecord(first == 1 ? "vmas2.dat" : "vmas3.dat", 1 + i % 3, Pattern(512, first));
    }
  };
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves by _exit on both paths, so it neither runs the rest of the test nor destroys
  // dir, which would remove the directory under the parent.
  if (child == 0) {
    try {
      saves(2);
    } catch (const plat::FatalError&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  std::string failure;
  try {
    saves(1);
  } catch (const plat::FatalError& e) {
    // Kept for later instead of failing here, so that the child is waited for whatever happened in
    // the parent.
    failure = e.message;
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(failure, "");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Whichever save came last wins, but the file must be one writer's 512 bytes entire, not a
  // mixture.
  Bytes last = ReadRaw("vmas1.dat");
  EXPECT_TRUE(last == Pattern(512, 1) || last == Pattern(512, 2));
  EXPECT_TRUE(TempFiles().empty());
}

// Writes held in a batch are seen by reads and reach the disk only at Commit;
// a batch unwound by an error leaves every file as it was.
TEST(SaveBatch, FilesWrittenTogetherWholeOrNotAtAll) {
  testing_support::TempCaseDir dir;
  plat::WriteRecord("vmod1.dat", 1, Pattern(4, 1));
  plat::WriteRecord("vmod3.dat", 1, Pattern(4, 1));
  {
    // Until Commit the two views differ: ReadRecord finds the new record 2 of vmod1.dat, while the
    // disk still has only its first 4 bytes.
    plat::SaveBatch batch;
    plat::WriteRecord("vmod1.dat", 2, Pattern(4, 5));
    plat::WriteRecord("vmod3.dat", 1, Pattern(4, 9));
    plat::WriteRecord("vmod3.dat", 2, Pattern(4, 9));
    EXPECT_EQ(plat::ReadRecord("vmod1.dat", 2, 4), Pattern(4, 5));
    EXPECT_EQ(ReadRaw("vmod1.dat"), Pattern(4, 1));
    batch.Commit();
  }
  EXPECT_EQ(ReadRaw("vmod1.dat"), Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ReadRaw("vmod3.dat"), Bytes({9, 10, 11, 12, 9, 10, 11, 12}));

  // The blocked file stands between two good ones, so keeping only the files before or after the
  // failure would show. The try covers both the ReplaceFile and the Commit, as either may be the
  // one to throw.
  fs::create_directory("vmas2.dat");  // in the way of one of the files
  try {
    plat::SaveBatch batch;
    plat::WriteRecord("vmod1.dat", 1, Pattern(4, 40));
    plat::ReplaceFile("vmas2.dat", Pattern(4, 40));
    plat::WriteRecord("vmod3.dat", 1, Pattern(4, 40));
    batch.Commit();
    FAIL() << "the batch was saved";
  } catch (const plat::FatalError& e) {
    EXPECT_NE(e.message.find("vmas2.dat is a directory, not a case file"), std::string::npos) << e.message;
  }
  EXPECT_EQ(ReadRaw("vmod1.dat"), Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ReadRaw("vmod3.dat"), Bytes({9, 10, 11, 12, 9, 10, 11, 12}));
  EXPECT_TRUE(TempFiles().empty());
}

// In a session writes are held: every read sees them, the disk only at the
// sync; a batch still open at the sync is left out of it, and one left
// without Commit, or what an ended session drops, never reaches the disk.
TEST(SaveBatch, HeldWritesReachTheDiskTogetherAtTheSync) {
  testing_support::TempCaseDir dir;
  plat::WriteRecord("vmast.dat", 1, Pattern(4, 1));
  // From here a write outside a batch is held as well, and SyncSavedFiles is what brings it to the
  // disk.
  plat::HoldWrites(true);
  plat::WriteRecord("vmast.dat", 1, Pattern(4, 2));
  plat::ReplaceFile("vmas1.dat", Pattern(4, 2));
  EXPECT_EQ(plat::ReadRecord("vmast.dat", 1, 4), Pattern(4, 2));
  EXPECT_TRUE(plat::FileExists("vmas1.dat"));
  EXPECT_EQ(ReadRaw("vmast.dat"), Pattern(4, 1));
  EXPECT_FALSE(fs::exists("vmas1.dat"));
  {
    plat::SaveBatch open;
    plat::WriteRecord("vmas2.dat", 1, Pattern(4, 3));
    // Takes the two writes held before the batch opened and passes over the batch's own vmas2.dat.
    // Nothing counts as awaiting a sync afterwards, although the batch is still open.
    plat::SyncSavedFiles();
    EXPECT_EQ(ReadRaw("vmast.dat"), Pattern(4, 2));
    EXPECT_EQ(ReadRaw("vmas1.dat"), Pattern(4, 2));
    EXPECT_EQ(ReadRaw("vmas2.dat"), Bytes());  // made empty by the read
    EXPECT_FALSE(plat::SavedFilesAwaitSync());
    // While writes are held, Commit only moves the batch among the held files; the disk gets them
    // at the next sync.
    open.Commit();
  }
  EXPECT_TRUE(plat::SavedFilesAwaitSync());
  {
    plat::SaveBatch dropped;
    plat::WriteRecord("vmas3.dat", 1, Pattern(4, 4));
  }
  plat::SyncSavedFiles();
  EXPECT_EQ(ReadRaw("vmas2.dat"), Pattern(4, 3));
  EXPECT_EQ(ReadRaw("vmas3.dat"), Bytes());
  plat::WriteRecord("vmas2.dat", 1, Pattern(4, 9));
  // Throws away the held 9s, so the last read falls back to the 3, 4, 5, 6 that the sync had put
  // on disk.
  plat::DropPendingFiles();
  plat::HoldWrites(false);
  EXPECT_EQ(plat::ReadRecord("vmas2.dat", 1, 4), Pattern(4, 3));
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_FALSE(fs::exists(plat::kIntentFile));
}

// A save that changes something puts a new file under the name, so a changed inode number betrays
// a write even when the bytes are equal. A name that can't be looked up gives 0.
ino_t Inode(const std::string& name) {
  struct stat st {};
  ::lstat(name.c_str(), &st);
  return st.st_ino;
}

TEST(RecordFile, BytesAFileHoldsAlreadyAreNotWrittenAgain) {
  testing_support::TempCaseDir dir;
  plat::WriteRecord("vmas1.dat", 2, Pattern(4, 1));
  plat::WriteRecord("vmas3.dat", 1, Pattern(4, 1));
  const ino_t first = Inode("vmas1.dat"), third = Inode("vmas3.dat");
  auto unchanged = [&] {
    EXPECT_EQ(Inode("vmas1.dat"), first);
    EXPECT_EQ(Inode("vmas3.dat"), third);
  };

  plat::WriteRecord("vmas1.dat", 2, Pattern(4, 1));
  // Creating record 2 first had filled record 1 with zeros, so writing those same zeros changes
  // neither bytes nor length.
  plat::WriteRecord("vmas1.dat", 1, Bytes(4, 0));  // the zeros before record 2
  plat::ReplaceFile("vmas3.dat", Pattern(4, 1));
  unchanged();
  {
    // What counts is the state at Commit against the disk, not the writes made on the way.
    plat::SaveBatch batch;  // changed and changed back
    plat::WriteRecord("vmas1.dat", 2, Pattern(4, 9));
    plat::WriteRecord("vmas1.dat", 2, Pattern(4, 1));
    plat::WriteRecord("vmas3.dat", 1, Pattern(4, 1));
    batch.Commit();
  }
  unchanged();

  plat::WriteRecord("vmas1.dat", 1, Pattern(4, 7));
  EXPECT_NE(Inode("vmas1.dat"), first);
  // The new record would read as zeros anyway, but the length goes from 4 to 8, and that has to be
  // stored.
  plat::WriteRecord("vmas3.dat", 2, Bytes(4, 0));  // a longer file is a change
  EXPECT_EQ(ReadRaw("vmas3.dat").size(), 8u);
}

TEST(RecordFile, AFileCreatedIfMissingThenReplacedReadsItsNewBytes) {
  testing_support::TempCaseDir dir;
  plat::WriteRecord("vmod1.dat", 1, Pattern(4, 1));
  plat::CreateIfMissing("vmod1.dat");
  // A replacement is a new file under the old name. Anything the store kept open from
  // CreateIfMissing would still lead to the old bytes, so the next read has to find the new file.
  plat::ReplaceFile("vmod1.dat", Pattern(4, 5));
  EXPECT_EQ(plat::ReadRecord("vmod1.dat", 1, 4), Pattern(4, 5));
  plat::CreateIfMissing("vmod1.dat");
  plat::WriteRecord("vmod1.dat", 1, Pattern(4, 9));
  EXPECT_EQ(plat::ReadWholeFile("vmod1.dat"), Pattern(4, 9));
  plat::CreateIfMissing("vmod1.dat");
  // Another file is created between vmod1.dat's own check and its read, so the read must not be
  // answered from the file touched last.
  plat::CreateIfMissing("vmod3.dat");
  EXPECT_EQ(plat::ReadRecord("vmod1.dat", 1, 4), Pattern(4, 9));
  EXPECT_TRUE(fs::exists("vmod3.dat"));
}

// What a test leaves in the record files (a kept descriptor, held and pending
// writes, a seam) never reaches the next case directory.
TEST(RecordFile, EachCaseDirectoryOfATestStartsAFreshStore) {
  {
    testing_support::TempCaseDir first;
    // Left set on purpose: if it outlived this directory, the save in the second one would call it
    // and fail the test.
    plat::SetBeforeRenameHook([](const std::string& file) { ADD_FAILURE() << "another test's hook on " << file; });
    plat::HoldWrites(true);
    plat::WriteRecord("vmod3.dat", 1, Pattern(512, 2));
    WriteRaw("vmod1.dat", Pattern(512, 1));
    plat::CreateIfMissing("vmod1.dat");
  }
  testing_support::TempCaseDir second;
  // The first directory's vmod1.dat was full of non-zero data, so zeros show that the read went to
  // the new directory.
  EXPECT_EQ(plat::ReadRecord("vmod1.dat", 1, 512), Bytes(512, 0));
  EXPECT_FALSE(plat::SavedFilesAwaitSync());
  EXPECT_EQ(plat::ReadRecord("vmod3.dat", 1, 512), Bytes(512, 0));
  // Seen on disk at once, which also proves that the holding switched on in the first directory
  // has ended.
  plat::WriteRecord("vmod3.dat", 1, Pattern(512, 3));
  EXPECT_EQ(ReadRaw("vmod3.dat"), Pattern(512, 3));
}

TEST(RecordFile, OnlyTheTemporaryFilesNamesAreTakenForThem) {
  testing_support::TempCaseDir dir;  // gives the case's file names
  // These fit the form: a case file's name, then ".new-", then six letters or digits.
  for (const char* name : {"vmast.dat.new-a1B2c3", "vedup1.tmp.new-zzzzzz"})
    EXPECT_TRUE(plat::IsTempFileName(name)) << name;
  // Each misses in one way: no ending, an ending too short or with a dash in it, nothing before
  // ".new-", or six fitting characters after a name that isn't a case file's, such as notes or
  // vmast.datx.
  for (const char* name : {"vmast.dat", "vedup1.tmp", "vmast.dat.new", "vmast.dat.new-abc", "vmast.dat.new-abc-12",
                           ".new-abcdef", "talvo.intent", "notes.new-draft1", "thesis.tex.new-backup",
                           "vmast.datx.new-abcdef"})
    EXPECT_FALSE(plat::IsTempFileName(name)) << name;
}

// The fixture: the file holds two records; a write is made to fail.
class FailedWrite : public ::testing::Test {
 protected:
  // Runs after the member dir has been built, so the file lands in the temporary directory.
  void SetUp() override { plat::WriteRecord("vpopn.ctr", 1, Pattern(128, 1)); }
  void ExpectOldContentsAfter(const std::string& expectedInMessage) {
    try {
      // At 4096 bytes the new record is far longer than the 128 on disk, so a write made in place
      // or cut short would show in the comparison below.
      plat::WriteRecord("vpopn.ctr", 1, Bytes(4096, 0xEE));
      FAIL() << "the write succeeded";
    } catch (const plat::FatalError& e) {
      EXPECT_NE(e.message.find("vpopn.ctr"), std::string::npos) << e.message;
      EXPECT_NE(e.message.find(expectedInMessage), std::string::npos) << e.message;
    }
    EXPECT_EQ(plat::ReadWholeFile("vpopn.ctr"), Pattern(128, 1));
    std::vector<std::string> left = TempFiles();
    // The entries a test planted under these two names are expected to stay; whatever else is
    // listed was left by the failed save.
    left.erase(std::remove(left.begin(), left.end(), "vpopn.ctr.new-aaaaaa"), left.end());
    left.erase(std::remove(left.begin(), left.end(), "vpopn.ctr.new-bbbbbb"), left.end());
    // front() is evaluated only when the check fails, and then the list has an element.
    EXPECT_TRUE(left.empty()) << left.front();
  }
  testing_support::TempCaseDir dir;
};

TEST_F(FailedWrite, WhenEveryNameOfTheTemporaryFileIsTaken) {
  fs::create_directory("vpopn.ctr.new-aaaaaa");
  fs::create_symlink("vpopn.ctr", "vpopn.ctr.new-bbbbbb");
  // Both names are taken, one by a directory and one by a link, and they repeat endlessly. The
  // save therefore has to give up after a bounded number of tries.
  TempNames names({"aaaaaa", "bbbbbb"});
  ExpectOldContentsAfter("File exists");
}

TEST_F(FailedWrite, AtTheFileSizeLimit) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Lies between the 128 bytes of the old file and the 4096 of the new one. Only the soft limit is
  // lowered, so it can be raised again. The message can be seen only while SIGXFSZ doesn't take
  // its default action, which ends the process.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ExpectOldContentsAfter("File too large");
  setrlimit(RLIMIT_FSIZE, &old);
}

TEST_F(FailedWrite, InAReadOnlyDirectory) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  // Making the temporary file needs write permission on the directory, not on the old file. It is
  // given back below so that the directory can be cleared away.
  fs::permissions(".", fs::perms::owner_write, fs::perm_options::remove);
  ExpectOldContentsAfter("Permission denied");
  fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
}

TEST(RecordFile, AnAbsurdRecordNumberEndsWithAMessageNotAHugeFile) {
  testing_support::TempCaseDir dir;
  // The offset would be about 3.57 million million bytes (2147483646 times 1664), beyond 32 bits,
  // so it must neither wrap to a small one nor be written. Reading there is just reading past the
  // end.
  EXPECT_THROW(plat::WriteRecord("vmast.dat", std::numeric_limits<int>::max(), Bytes(1664, 1)),
               plat::FatalError);
  EXPECT_EQ(plat::ReadRecord("vmast.dat", std::numeric_limits<int>::max(), 1664), Bytes(1664, 0));
}

// A case file that is anything but a regular file of a sane size is never
// followed, opened to wait on or read without bound: every read and write of
// it ends with a message naming it, and leaves it as it was.
TEST(RecordFile, AnOddEntryAtACaseFilesNameIsRefusedNamingIt) {
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: cannot be made here
    const char* message;
  } cases[] = {
      {"link", [] { WriteRaw("victim", Pattern(4, 1)); fs::create_symlink("victim", "vmod2.dat"); return true; },
       "vmod2.dat is a symbolic link, not a case file"},
      {"dangling link", [] { fs::create_symlink("nowhere", "vmod2.dat"); return true; },
       "vmod2.dat is a symbolic link, not a case file"},
      {"link to a device", [] { fs::create_symlink("/dev/zero", "vmod2.dat"); return true; },
       "vmod2.dat is a symbolic link, not a case file"},
      {"named pipe", [] { return ::mkfifo("vmod2.dat", 0644) == 0; }, "vmod2.dat is a named pipe, not a case file"},
      {"device", [] { return ::mknod("vmod2.dat", S_IFCHR | 0644, ::makedev(1, 5)) == 0; },
       "vmod2.dat is a device, not a case file"},
      {"directory", [] { return fs::create_directory("vmod2.dat"); }, "vmod2.dat is a directory, not a case file"},
      {"oversized", [] { WriteRaw("vmod2.dat", {}); fs::resize_file("vmod2.dat", plat::kMaxCaseFileSize + 1); return true; },
       "vmod2.dat is too large to be a case file"},
  };
  for (const Case& c : cases) {
    testing_support::TempCaseDir dir;
    // Each case has a directory to itself, so the entry made here is the only vmod2.dat the five
    // uses meet.
    if (!c.make()) continue;  // a device needs the right to make one
    const auto before = fs::symlink_status("vmod2.dat").type();
    const std::function<void()> uses[] = {
        [] { plat::ReadRecord("vmod2.dat", 1, 512); },
        [] { plat::ReadWholeFile("vmod2.dat"); },
        [] { plat::CreateIfMissing("vmod2.dat"); },
        [] { plat::WriteRecord("vmod2.dat", 1, Bytes(512, 1)); },
        [] { plat::ReplaceFile("vmod2.dat", Bytes(512, 1)); },
    };
    // Only reading an oversized file is refused: a whole new file may replace it.
    const size_t usesRefused = std::string(c.what) == "oversized" ? 4 : std::size(uses);
    // ReplaceFile stands last in uses, so stopping at 4 leaves out just that one. WriteRecord
    // stays refused for the oversized file because it has to keep the other records and so needs
    // the old contents.
    for (size_t use = 0; use < usesRefused; ++use) {
      try {
        uses[use]();
        // Doesn't leave the test, so the remaining uses and cases are still tried.
        ADD_FAILURE() << c.what << " was used (" << use << ")";
      } catch (const plat::FatalError& e) {
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.what << ": " << e.message;
      }
    }
    EXPECT_EQ(fs::symlink_status("vmod2.dat").type(), before) << c.what;
    if (usesRefused < std::size(uses)) EXPECT_EQ(fs::file_size("vmod2.dat"), plat::kMaxCaseFileSize + 1);
    EXPECT_FALSE(fs::exists("nowhere")) << c.what;
    EXPECT_TRUE(TempFiles().empty()) << c.what;
    if (fs::exists("victim")) EXPECT_EQ(ReadRaw("victim"), Pattern(4, 1));
  }
}

TEST(RecordFields, LittleEndianNumbersAndBlankPaddedTexts) {
  // The fields lie end to end: 16 bits at 0, 32 bits at 2, the single at 6, five characters of
  // text at 10. Byte 15 stays zero.
  Bytes b(16, 0);
  plat::PutI16(b, 0, -2);
  plat::PutI32(b, 2, 0x12345678);
  plat::PutSingle(b, 6, 100.0f);
  plat::PutText(b, 10, 5, "ab");
  EXPECT_EQ(b[0], 0xFE);
  EXPECT_EQ(b[1], 0xFF);
  EXPECT_EQ(b[2], 0x78);
  EXPECT_EQ(b[5], 0x12);
  EXPECT_EQ(b[9], 0x42);  // 100.0f is 0x42C80000
  EXPECT_EQ(plat::GetI16(b, 0), -2);
  EXPECT_EQ(plat::GetI32(b, 2), 0x12345678);
  EXPECT_EQ(plat::GetSingle(b, 6), 100.0f);
  // Shows the padding as stored: blanks up to the width of 5, then the untouched zero. GetText
  // drops both. The length is given because the literal holds a zero byte.
  EXPECT_EQ(plat::GetRaw(b, 10, 6), std::string("ab   \0", 6));
  EXPECT_EQ(plat::GetText(b, 10, 6), "ab");
  // Writes offsets 10 to 12 only; the blank read back at 13 is left from the earlier text.
  plat::PutText(b, 10, 3, "abcdef");  // cut to the width
  EXPECT_EQ(plat::GetRaw(b, 10, 4), "abc ");
}

TEST(RecordFields, OffsetsOutsideTheBufferReadAsZeroAndWriteNothing) {
  Bytes b(8, 0xAB);
  // Adding a field's 4 bytes to this offset wraps round to 2, so a bounds check that adds first
  // would let it through.
  const size_t far = std::numeric_limits<size_t>::max() - 1;
  // One byte of the number is inside the buffer and one outside. A number that doesn't fit whole
  // reads as 0, not as half a value.
  EXPECT_EQ(plat::GetI16(b, 7), 0);
  EXPECT_EQ(plat::GetI32(b, 5), 0);
  for (size_t off : {size_t{8}, size_t{100}, far}) {
    EXPECT_EQ(plat::GetI16(b, off), 0) << off;
    EXPECT_EQ(plat::GetI32(b, off), 0) << off;
    EXPECT_EQ(plat::GetSingle(b, off), 0.0f) << off;
    plat::PutI32(b, off, -1);
    plat::PutText(b, off, 4, "zzzz");
  }
  // Raw text differs from numbers here: the two bytes inside are kept and the rest filled with
  // zeros.
  EXPECT_EQ(plat::GetRaw(b, 6, 4), std::string("\xAB\xAB\0\0", 4));
  EXPECT_EQ(plat::GetText(b, far, 3), "");
  EXPECT_EQ(b, Bytes(8, 0xAB));
}

// A damaged or foreign file: any bytes, any length, read through every helper.
TEST(RecordFile, RandomBytesNeverHurtAReader) {
  testing_support::TempCaseDir dir;
  // A fixed seed gives the same files on every run, so a failure can be repeated.
  std::mt19937 rng(20261221);
  for (int round = 0; round < 200; ++round) {
    Bytes junk(rng() % 3000);
    for (auto& byte : junk) byte = static_cast<uint8_t>(rng());
    WriteRaw("vmod1.dat", junk);
    size_t length = 1 + rng() % 1700;
    Bytes record = plat::ReadRecord("vmod1.dat", 1 + static_cast<int>(rng() % 4), length);
    ASSERT_EQ(record.size(), length);
    for (int k = 0; k < 50; ++k) {
      // Reaches up to 7 bytes past the record, so fields that straddle the end or lie wholly
      // outside come up too.
      size_t off = rng() % (length + 8);
      int32_t whole = plat::GetI32(record, off);
      float single = plat::GetSingle(record, off);
      int16_t half = plat::GetI16(record, off);
      std::string text = plat::TrimRight(plat::GetText(record, off, rng() % 40));
      int32_t code = plat::CodeFromSingle(single);
      // Random bits can be a NaN or an infinity, so the single goes through SafeSingle before the
      // arithmetic, and the sum is made in double before ToInt32 narrows it.
      int32_t stored = plat::ToInt32(plat::SafeSingle(single) * 100.0 + whole + half);
      int64_t fromText = int64_t{plat::WholeFromText(text)} + plat::RateTimes100FromText(text);
      // The pattern is ten characters, a blank and nine places, and the text must keep that width
      // even for a number too large for it.
      std::string shown = plat::FormatPattern(" #########", plat::SafeSingle(single));
      EXPECT_EQ(shown.size(), 10u);
      (void)code, (void)stored, (void)fromText;
    }
  }
}

}  // namespace
