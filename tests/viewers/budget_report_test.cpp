// The budget report's five pages, seen on the screen.
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

constexpr int kValueFg = 0, kValueBg = 3;  // black on cyan

class BudgetReport : public ViewerCase {
 protected:
  // The budget input file is left unwritten here, so a test that does not call WriteBudget or
  // WriteSlots sees a case without data.
  void SetUp() override {
    ControlRecords(SUBJECT_BUDGET);
    WriteCatalogueFile(kBudgetCategoryFile);
  }
  // Income 2,000 (B(1) 1,500, B(3) 500); C(1)-C(12) in slots 4-15.
  static void WriteBudget() {
    // C(n) sits in slot n + 3, so {13, 250} is C(10), Income Taxes. Slots 2 and 8-10 are left out
    // and count as 0, which is why B(2) shows a zero row.
    WriteSlots(kBudgetInputFile, {{1, 1500}, {3, 500}, {4, 300}, {5, 700}, {6, 200}, {7, 50},
                                  {11, 40}, {12, 100}, {13, 250}, {14, 120}, {15, 10}});
  }
};

// Shares are taken of the total income: 1500 / 2000 is 75.00% and 500 / 2000 is 25.00%. The B(1)
// caption carries the client's first name in place of the category file's wording.
TEST_F(BudgetReport, IncomePageShowsItemsSharesAndTheTotal) {
  WriteBudget();
  ShowPage(1);
  ExpectShown({
      {2, 50, " Income/Expense-Pg 1 of 5 Pgs"},
      {5, 5, " Income/Expense Analysis                 Monthly Amount % of Income  "},
      {8, 8, "\xDA Income Items \xC4"},
      {10, 10, "   B(1)  Salary of  Pat       :........     1500      75.00% "},
      {11, 10, "   B(2)  Other Salary Income:..........        0       0.00% "},
      {12, 10, "   B(3)  Other Income:.................      500      25.00% "},
      {13, 48, " " + std::string(10, '\xC4') + "   " + std::string(9, '\xC4') + " "},
      {14, 10, "Total Monthly Income:..................     2000     100.00% "},
      {15, 49, std::string(10, '\xCD') + "   " + std::string(9, '\xCD')},
      {23, 6, "View Report Data Details"},
      {23, 31, "(Page 1 of 5 Pages)"},
  });
  // Amounts and shares have the value colours and so does the name inside the caption, while the
  // rest of the caption keeps the screen's own; hence the separate probes along one row.
  EXPECT_EQ(Fg(10, 49), kValueFg);
  EXPECT_EQ(Bg(10, 62), kValueBg);
  EXPECT_EQ(Bg(10, 30), kValueBg);  // the first name
  EXPECT_EQ(Bg(10, 19), 7);         // captions in the screen colours
  EXPECT_EQ(Bg(14, 49), kValueBg);
}

// Page 3's total is C(4) + C(8) + C(12), 50 + 40 + 10 = 100, and page 4's taxes are 250 + 120 =
// 370. Page 5's 1300 is made up of 300 + 700 + 200 from page 2 and the 100 from page 3; savings
// and taxes are not in it. That leaves 2000 - 1300 = 700, or 35.00% of income.
TEST_F(BudgetReport, EveryPageShowsItsFiguresAndTips) {
  WriteBudget();
  struct Case {
    int page;
    std::initializer_list<Shown> shown;
  } cases[] = {
      {2,
       {{7, 7, " Expenses/Food/Housing/Transportation Expenses:"},
        {9, 10, "   C(1)  Food (Groceries):.............      300      15.00% "},
        {12, 10, "   C(2)  Housing Related:..............      700      35.00% "},
        {13, 11, " Financial Planning Tip "},
        {15, 11, "  Related Expenses be less than 28% of Total Income.      "},
        {18, 10, "   C(3)  Transportation Related:.......      200      10.00% "}}},
      {3,
       {{7, 9, " General Expenses "},
        {9, 10, "   C(4)  Clothing/Personal:............       50       2.50% "},
        {13, 10, "   C(8)  Entertainment/Gifts:..........       40       2.00% "},
        {14, 10, "   C(12) Miscellaneous Expenses:.......       10       0.50% "},
        {16, 10, "Total of General Expenses Indicated:...      100       5.00% "},
        {20, 8, std::string(63, '\xCD')}}},
      {4,
       {{7, 9, " Savings/Investments "},
        {8, 10, "   C(9)  Savings/Investments:..........      100       5.00% "},
        {10, 11, "  Savings/Investments should be at least 10% of Income    "},
        {12, 9, " Taxes "},
        {13, 10, "   C(10) Income Taxes:.................      250      12.50% "},
        {14, 10, "   C(11) Social Security Taxes:........      120       6.00% "},
        {16, 10, "Total of Taxes Indicated:..............      370      18.50% "},
        {19, 11, "  Tax Rate is Different (See Economic Assumptions Module)."}}},
      {5,
       {{8, 9, " Total Income-Expenses = Budget +/- "},
        {10, 10, "Total of Monthly Income Indicated:.....     2000     100.00% "},
        {11, 10, "Total of Monthly Expenses Indicated:...     1300      65.00% "},
        {13, 10, "Net Difference (Overage/-Shortage):....      700      35.00% "},
        {16, 11, "  General Guidelines suggest being within 10% of knowing"}}},
  };
  for (const Case& c : cases) {
    // The viewer opens on page 1, so page n takes n - 1 presses of PgDn.
    ViewerCase::s.script.Key(WIN_KEY_PGDN, c.page - 1);
    RunViewer();
    ExpectShown(c.shown, "page " + std::to_string(c.page));
    ExpectShown({{2, 68, " " + std::to_string(c.page) + " "}}, "page number");
  }
}

TEST_F(BudgetReport, TipBarsAndTitleRowColours) {
  WriteBudget();
  ShowPage(2);
  EXPECT_EQ(Fg(13, 12), 15);  // bright white on magenta
  EXPECT_EQ(Bg(13, 68), 5);
  EXPECT_EQ(Fg(5, 5), 7);  // white on blue
  EXPECT_EQ(Bg(5, 73), 1);
  EXPECT_EQ(Fg(2, 69), kValueFg);  // page number black on cyan
  EXPECT_EQ(Bg(2, 69), kValueBg);
}

// 1000 - 1500 is -500, and the share is again of income: -500 / 1000 is -50.00%.
TEST_F(BudgetReport, AShortageShowsWithAMinusInBothColumns) {
  WriteSlots(kBudgetInputFile, {{1, 1000}, {4, 1500}});
  ShowPage(5);
  ExpectShown({{13, 49, "     -500     -50.00% "}});
}

TEST_F(BudgetReport, ReportNameOfACaseWithoutNames) {
  ControlRecords(SUBJECT_BUDGET, "Yourself");
  ShowPage(1);
  // The name is padded to 10 columns before the colon, so "Yourself" is followed by two spaces
  // where "Pat" has seven.
  ExpectShown({{10, 19, "Salary of  Yourself  :....."}});
}

TEST_F(BudgetReport, NoIncomeGivesDefinedShares) {
  // No data at all: every share 0.00; expenses without income: the share base is 1.
  ShowPage(1);
  // The total row shows 100.00% even when the total is 0, while the item rows show 0.00%.
  ExpectShown({{10, 49, "        0       0.00% "}, {14, 49, "        0     100.00% "}});
  WriteSlots(kBudgetInputFile, {{4, 3}, {5, 300}});
  ShowPage(2);
  // With a base of 1, an expense of 3 is 300.00%. An expense of 300 would be 30000.00%, too wide
  // for the share column, so asterisks fill it.
  ExpectShown({{9, 49, "        3     300.00% "}, {12, 49, "      300    *******% "}});
}

TEST_F(BudgetReport, ExtremeValuesShowInTheirPatterns) {
  // The amount column holds nine characters: 123456789 just fits, and so does -12345678 with its
  // sign. INT32_MAX has ten digits and shows as asterisks. The exact income, 2258594758, lies
  // above INT32_MAX, so the total is held at that limit.
  WriteSlots(kBudgetInputFile,
             {{1, 123456789}, {2, -12345678}, {3, INT32_MAX}, {4, INT32_MIN}, {5, 0}});
  ShowPage(1);
  ExpectShown({
      {10, 49, "123456789 "},
      {11, 49, "-12345678 "},
      {12, 49, "********* "},
      {14, 49, "********* "},  // the total saturates
  });
  ShowPage(2);
  ExpectShown({{9, 49, "********* "}, {12, 49, "        0       0.00% "}});
  ShowPage(5);
  // Income at INT32_MAX less expenses of INT32_MIN is about twice the income, hence 200.00%. A
  // difference capped at 32 bits before the division would show 100.00% here.
  ExpectShown({{13, 49, "*********     200.00% "}});
}

}  // namespace
}  // namespace viewer_test
