// The life-insurance capital-needs and estate reports, from input and result
// files the test writes; their paging and the road from the summary and back.
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

// The rules span the two amount columns, which start at 47 and 61; the four blanks between them
// are the gap. A single line stands above or below ordinary figures, the double one marks a total.
const std::string kSingleRule = std::string(10, '\xC4') + "    " + std::string(10, '\xC4');
const std::string kDoubleRule = std::string(10, '\xCD') + "    " + std::string(10, '\xCD');

// Covers two reports drawn by one viewer, TRAKT15, which picks the report by the subject in the
// control records. A test calls Open for the subject and, for estates, the analysis type, then
// writes the values and compares pages. There is no SetUp, so a test that leaves out Open has no
// records for the viewer to read. The stored results are inputs here: the tests check what the
// viewer adds, multiplies and hides on its way to the screen.
class Trakt15Report : public ViewerCase {
 protected:
  Trakt15Report() { viewer = "TRAKT15"; }
  // Sets up one report from scratch, and may be called again within a test to start the next case.
  // Values are written after it.
  void Open(int subject, int analysisType = ANALYSIS_US) {
    ControlRecords(subject);
    // Reads the record that ControlRecords has prepared and changes the one field, so the other
    // options keep their values.
    CaseOptionsRecord o = ReadCaseOptionsRecord(1);
    o.analysisType = static_cast<int16_t>(analysisType);
    WriteCaseOptionsRecord(o, 1);
    // Life insurance has a category file to itself; the estate report shares one with income
    // protection.
    WriteCatalogueFile(subject == SUBJECT_LIFE_INSURANCE ? kLifeInsuranceCategoryFile
                                                         : kProtectionEstateCategoryFile);
  }
  // I(1) 3,000 desired; I(2) 1,000 and I(3) 500 sources; 10 years; final
  // expenses 10,000 and debts 5,000; insurance 200,000 and assets 50,000 for sale.
  static void WriteLifeCase() {
    WriteSlots(kLifeInsuranceInputFile, {{1, 3000}, {2, 1000}, {3, 500}, {5, 10},
                                                     {6, 10000}, {7, 5000}, {8, 200000},
                                                     {10, 50000}});
    // Slots 1, 2 and 4 are monthly and are multiplied by 12 for display: 3,000 gives 36,000 a year
    // and 1,500 gives 18,000. Slot 4 is the monthly shortfall over all the years, 1,500 x 10 =
    // 15,000, shown as 180,000. Slots 5 and 6 are plain sums: 10,000 + 5,000 of expenses and
    // 200,000 + 50,000 of capital.
    WriteSlots(kResultsFile1,
                           {{1, 3000}, {2, 1500}, {3, 10}, {4, 15000}, {5, 15000}, {6, 250000}});
  }
  // ES(1) 20,000 expenses, ES(2) 300,000 liquid and ES(3) 900,000 other assets,
  // ES(4) 80,000 debts, ES(5) and ES(6) 50,000 each, ES(7) 100,000 conversion;
  // the engine's US results for a taxable estate of 1,000,000.
  static void WriteEstateCase(Slots extraInput = {}, Slots extraMaster = {}) {
    ValueRecord in;
    for (const auto& [k, v] : Slots{{1, 20000}, {2, 300000}, {3, 900000}, {4, 80000},
                                    {5, 50000}, {6, 50000}, {7, 100000}})
      in[k] = v;
    for (const auto& [k, v] : extraInput) in[k] = v;
    WriteValueRecord(kEstateInputFile, 1, in);
    ValueRecord m;
    // The results must agree with the inputs above: 300,000 + 900,000 = 1,200,000 in slot 20,
    // 20,000 + 80,000 = 100,000 in slot 21, and 345,800 - 192,800 = 153,000 of tax due in slot 27.
    // Under the US schedule slot 30 is a whole percentage, so 41 shows as 41.00%.
    for (const auto& [k, v] : Slots{{15, 153000}, {20, 1200000}, {21, 100000}, {23, 1000000},
                                    {24, 345800}, {25, 192800}, {27, 153000}, {28, 400000},
                                    {30, 41}, {38, 1}, {40, 100000}})
      m[k] = v;
    // Applied last, so that a test's own slots replace the standard ones.
    for (const auto& [k, v] : extraMaster) m[k] = v;
    WriteValueRecord(kMasterResultsFile, 1, m);
  }
};

// The three pages form one chain. Page 1 ends in the shortfall of 180,000, page 2 adds 15,000 of
// expenses to reach 195,000, and page 3 takes that from the capital of 250,000, leaving 55,000. A
// positive difference selects the tip about a decrease in coverage.
TEST_F(Trakt15Report, LifePagesShowTheYearlyShortfallAndTheCapitalToCoverIt) {
  Open(SUBJECT_LIFE_INSURANCE);
  WriteLifeCase();
  ExpectPages(
      {{1,
        {{2, 50, "Life Insurance-Pg 1 of 3 Pgs"},
         {5, 5, " Capital Needs (Life Insurance) - Deceased: Pat" + std::string(22, ' ')},
         {6, 5, " " + std::string(67, '\xC4') + " "},
         {7, 8, "I(1) Yearly Income Desired:..........................    36000 "},
         {8, 9, "Income Sources"},
         {8, 47, kSingleRule},
         {9, 7, "   I(2)  Other Source Income:...........    12000 "},
         {10, 7, "   I(3)  Government Provided Benefits:..     6000  "},
         {11, 7, "   I(4)  Other Yearly Income:...........        0 "},
         {12, 47, kSingleRule},
         {13, 8, "Total Yearly Sources:.................. "},
         {13, 47, "    18000         18000 "},
         {14, 47, kDoubleRule},
         {15, 8, "Yearly Preliminary Shortfall:.......... "},
         {15, 47, "    18000         18000 "},
         {16, 7, "   I(5)  Years Expected Shortfall:......       10 "},
         {17, 8, "Total of Shortfall:....................   180000   "},
         {18, 47, kDoubleRule},
         {19, 8, "Total Preliminary Shortfall:.........................   180000 "},
         {23, 31, "(Page 1 of 3 Pages)"}}},
       {2,
        {{2, 50, "Life Insurance-Pg 2 of 3 Pgs"},
         {7, 8, "Total Preliminary Shortfall:.........................   180000 "},
         {8, 7, "   I(6)  Final Expenses:................    10000   "},
         {8, 61, std::string(10, '\xC4')},
         {9, 7, "   I(7)  Emerg Fund & Other Debts:......     5000 "},
         {10, 8, "Total Adjustments/Expenses:..........................    15000 "},
         {11, 47, kDoubleRule},
         {12, 8, "Total Shortfall + Adjustments/Expenses:..............   195000 "},
         {13, 47, kDoubleRule},
         {14, 8, "Capital Amounts Available"},
         {15, 7, "   I(8)  Personal Life Insurance:.......   200000 "},
         {16, 7, "   I(9)  Other Life Insurance:..........        0 "},
         {17, 7, "   I(10) Cash & Conversion Assets:......    50000 "},
         {18, 47, kSingleRule},
         {19, 8, "Total Capital Amounts Available:.......   2"},
         {19, 47, "   250000        250000 "}}},
       {3,
        {{2, 50, "Life Insurance-Pg 3 of 3 Pgs"},
         {7, 8, "\xDA" + std::string(61, '\xC4') + "\xBF"},
         {8, 10, "Total Capital Amount Available:.................   250000   \xB3 "},
         {10, 10, "Total Shortfall + Adjustments/Expenses:.........   195000   \xB3 "},
         {11, 58, std::string(10, '\xCD')},
         {12, 10, "Difference to Consider for Possible Adjustment:.    55000   \xB3 "},
         {15, 7, "\xDA Financial Planning Tip" + std::string(40, ' ') + "\xBF"},
         {16, 9, "Indicated Assumptions OK to Cover Capital Needs for Pat       "},
         {17, 9, "Suggest Review of Insurance Coverage for a Possible Decrease."},
         {18, 7, "\xC0" + std::string(63, '\xC4') + "\xD9"}}}},
      "life");
  // Figures and the page digit in the value colours, the name in the title colours.
  EXPECT_EQ(Bg(2, 68), 3);
  // Page 3 is still on the screen, as the last one listed. Row 12 is the difference and row 5,
  // column 49 the first letter of the name.
  EXPECT_EQ(Bg(12, 60), 3);
  EXPECT_EQ(Bg(5, 49), 1);
  EXPECT_EQ(Fg(15, 9), 15);
  EXPECT_EQ(Bg(15, 9), 5);
  EXPECT_EQ(Bg(16, 9), 7);
}

// Finds the exact border between the two tips. The needs are 1,000 x 12 + 3,000 = 15,000: capital
// of 15,000 leaves 0 and still counts as a deficiency, 14,999 leaves -1. A case without data gives
// 0 as well and so gets the deficiency tip.
TEST_F(Trakt15Report, LifeDifferenceOfZeroOrLessIsADeficiency) {
  struct Case {
    Slots results1;
    const char* difference;
  } cases[] = {
      {{}, "        0 "},  // no data at all
      {{{4, 1000}, {5, 3000}, {6, 15000}}, "        0 "},
      {{{4, 1000}, {5, 3000}, {6, 14999}}, "       -1 "},
  };
  for (const Case& c : cases) {
    // Opening again starts each case from fresh control records before its results are written.
    Open(SUBJECT_LIFE_INSURANCE);
    WriteSlots(kResultsFile1, c.results1);
    ShowPage(3);
    ExpectShown({{12, 58, c.difference},
                 {16, 9, "Indicated a Deficiency to Cover Capital Needs for Pat       "},
                 {17, 9, "Suggest Review of Insurance Coverage for a Possible Increase."}},
                c.difference);
  }
}

TEST_F(Trakt15Report, LifeExtremeValuesShowInTheirPatterns) {
  Open(SUBJECT_LIFE_INSURANCE);
  // A monthly amount whose yearly figure leaves 32 bits, a negative one, nine digits.
  WriteSlots(kLifeInsuranceInputFile, {{2, 200000000}, {3, -40}, {8, 999999999}});
  // Multiplied by 12 in 32 bits, the largest income would wrap to -12, which would print as a
  // normal amount. The asterisks for the yearly shortfall show that it is worked out in a wider
  // type.
  WriteSlots(kResultsFile1, {{1, INT32_MAX}, {2, -100}, {4, INT32_MIN}, {5, 7}, {6, 999999999}});
  ExpectPages({{1,
                {{7, 61, "********* "},
                 {9, 47, "********* "},
                 {10, 47, "     -480 "},
                 {13, 47, "    -1200         -1200 "},
                 {15, 47, "********* "},
                 {17, 47, "********* "}}},
               {2, {{15, 47, "999999999 "}, {19, 61, "999999999 "}, {12, 61, "********* "}}},
               // A huge negative shortfall leaves a huge difference: the figure saturates,
               // the tip still reads it as covered.
               {3,
                {{12, 58, "********* "},
                 {16, 9, "Indicated Assumptions OK to Cover Capital Needs for Pat       "}}}},
              "extremes");
}

// Each page carries on from the one before: 1,200,000 - 100,000 = 1,100,000 of net worth, less
// 100,000 of trusts and gifts = 1,000,000 subject to tax. Page 3 sets the liquid 400,000 against
// 100,000 of liabilities plus 153,000 of tax, which leaves 147,000.
TEST_F(Trakt15Report, EstatePagesUnderTheUsSchedule) {
  Open(SUBJECT_ESTATE);
  WriteEstateCase();
  ExpectPages(
      {{1,
        {{2, 50, "Estate Analysis-Pg 1 of 3 Pgs"},
         {5, 5, " Estate Net Worth                           Amount        Amount     "},
         {6, 6, std::string(67, '\xC4')},
         {8, 10, "ES(2)  Liquid Assets Indicated:......   300000 "},
         {9, 10, "ES(3)  Other Assets Indicated:.......   900000 "},
         {10, 47, kSingleRule},
         {11, 10, "Total Estate Assets Value:...........  1200000       1200000  "},
         {12, 47, kDoubleRule},
         {13, 10, "ES(1) Total Final Expenses:..........    20000 "},
         {14, 10, "ES(4) Total Estate Liabilities:......    80000 "},
         {16, 10, "Total Estate Liabilities Value:......   100000        100000  "},
         {18, 10, "Preliminary Estate Net Worth:........  1100000       1100000  "},
         {19, 47, kDoubleRule}}},
       {2,
        {{2, 50, "Estate Analysis-Pg 2 of 3 Pgs"},
         {5, 5, " Estate Tax                                 Amount        Amount     "},
         {7, 10, "Preliminary Estate Net Worth:........  1100000       1100000  "},
         {9, 10, "ES(5) Estate Qualified Trusts:.......    50000 "},
         {10, 10, "ES(6) Estate Qualified Gifts:........    50000 "},
         {12, 10, "Total Estate Planning Items Value:...   100000        100000   "},
         {14, 10, "Net Estate Value (Subject to Estate Tax):..........  1000000 "},
         {15, 61, std::string(10, '\xCD')},
         {16, 10, " Aprox Preliminary Estate Tax:.......   345800   (Rate: 41.00%) "},
         {17, 10, " Less Unified Credit Allowed Up To:..   192800  "},
         {18, 47, kSingleRule},
         {19, 10, "Net Aprox Estate Tax Due:............   153000        153000    "}}},
       {3,
        {{2, 50, "Estate Analysis-Pg 3 of 3 Pgs"},
         {5, 5, " Estate Liquidity                           Amount        Amount     "},
         {7, 8, "Estate Liquidity Items Available:"},
         {8, 10, "ES(2) Liquid Assets Indicated:.......   300000 "},
         {9, 10, "ES(7) Conversion of Estate Assets:...   100000 "},
         {11, 8, "Total Estate Liquidity Items:..........   400000        400000  "},
         {13, 10, "ES(1) Final Expenses:................    20000 "},
         {14, 10, "ES(4) Estate Liabilities:............    80000 "},
         {15, 10, "Estimated Estate Tax:................   153000 "},
         {16, 47, kSingleRule},
         {17, 8, "Total Estate Liabilities to Fund:......   253000        253000  "},
         {18, 47, kDoubleRule},
         {19, 8, "Liquid Estate (After Taxes & Expenses):   147000        147000  "}}}},
      "US estate");
  // The estate title is one character longer than the life title, so its page digit stands at
  // column 69, not 68.
  EXPECT_EQ(Bg(2, 69), 3);
  EXPECT_EQ(Bg(19, 50), 3);
  EXPECT_EQ(Bg(5, 5), 1);
}

// Under an international type the page names the case's own tax method in place of the schedule
// lines. The tax shown must also reach page 3: 400,000 - 100,000 - 165,000 = 135,000 for the
// percentage method, and the full 300,000 for "None", although 9,999 is stored as the tax.
TEST_F(Trakt15Report, EstateOwnMethodsUnderTheInternationalType) {
  struct Case {
    int method;
    int32_t taxDue;
    // Rows expected on page 2 and page 3 in turn; the lists hold just the rows that depend on the
    // method.
    std::vector<Shown> tax, liquidity;
  } cases[] = {
      // "None" owes nothing, whatever the result file holds.
      {0, 9999,
       {{17, 10, "Estate Tax Method: None (No Estate Tax Applicable)"},
        {18, 44, std::string(15, ' ') + "  " + std::string(10, '\xC4')},
        {19, 10, "Net Aprox Estate Tax Due:.........................." "        0 "}},
       {{15, 47, "        0 "}, {19, 47, "   300000        300000  "}}},
      {1, 165000,
       {{17, 10, "Estate Tax Method: PerCentage of Estate Value:Rate:   15.00% "},
        {19, 10, "Net Aprox Estate Tax Due:.........................." "   165000 "}},
       {{15, 47, "   165000 "}, {19, 47, "   135000        135000  "}}},
      {2, 70000,
       {{17, 10, "Estate Tax Method: Flat Rate Amount of Estate Tax"},
        {19, 61, "    70000 "}},
       {{15, 47, "    70000 "}}},
      // An unknown method names nothing and shows the stored tax.
      {7, 5000,
       {{17, 10, "Estate Tax Method:                 "}, {19, 61, "     5000 "}},
       {{15, 47, "     5000 "}}},
  };
  // Every type from 3 up is international, as the engine reads it.
  for (int analysisType : {ANALYSIS_INTERNATIONAL, 4}) {
    for (const Case& c : cases) {
      // Needed for each case, as it also writes the analysis type that the viewer reads.
      Open(SUBJECT_ESTATE, analysisType);
      // The method is put in both the input and the results, as is the rate of method 1. That rate
      // is in hundredths, 1500 for 15.00%, unlike the whole percentage of the US schedule.
      WriteEstateCase({{8, c.method}, {9, c.method == 1 ? 1500 : 70000}},
                      {{24, c.taxDue}, {25, 0}, {27, c.taxDue}, {29, c.method},
                       {30, c.method == 1 ? 1500 : 0}});
      const std::string what =
          "type " + std::to_string(analysisType) + ", method " + std::to_string(c.method);
      // No US schedule lines.
      std::vector<Shown> tax = {{16, 10, std::string(37, ' ')}, {16, 59, std::string(14, ' ')}};
      // The blank stretches come first and apply to each method: the label of the US tax line and
      // the place of its rate must both be empty.
      tax.insert(tax.end(), c.tax.begin(), c.tax.end());
      ExpectPages({{2, tax}, {3, c.liquidity}}, what);
    }
  }
}

TEST_F(Trakt15Report, EstateExtremeValuesShowInTheirPatterns) {
  Open(SUBJECT_ESTATE);
  WriteSlots(kEstateInputFile, {{2, INT32_MAX}, {3, -7}});
  // Assets less liabilities come to 4,294,967,295, which would wrap to -1 in 32 bits. A rate of
  // 1000 needs seven characters as 1000.00, one more than its field has.
  WriteSlots(kMasterResultsFile,
             {{20, INT32_MAX}, {21, INT32_MIN}, {27, 999999999}, {28, -5}, {30, 1000}});
  // Negative figures that fit, -7 and -5, print as they are. On page 3 the liabilities are a huge
  // negative number, so both they and the liquid estate overflow their fields.
  ExpectPages({{1,
                {{8, 47, "********* "},
                 {9, 47, "       -7 "},
                 {18, 47, "*********     *********  "}}},
               {2, {{16, 65, "******%"}, {19, 61, "999999999 "}}},
               {3, {{11, 47, "       -5 "}, {17, 47, "********* "}, {19, 47, "********* "}}}},
              "extremes");
}

// Runs the same steps on both reports, since each has its own pages and title but must share the
// paging. Surplus presses and clicks at an end change nothing, and Esc or Enter returns from a
// later page as well.
TEST_F(Trakt15Report, KeysAndArrowsWalkThePagesAndStopAtTheEnds) {
  // Clicks on the scroll bar's arrows stand in the key list as these codes.
  constexpr int kClickUp = -1, kClickDown = -2;
  struct Case {
    int subject;
    // The column of the page digit in row 2, which depends on the length of the report's title.
    int digitCol;
  } subjects[] = {{SUBJECT_LIFE_INSURANCE, 68}, {SUBJECT_ESTATE, 69}};
  struct Step {
    std::vector<int> keys;
    int page;  // 0: returned to the main program
  } steps[] = {
      {{WIN_KEY_PGUP}, 1},
      {{WIN_KEY_PGDN, WIN_KEY_PGDN, WIN_KEY_PGDN}, 3},
      {{WIN_KEY_PGDN, WIN_KEY_PGUP}, 1},
      {{WIN_KEY_PGDN, WIN_KEY_PGDN, WIN_KEY_PGUP}, 2},
      {{WIN_KEY_PGDN, WIN_KEY_ESC}, 0},
      {{kClickUp}, 1},
      {{kClickDown, kClickDown, kClickDown}, 3},
      {{kClickDown, kClickDown, kClickUp}, 2},
      {{kClickDown, WIN_KEY_ENTER}, 0},
  };
  for (const Case& c : subjects) {
    for (const Step& st : steps) {
      // Each list of keys is tried on a newly opened report, so a step does not depend on where
      // the previous one ended.
      Open(c.subject);
      for (int key : st.keys) {
        // The negative codes become mouse clicks: row 5 of column 75 is the up arrow and row 19
        // the down arrow. Other values go to the script as keys.
        if (key == kClickUp)
          s.script.Click(5, 75);
        else if (key == kClickDown)
          s.script.Click(19, 75);
        else
          s.script.Key(key);
      }
      plat::SessionResult r = s.Run("TRAKT15", "VTALVO");
      const std::string what = "subject " + std::to_string(c.subject) + ", " +
                               std::to_string(st.keys.size()) + " keys";
      // A return shows the exit text in row 2 and leaves no page digit to compare, so the
      // remaining checks are skipped.
      if (st.page == 0) {
        EXPECT_EQ(r.how, plat::SessionResult::kStopped) << what;
        EXPECT_EQ(r.stoppedAt, "VTALVO") << what;
        ExpectShown({{2, 50, "Return to Summary/Mgmt Menu  "}}, what);
        continue;
      }
      ASSERT_EQ(r.how, plat::SessionResult::kScriptExhausted) << what << r.message;
      // The page number is shown twice, in the title and in the status row, and the two must
      // agree.
      ExpectShown({{2, c.digitCol, std::to_string(st.page)},
                   {23, 31, "(Page " + std::to_string(st.page) + " of 3 Pages)"}},
                  what);
    }
  }
}

// Goes from the summary into each report and back. The viewer is the same program both times, so
// the title and one figure prove that the right report was chosen.
TEST_F(Trakt15Report, SummaryButtonsOpenTheReportsAndEscComesBack) {
  struct Case {
    int tabs, subject;
    const char* title;
    Shown figure;
  } cases[] = {
      // The title is a column shorter than the main program's last one, which must not show.
      {3, SUBJECT_LIFE_INSURANCE, "Life Insurance-Pg 1 of 3 Pgs \xB0\xB0",
       {19, 61, "   180000 "}},
      {4, SUBJECT_ESTATE, "Estate Analysis-Pg 1 of 3 Pgs", {11, 61, "  1200000 "}},
  };
  for (const Case& c : cases) {
    // Writes the records for the subject first; the next line then replaces the hand-over record
    // with the installed one, from which the summary starts.
    Open(c.subject);
    WriteHandOverRecord(testing_support::InstalledHandOver());
    WriteLifeCase();
    // Written for the life case too, because the data flag in slot 30 + subject belongs to the
    // master results, which this call writes as a whole record. The flag has to go in as an extra
    // here.
    WriteEstateCase({}, {{30 + c.subject, 1}});
    s.script.Key(WIN_KEY_TAB, c.tabs).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
    plat::SessionResult r = s.Run("VTALVO");
    EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT15"})) << c.title;
    ExpectShown({{2, 50, c.title}, c.figure}, c.title);
    // The main program's case line stays under the viewer.
    EXPECT_NE(s.Row(3).find("Case #"), std::string::npos) << s.Row(3);

    // Leaves from page 2. The run below starts in the viewer and goes on into the summary, whose
    // text must then be on the screen.
    s.script.Key(WIN_KEY_PGDN).Key(WIN_KEY_ESC);
    r = s.Run("TRAKT15");
    EXPECT_EQ(r.road, (std::vector<std::string>{"TRAKT15", "VTALVO"})) << c.title;
    const std::string screen = Screen();
    EXPECT_NE(screen.find("Summary and Management Menu"), std::string::npos) << screen;
    // The subject must still be recorded after the return.
    EXPECT_EQ(ReadHandOverRecord().subjectCode, c.subject) << c.title;
  }
}

}  // namespace
}  // namespace viewer_test
