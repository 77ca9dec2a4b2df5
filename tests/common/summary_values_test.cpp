/*
 * Writes chosen numbers into slots of the result files, loads case 1 through LoadSummaryResults
 * and compares the summary fields with the text or number expected. The tests work in a
 * TempCaseDir, since the files have to be absent at the start. Amounts come back as strings whose
 * first character is a minus sign or, for zero and above, a space. The data-present words are
 * checked as loaded and through SummarySubjectHasData, which also takes the case options.
 */
#include "common/summary_values.h"

#include <gtest/gtest.h>

#include "platform/files/record_file.h"
#include "tests/support/session.h"

namespace {

struct SlotValue {
  const char* file;
  int slot;
  int32_t value;
};

// Each value goes in by reading the whole record, changing one slot and writing it back, so slots
// written earlier to the same file keep their values.
void WriteSlots(std::initializer_list<SlotValue> values) {
  for (const SlotValue& v : values) {
    ValueRecord r = ReadValueRecord(v.file, 1);
    r[v.slot] = v.value;
    WriteValueRecord(v.file, 1, r);
  }
}

TEST(SummaryValuesTest, FreshCaseReadsZerosAndNoData) {
  testing_support::TempCaseDir dir;
  SummaryValues v = LoadSummaryResults(1);
  EXPECT_EQ(v.summaryMonthlyOverShort, " 0");
  EXPECT_EQ(v.summaryRetireDeposit2, " 0");
  EXPECT_EQ(v.summaryEducationLumpSum, " 0");
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(v.subjectHasData[static_cast<size_t>(s)], 0) << s;
  for (const char* f : {kMasterResultsFile, kResultsFile1, kResultsFile2, kEducationTotalsFile})
    EXPECT_TRUE(plat::FileExists(f)) << f;
  CaseOptionsRecord options;
  for (int s = 1; s <= 9; ++s) EXPECT_FALSE(SummarySubjectHasData(v, options, s)) << s;
}

// Each case: the result-file slots written, then the summary value it must give.
TEST(SummaryValuesTest, AmountsFromTheResultFiles) {
  struct Case {
    const char* what;
    std::initializer_list<SlotValue> slots;
    // A pointer to member lets one table aim at different fields; being typed std::string, it
    // can't name the int fields, which are checked elsewhere.
    std::string SummaryValues::*value;
    const char* expected;
  };
  // Life capital is twelve times the first slot plus the second less the third: 1000 x 12 + 5000 -
  // 10000 = 7000, and with 20000 in slot 6 it is -3000. Income protection adds three slots and
  // takes off the first: 1000 + 500 + 700 - 3000 = -800. In the last case 2000000000 x 12 is
  // beyond an int32_t, so the result must stop at 2147483647 and not wrap.
  const Case cases[] = {
      {"over/short", {{kMasterResultsFile, 10, 5000}, {kMasterResultsFile, 1, 5400}},
       &SummaryValues::summaryMonthlyOverShort, "-400"},
      {"net worth nine digits", {{kMasterResultsFile, 6, 123456789}},
       &SummaryValues::summaryNetWorth, " 123456789"},
      {"negative nine digits", {{kMasterResultsFile, 7, 123456789}},
       &SummaryValues::summaryNetWorth, "-123456789"},
      {"life capital needed",
       {{kResultsFile1, 4, 1000}, {kResultsFile1, 5, 5000}, {kResultsFile1, 6, 10000}},
       &SummaryValues::summaryLifeCapitalClient, " 7000"},
      {"life capital surplus",
       {{kResultsFile1, 4, 1000}, {kResultsFile1, 5, 5000}, {kResultsFile1, 6, 20000}},
       &SummaryValues::summaryLifeCapitalClient, "-3000"},
      {"life capital spouse", {{kResultsFile1, 10, 100}, {kResultsFile1, 12, 50}},
       &SummaryValues::summaryLifeCapitalSpouse, " 1150"},
      {"estate liquidity",
       {{kMasterResultsFile, 28, 90000}, {kMasterResultsFile, 27, 30000}, {kMasterResultsFile, 21, 15000}},
       &SummaryValues::summaryEstateLiquidity, " 45000"},
      {"income protection short",
       {{kResultsFile1, 13, 3000}, {kResultsFile1, 14, 1000}, {kResultsFile1, 15, 500},
        {kResultsFile2, 7, 700}},
       &SummaryValues::summaryDisabilityClient, "-800"},
      {"income protection spouse",
       {{kResultsFile1, 16, 2000}, {kResultsFile1, 17, 900}, {kResultsFile1, 18, 900},
        {kResultsFile2, 8, 400}},
       &SummaryValues::summaryDisabilitySpouse, " 200"},
      {"rates", {{kMasterResultsFile, 4, 2800}}, &SummaryValues::summaryTaxRate, " 2800"},
      {"first date regular", {{kResultsFile1, 28, 45000}}, &SummaryValues::summaryRetireLumpSum1, " 45000"},
      {"first date qualified", {{kResultsFile2, 37, 1234}},
       &SummaryValues::summaryRetireQualifiedDeposit1, " 1234"},
      {"second date regular", {{kResultsFile2, 29, 777}}, &SummaryValues::summaryRetireDeposit2, " 777"},
      {"second date qualified", {{kResultsFile2, 38, 99}},
       &SummaryValues::summaryRetireQualifiedLumpSum2, " 99"},
      {"overflow saturates", {{kResultsFile1, 4, 2000000000}},
       &SummaryValues::summaryLifeCapitalClient, " 2147483647"},
  };
  for (const Case& c : cases) {
    // A new directory for each case keeps one case's slots out of the next, which matters where
    // two cases set different slots for one field, as with net worth.
    testing_support::TempCaseDir dir;
    WriteSlots(c.slots);
    EXPECT_EQ(LoadSummaryResults(1).*c.value, c.expected) << c.what;
  }
}

TEST(SummaryValuesTest, EducationTotalsAndIncomeSums) {
  testing_support::TempCaseDir dir;
  WriteEducationTotals({50000, -20000, 12345, -678}, 1);
  WriteSlots({{kResultsFile1, 14, 10}, {kResultsFile1, 15, 20}, {kResultsFile2, 7, 30},
              {kResultsFile2, 24, 1}});
  SummaryValues v = LoadSummaryResults(1);
  EXPECT_EQ(v.summaryEducationLumpSum, " 12345");
  EXPECT_EQ(v.summaryEducationDeposit, "-678");
  EXPECT_EQ(v.summaryDisabilityIncomeClient, 60);
  EXPECT_EQ(v.summaryTwoRetirementDates, 1);
}

TEST(SummaryValuesTest, DataPresentWords) {
  testing_support::TempCaseDir dir;
  // Budget analysed, net worth flag of an odd size, retirement flag cleared; slot 35 is not used.
  WriteSlots({{kMasterResultsFile, 31, 1}, {kMasterResultsFile, 33, 0x10002},
              {kMasterResultsFile, 35, 1}, {kMasterResultsFile, 36, 0}});
  SummaryValues v = LoadSummaryResults(1);
  // Slot 30 + n is loaded into word n, as 31, 33 and 35 show here. 0x10002 loses its high half and
  // gives 2, which still counts as data present.
  EXPECT_EQ(v.subjectHasData[1], 1);
  EXPECT_EQ(v.subjectHasData[3], 2);  // the low 16 bits
  EXPECT_EQ(v.subjectHasData[5], 1);
  CaseOptionsRecord options;
  EXPECT_TRUE(SummarySubjectHasData(v, options, SUBJECT_BUDGET));
  EXPECT_TRUE(SummarySubjectHasData(v, options, SUBJECT_BUDGET_ALT));
  EXPECT_TRUE(SummarySubjectHasData(v, options, SUBJECT_NET_WORTH));
  EXPECT_FALSE(SummarySubjectHasData(v, options, SUBJECT_RETIREMENT));
  EXPECT_FALSE(SummarySubjectHasData(v, options, SUBJECT_EDUCATION));  // goes by the child count
  options.educationChildCount = 2;
  EXPECT_TRUE(SummarySubjectHasData(v, options, SUBJECT_EDUCATION));
  // Numbers on either side of the range 1 to 9 must answer false.
  EXPECT_FALSE(SummarySubjectHasData(v, options, 0));
  EXPECT_FALSE(SummarySubjectHasData(v, options, 10));
}

}  // namespace
