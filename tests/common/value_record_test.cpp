/*
 * Fixes the byte layout of a value record and the way it is read and written through files. The
 * tests write slots 1 to 40 with WriteValueRecord, then look at the raw bytes or read the record
 * back with ReadValueRecord. They also cover missing and short files, case numbers other than 1
 * and slot numbers out of range. Records that must bypass the case-number handling go through the
 * platform's own record calls.
 */
#include "common/value_record.h"

#include <gtest/gtest.h>

#include "tests/common/record_test_util.h"
#include "tests/support/session.h"

using record_test::Hex;
using record_test::Raw;

namespace {

TEST(ValueRecordTest, GoldenSlotLayoutWrittenAndReadBack) {
  testing_support::TempCaseDir dir;
  ValueRecord r;
  // Every slot gets a different value, k * 1001, so a slot stored in the wrong place shows. Slot
  // 10 holds 10010 = 0x271a, stored low byte first as 1a 27.
  for (int k = 1; k <= 40; ++k) r[k] = k * 1000 + k;
  r[13] = -2;
  r[40] = 0x12345678;
  WriteValueRecord(kMasterResultsFile, 1, r);
  plat::Bytes file = plat::ReadWholeFile(kMasterResultsFile);
  ASSERT_EQ(file.size(), 512u);
  struct Case {
    int slot;
    size_t offset;
    const char* hex;
  };
  // A slot takes 9 bytes, a 4-byte number and 5 blanks. Slot k starts at 9 * (k - 1), plus 90 from
  // slot 21 on: slot 20 is at 171, slot 21 at 180 + 90 = 270.
  const Case cases[] = {
      {1, 0, "e9 03 00 00 20 20 20 20 20"},     {10, 81, "1a 27 00 00 20 20 20 20 20"},
      {11, 90, "03 2b 00 00 20 20 20 20 20"},   {13, 108, "fe ff ff ff 20 20 20 20 20"},
      {20, 171, "34 4e 00 00 20 20 20 20 20"},  {21, 270, "1d 52 00 00 20 20 20 20 20"},
      {31, 360, "37 79 00 00 20 20 20 20 20"},  {40, 441, "78 56 34 12 20 20 20 20 20"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(file, c.offset, 9), c.hex) << "slot " << c.slot;
  // The gap between slots 20 and 21, like the tail after slot 40, holds zero bytes and not blanks.
  EXPECT_EQ(Raw(file, 180, 90), std::string(90, '\0'));
  EXPECT_EQ(Raw(file, 450, 62), std::string(62, '\0'));
  EXPECT_EQ(ReadValueRecord(kMasterResultsFile, 1), r);
}

TEST(ValueRecordTest, ReadsZerosWhereNothingWasWritten) {
  testing_support::TempCaseDir dir;
  // Missing file: created, all zeros.
  EXPECT_EQ(ReadValueRecord(kResultsFile1, 1), ValueRecord{});
  EXPECT_TRUE(plat::FileExists(kResultsFile1));
  // Any case number reads case 1, the only one.
  ValueRecord r;
  r[5] = 77;
  WriteValueRecord(kResultsFile2, 1, r);
  EXPECT_EQ(ReadValueRecord(kResultsFile2, 3), r);
  // A damaged, short file: the slots it holds whole, zeros after.
  std::string bytes("\x07\x00\x00\x00     \x09\x00", 11);
  // Nine bytes make slot 1 and two more begin slot 2. The explicit length 11 is needed because the
  // text contains zero bytes, at which a plain literal would end.
  record_test::WriteRaw(kResultsFile3, bytes);
  ValueRecord damaged = ReadValueRecord(kResultsFile3, 1);
  EXPECT_EQ(damaged[1], 7);
  EXPECT_EQ(damaged[2], 9);  // the half-slot present, the rest zero
  EXPECT_EQ(damaged[40], 0);
}

// Only case 1 exists: a damaged case number writes record 1, and a record
// beyond it (as a foreign file may hold) is kept.
TEST(ValueRecordTest, EveryCaseNumberIsCaseOne) {
  testing_support::TempCaseDir dir;
  ValueRecord other;
  other[1] = 99;
  // Written through the platform call, because WriteValueRecord would put it in record 1.
  plat::WriteRecord(kMasterResultsFile, 2, ValueRecordToBytes(other));
  for (int caseNumber : {0, 1, 2, 30000, -4}) {
    ValueRecord r;
    r[1] = caseNumber;
    WriteValueRecord(kMasterResultsFile, caseNumber, r);
    EXPECT_EQ(ValueRecordFromBytes(plat::ReadRecord(kMasterResultsFile, 1, kValueRecordLength)), r) << caseNumber;
    EXPECT_EQ(ReadValueRecord(kMasterResultsFile, 7), r) << caseNumber;
  }
  // Still two records long: case number 30000 did not stretch the file.
  EXPECT_EQ(plat::ReadWholeFile(kMasterResultsFile).size(), 2 * kValueRecordLength);
  EXPECT_EQ(ValueRecordFromBytes(plat::ReadRecord(kMasterResultsFile, 2, kValueRecordLength)), other);
}

TEST(ValueRecordTest, SlotNumbersOutsideOneToFortyTouchNothing) {
  ValueRecord r;
  r[0] = 5;
  r[41] = 6;
  EXPECT_EQ(r, ValueRecord{});
  // The 6 assigned above is gone: an assignment to a slot out of range leaves nothing for a later
  // read.
  EXPECT_EQ(r[41], 0);
}

}  // namespace
