/*
 * Checks how the case header is laid out in its 256-byte record and what WriteCaseHeader stores
 * for the different actions. Each test works in its own temporary case directory, and those that
 * write a header first fix TALVO_DATE, so the stamped date is known.
 */
#include "common/case_header.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "common/handover.h"
#include "tests/common/record_test_util.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

using record_test::Padded;
using record_test::Raw;

namespace {

// Every field is filled and the access date differs from the date the tests set, so a missing
// stamp shows up.
CaseHeaderRecord SampleHeader() {
  CaseHeaderRecord h;
  h.caseName = "The Smith Household";
  h.caseMemo = "memo text";
  h.lastAccessDate = "01-02-2025";
  h.newCaseFlag = " 0";
  h.spareCaseText = "spare";
  h.personalDate = "03-04-1960";
  h.yourFirstName = "Ann";
  h.spouseFirstName = "Bob";
  h.namesSetFlag = " 1";
  return h;
}

TEST(CaseHeaderTest, GoldenLayoutWrittenAndReadBack) {
  testing_support::TempCaseDir dir;
  ::setenv("TALVO_DATE", "12-21-2026", 1);
  CaseHeaderRecord h = SampleHeader();
  WriteCaseHeader(h, ACTION_EDIT_YOUR_NAME);
  plat::Bytes file = plat::ReadWholeFile(kCaseHeaderFile);
  ASSERT_EQ(file.size(), 256u);
  struct Case {
    size_t offset, width;
    const char* text;
  };
  const Case cases[] = {
      {0, 30, "The Smith Household"}, {30, 24, "memo text"}, {54, 10, "12-21-2026"},
      {64, 4, " 0"},                  {68, 24, "spare"},     {92, 10, "03-04-1960"},
      {102, 10, "Ann"},               {112, 10, "Bob"},      {122, 2, " 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Raw(file, c.offset, c.width), Padded(c.text, c.width)) << c.text;
  // The last field ends at 122 + 2 = 124, and the remaining 132 bytes up to 256 must stay zero.
  EXPECT_EQ(Raw(file, 124, 132), std::string(132, '\0'));
  // The call also updates the caller's header, which is why the comparison with the file below
  // holds.
  EXPECT_EQ(h.lastAccessDate, "12-21-2026");
  EXPECT_EQ(ReadCaseHeader(), h);
  EXPECT_EQ(NamesSetFlagValue(h), 1);
}

TEST(CaseHeaderTest, NeverWrittenHeaderIsEmpty) {
  testing_support::TempCaseDir dir;
  CreateCaseHeaderIfMissing();
  CaseHeaderRecord h = ReadCaseHeader();
  EXPECT_EQ(h, CaseHeaderRecord{});
  // Empty flag texts count as 0.
  EXPECT_EQ(NewCaseFlagValue(h), 0);
  EXPECT_EQ(NamesSetFlagValue(h), 0);
}

TEST(CaseHeaderTest, LongMemoKeepsItsFirstTwentyCharacters) {
  testing_support::TempCaseDir dir;
  ::setenv("TALVO_DATE", "12-21-2026", 1);
  // Built by hand because the field is 24 wide while a memo holds 20 characters; the last four
  // letters must be lost on reading and come back as blanks on writing.
  plat::Bytes b(256, 0);
  plat::PutText(b, 30, 24, "ABCDEFGHIJKLMNOPQRSTUVWX");
  plat::WriteRecord(kCaseHeaderFile, 1, b);
  CaseHeaderRecord h = ReadCaseHeader();
  EXPECT_EQ(h.caseMemo, "ABCDEFGHIJKLMNOPQRST");
  WriteCaseHeader(h, ACTION_EXIT);
  EXPECT_EQ(Raw(plat::ReadWholeFile(kCaseHeaderFile), 30, 24), "ABCDEFGHIJKLMNOPQRST    ");
}

// A save or the session's end stamps the date on the stored header; the two
// name edits store what is in memory.
TEST(CaseHeaderTest, WriteKeepsTheStoredHeaderExceptForTheEdits) {
  testing_support::TempCaseDir dir;
  ::setenv("TALVO_DATE", "12-21-2026", 1);
  CaseHeaderRecord stored = SampleHeader();
  testing_support::WriteCaseHeaderAsIs(stored);
  for (int action : {ACTION_EXIT, ACTION_SAVE_CASE}) {
    CaseHeaderRecord inMemory = SampleHeader();
    // The changed name must neither reach the file nor survive in memory: the stored header
    // replaces it.
    inMemory.caseName = "changed";
    WriteCaseHeader(inMemory, action);
    CaseHeaderRecord expected = stored;
    expected.lastAccessDate = "12-21-2026";
    EXPECT_EQ(ReadCaseHeader(), expected) << action;
    EXPECT_EQ(inMemory, expected) << action;
  }
  for (int action : {ACTION_EDIT_CASE_NAME, ACTION_EDIT_YOUR_NAME}) {
    CaseHeaderRecord inMemory = SampleHeader();
    // The two names differ from each other and from the stored one, so a leftover from an earlier
    // write cannot pass.
    inMemory.caseName = action == ACTION_EDIT_CASE_NAME ? "New name" : "Other";
    WriteCaseHeader(inMemory, action);
    EXPECT_EQ(ReadCaseHeader().caseName, inMemory.caseName) << action;
  }
}

}  // namespace
