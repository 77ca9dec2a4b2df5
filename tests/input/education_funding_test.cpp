// The funding calculation of one child, checked against amounts worked out
// by hand, and the record texts it stores.
#include "input/education/education_funding.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct FundingCase {
  const char* what;
  ChildWorkingTexts texts;
  EducationFunding expected;
};

// Texts in page order: age, start age, years, cost, cost increase, then G(8) to G(14).
ChildWorkingTexts Child(const char* age, const char* start, const char* years, const char* cost,
                        const char* increase, std::array<std::string, 7> fund) {
  ChildWorkingTexts t;
  t.name = "Ann";
  t.age = age;
  t.schoolName = "State U";
  t.startAge = start;
  t.years = years;
  t.cost = cost;
  t.costIncrease = increase;
  t.fund = fund;
  return t;
}

// Fields: years, adjusted cost, after-tax rate, grown balance, additions, grown lump,
// fund at start, total cost, over/short, lump sum now, yearly deposit.
EducationFunding Result(int32_t n, int32_t adjusted, int32_t rate, int32_t balance,
                        int32_t additions, int32_t lump, int32_t fund, int32_t overShort,
                        int32_t lumpNow, int32_t deposit) {
  return {n, adjusted, rate, balance, additions, lump, fund, adjusted, overShort, lumpNow, deposit};
}

const FundingCase kCases[] = {
    // 400 x 1.05^12 = 718.3; 8 % less 28 % tax = 5.76 %; 50 x 1.0576^12 = 97.8;
    // ten additions, the first grown 9 years = 132; 20 x 1.0576^7 = 29.6;
    // 458 / 1.0576^12 = 234; 458 x 576 / ((1.9566 x 10000 - 10000) x 1.0576) = 26.
    {"realistic child", Child("6", "18", "4", "100", "5", {"50", "8", "28", "10", "2", "20", "5"}),
     Result(12, 718, 576, 98, 132, 30, 260, -458, 234, 26)},
    {"nothing entered", Child("", "", "", "", "", {}), Result(1, 0, 1, 0, 0, 0, 0, 0, 0, 0)},
    // n = 3 at 10 %: additions from G(12) = 2 (m = 0) and 1 (m = 1) are one amount grown 1 or 2
    // years.
    {"additions start the year before school",
     Child("10", "13", "", "", "", {"", "10", "", "100", "2", "", ""}),
     Result(3, 0, 1000, 0, 110, 0, 110, 110, 0, 0)},
    {"additions start two years before school",
     Child("10", "13", "", "", "", {"", "10", "", "100", "1", "", ""}),
     Result(3, 0, 1000, 0, 121, 0, 121, 121, 0, 0)},
    // m = 2: three additions 100 x 1.21 + 100 x 1.1 + 100.
    {"yearly loop from now", Child("10", "13", "", "", "", {"", "10", "", "100", "0", "", ""}),
     Result(3, 0, 1000, 0, 331, 0, 331, 331, 0, 0)},
    {"additions start at school start count once",
     Child("10", "13", "", "", "", {"", "10", "", "100", "3", "", ""}),
     Result(3, 0, 1000, 0, 100, 0, 100, 100, 0, 0)},
    // 100 / 1.1^2 = 82.6.
    {"additions after school start are discounted",
     Child("10", "13", "", "", "", {"", "10", "", "100", "5", "", ""}),
     Result(3, 0, 1000, 0, 83, 0, 83, 83, 0, 0)},
    {"lump sum after school start at face value",
     Child("10", "13", "", "", "", {"", "10", "", "", "", "200", "5"}),
     Result(3, 0, 1000, 0, 0, 200, 200, 200, 0, 0)},
    // The fund grows at 0.01 % at least: 10000 x 1.0001 = 10001.
    {"fund rate 0", Child("17", "18", "", "", "", {"10000", "", "", "", "", "", ""}),
     Result(1, 0, 1, 10001, 0, 0, 10001, 10001, 0, 0)},
    {"tax rate 100 %", Child("17", "18", "", "", "", {"10000", "8", "100", "", "", "", ""}),
     Result(1, 0, 1, 10001, 0, 0, 10001, 10001, 0, 0)},
    {"over/short exactly 0 is not short",
     Child("17", "18", "1", "1000", "0", {"1000", "", "", "", "", "", ""}),
     Result(1, 1000, 1, 1000, 0, 0, 1000, 0, 0, 0)},
    // Already past the start age: one year. 2000 x 1.05 = 2100; 2100 / 1.0001 = 2099.8.
    {"age above start age", Child("20", "18", "2", "1000", "5", {}),
     Result(1, 2100, 1, 0, 0, 0, 0, -2100, 2100, 2100)},
    // A cost falling by 150 % a year would turn negative and pass for a funded school.
    {"cost falling by more than 100 %", Child("17", "18", "1", "1000", "-150", {}),
     Result(1, 0, 1, 0, 0, 0, 0, 0, 0, 0)},
    // A typed rate converts exactly: 5.25 % of 10000 over 2 years = 11078.
    {"decimal cost increase", Child("8", "10", "1", "10000", "5.25", {}),
     Result(2, 11078, 1, 0, 0, 0, 0, -11078, 11076, 5538)},
};

TEST(EducationFunding, WorkedCases) {
  for (const FundingCase& c : kCases) {
    SCOPED_TRACE(c.what);
    EducationFunding f = ComputeEducationFunding(c.texts);
    const EducationFunding& e = c.expected;
    EXPECT_EQ(f.yearsToSchool, e.yearsToSchool);
    EXPECT_EQ(f.adjustedCost, e.adjustedCost);
    EXPECT_EQ(f.afterTaxFundRate, e.afterTaxFundRate);
    EXPECT_EQ(f.grownBalance, e.grownBalance);
    EXPECT_EQ(f.additions, e.additions);
    EXPECT_EQ(f.grownLump, e.grownLump);
    EXPECT_EQ(f.fundAtSchoolStart, e.fundAtSchoolStart);
    EXPECT_EQ(f.totalAdjustedCost, e.totalAdjustedCost);
    EXPECT_EQ(f.overShort, e.overShort);
    EXPECT_EQ(f.lumpSumNow, e.lumpSumNow);
    EXPECT_EQ(f.yearlyDeposit, e.yearlyDeposit);
  }
}

// The after-tax rate is rate x (100 % - tax) rounded half away from zero, so a tie rounds
// up; 100000 over 10 years then grows at that rate: 100000 x 1.057^10 = 174080.4.
TEST(EducationFunding, AfterTaxRateTiesRoundUpAndGrowTheFund) {
  struct Row {
    const char* rate;
    const char* tax;
    int32_t afterTaxRate, fund;
  } rows[] = {
      {"8.5", "33", 570, 174080},   // 569.5; at 5.69 % the fund would be 173916
      {"5.5", "15", 468, 157993},   // 467.5
      {"1.5", "33", 101, 110572},   // 100.5
      {"1.25", "34", 83, 108617},   // 82.5
      {"8", "28", 576, 175071},     // no tie
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.rate) + " % at " + r.tax + " %");
    EducationFunding f =
        ComputeEducationFunding(Child("8", "18", "", "", "", {"100000", r.rate, r.tax, "", "", "", ""}));
    EXPECT_EQ(f.afterTaxFundRate, r.afterTaxRate);
    EXPECT_EQ(f.fundAtSchoolStart, r.fund);
  }
}

// Absurd ages and years neither run a loop for long nor overflow.
TEST(EducationFunding, AbsurdEntriesAreBounded) {
  // 150 years at most; 151 additions of 1 at 0.01 % stay 151.
  EducationFunding f = ComputeEducationFunding(
      Child("-9999", "99", "", "", "", {"", "", "", "1", "-9999999", "", ""}));
  EXPECT_EQ(f.yearsToSchool, kMaxFundingYears);
  EXPECT_EQ(f.additions, 151);

  f = ComputeEducationFunding(Child("0", "99", "99", "99999", "99", {}));
  EXPECT_EQ(f.adjustedCost, INT32_MAX);
  EXPECT_EQ(f.overShort, -INT32_MAX);
  ChildEducationRecord r = ChildRecordFromTexts(Child("0", "99", "99", "99999", "99", {}), f);
  EXPECT_EQ(r[ChildField::adjustedCost], " 99999999");
}

TEST(EducationFunding, RecordTextsAndSummaryLine) {
  ChildWorkingTexts t = Child("6", "18", "4", "100", "5", {"50", "8", "28", "10", "2", "20", "5"});
  EducationFunding f = ComputeEducationFunding(t);
  ChildEducationRecord r = ChildRecordFromTexts(t, f);
  const std::pair<int, const char*> fields[] = {
      {1, "State U"}, {4, "18"}, {5, "4"},     {6, "100"},   {7, "5"},
      {16, "50"},     {17, "8"}, {18, "28"},   {19, "10"},   {20, "2"},
      {21, "20"},     {22, "5"}, {23, " 718"}, {26, " 718"}, {27, " 260"}};
  ChildEducationRecord expected;
  for (const auto& [k, text] : fields) expected[k] = text;
  EXPECT_EQ(r, expected);

  ChildrenSummaryRecord summary;
  SetSummaryResults(summary, 2, f);
  EXPECT_EQ(summary[12], " 1");
  EXPECT_EQ(summary[22], " 718");
  EXPECT_EQ(summary[27], "-458");
  EXPECT_EQ(summary[32], " 234");
  EXPECT_EQ(summary[37], " 26");
  EXPECT_EQ(summary[2], "");  // name, age and years are the page's
}

TEST(EducationFunding, LoadEmptiesFundTextsHoldingZeroOnly) {
  ChildEducationRecord r;
  r[ChildField::schoolName] = "Tech";
  r[ChildField::schoolCostInflation] = "12.3456789";
  r[ChildField::fundBalance] = " 0";
  r[ChildField::fundReturnRate] = ".4";  // rounds to 0 but is a rate
  r[ChildField::fundTaxRate] = "28";
  ChildWorkingTexts t;
  t.fund[3] = "left over";
  LoadWorkingTexts(r, t);
  EXPECT_EQ(t.schoolName, "Tech");
  EXPECT_EQ(t.costIncrease, "12.34");
  EXPECT_EQ(t.fund[0], "");
  EXPECT_EQ(t.fund[1], ".4");
  EXPECT_EQ(t.fund[2], "28");
  EXPECT_EQ(t.fund[3], "");
}

}  // namespace
