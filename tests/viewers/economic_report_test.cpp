// The economic assumptions report's four pages, from result files the test writes.
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

class EconomicReport : public ViewerCase {
 protected:
  // Only the control records and captions are set up; each test writes the result files it needs,
  // and a file left out stands for no data.
  void SetUp() override {
    ControlRecords(SUBJECT_ECONOMIC);
    WriteCatalogueFile(kNetWorthCategoryFile);
  }
  // Rates are percent x 100 in the master results: return, inflation, tax.
  static void WriteRates(int32_t ret, int32_t inflation, int32_t tax) {
    // Besides the rates, slot 1 holds the monthly expenses, slot 5 the specified emergency fund,
    // and slots 8 and 9 the cash and investment totals shown on page 1.
    WriteSlots(kMasterResultsFile, {{1, 1500}, {2, ret}, {3, inflation}, {4, tax}, {5, 6000},
                                    {8, 10000}, {9, 20000}});
  }
};

TEST_F(EconomicReport, IndicatedRateOfReturnPage) {
  WriteRates(800, 400, 2800);
  // Slot 5 is the combined retirement amount. The 99999 in slot 6 must stay out of the total:
  // 10000 + 20000 + 50000 = 80000.
  WriteSlots(kResultsFile2, {{5, 50000}, {6, 99999}});
  // These rates are also percent x 100. The 7.33% is read from slot 7 and not worked out on the
  // page: weighting the three rates by their amounts would give about 7.69%.
  WriteSlots(kResultsFile3, {{1, 250}, {2, 700}, {4, 900}, {7, 733}});
  ShowPage(1);
  ExpectShown({
      {2, 50, " Gen Economic - Pg 1 of 4 Pgs"},
      {5, 5, " Indicated Rate of Return " + std::string(43, ' ')},
      {7, 8, " Cash, Investment & Retirement Accounts    Amount      Rate"},
      {9, 9, "D(1)-D(3) Cash Items Value:.............    10000     2.50% "},
      {10, 9, "D(4)-D(6) Investment Items Value:.......    20000     7.00% "},
      {11, 9, "Your Combined Retirement Accounts:......    50000     9.00% "},
      {13, 49, std::string(10, '\xCD')},
      {14, 8, " Total Cash, Investments & Retirement:...    80000 "},  // no spouse assets
      {17, 7, "\xDA Current Rate Calculation \xC4"},
      {18, 9, "Rate of Return Indicated by Above Information:......  7.33% "},
  });
  EXPECT_EQ(Bg(5, 5), 1);
  EXPECT_EQ(Bg(9, 61), 3);
}

TEST_F(EconomicReport, AfterTaxRateEmergencyFundAndTheTaxTable) {
  // Return 8 %, inflation 4 %, tax 28 %: after tax 5.76, break-even 5.56.
  WriteRates(800, 400, 2800);
  // After tax is 8.00 x (1 - 0.28) = 5.76. The guideline is three months of expenses, 3 x 1500 =
  // 4500, and is shown beside the specified 6000 without replacing it.
  ShowPage(2);
  ExpectShown({
      {5, 5, " Rate of Return/Emergency Fund "},
      {8, 9, "F(1) Assumed Before Tax Rate of Return:..  8.00% "},
      {9, 9, "F(3) Assumed Marginal Tax Bracket:....... 28.00% "},
      {11, 9, "After Tax Rate Used in Program Calculations:........  5.76% "},
      {15, 9, "Total of Monthly Expenses Indicated:....     1500 "},
      {17, 9, "Emergency Fund Guideline Amount (3 Mo Expenses)....     4500 "},
      {18, 9, "F(4) Specified Emergency Fund Requirements:........     6000 "},
  });
  // The table is built around the break-even rate, 4.00 / (1 - 0.28) = 5.56, which after tax just
  // equals inflation. Page 3 starts 4 points below it: 1.56 before tax, 1.12 after tax, and 1.12 -
  // 4.00 = -2.88 after inflation. Row 18 reaches break-even, where the last column is 0.00.
  ShowPage(3);
  ExpectShown({
      {5, 5, " Effects of Taxes & Inflation on Rates of Return & Interest Earnings "},
      {6, 13, " F(2) Assumed Annual Inflation Rate:.......  4.00% "},
      {7, 13, " F(3) Assumed Marginal Tax Bracket:........ 28.00% "},
      {10, 11, "  1.56%%  ............ "},
      {10, 34, "  1.12%%  ............ "},
      {10, 58, " -2.88%%"},
      {18, 11, "  5.56%%"},
      {18, 34, "  4.00%%"},
      {18, 58, "  0.00%%"},
      {19, 6, " (Continued on Next Page)"},
  });
  // Page 4 repeats the break-even row at its top and goes on upwards to 3 points above it: 8.56 x
  // 0.72 = 6.16, less 4.00 is 2.16.
  ShowPage(4);
  ExpectShown({
      {6, 7, "BEFORE TAX EARNINGS    AFTER TAX EARNINGS    AFTER TAX & INFLATION"},
      {8, 11, "  5.56 %  ............ "},
      {8, 34, "  4.00 %"},
      {8, 58, "  0.00 %"},
      {14, 11, "  8.56 %"},
      {14, 34, "  6.16 %"},
      {14, 58, "  2.16 %"},
      {15, 8, "Financial Planning Tip"},
      {17, 8, "than  5.56%  for taxable investments and/or  4.00%  for tax-free"},
  });
  EXPECT_EQ(Bg(15, 7), 5);
  // The rate inside the tip's sentence is in the value colours, unlike the tip's heading.
  EXPECT_EQ(Bg(17, 14), 3);
}

// 1.5 % at a 33 % tax is 1.005 %: the tie shows rounded up.
TEST_F(EconomicReport, AfterTaxRateTieRoundsUp) {
  // As a binary double 1.005 lies slightly below the tie, so formatting it directly would give
  // 1.00; the expected 1.01 needs decimal rounding.
  WriteRates(150, 400, 3300);
  ShowPage(2);
  ExpectShown({{11, 9, "After Tax Rate Used in Program Calculations:........  1.01% "}});
}

// The limits of the tax rate: 0.50% is ignored, leaving 8.00% where applying it would give 7.96%.
// At 100% the break-even divisor 1 - tax is 0, so the before-tax column shows asterisks. A
// negative tax shows as 0.00%.
TEST_F(EconomicReport, LowAndMissingRates) {
  struct Case {
    const char* name;
    int32_t ret, inflation, tax;
    int page;
    std::initializer_list<Shown> shown;
  } cases[] = {
      {"no tax: after tax equals before tax", 800, 400, 0, 2,
       {{8, 50, "  8.00% "}, {9, 50, "  0.00% "}, {11, 61, "  8.00% "}}},
      {"a tax below 1 % counts as none", 800, 400, 50, 2, {{11, 61, "  8.00% "}}},
      {"no data: the table runs from -4 to 0", 0, 0, 0, 3,
       {{10, 11, " -4.00%"}, {18, 11, "  0.00%"}, {18, 58, "  0.00%"}}},
      {"a full tax rate shows the overflow, not a crash", 800, 400, 10000, 4,
       {{17, 12, "******%"}, {8, 34, "  0.00"}}},
      {"huge rates", INT32_MAX, INT32_MIN, INT32_MIN, 2,
       {{8, 50, "******% "}, {9, 50, "  0.00% "}, {11, 61, "******% "}}},
  };
  for (const Case& c : cases) {
    WriteRates(c.ret, c.inflation, c.tax);
    ShowPage(c.page);
    ExpectShown(c.shown, c.name);
  }
}

// 3 x 999999999 is 2999999997, beyond both the nine-character column and a 32-bit integer. It must
// show as asterisks, not as a wrapped number.
TEST_F(EconomicReport, GuidelineIsThreeMonthsOfExpensesEvenWhenHuge) {
  WriteSlots(kMasterResultsFile, {{1, 999999999}});
  ShowPage(2);
  ExpectShown({{15, 49, "999999999 "}, {17, 60, "********* "}});
}

}  // namespace
}  // namespace viewer_test
