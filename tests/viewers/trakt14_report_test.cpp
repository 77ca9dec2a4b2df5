// The retirement report's eight pages, from input and result files the test
// writes; its paging and the road from the summary and back.
#include "common/report_viewer_module.h"
#include "platform/kit/kit_internal.h"
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

// SetUp leaves the retirement hand-over and the category catalogue, but no input or result slots.
// Tests that need figures call WriteCase or write their own slots, and the no-data test relies on
// nothing being there.
class Trakt14Report : public ViewerCase {
 protected:
  void SetUp() override { Open(); }
  Trakt14Report() { viewer = "TRAKT14"; }
  void Open() {
    ControlRecords(SUBJECT_RETIREMENT);
    WriteCatalogueFile(kRetirementCategoryFile);
  }

  // Retiring at 65 from 45; before retiring 8 % return, 3 % inflation, 28 % tax;
  // retired 7 % return, 3 % inflation, 20 % tax; the engine's first-date results.
  static void WriteCase(Slots extraResults1 = {}) {
    // Slot numbers match the H(n) labels on the pages: slot 17 is shown as H(17), 4000. Rates are
    // hundredths of a percent, so 800 reads 8.00%; amounts and ages are plain whole numbers.
    WriteSlots(kRetirementInputFile,
               {{1, 800}, {2, 300}, {3, 2800}, {4, 700}, {5, 300}, {6, 2000}, {7, 45}, {8, 65},
                {11, 20000}, {12, 2000}, {13, 900}, {14, 50000}, {15, 3000}, {16, 1000},
                {17, 4000}, {18, 1500}, {19, 300}, {20, 800}, {21, 200}, {22, 400}});
    ValueRecord r1;
    // The figures agree with each other: the monthly incomes 2709 + 1188 + 400 + 500 + 303 give
    // the 5100 of slot 26. Slot 37 holds a rate on a finer scale than the input rates: 64800 is
    // shown as 6.48%.
    for (const auto& [k, v] :
         Slots{{19, 45}, {20, 65}, {23, 4000}, {25, 7223}, {26, 5100}, {27, 350000},
               {28, 80000}, {29, 9000}, {30, 2709}, {31, 1188}, {32, 400}, {33, 500},
               {34, 303}, {35, 90000}, {36, 250000}, {37, 64800}})
      r1[k] = v;
    // Applied after the base figures, so a slot given by the caller replaces the one above: {25,
    // 5000} puts 5000 where 7223 stood.
    for (const auto& [k, v] : extraResults1) r1[k] = v;
    WriteValueRecord(kResultsFile1, 1, r1);
    // Slots 19 and 21 repeat input slots 1 and 3, the before-tax return and the tax rate. Page 7
    // forms its after-tax rate from these copies, not from the input file.
    WriteSlots(kResultsFile2,
               {{19, 800}, {20, 300}, {21, 2800}, {23, 25000}, {36, 60000}, {37, 7000}});
  }
};

TEST_F(Trakt14Report, PagesShowTheRetirementAnalysis) {
  WriteCase();
  const std::string strip = std::string(69, ' ');
  // Figures the viewer derives: 65 - 45 = 20 years on page 1; 5100 - 7223 = -2123 on page 2, shown
  // without its sign on page 6 as the amount needed; 250000 + 25000 = 275000 on page 5. After-tax
  // rates are the rate times what tax leaves: 7 x 0.80 = 5.60 and 8 x 0.72 = 5.76. The tip on page
  // 8 divides instead: 3 / 0.80 = 3.75.
  ExpectPages(
      {{1,
        {{2, 50, "Retirement-Page 1 of 8 Pages "},
         {5, 5, "  Years to Retire/Income Desired:" + std::string(36, ' ')},
         {6, 6, std::string(67, '\xC4')},
         {7, 8, "\xDA" + std::string(62, '\xC4') + "\xBF"},
         {8, 19, "Desired Retirement Age:.... 65  "},
         {9, 19, "Current Age:............... 45  "},
         {10, 46, std::string(4, '\xC4')},
         {11, 19, "Years to Go to Retire:..... 20  "},
         {13, 8, "\xDA\xC4 Monthly Income \xC4"},
         {15, 10, "H(17) Desired as Current Amount:..................    4000  "},
         {16, 10, "H(2) Adjusted for Inflation:......................   3.00%   "},
         {17, 10, "Income Desired as Future Amount:..................    7223  "},
         {23, 31, "(Page 1 of 8 Pages)"}}},
       {2,
        {{2, 50, "Retirement-Page 2 of 8 Pages "},
         {5, 7, "Adjusted Future Income Items:"},
         {6, 8, "\xDA" + std::string(62, '\xC4') + "\xBF"},
         {7, 10, "Monthly Retired Salary Income:.........    2709 "},
         {8, 10, "Government Provided Benefits:..........    1188  "},
         {9, 10, "Other Sources Benefits:................     400  "},
         {10, 10, "Retirement Fund:.......................     500  "},
         {11, 10, "Qualified Plans & Assets Sale:.........     303  "},
         {12, 49, std::string(9, '\xC4') + "   " + std::string(9, '\xC4')},
         {13, 10, "Total Future Monthly Income Amts:..................    5100 "},
         {15, 8, "\xDA" + std::string(62, '\xC4') + "\xBF"},
         {16, 10, "Income Desired as Future Amount:...................    7223 "},
         {17, 61, std::string(9, '\xC4')},
         {18, 10, "Future Net Amount (Over/-Short):...................   -2123 "}}},
       {3,
        {{5, 7, "Projected Monthly Income:"},
         {7, 7, "\xDA" + std::string(63, '\xC4') + "\xBF"},
         {8, 8, "  H(18)  Monthly Retired Salary Income:.    1500 "},
         {9, 8, "  H(19)  Rate Change Expected:..........   3.00%  "},
         {10, 10, "Adjusted Amount at Retirement:....................    2709   \xB3  "},
         {12, 8, "  H(20)  Government Provided Benefits:..     800 "},
         {13, 8, "  H(21)  Rate Change Expected:..........   2.00%  "},
         {14, 10, "Adjusted Amount at Retirement:....................    1188      "},
         {16, 8, "  H(22)  Other Sources Income:..........     400 "},
         {17, 8, "  H(23)  Rate Change Expected:..........   0.00%  "},
         {18, 10, "Adjusted Amount at Retirement:....................     400   \xB3  "}}},
       {4,
        {{5, 7, "Taxable Retirement Accounts:"},
         {6, 7, "\xDA Before Retired " + std::string(47, '\xC4') + "\xBF"},
         {7, 8, "  H(11)  Special Fund Balance:...........   20000 "},
         {8, 8, "  H(12)  Yearly Add to Special Fund:.....    2000 "},
         {9, 8, "  H(13)  Rate of Return Expected:........   9.00%  "},
         {10, 8, "  H(3)   Pre-Retired Tax Rate:...........  28.00%  "},
         {11, 10, "Computation After Tax Rate Used:.......   6.48%  "},
         {12, 10, "Projected Balance at Retirement:...................   90000 "},
         {14, 7, "\xDA Retired " + std::string(54, '\xC4') + "\xBF"},
         {15, 8, "  H(4)   Retired Rate of Return:.........   7.00%  "},
         {16, 8, "  H(6)   Retired Tax Rate:...............  20.00%  "},
         {17, 10, "Computation After Tax Rate Used:.......   5.60%  "},
         {18, 10, "Monthly Income at Retirement:......................     500 "}}},
       {5,
        {{5, 7, "Non-Taxed Qualified Accounts:"},
         {7, 8, "  H(14)  Retirement Plans Balance:.......   50000 "},
         {8, 8, "  H(15)  Yearly Add to Retire Plans:.....    3000 "},
         {9, 8, "  H(16)  Rate of Return Expected:........  10.00%  "},
         {10, 10, "Projected Balance at Retirement:...................  250000 "},
         {12, 7, "\xDA Retired " + std::string(54, '\xC4') + "\xBF"},
         {13, 10, "Add Net Sale of Assets at Retirement:..............   25000 "},
         {14, 10, "Adjusted Balance at Retirement:....................  275000 "},
         {15, 8, "  H(4)   Retired Rate of Return:.........   7.00%  "},
         {17, 10, "Computation After Tax Rate Used:.......   5.60%  "},
         {18, 10, "Monthly Income at Retirement:......................     303 "}}},
       {6,
        {{5, 7, "Funding Requirements:"},
         {7, 10, "Monthly Amount:"},
         {8, 10, "Future Net Amount (Over/-Short):...................   -2123 "},
         {11, 10, "At Retirement Additional Required:.................  350000 "},
         {12, 10, "  H(4)   Retired Rate of Return:.......   7.00%  "},
         {13, 10, "  H(6)   Retired Tax Rate:.............  20.00%  "},
         {14, 10, "Computation After Tax Rate Used:.......   5.60%"},
         {15, 10, "Total Future Monthly Income Amts:..................    2123 "},
         {16, 8, "\xC0" + std::string(62, '\xC4') + "\xD9"}}},
       {7,
        {{5, 7, "Funding Requirements (Cont):"},
         {7, 10, "At Retirement Total Funds Required:................  350000 "},
         {9, 8, "\xDA\xC4 Non-Taxed Qualified Accounts \xC4"},
         {10, 10, "Based on H(1) Before Tax Rate:.........   8.00%  "},
         {11, 10, "Lump Sum Invest Now to Reach Goal:.................   60000 "},
         {12, 10, "or Yearly Additions to Reach Goal:.................    7000 "},
         {14, 8, "\xDA\xC4 Taxable Funding Accounts \xC4"},
         {15, 10, "H(3) Marginal Tax Rate:................  28.00%  "},
         {16, 10, "Based on After-Tax Rate of Return:.....   5.76%  "},
         {17, 10, "Lump Sum Invest Now to Reach Goal:.................   80000 "},
         {18, 10, "or Yearly Additions to Reach Goal:.................    9000 "}}},
       {8,
        {{2, 50, "Retirement-Page 8 of 8 Pages "},
         {5, 8, "\xDA\xC4 Financial Planning Tip \xC4"},
         {6, 9, "Client needs to earn more than   3.75% for taxable investments\xB3"},
         {7, 9, "and/or   3.00% for tax-free investments in order to keep ahead\xB3"},
         {8, 9, "of Taxes and Inflation while Retired."},
         {10, 8, "\xDA\xC4 Financial Planning Tip \xC4"},
         {11, 12, "Average Years in Retirement from Life Expectancy Tables"},
         {12, 14, "Retirement Age    For Individual    Couple Same Age"},
         {13, 14, "--------------    --------------    ---------------"},
         {14, 14, "      55  .........  28 Years  .......  34 Years   "},
         {18, 14, "      75  .........  12 Years  .......  16 Years   "},
         {19, 8, "\xC0" + std::string(62, '\xC4') + "\xD9"}}}},
      "retirement");
  // On the tips page: the tip titles and the table in their colours.
  EXPECT_EQ(Fg(5, 11), 15);
  EXPECT_EQ(Bg(5, 11), 5);
  EXPECT_EQ(Bg(14, 20), 3);
  EXPECT_EQ(Bg(6, 45), 3);
  EXPECT_EQ(Bg(6, 9), 7);
  EXPECT_EQ(Bg(2, 66), 3);
  // The title strip and the rate field checked next are on page 4, so that page has to be brought
  // up before their cells are read.
  ShowPage(4);
  EXPECT_EQ(Bg(5, 5), 1);  // the title strip
  EXPECT_EQ(Fg(5, 7), 7);
  EXPECT_EQ(Bg(17, 53), 3);
}

TEST_F(Trakt14Report, IncomeCoveringTheDesireNeedsNoMonthlyAmount) {
  // An income of 5100 against a desired 5000 leaves 100 over. Page 6 shows that surplus as the net
  // amount, and the monthly amount still to be funded is 0, not -100.
  WriteCase({{25, 5000}, {26, 5100}});
  ExpectPages({{6, {{8, 61, "     100 "}, {15, 61, "       0 "}}}}, "covered");
}

TEST_F(Trakt14Report, TipRatesByTheRetiredTaxRate) {
  // The taxable rate is inflation divided by what tax leaves: 3.00 / 0.80 = 3.75 at 20 % tax, and
  // 3.00 / -0.20 = -15.00 at 120 %. The tax-free rate is inflation itself. At 100 % the divisor is
  // 0, and the page must show 0.00 for the taxable rate.
  struct Case {
    int32_t inflation, taxRate;
    const char *taxable, *taxFree;
  } cases[] = {
      {300, 2000, "   3.75% ", "   3.00% "},
      {300, 0, "   3.00% ", "   3.00% "},
      {0, 0, "   0.00% ", "   0.00% "},
      {300, 10000, "   0.00% ", "   3.00% "},  // 100 %: nothing to divide by
      {300, 12000, " -15.00% ", "   3.00% "},
  };
  for (const Case& c : cases) {
    WriteSlots(kRetirementInputFile, {{5, c.inflation}, {6, c.taxRate}});
    ExpectPages({{8, {{6, 39, c.taxable}, {7, 15, c.taxFree}}}},
                "tax rate " + std::to_string(c.taxRate));
  }
}

TEST_F(Trakt14Report, WithoutDataEverythingIsZero) {
  // No slot was written, so the viewer must take absent figures as zero, both where it shows them
  // directly and where it forms a rate from them.
  ExpectPages({{1, {{8, 46, "  0 "}, {11, 46, "  0 "}, {16, 60, "   0.00% "}}},
               {4, {{11, 49, "   0.00% "}, {17, 49, "   0.00% "}, {18, 61, "       0 "}}},
               {7, {{16, 49, "   0.00% "}, {17, 61, "       0 "}}}},
              "no data");
}

TEST_F(Trakt14Report, ExtremeValuesShowInTheirPatterns) {
  // A number too wide for its field is printed as asterisks, and a minus sign takes up a place
  // too. An age has three places, so 1000 overflows and -3 fits; an amount has eight, so 123456789
  // overflows. The rate -250 fits as -2.50%.
  WriteSlots(kRetirementInputFile, {{4, INT32_MAX}, {6, -5000}, {18, 123456789}, {19, -250}});
  // Total income INT32_MAX less desired income INT32_MIN is 4294967295. In 32 bits this would wrap
  // to -1, which fits the field and would count as a shortfall of 1; the asterisks on page 2 and
  // the 0 on page 6 rule that out. 99999999 is the largest amount that still fits.
  WriteSlots(kResultsFile1, {{19, -3}, {20, 1000}, {25, INT32_MIN}, {26, INT32_MAX},
                             {27, 99999999}, {37, INT32_MAX}});
  // The page-7 rate multiplies slot 19 by 10000 less slot 21, here about 4.6 x 10^18, so the
  // product needs far more than 32 bits.
  WriteSlots(kResultsFile2, {{19, INT32_MAX}, {21, INT32_MIN}, {23, INT32_MAX}});
  ExpectPages({{1, {{8, 46, "*** "}, {9, 46, " -3 "}, {11, 46, "*** "}, {17, 60, "******** "}}},
               {2, {{13, 61, "******** "}, {18, 61, "******** "}}},
               {3, {{8, 48, "******** "}, {9, 48, "  -2.50% "}}},
               {4, {{11, 49, "*******% "}, {17, 49, "*******% "}}},
               {5, {{14, 61, "******** "}}},
               {6, {{11, 61, "99999999 "}, {15, 61, "       0 "}}},
               {7, {{16, 49, "*******% "}}}},
              "extremes");
}

TEST_F(Trakt14Report, KeysWalkTheEightPagesAndStopAtTheEnds) {
  // The page is held at the ends, and surplus presses are not remembered: 9 PgDn stop at page 8
  // and 2 PgUp then give 6, whereas counting the surplus would give 8.
  struct Step {
    int pgdn, pgup;
    int page;
  } steps[] = {{0, 1, 1}, {7, 0, 8}, {9, 0, 8}, {9, 2, 6}, {1, 1, 1}};
  for (const Step& st : steps) {
    s.script.Key(WIN_KEY_PGDN, st.pgdn);
    if (st.pgup) s.script.Key(WIN_KEY_PGUP, st.pgup);
    plat::SessionResult r = s.Run("TRAKT14", "VTALVO");
    const std::string what = std::to_string(st.pgdn) + " PgDn, " + std::to_string(st.pgup) + " PgUp";
    // The run must end for want of keys with the report still up. Otherwise the screen checks
    // below would read something other than a report page, so the test stops here.
    ASSERT_EQ(r.how, plat::SessionResult::kScriptExhausted) << what << r.message;
    ExpectShown({{2, 50, "Retirement-Page " + std::to_string(st.page) + " of 8 Pages "},
                 {23, 31, "(Page " + std::to_string(st.page) + " of 8 Pages)"}},
                what);
  }
  // Esc is pressed on page 2, so the return does not depend on standing on the first or last page.
  s.script.Key(WIN_KEY_PGDN).Key(WIN_KEY_ESC);
  plat::SessionResult r = s.Run("TRAKT14", "VTALVO");
  EXPECT_EQ(r.how, plat::SessionResult::kStopped);
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  ExpectShown({{2, 50, "Return to Summary/Mgmt Menu  "}});
}

// Both rates the viewer forms round a tie up: 1.25 % at 6 % tax is 1.175, 1.5 % at 33 % is 1.005.
TEST_F(Trakt14Report, AfterTaxRateTiesRoundUp) {
  // In hundredths of a percent, 125 x 0.94 = 117.5 goes to 118 and 150 x 0.67 = 100.5 goes to 101.
  // A double holds 1.005 slightly too low, so rounding that value to two places would give 1.00
  // instead.
  WriteSlots(kRetirementInputFile, {{4, 125}, {6, 600}});
  WriteSlots(kResultsFile2, {{19, 150}, {21, 3300}});
  // Three PgDn from page 1 reach page 4. The second run starts at page 1 again, so it takes six to
  // reach page 7.
  s.script.Key(WIN_KEY_PGDN, 3);
  s.Run("TRAKT14", "VTALVO");
  ExpectShown({{17, 49, "   1.18% "}});
  s.script.Key(WIN_KEY_PGDN, 6);
  s.Run("TRAKT14", "VTALVO");
  ExpectShown({{16, 49, "   1.01% "}});
}

TEST_F(Trakt14Report, PageOneAgainAfterPagingBack) {
  WriteCase();
  s.script.Key(WIN_KEY_PGDN, 4).Key(WIN_KEY_PGUP, 4);
  s.Run("TRAKT14", "VTALVO");
  ExpectShown({{2, 66, "1"}, {11, 46, " 20 "}, {17, 60, "    7223 "}});
  s.script.Key(WIN_KEY_PGDN, 3);
  s.Run("TRAKT14", "VTALVO");
  ExpectShown({{17, 49, "   5.60% "}});
}

TEST_F(Trakt14Report, DefinesItsOwnWindowBesidesTheReportWindow) {
  s.Run("TRAKT14", "VTALVO");
  const auto& windows = plat::kit::State().windows;
  // at() throws for a missing key, so this assertion comes first and ends the test before the
  // bounds are read.
  ASSERT_TRUE(windows.count(5) && windows.at(5).defined);
  const plat::kit::Window& w = windows.at(5);
  EXPECT_EQ((std::vector<int>{w.left, w.right, w.top, w.bottom}),
            (std::vector<int>{12, 68, 7, 18}));
  EXPECT_TRUE(windows.at(VIEWER_WINDOW).defined);
  // The wide window may be absent or present but undefined; count() is tested first so that at()
  // is not reached for a missing key.
  EXPECT_FALSE(windows.count(VIEWER_WIDE_WINDOW) && windows.at(VIEWER_WIDE_WINDOW).defined);
}

TEST_F(Trakt14Report, SummaryButtonOpensTheReportAndEscComesBack) {
  // Replaces the hand-over that SetUp wrote, since this road starts in the main program and not in
  // the viewer.
  WriteHandOverRecord(testing_support::InstalledHandOver());
  WriteCase();
  WriteSlots(kMasterResultsFile, {{30 + SUBJECT_RETIREMENT, 1}});
  s.script.Key(WIN_KEY_TAB, 6).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  // No program is barred here, so VTALVO can really start TRAKT14. The keys run out while the
  // report waits, which leaves page 1 on the screen for the checks.
  plat::SessionResult r = s.Run("VTALVO");
  ASSERT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT14"})) << Screen();
  ExpectShown({{2, 50, "Retirement-Page 1 of 8 Pages "}, {17, 60, "    7223 "}});
  EXPECT_NE(s.Row(3).find("Case #"), std::string::npos) << s.Row(3);

  s.script.Key(WIN_KEY_PGDN).Key(WIN_KEY_ESC);
  // Starts at the viewer on the records the first run left, and lets Esc lead into VTALVO. The
  // road has to list both programs, so the return is a real switch and not a stop as in the tests
  // above.
  r = s.Run("TRAKT14");
  EXPECT_EQ(r.road, (std::vector<std::string>{"TRAKT14", "VTALVO"}));
  const std::string screen = Screen();
  EXPECT_NE(screen.find("Summary and Management Menu"), std::string::npos) << screen;
  EXPECT_EQ(ReadHandOverRecord().subjectCode, SUBJECT_RETIREMENT);
}

}  // namespace
}  // namespace viewer_test
