// A commit of the record files against a crash at any call and a power cut:
// the order of its flushes and renames, the intent rolled forward at the next
// start, and an intent that is not whole or not the planner's never trusted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/files/case_lock.h"
#include "platform/session/control.h"
#include "platform/files/record_file.h"
#include "platform/files/record_file_testing.h"
#include "tests/support/durability.h"
#include "tests/support/session.h"

namespace {

namespace fs = std::filesystem;
using plat::Bytes;
using testing_support::DirectoryState;
using testing_support::StateOfDirectory;

void Put(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

const char* const kFiles[] = {"vmod1.dat", "vpopn.ctr", "vmast.dat"};

void WriteOld() {
  for (const char* name : kFiles) Put(name, std::string(8, 'o') + name);
}

// The three files new together, one of them created.
void SaveNew() {
  plat::SaveBatch batch;
  for (const char* name : kFiles) plat::ReplaceFile(name, Bytes(12, 'n'));
  plat::ReplaceFile("vmas1.dat", Bytes(12, 'n'));
  batch.Commit();
}

TEST(Durability, EveryCommitKeepsTheOrderThatSurvivesAPowerCut) {
  struct Case {
    const char* what;
    std::function<void()> save;
    bool intent;
  } cases[] = {
      {"one file", [] { plat::WriteRecord("vmod1.dat", 1, Bytes(4, 7)); }, false},
      {"a batch", SaveNew, true},
      {"held writes", [] {
         plat::HoldWrites(true);
         plat::WriteRecord("vmod1.dat", 1, Bytes(4, 7));
         SaveNew();
         plat::SyncSavedFiles();
         plat::HoldWrites(false);
       }, true},
  };
  for (const Case& c : cases) {
    testing_support::TempCaseDir dir;
    WriteOld();
    testing_support::FileCallLog log;
    c.save();
    EXPECT_EQ(testing_support::BrokenOrderRule(log.calls()), "") << c.what;
    bool intent = std::any_of(log.calls().begin(), log.calls().end(),
                              [](const auto& call) { return call.path == plat::kIntentFile; });
    EXPECT_EQ(intent, c.intent) << c.what;
    EXPECT_FALSE(fs::exists(plat::kIntentFile)) << c.what;
  }
}

// Killed before any one of a commit's calls, the next start finds the files
// all old or all new, and no temporary file nor intent left.
TEST(Durability, ACommitCutShortAtAnyCallIsWholeAfterTheNextStart) {
  DirectoryState old, saved;
  {
    testing_support::TempCaseDir dir;
    WriteOld();
    old = StateOfDirectory();
    SaveNew();
    saved = StateOfDirectory();
  }
  int k = 1;
  for (bool crashed = true; crashed; ++k) {
    testing_support::TempCaseDir dir;
    WriteOld();
    crashed = testing_support::CrashedBeforeCall(k, SaveNew);
    plat::CaseLock next;
    ASSERT_EQ(next.Take(), "") << k;
    DirectoryState now = StateOfDirectory();
    EXPECT_TRUE(now == old || now == saved) << "crash before call " << k;
  }
  EXPECT_GT(k, 10);
}

// Whatever a power cut leaves, also where the names of new files reach the
// disk in any order (an intent's but not a temporary file's, say), the next
// start finds the files all old or all new.
TEST(Durability, APowerCutAnywhereInACommitIsWholeAfterTheNextStart) {
  DirectoryState old, saved;
  std::vector<testing_support::FileCall> calls;
  {
    testing_support::TempCaseDir dir;
    WriteOld();
    old = StateOfDirectory();
    testing_support::FileCallLog log;
    SaveNew();
    calls = log.calls();
    saved = StateOfDirectory();
  }
  for (bool anyOrder : {false, true}) {
    for (const DirectoryState& cut : testing_support::PowerCutStates(old, calls, anyOrder)) {
      testing_support::TempCaseDir dir;
      for (const auto& [name, bytes] : cut) Put(name, bytes);
      plat::CaseLock next;
      ASSERT_EQ(next.Take(), "");
      DirectoryState now = StateOfDirectory();
      std::string kept;
      for (const auto& [name, bytes] : cut) kept += " " + name + (bytes.empty() ? " (empty)" : "");
      EXPECT_TRUE(now == old || now == saved) << (anyOrder ? "creates in any order," : "") << " kept" << kept;
    }
  }
}

void PlantTemp(const std::string& file) { Put(file + ".new-aaaaaa", "new " + file); }

// An intent is followed only when whole and naming nothing but case files and
// their temporary files; otherwise it is removed and nothing renamed.
TEST(Durability, AnIntentIsTrustedOnlyWhenWholeAndThePlanners) {
  const std::vector<plat::PlantedRename> good = {{"vmod1.dat.new-aaaaaa", "vmod1.dat", "new vmod1.dat"},
                                                 {"vmast.dat.new-aaaaaa", "vmast.dat", "new vmast.dat"}};
  const std::string whole = plat::IntentTextFor(good);
  struct Case {
    const char* what;
    std::string intent;
    bool rolledForward;
  } cases[] = {
      {"whole", whole, true},
      {"torn", whole.substr(0, whole.size() - 9), false},
      {"a byte changed", std::string(whole).replace(whole.find("vmast"), 1, "w"), false},
      {"a file of the user's", plat::IntentTextFor({{".bashrc.new-aaaaaa", ".bashrc", ""}}), false},
      {"a path", plat::IntentTextFor({{"../vmod1.dat.new-aaaaaa", "../vmod1.dat", ""}}), false},
      {"a temporary name not the file's", plat::IntentTextFor({{"notes.txt", "vmod1.dat", ""}}), false},
      {"a file twice", plat::IntentTextFor({good[0], good[0]}), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    testing_support::TempCaseDir dir;
    WriteOld();
    Put(".bashrc", "the user's");
    Put("notes.txt", "the user's");
    for (const char* file : {"vmod1.dat", "vmast.dat", ".bashrc"}) PlantTemp(file);
    Put(plat::kIntentFile, c.intent);
    DirectoryState before = StateOfDirectory();
    plat::CaseLock next;
    ASSERT_EQ(next.Take(), "") << c.what;
    DirectoryState now = StateOfDirectory();
    EXPECT_EQ(now.count(plat::kIntentFile), 0u) << c.what;
    EXPECT_EQ(now.count("vmod1.dat.new-aaaaaa") + now.count("vmast.dat.new-aaaaaa"), 0u) << c.what;
    EXPECT_EQ(now[".bashrc"], "the user's") << c.what;
    EXPECT_EQ(now[".bashrc.new-aaaaaa"], "new .bashrc") << c.what;
    EXPECT_EQ(now["notes.txt"], "the user's") << c.what;
    EXPECT_EQ(now["vmod1.dat"], c.rolledForward ? "new vmod1.dat" : before["vmod1.dat"]) << c.what;
    EXPECT_EQ(now["vmast.dat"], c.rolledForward ? "new vmast.dat" : before["vmast.dat"]) << c.what;
  }
}

// An intent that is not a regular file is not read (a pipe would hang the
// start): the case is refused naming it, and nothing is changed.
TEST(Durability, AnIntentThatIsNotAFileRefusesTheCase) {
  for (const char* kind : {"a named pipe", "a symbolic link", "a directory"}) {
    testing_support::TempCaseDir dir;
    WriteOld();
    PlantTemp("vmod1.dat");
    Put("elsewhere", plat::IntentTextFor({{"vmod1.dat.new-aaaaaa", "vmod1.dat", ""}}));
    if (kind[2] == 'n') ::mkfifo(plat::kIntentFile, 0644);
    if (kind[2] == 's') fs::create_symlink("elsewhere", plat::kIntentFile);
    if (kind[2] == 'd') fs::create_directory(plat::kIntentFile);
    DirectoryState before = StateOfDirectory();
    plat::CaseLock next;
    std::string refusal = next.Take();
    EXPECT_NE(refusal.find(std::string(plat::kIntentFile) + " is " + kind), std::string::npos) << refusal;
    EXPECT_EQ(StateOfDirectory(), before) << kind;
    plat::CaseLock other;
    EXPECT_EQ(other.Take().find("another session"), std::string::npos) << "a refused case stays unlocked";
  }
}

}  // namespace
