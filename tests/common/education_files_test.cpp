/*
 * Checks the education files: the child records, the children's summary and the totals summed from
 * it. The layout tests write numbered texts and look for them at fixed offsets in 512-byte
 * records. The others follow a run through saving, leaving without saving and restoring from
 * backup copies, with the child count deciding which slots are touched. The last two cover how
 * numbers become texts and how damaged bytes are read.
 */
#include "common/education_files.h"

#include <gtest/gtest.h>

#include "tests/common/record_test_util.h"
#include "tests/support/session.h"

using record_test::Padded;
using record_test::Raw;

namespace {

// Each text carries its own field number, so a field written to the wrong place is named by the
// text found there.
EducationTexts Numbered(const char* prefix) {
  EducationTexts t;
  for (int k = 1; k <= 40; ++k) t[k] = prefix + std::to_string(k);
  return t;
}

struct FieldCase {
  int field;
  size_t offset, width;
};

// The fields lie in two blocks: field 20 ends at 171 + 9 = 180, field 21 starts at 270, and field
// 40 ends at 450. The gap of 90 bytes and the tail of 62 must stay zero. A failed size check
// leaves only this helper, and the calling test goes on.
void ExpectLayout(const plat::Bytes& file, const char* prefix, std::initializer_list<FieldCase> cases) {
  ASSERT_EQ(file.size(), 512u);
  for (const FieldCase& c : cases)
    EXPECT_EQ(Raw(file, c.offset, c.width), Padded(prefix + std::to_string(c.field), c.width))
        << "field " << c.field;
  EXPECT_EQ(Raw(file, 180, 90), std::string(90, '\0'));
  EXPECT_EQ(Raw(file, 450, 62), std::string(62, '\0'));
}

TEST(EducationFilesTest, ChildRecordGoldenLayout) {
  testing_support::TempCaseDir dir;
  WriteChildRecord(3, 1, Numbered("c"));
  ExpectLayout(plat::ReadWholeFile("vedup3.dat"), "c",
               {{1, 0, 13}, {2, 13, 13}, {3, 26, 13}, {4, 39, 5}, {5, 44, 5}, {6, 49, 5},
                {7, 54, 9}, {10, 81, 9}, {11, 90, 9}, {20, 171, 9}, {21, 270, 9}, {30, 351, 9},
                {31, 360, 9}, {40, 441, 9}});
  EXPECT_EQ(ReadChildRecord(3, 1), Numbered("c"));
  EXPECT_EQ(ReadChildRecord(6, 1), ChildEducationRecord{});  // no file for other slots
  EXPECT_FALSE(plat::FileExists("vedup6.dat"));
}

TEST(EducationFilesTest, SummaryAndTotalsGoldenLayout) {
  testing_support::TempCaseDir dir;
  ChildrenSummaryRecord summary = Numbered("s");
  // The five total costs need real numbers, since the totals are summed from them: five times 1
  // gives the 5 expected below. These fields no longer hold numbered texts, so the layout list
  // leaves them out.
  for (int s = 1; s <= 5; ++s) summary[SummaryField::childTotalCost(s)] = " 1";
  SaveEducationSummary(summary, true, 1, 1);
  ExpectLayout(plat::ReadWholeFile(kChildrenSummaryFile), "s",
               {{1, 0, 13}, {5, 52, 13}, {6, 65, 5}, {10, 85, 5}, {11, 90, 9}, {20, 171, 9},
                {26, 315, 9}, {40, 441, 9}});
  // Totals: four 13-character number texts; the rest of the record carries nothing.
  plat::Bytes totals = plat::ReadWholeFile(kEducationTotalsFile);
  ASSERT_EQ(totals.size(), 512u);
  EXPECT_EQ(Raw(totals, 0, 13), Padded(" 5", 13));
  EXPECT_EQ(Raw(totals, 52, 460), std::string(460, '\0'));
  EducationTotalsRecord t{1, -2, 300000000, 4};
  WriteEducationTotals(t, 1);
  totals = plat::ReadWholeFile(kEducationTotalsFile);
  // A minus sign takes the place that a space holds in front of a number that is not negative.
  EXPECT_EQ(Raw(totals, 13, 13), Padded("-2", 13));
  EXPECT_EQ(Raw(totals, 26, 13), Padded(" 300000000", 13));
  EXPECT_EQ(ReadEducationTotals(1), t);
}

TEST(EducationFilesTest, TotalsSumAllFiveSlotsWhateverTheChildCount) {
  testing_support::TempCaseDir dir;
  ChildrenSummaryRecord summary;
  const char* over[] = {" 500", "-1200", " 0", " 0", " 0"};
  for (int s = 1; s <= 5; ++s) {
    summary[SummaryField::childTotalCost(s)] = s <= 2 ? " 1000" : " 0";
    summary[SummaryField::childOverShort(s)] = over[s - 1];
    summary[SummaryField::childLumpSumNow(s)] = s == 2 ? " 800" : " 0";
    summary[SummaryField::childYearlyDeposit(s)] = s == 2 ? " 95" : " 0";
  }
  summary[SummaryField::childLumpSumNow(5)] = " 7";  // a slot beyond the count still counts
  SaveEducationSummary(summary, true, 2, 1);
  // The costs give 1000 + 1000 = 2000, over and short give 500 - 1200 = -700, the lump sums give
  // 800 + 7 = 807, and the one deposit is 95.
  EXPECT_EQ(ReadEducationTotals(1), (EducationTotalsRecord{2000, -700, 807, 95}));
  ChildrenSummaryRecord loaded;
  LoadChildrenSummary(2, 1, loaded);
  EXPECT_EQ(loaded, summary);
}

TEST(EducationFilesTest, NothingIsWrittenWithoutSavingOrWithoutChildren) {
  testing_support::TempCaseDir dir;
  ChildrenSummaryRecord summary = Numbered("x");
  SaveEducationSummary(summary, false, 3, 1);
  SaveEducationSummary(summary, true, 0, 1);
  EXPECT_FALSE(plat::FileExists(kChildrenSummaryFile));
  EXPECT_FALSE(plat::FileExists(kEducationTotalsFile));
  ChildrenSummaryRecord kept = Numbered("keep");
  // With a count of zero the load leaves the caller's record as it was and creates no file.
  LoadChildrenSummary(0, 1, kept);
  EXPECT_EQ(kept, Numbered("keep"));
  EXPECT_FALSE(plat::FileExists(kChildrenSummaryFile));
  EXPECT_EQ(BackupChildRecords(0, 1), 0);
  RestoreChildRecords(0, 1);
  EXPECT_FALSE(plat::FileExists("vedup1.dat"));
  EXPECT_FALSE(plat::FileExists("vedup1.tmp"));
}

// The last child deleted and the run saved: the stored totals go, the summary
// report and the life-insurance input no longer count a child that is gone.
TEST(EducationFilesTest, SavingWithoutChildrenClearsStoredTotals) {
  testing_support::TempCaseDir dir;
  // Totals have to be on disk first: as the test above shows, a save without children creates no
  // totals file where there is none.
  WriteEducationTotals(EducationTotalsRecord{900, -400, 234, 26}, 1);
  SaveEducationSummary(Numbered("x"), true, 0, 1);
  EXPECT_EQ(ReadEducationTotals(1), EducationTotalsRecord{});
  EXPECT_FALSE(plat::FileExists(kChildrenSummaryFile));
}

TEST(EducationFilesTest, BackupAndRestoreTheChildrenInUse) {
  testing_support::TempCaseDir dir;
  // The temporary string behind c_str() lives until the whole statement ends, so the prefix is
  // still valid while Numbered copies it.
  for (int slot = 1; slot <= 3; ++slot) WriteChildRecord(slot, 1, Numbered(("k" + std::to_string(slot)).c_str()));
  const plat::Bytes third = plat::ReadWholeFile("vedup3.dat");
  // The count limits the backup to slots 1 and 2, and the result is the number of records copied.
  // Slot 3 gets no copy, which is why the restore further down cannot bring it back.
  EXPECT_EQ(BackupChildRecords(2, 1), 2);
  EXPECT_EQ(plat::ReadWholeFile("vedup1.tmp"), plat::ReadWholeFile("vedup1.dat"));
  EXPECT_EQ(plat::ReadWholeFile("vedup2.tmp"), plat::ReadWholeFile("vedup2.dat"));
  EXPECT_FALSE(plat::FileExists("vedup3.tmp"));

  // The run changes children 1 and 3 and adds a blank child 2; leaving without saving.
  ChildEducationRecord changed = Numbered("new");
  WriteChildRecord(1, 1, changed);
  WriteChildRecord(2, 1, ChildEducationRecord{});
  WriteChildRecord(3, 1, changed);
  RestoreChildRecords(2, 1);
  EXPECT_EQ(ReadChildRecord(1, 1), Numbered("k1"));
  EXPECT_EQ(ReadChildRecord(2, 1), Numbered("k2"));
  EXPECT_EQ(ReadChildRecord(3, 1), changed);  // beyond the count: left as it is
  EXPECT_NE(plat::ReadWholeFile("vedup3.dat"), third);
}

TEST(EducationFilesTest, NeverWrittenChildCopiesBackExactly) {
  testing_support::TempCaseDir dir;
  // A never-written record holds zero bytes; the copy keeps them, so it still reads empty.
  BackupChildRecords(1, 1);
  WriteChildRecord(1, 1, Numbered("typed"));
  RestoreChildRecords(1, 1);
  EXPECT_EQ(ReadChildRecord(1, 1), ChildEducationRecord{});
  // The raw bytes are checked as well, because only they tell a record of zero bytes from one
  // filled with spaces.
  EXPECT_EQ(Raw(plat::ReadWholeFile("vedup1.dat"), 0, 13), std::string(13, '\0'));
}

TEST(EducationFilesTest, NumberTextsNeverLoseDigits) {
  struct Case {
    int64_t value;
    size_t width;
    const char* text;
  };
  // One place is kept for the sign, so width 9 leaves eight digits. A value that does not fit
  // becomes the largest that does: 123456789 turns into 99999999, and 123456 in width 5 into 9999.
  const Case cases[] = {
      {0, 9, " 0"},           {-5, 9, "-5"},          {12345678, 9, " 12345678"},
      {123456789, 9, " 99999999"}, {-123456789, 9, "-99999999"}, {2147483647, 13, " 2147483647"},
      {123456, 5, " 9999"},
  };
  for (const Case& c : cases) EXPECT_EQ(EducationNumberText(c.value, c.width), c.text) << c.value;
  // A half is rounded up to 6, and a text that is empty or holds no number counts as 0.
  EXPECT_EQ(EducationNumber(" 5.5"), 6);
  EXPECT_EQ(EducationNumber("abc"), 0);
  EXPECT_EQ(EducationNumber(""), 0);
  EXPECT_EQ(EducationNumber("0"), 0);
}

TEST(EducationFilesTest, DamagedFilesReadSafely) {
  testing_support::TempCaseDir dir;
  // The 13 letters fill the first number field and read as 0. The second holds a space, 12 and a
  // stray byte, and its digits still count. The file ends after 17 bytes, so the later fields read
  // as 0.
  record_test::WriteRaw(kEducationTotalsFile, std::string(13, 'x') + " 12\xff");
  EducationTotalsRecord t = ReadEducationTotals(1);
  EXPECT_EQ(t.educationTotalCost, 0);
  EXPECT_EQ(t.educationTotalOverShort, 12);
  EXPECT_EQ(t.educationTotalLumpSumNow, 0);
}

}  // namespace
