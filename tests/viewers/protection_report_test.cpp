// The income protection report's three pages, from input and result files the test writes.
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

// Checks the income protection pages as screen text: stored amounts, the totals and rates formed
// from them, and the marks shown when a figure outgrows its field. SetUp writes the control
// records and the category file. Each test then writes its value slots before ShowPage draws a
// page, and compares rows by position and exact characters, padding included.
class ProtectionReport : public ViewerCase {
 protected:
  void SetUp() override {
    ControlRecords(SUBJECT_INCOME_PROTECTION);
    WriteCatalogueFile(kProtectionEstateCategoryFile);
  }
  // J(1) 3,000 desired, sources J(2) 1,000 and J(3) 800; cash 10,000, investments
  // 20,000, return 8 %, tax 28 %; retirement accounts 30,000 and annuities 20,000.
  static void WriteCase() {
    // Rates are kept in hundredths of a percent, so 800 is 8 % and 2800 is 28 %. The stored
    // incomes agree with them: 8 x (1 - 0.28) = 5.76 %, 30,000 x 5.76 % / 12 = 144 and 50,000 x
    // 5.76 % / 12 = 240. Change one slot and the others must follow.
    WriteSlots(kIncomeProtectionInputFile, {{1, 3000}, {2, 1000}, {3, 800}});
    WriteSlots(kMasterResultsFile, {{2, 800}, {4, 2800}, {8, 10000}, {9, 20000}});
    WriteSlots(kResultsFile1, {{13, 3000}, {14, 144}});
    WriteSlots(kResultsFile2, {{5, 50000}, {7, 240}, {9, 30000}, {10, 20000}});
  }
};

TEST_F(ProtectionReport, PagesShowSourcesAndTheirMonthlyIncome) {
  WriteCase();
  struct Case {
    int page;
    std::initializer_list<Shown> shown;
  } cases[] = {
      {1,
       {{2, 50, " Income Protect-Pg 1 of 3 Pgs"},
        {7, 8, "Monthly Income Desired(If Disabled):.................     3000 "},
        {8, 9, " Income Sources "},
        {9, 10, "   J(2)  Personal Insurance Amount:....     1000 "},
        {12, 10, "   J(5)  Other Salary Income:..........        0 "},
        {16, 10, "   J(9)  Other Income:.................        0   " + std::string(10, '\xC4')},
        {17, 13, "            Sources Total Amount:...............     1800 "},
        {19, 8, "Net Amount(Excess or -Deficiency):...................    -1200 "}}},
      {2,
       {{8, 9, " Cash & Investment Income "},
        {10, 13, "D(1)-D(3) Cash Items Value:.........    10000 "},
        {11, 13, "D(4)-D(6) Investment Items Value:...    20000 "},
        {13, 9, "Total Cash & Investments Indicated:................    30000 "},
        {14, 9, "Amount Providing General After Tax Rate of:........    5.76% "},
        {15, 9, "Would Provide a Monthly Income of:.................      144 "},
        {17, 9, "Indicated Monthly Income for Disability Purposes:..      144 "}}},
      {3,
       {{8, 9, " Retirement Plans Income "},
        {10, 13, "D(7) Personal Retirement Accounts:..    30000 "},
        {11, 13, "D(8) Annuities/Pensions:............    20000 "},
        {13, 60, "    50000 "},
        {14, 60, "    5.76% "},
        {15, 60, "      240 "},
        {17, 60, "      240 "}}},
  };
  for (const Case& c : cases) {
    ShowPage(c.page);
    // The name and the rule under it are checked on each page, so a page that clears too much of
    // the frame is caught.
    ExpectShown({{5, 5, "   Disabled: Pat       "}, {6, 8, std::string(65, '\xC4')}},
                "header, page " + std::to_string(c.page));
    ExpectShown(c.shown, "page " + std::to_string(c.page));
  }
  EXPECT_EQ(Bg(5, 18), 1);  // the name in the title colours
  // Inside the total's field, which starts at column 61; the label at row 10 keeps the page's
  // white ground.
  EXPECT_EQ(Bg(17, 62), 3);
  EXPECT_EQ(Bg(10, 10), 7);
}

// 1.5 % at a 33 % tax is 1.005 %: the tie shows rounded up on both pages.
TEST_F(ProtectionReport, AfterTaxRateTieRoundsUp) {
  WriteCase();
  // 150 x (1 - 0.33) = 100.5 hundredths of a percent. As a binary fraction 1.005 lies just under
  // the tie, so plain formatting to two decimals would print 1.00.
  WriteSlots(kMasterResultsFile, {{2, 150}, {4, 3300}, {8, 10000}, {9, 20000}});
  ShowPage(2);
  ExpectShown({{14, 60, "    1.01% "}});
  ShowPage(3);
  ExpectShown({{14, 60, "    1.01% "}});
}

TEST_F(ProtectionReport, WithoutDataEverythingIsZero) {
  ShowPage(1);
  ExpectShown({{17, 61, "        0 "}, {19, 61, "        0 "}});
  ShowPage(2);
  ExpectShown({{14, 60, "    0.00% "}, {15, 60, "        0 "}});
}

TEST_F(ProtectionReport, ExtremeValuesShowInTheirPatterns) {
  // The sources add up to 4,294,967,289. A sum kept in 32 bits would wrap to -7, which fits the
  // field, so the asterisks also prove a wider sum.
  WriteSlots(kIncomeProtectionInputFile, {{2, INT32_MAX}, {3, INT32_MAX}, {4, -5}});
  WriteSlots(kResultsFile1, {{13, INT32_MIN}});
  // Cash plus investments would wrap to -2 in 32 bits. The tax of -3 % pushes the huge rate higher
  // still.
  WriteSlots(kMasterResultsFile, {{2, INT32_MAX}, {4, -300}, {8, INT32_MAX}, {9, INT32_MAX}});
  ShowPage(1);
  ExpectShown({{11, 49, "       -5 "}, {17, 61, "********* "}, {19, 61, "********* "}});
  ShowPage(2);
  ExpectShown({{13, 60, "********* "}, {14, 60, " *******% "}, {15, 60, "********* "}});
}

}  // namespace
}  // namespace viewer_test
