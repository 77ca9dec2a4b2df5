#include "platform/files/case_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "platform/files/record_file.h"
#include "tests/support/session.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

TEST(CaseLock, ASecondSessionOnTheCaseIsRefusedUntilTheFirstEnds) {
  testing_support::TempCaseDir dir;
  auto first = std::make_unique<plat::CaseLock>();
  EXPECT_EQ(first->Take(), "");
  plat::CaseLock second;
  std::string refusal = second.Take();
  EXPECT_NE(refusal.find(fs::current_path().string()), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("another session"), std::string::npos) << refusal;
  EXPECT_TRUE(Entries().empty());  // the directory itself is locked: no file is made
  first.reset();
  EXPECT_EQ(second.Take(), "");
}

// Whatever stands at the old lock file's name, or is done to it meanwhile, a
// start neither hangs nor lets a second session in (the second is a child
// process, so that a start that hangs fails the test instead of stopping it).
TEST(CaseLock, TheLockHoldsWhateverIsInTheDirectory) {
  testing_support::TempCaseDir dir;
  ASSERT_EQ(::mkfifo("talvo.lock", 0644), 0);
  plat::CaseLock first;
  EXPECT_EQ(first.Take(), "");
  fs::remove("talvo.lock");
  std::ofstream("talvo.lock") << "";
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::alarm(5);
    plat::CaseLock second;
    ::_exit(second.Take().find("another session") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Only a case file's name with the temporary suffix is the planner's; a name
// of the user's that looks alike is kept.
TEST(CaseLock, TakingTheCaseClearsOnlyThePlannersTemporaryFiles) {
  testing_support::TempCaseDir dir;
  for (const char* name : {"vmast.dat.new-Ab12Cd", "vedup1.tmp.new-zzzzzz", "vedup1.tmp", "vmast.dat",
                           "vmast.dat.new", "notes.txt", "notes.new-draft1", "thesis.tex.new-backup",
                           "vmast.dat.new-toolong"})
    std::ofstream(name) << "x";
  fs::create_symlink("vmast.dat", "vmas1.dat.new-qqqqqq");
  plat::CaseLock lock;
  EXPECT_EQ(lock.Take(), "");
  EXPECT_EQ(Entries(), (std::set<std::string>{"vedup1.tmp", "vmast.dat", "vmast.dat.new", "notes.txt",
                                              "notes.new-draft1", "thesis.tex.new-backup",
                                              "vmast.dat.new-toolong"}));
}

}  // namespace
