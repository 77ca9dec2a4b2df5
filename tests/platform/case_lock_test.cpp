/*
 * Checks that taking a case shuts out a second holder and sweeps away leftover temporary files.
 * Each test creates its TempCaseDir first, since the files and the lock are looked up by relative
 * name in the current directory. An empty string from Take means success; other text is the
 * refusal.
 */
#include "platform/case_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "platform/record_file.h"
#include "tests/support/session.h"

namespace {

namespace fs = std::filesystem;

TEST(CaseLock, ASecondSessionOnTheCaseIsRefusedUntilTheFirstEnds) {
  testing_support::TempCaseDir dir;
  // Held by pointer so that reset() can end this session while second is still alive.
  auto first = std::make_unique<plat::CaseLock>();
  EXPECT_EQ(first->Take(), "");
  plat::CaseLock second;
  std::string refusal = second.Take();
  EXPECT_NE(refusal.find(fs::current_path().string()), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("another session"), std::string::npos) << refusal;
  // The lock file is the only file, and holds nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  EXPECT_EQ(fs::file_size(plat::kCaseLockFile), 0u);
  first.reset();
  EXPECT_EQ(second.Take(), "");
}

TEST(CaseLock, TakingTheCaseClearsOnlyTheTemporaryFilesACrashLeft) {
  testing_support::TempCaseDir dir;
  // Of these names the two ending in .new- plus six characters must go; the bare .new name stays.
  for (const char* name : {"vmast.dat.new-Ab12Cd", "vedup1.tmp.new-zzzzzz", "vedup1.tmp", "vmast.dat",
                           "vmast.dat.new", "notes.txt"})
    std::ofstream(name) << "x";
  // The link's own name fits the pattern, so the link goes while its target stays.
  fs::create_symlink("vmast.dat", "vmas1.dat.new-qqqqqq");
  plat::CaseLock lock;
  EXPECT_EQ(lock.Take(), "");
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(".")) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"vedup1.tmp", "vmast.dat", "vmast.dat.new", "notes.txt",
                                         plat::kCaseLockFile}));
}

}  // namespace
