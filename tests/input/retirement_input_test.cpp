// The retirement input program seen from outside: its three pages, the
// values it offers from the economic assumptions and the net worth, and the
// vmodp6.dat it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "tests/input/input_case.h"
#include "tests/support/session.h"

using input_test::CaseSetup;
using input_test::Cells;
using input_test::kFieldAttr;
using input_test::kTextAttr;
using input_test::Screen;
using plat::SessionResult;
using testing_support::ScriptedSession;

namespace {

// As in the other input tests, the subject is forced here and the remaining fields come from the
// caller; the default is input-all mode.
void WriteRetirementCase(CaseSetup setup = {}) {
  setup.subjectCode = SUBJECT_RETIREMENT;
  input_test::WriteCase(setup);
}

// Return 8 %, inflation 5 %, tax 25 %, investments 4,000, monthly income
// 4,321; retirement accounts 1,000 and annuities 234 in the net worth.
void WriteAssumptions() {
  // Rates are kept in hundredths of a percent, so 800 is 8 %. Each rate is offered twice, for the
  // years before retirement and for those after it: 8 % to H(1) and H(4), 5 % to H(2) and H(5), 25
  // % to H(3) and H(6). The investments go to H(11).
  ValueRecord master;
  master[MasterSlot::returnRate] = 800;
  master[MasterSlot::inflationRate] = 500;
  master[MasterSlot::marginalTaxRate] = 2500;
  master[MasterSlot::investmentAssets] = 4000;
  // H(17) offers 80 % of this. 4,321 gives 3,456.8, which is rounded to 3,457, so the odd figure
  // also tests the rounding.
  master[MasterSlot::totalMonthlyIncome] = 4321;
  WriteValueRecord(kMasterResultsFile, 1, master);
  ValueRecord netWorth;
  // In the net-worth record, slot 13 is the amount of D(7) and slot 15 that of D(8), the odd slots
  // of those rows. H(14) offers their sum, 1,234.
  netWorth[13] = 1000;
  netWorth[15] = 234;
  WriteValueRecord(kNetWorthInputFile, 1, netWorth);
}

// The run ends at TRAKT3 after a save, at VTALVO, or when the keys run out. In the last case
// nothing is saved and the next run begins again at page 1 with the stored files.
SessionResult RunRetirement(ScriptedSession& s) { return s.Run("TRAKT13", "TRAKT3,VTALVO"); }


// Keys that open page 2 or 3 through the options menu.
void ToPage(ScriptedSession& s, int page) {
  // This counts from page 1, so it belongs where the program has just opened or has just returned
  // there. For page 1 it adds no key.
  for (int p = 1; p < page; ++p) s.script.Alt('x').Key('n');
}

}  // namespace

TEST(RetirementPages, PageOneOpensWithTheEconomicAssumptions) {
  ScriptedSession s;
  WriteRetirementCase();
  WriteAssumptions();
  RunRetirement(s);

  EXPECT_EQ(s.Text(2, 50, 29), "Analysis-Retirement Planning ");
  EXPECT_EQ(s.Text(6, 10, 61), "  Input All Data Information - Page 1 of 3 Pages [Esc=Cancel]");
  EXPECT_EQ(s.Text(7, 11, 59),
            "\xDA\xC4\xC4 Line# \xC4\xC4\xC4\xC4\xC4 Item \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Data \xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
            "\xC4\xBF");
  // The two ages have no source to be offered from and stay blank.
  const char* rows[] = {
      "  H(1)   Pre-Retired Rate of Return:...[ 8    %  ]",
      "  H(2)   Pre-Retired Inflation Rate:...[ 5    %  ]",
      "  H(3)   Pre-Retired Tax Rate:.........[ 25   %  ]",
      "  H(4)   Retired Rate of Return:.......[ 8    %  ]",
      "  H(5)   Retired Inflation Rate:.......[ 5    %  ]",
      "  H(6)   Retired Tax Rate:.............[ 25   %  ]",
      "  H(7)   Current Age( Alice     ):.....[         ]",
      "  H(8)   Age to Retire( Alice     ):...[         ]",
  };
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s.Text(k + 7, 12, 50), rows[k - 1]);
    EXPECT_EQ(s.Attr(k + 7, 51), kTextAttr);
    // On the six rate rows column 58 holds the percent sign, which has the field colour like the
    // digits. On the age rows it is just another cell of the field.
    EXPECT_EQ(s.Attr(k + 7, 58), kFieldAttr);
  }
  // Column 32 is the opening bracket of the caption and 33 the blank before the name, where the
  // colour changes.
  EXPECT_EQ(s.Attr(14, 33), kFieldAttr);  // the name in the caption
  EXPECT_EQ(s.Attr(14, 32), kTextAttr);
  EXPECT_EQ(s.Text(16, 11, 1), "\xC0");
  const std::string help =
      "Enter Data, (Edit=\x11\xC4),Then Enter\x11\xC4\xD9=OK or Alt=Data Options Menu";
  EXPECT_EQ(Cells(s, 22, 6, help), help);
  EXPECT_EQ(s.Text(23, 4, 36), "  Input Pre-Retired Rate of Return  ");
  EXPECT_EQ(s.Text(18, 6, 20), "Data Input Comments ");
  const std::string note[] = {
      " NOTE: Before Tax Rate for Pre-Retirement Analysis Purposes.",
      "       F(1) Rate Indicated:..  8.00-Edit Rate or Enter=Indicated Rate."};
  EXPECT_EQ(Cells(s, 19, 6, note[0]), note[0]);
  EXPECT_EQ(Cells(s, 20, 6, note[1]), note[1]);
  // The rate takes the six cells 35 to 40, right-aligned, and column 41 is the dash. The comment
  // always writes two decimals, 8.00, while the field above drops them and shows 8.
  EXPECT_EQ(s.Attr(20, 35), kFieldAttr);
  EXPECT_EQ(s.Attr(20, 41), kTextAttr);
}

TEST(RetirementPages, PagesTwoAndThreeDrawIntoPageOnesWindow) {
  ScriptedSession s;
  WriteRetirementCase();
  WriteAssumptions();
  // Page 1 has eight items, so the eighth Enter turns the page.
  s.script.Key(WIN_KEY_ENTER, 8);
  RunRetirement(s);
  EXPECT_EQ(s.Text(6, 10, 61), "  Input All Data Information - Page 2 of 3 Pages [Esc=Cancel]")
      << Screen(s);
  // Pages 2 and 3 use row 7 for the name, where page 1 has the top of its box. Their box starts
  // one row lower and item k stands on row k + 8, not k + 7.
  EXPECT_EQ(s.Text(7, 10, 60), " Analysis for Retirement of Alice" + std::string(27, ' '));
  EXPECT_EQ(s.Text(8, 11, 1), "\xDA");
  EXPECT_EQ(s.Text(8, 53, 6), " Data ");
  EXPECT_EQ(s.Text(9, 12, 50), "  H(11)  Special Fund Balance:.........[ 4000    ]");
  // H(13) has no offer: its field holds just the percent sign.
  EXPECT_EQ(s.Text(11, 12, 50), "  H(13)  Rate of Return Expected:......[      %  ]");
  EXPECT_EQ(s.Text(12, 12, 50), "  H(14)  Retirement Plans Balance:.....[ 1234    ]");
  // Six items on rows 9 to 14 put the bottom of the box on row 15.
  EXPECT_EQ(s.Text(15, 11, 1), "\xC0");
  const std::string investments =
      "       Investments Indicated: 4000    -Edit Amount or Enter=Indicated.";
  EXPECT_EQ(Cells(s, 19, 6, investments), investments);
  EXPECT_EQ(s.Attr(19, 35), kFieldAttr);

  // The program starts again at page 1, so both pages have to be passed: 8 + 6 items.
  s.script.Key(WIN_KEY_ENTER, 14);
  RunRetirement(s);
  EXPECT_EQ(s.Text(6, 11, 47), " Input All Data Information - Page 3 of 3 Pages");
  EXPECT_EQ(s.Text(7, 10, 33), " Analysis for Retirement of Alice");
  EXPECT_EQ(s.Text(9, 12, 50), "  H(17)  Monthly Income Desired:.......[ 3457    ]");
  // Page 3 has eight items, so this one stands on row 16, below where page 2's box ended. The
  // seven blanks after the bracket are read too, to catch leftovers of the earlier frame.
  EXPECT_EQ(s.Text(16, 12, 57), "  H(24)  Sale of Assets at Retirement:.[         ]       ");
  EXPECT_EQ(s.Text(15, 62, 7), std::string(7, ' '));  // nothing of page 2's box is left
  const std::string income = "       Amount Indicated as:..    3457-Edit Amount or Enter=Indicated.";
  EXPECT_EQ(Cells(s, 20, 6, income), income);
  const std::string help = "Enter Data, (Edit=\x11\xC4),Then Enter\x11\xC4\xD9=OK or Alt=Options Menu ";
  EXPECT_EQ(Cells(s, 22, 6, help), help);
}

// Each item's row-23 description and one comment line, in edit mode.
TEST(RetirementPages, EveryItemHasItsDescriptionAndComment) {
  struct Case {
    int page, item, analysisType;
    const char* description;  // from column 6
    int commentRow;
    const char* comment;  // from column 6
  };
  // H(14) and H(20) appear under both analysis types because their comments differ between them.
  // H(14) has a further case for its row 19, where the offered balance stands below the examples.
  const Case cases[] = {
      {1, 1, 1, " Edit Pre-Retired Rate of Return ", 20,
       "       F(1) Rate Indicated:..  8.00-Edit Rate or F9=Indicated Rate."},
      {1, 2, 1, " Edit Pre-Retired Inflation Rate ", 19,
       " NOTE: Annual Inflation Rate for Pre-Retirement Purposes."},
      {1, 3, 1, " Edit Pre-Retired Tax Rate ", 20,
       "       F(3) Rate Indicated:.. 25.00-Edit Rate or F9=Indicated Rate."},
      {1, 4, 1, " Edit Retired Rate of Return ", 19,
       " NOTE: Before Tax Rate for Post Retirement Analysis Purposes."},
      {1, 5, 1, " Edit Retired Inflation Rate ", 20,
       "       F(2) Rate Indicated:..  5.00-Edit Rate or F9=Indicated Rate."},
      {1, 6, 1, " Edit Retired Tax Rate ", 19,
       " NOTE: Marginal Tax Rate for After Retirement Analysis Purposes."},
      {1, 7, 1, " Edit Current Age of Alice      ", 19, " NOTE: Current Age Alice     "},
      {1, 8, 1, " Edit Age Desired to Retire for Alice", 20,
       "       (Can Not be Less than Current Age)"},
      {2, 1, 1, " Edit Special Fund Balance ", 19,
       "       Investments Indicated: 4000    -Edit Amount or F9=Indicated."},
      {2, 2, 1, " Edit Yearly Add to Special Fund ", 17,
       " NOTE: Amount Expected to be Added to Prior Account on a Yearly Basis."},
      {2, 3, 1, " Edit Rate of Return Expected ", 18,
       "       to Earn. Add to This Rate, Any Planned PerCentage Increase in "},
      {2, 4, 1, " Edit Retirement Plans Balance ", 17,
       "       Examples: Annuities, IRA, SEP, Keogh, 401K, 403B(TSA), etc."},
      {2, 4, 3, " Edit Retirement Plans Balance ", 17,
       "       Include any Tax Benefit Accounts not Previously Entered."},
      {2, 4, 1, " Edit Retirement Plans Balance ", 19,
       "       as:.... 1234    -Edit Amount or F9=Current Indicated."},
      {2, 5, 1, " Edit Yearly Add to Retire Plans ", 19,
       "       Next Entry The Yearly PerCentage Increase Planned."},
      {2, 6, 1, " Edit Rate of Return Expected ", 17,
       " NOTE: Average Before Tax Rate of Return This Account is Expected"},
      {3, 1, 1, " Edit Monthly Income Desired ", 20,
       "       Amount Indicated as:..    3457-Edit Amount or F9=Indicated."},
      {3, 2, 1, " Edit Monthly Retired Salary Income ", 19,
       "       Salary or Any Part-Time Work, When Retired."},
      {3, 3, 1, " Edit Rate Change Expected to Above Income ", 18,
       " NOTE: Any Expected Average PerCent Increase for Cost of Living"},
      {3, 4, 1, " Edit Government Provided Benefits ", 20,
       "       Worker Only:.........  750 ........ 1025 ......... 1125 "},
      {3, 4, 3, " Edit Government Provided Benefits ", 18,
       " NOTE: Monthly Amount Expected From any Government Provided Benefits."},
      {3, 5, 1, " Edit Rate Change Expected to Above Benefits ", 19,
       "       Living Adjustments on Above Benefits."},
      {3, 6, 1, " Edit Other Sources Income ", 18,
       " NOTE: Amount of Monthly Benefits in Todays Amounts, Expected from"},
      {3, 7, 1, " Edit Rate Change Expected to Above Income ", 19,
       "       Adjustments on Above Income."},
      {3, 8, 1, " Edit Sale of Assets When 1st Person Retires ", 20,
       "       Expected, at Retirement, If Excess Assets were Sold."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.item) + " type " +
                 std::to_string(c.analysisType));
    ScriptedSession s;
    // Edit mode is used throughout, so the descriptions start with "Edit" and the offers name F9
    // instead of Enter.
    WriteRetirementCase({.actionCode = ACTION_EDIT_DATA, .analysisType = c.analysisType});
    WriteAssumptions();
    ToPage(s, c.page);
    // The cursor starts on the page's first item, which therefore needs no Down.
    s.script.Key(WIN_KEY_DOWN, c.item - 1);
    RunRetirement(s);
    EXPECT_EQ(Cells(s, 23, 6, c.description), c.description);
    EXPECT_EQ(Cells(s, c.commentRow, 6, c.comment), c.comment);
  }
}

TEST(RetirementPages, TheGovernmentBenefitsWindowEndsWhereItsTextDoes) {
  for (int type : {ANALYSIS_US, ANALYSIS_INTERNATIONAL}) {
    SCOPED_TRACE(type);
    ScriptedSession s;
    WriteRetirementCase({.actionCode = ACTION_EDIT_DATA, .analysisType = type});
    ToPage(s, 3);
    // Three Downs from H(17) reach H(20), the government benefits.
    s.script.Key(WIN_KEY_DOWN, 3);
    RunRetirement(s);
    // The US text goes on to row 20 with its table of amounts, so the window closes on row 21. The
    // international text is shorter and closes on row 19. A fixed height would leave empty rows or
    // cut the table.
    EXPECT_EQ(s.Text(type == ANALYSIS_US ? 21 : 19, 4, 1), "\xC0");
  }
}

TEST(RetirementIndicated, F9TakesTheOfferedValueOrBeeps) {
  struct Case {
    const char* name;
    int page, item;
    const char* shown;  // the field after F9 (cursor moved off)
    int beeps;
  };
  const Case cases[] = {
      {"H(1) the return rate", 1, 1, " 8    ", 0},
      {"H(3) the tax rate", 1, 3, " 25   ", 0},
      {"H(5) the inflation rate", 1, 5, " 5    ", 0},
      {"H(7) has none", 1, 7, " 55      ", 1},
      {"H(11) the investments", 2, 1, " 4000    ", 0},
      {"H(12) has none", 2, 2, " 55      ", 1},
      {"H(14) the retirement accounts", 2, 4, " 1234    ", 0},
      {"H(17) 80 % of the monthly income", 3, 1, " 3457    ", 0},
      {"H(18) has none", 3, 2, " 55      ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteRetirementCase({.actionCode = ACTION_EDIT_DATA});
    WriteAssumptions();
    ValueRecord stored;
    // 55 stands for a value of the user's own, which must stay when F9 has nothing to offer.
    for (int k = 1; k <= 24; ++k) stored[k] = 55;
    // Rate slots count hundredths of a percent, so a plain 55 would be .55 %. The rates under test
    // get 5500 to stand for 55 %.
    for (int k : {1, 3, 5}) stored[k] = 5500;  // rates: 55 %
    WriteValueRecord(kRetirementInputFile, 1, stored);
    ToPage(s, c.page);
    // The first run stops right after F9 and serves to count the beeps: none when a value is
    // taken, one when the item has no offer.
    s.script.Key(WIN_KEY_DOWN, c.item - 1).Key(WIN_KEY_F9);
    RunRetirement(s);
    EXPECT_EQ(s.script.beeps, c.beeps);
    // The second run follows the same way and then moves off the item, to show that the new value
    // stays in the field after the cursor has left it.
    ToPage(s, c.page);
    s.script.Key(WIN_KEY_DOWN, c.item - 1).Key(WIN_KEY_F9).Key(WIN_KEY_DOWN);
    RunRetirement(s);
    // Page 1's items start on row 8, those of the later pages on row 9. H(17), first on page 3, is
    // therefore read from row 9.
    const int row = (c.page == 1 ? 7 : 8) + c.item;
    // Rates are compared over six cells, since the percent sign follows them; amounts are compared
    // over all nine.
    EXPECT_EQ(Cells(s, row, 52, c.shown), c.shown) << Screen(s);
  }
}

TEST(RetirementIndicated, GoingBackToPageOneKeepsTheTypedRatesAndOffersF9) {
  ScriptedSession s;
  WriteRetirementCase();
  WriteAssumptions();
  // The first rate is typed over the offered 8, eight Enters lead to page 2, and the menu's "p"
  // goes back.
  s.script.Type("7.25").Key(WIN_KEY_ENTER, 8).Alt('x').Key('p');
  RunRetirement(s);
  EXPECT_EQ(s.Text(6, 11, 47), " Input All Data Information - Page 1 of 3 Pages");
  // The typed text is still there without a leading blank, and the untouched inflation rate below
  // it still has the blank of an offered value. Neither was filled in again.
  EXPECT_EQ(s.Text(8, 52, 6), "7.25  ");
  EXPECT_EQ(s.Text(9, 52, 6), " 5    ");
  // The title still says "Input All", yet the offer now names F9: after the first visit the
  // wording no longer follows the mode alone.
  const std::string offer = "       F(1) Rate Indicated:..  8.00-Edit Rate or F9=Indicated Rate.";
  EXPECT_EQ(Cells(s, 20, 6, offer), offer);
}

TEST(RetirementPages, KeysOnTheLastItemOfPageThree) {
  struct Case {
    int actionCode;
    const char* expectedRow6;
    bool dialog;
  };
  // The same key, Enter on H(24), has two outcomes. In edit mode it goes round to the first item
  // of the same page; in input-all mode it completes the input and opens the dialog, so that case
  // has no title to compare.
  for (const Case& c : {Case{ACTION_EDIT_DATA, " Edit Data Information - Page 3 of 3 Pages", false},
                        Case{ACTION_INPUT_ALL, nullptr, true}}) {
    SCOPED_TRACE(c.actionCode);
    ScriptedSession s;
    WriteRetirementCase({.actionCode = c.actionCode});
    if (c.actionCode == ACTION_EDIT_DATA) {
      ToPage(s, 3);
      // Up from H(17) wraps to H(24), and Enter there wraps forward to H(17) again. The 66
      // appearing on row 9 proves where the cursor went.
      s.script.Key(WIN_KEY_UP).Key(WIN_KEY_ENTER).Type("66");
    } else {
      // Eight, six and eight items are 22 in all, one Enter for each.
      s.script.Key(WIN_KEY_ENTER, 8 + 6 + 8);
    }
    RunRetirement(s);
    if (c.dialog) {
      EXPECT_NE(s.Row(5).find(" All Data Input Completed "), std::string::npos) << Screen(s);
      EXPECT_NE(s.Row(9).find("Input for this Analysis."), std::string::npos);
      // Row 1 is empty while the dialog is open; the options menu's button does not show there.
      EXPECT_EQ(s.Text(1, 1, 80), std::string(80, ' '));
    } else {
      EXPECT_EQ(s.Text(6, 11, 42), c.expectedRow6);
      EXPECT_EQ(s.Text(9, 52, 9), "66       ");
    }
  }
}

TEST(RetirementPages, F5Beeps) {
  ScriptedSession s;
  WriteRetirementCase();
  s.script.Key(WIN_KEY_F5);
  RunRetirement(s);
  // The key is refused with a single beep.
  EXPECT_EQ(s.script.beeps, 1);
}

TEST(RetirementPages, ReturnToScreenContinuesInEditModeOnPageOne) {
  ScriptedSession s;
  WriteRetirementCase();
  WriteAssumptions();
  // The 22nd Enter opens the dialog and Tab moves to its second button, which returns to the
  // screen.
  s.script.Type("6").Key(WIN_KEY_ENTER, 22).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  RunRetirement(s);
  EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 1 of 3 Pages") << Screen(s);
  // The typed 6 must still be there and not the offered 8, although page 1 is drawn anew.
  EXPECT_EQ(s.Text(8, 52, 6), "6     ");
  EXPECT_EQ(s.Text(1, 2, 17), "[ Continue/Exit ]");

  // The offers of pages 2 and 3 now name F9.
  s.script.Type("6").Key(WIN_KEY_ENTER, 22).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  // After the return the program is on page 1, so the count of menu moves starts there.
  ToPage(s, 3);
  RunRetirement(s);
  const std::string income = "       Amount Indicated as:..    3457-Edit Amount or F9=Indicated.";
  EXPECT_EQ(Cells(s, 20, 6, income), income) << Screen(s);
}

TEST(RetirementSave, InputAllWritesTheSlotMap) {
  ScriptedSession s;
  WriteRetirementCase({.printChoice = 35});
  WriteAssumptions();
  ValueRecord before;
  // Each slot holds its own number plus 900. None of these may show up in a field: input-all
  // starts from offers and blanks, so H(13), left empty below, has to be saved as 0 and not as the
  // old 913.
  for (int k = 1; k <= 40; ++k) before[k] = 900 + k;
  WriteValueRecord(kRetirementInputFile, 1, before);
  const CaseOptionsRecord optionsBefore = ReadCaseOptionsRecord(1);

  // Page 1 keeps the return rate offered and takes 7.25, 30, 8.555 ...; page 2 blanks a rate.
  const char* texts[] = {"",     "3.5",  "30", "8.555", "", "-", "45", "65",      // page 1
                         "",     "1200", "",   "-100",  "6000", "7.5",            // page 2
                         "3000", "500",  "3", "1500",  "2.5", "800", ".5", "9000"};  // page 3
  // There are 22 texts for 24 slots, because H(9) and H(10) have no field. An empty text accepts
  // the offer where there is one: 8 %, 5 % and 4,000. A lone minus replaces the offered 25 % with
  // 0. Rates are rounded to hundredths, so 8.555 becomes 856, and .5 needs no leading zero and
  // becomes 50.
  for (const char* t : texts) s.script.Type(t).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER);  // " Exit Saving Data "
  SessionResult r = RunRetirement(s);
  // The 23rd Enter answers the dialog, and the program saves and hands over.
  ASSERT_EQ(r.stoppedAt, "TRAKT3") << Screen(s);
  EXPECT_EQ(s.Text(11, 28, 25), " Saving New/Changed Data ");

  ValueRecord expected = before;  // 38-40 go back as read
  const int32_t values[] = {800,  350,  3000, 856,  500, 0,   45,  65, 0, 0, 4000, 1200,
                            0,    -100, 6000, 750,  3000, 500, 300, 1500, 250, 800, 50, 9000};
  // The two zeros after 65 in the list are H(9) and H(10); from there on the slots run two ahead
  // of the typed texts.
  for (int k = 1; k <= 24; ++k) expected[k] = values[k - 1];
  // These slots have no field either, but they are set to 0 and not handed back.
  for (int k = 25; k <= 37; ++k) expected[k] = 0;
  EXPECT_EQ(input_test::Input(kRetirementInputFile), expected);
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.actionCode, ACTION_RECOMPUTE);
  EXPECT_EQ(h.subjectCode, SUBJECT_RETIREMENT);
  EXPECT_EQ(h.printChoice, 35);
  // The case options are not this program's to write, so the record must read the same as before.
  EXPECT_EQ(ReadCaseOptionsRecord(1), optionsBefore);
}

TEST(RetirementSave, EditModeClearsTheItemsWithoutFieldsAndKeepsTheRest) {
  ScriptedSession s;
  WriteRetirementCase({.actionCode = ACTION_EDIT_DATA});
  ValueRecord stored;
  // Every slot is filled, so any slot that the save clears stands out. Slot 2 becomes 102, shown
  // as 1.02 %.
  for (int k = 1; k <= 40; ++k) stored[k] = 100 + k;
  stored[1] = 725;
  WriteValueRecord(kRetirementInputFile, 1, stored);
  // Down takes the cursor off H(1), so both rates can be read as they are drawn from the file.
  // This run ends for want of keys and saves nothing.
  s.script.Key(WIN_KEY_DOWN);
  RunRetirement(s);
  EXPECT_EQ(s.Text(8, 52, 6), " 7.25 ");
  EXPECT_EQ(s.Text(9, 52, 6), " 1.02 ");
  // The second run saves at once, without any edit. What changes in the file is therefore the work
  // of the save itself.
  s.script.Alt('x').Key('x');
  ASSERT_EQ(RunRetirement(s).stoppedAt, "TRAKT3");
  ValueRecord expected = stored;
  // Unlike the life-insurance program, this one clears its slots without a field in edit mode too.
  // Just 38 to 40 are carried over from the old record.
  for (int k : {9, 10}) expected[k] = 0;
  for (int k = 25; k <= 37; ++k) expected[k] = 0;
  EXPECT_EQ(input_test::Input(kRetirementInputFile), expected);
}

TEST(RetirementSave, LeavingWithoutSavingWritesNothing) {
  const char* const ways[] = {"Esc", "the cancel spot on page 2",
                              "Return to Screen, then exit without saving"};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(ways[way]);
    ScriptedSession s;
    WriteRetirementCase();
    WriteAssumptions();
    ValueRecord stored;
    // Slot 30 is among those that a save clears, so even a save without the typed rate would
    // change the file.
    stored[30] = 3030;
    WriteValueRecord(kRetirementInputFile, 1, stored);
    const std::vector<plat::Bytes> files = input_test::CaseFiles(kRetirementInputFile);
    s.script.Type("9").Key(WIN_KEY_ENTER);
    if (way == 0) s.script.Key(WIN_KEY_ESC);
    // "[Esc=Cancel]" takes columns 59 to 70 of the title row, so this click falls inside it. Doing
    // it on page 2 checks that the spot still works after the page has been turned.
    if (way == 1) s.script.Alt('x').Key('n').Click(6, 62);  // the spot on page 2
    // With the one above, that is 22 Enters, enough to reach the dialog. After returning to the
    // screen, the menu's "e" leaves without saving.
    if (way == 2) s.script.Key(WIN_KEY_ENTER, 21).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER).Alt('x').Key('e');
    SessionResult r = RunRetirement(s);
    input_test::ExpectLeftWithoutSaving(s, r, kRetirementInputFile, files);
  }
}

// From the summary menu's [Retirement Plan] button to the new lump sum on it.
TEST(RetirementRoad, InputAllFromTheSummaryMenuRecomputesTheRetirement) {
  ScriptedSession s;
  WriteRetirementCase();
  WriteAssumptions();
  s.script.Click(16, 8).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);  // " Continue ", " Input Data "
  // The first six empty texts keep the offered rates, the one for H(14) keeps 1,234 and the one
  // for H(17) keeps 3,457. The plan thus depends on the assumptions file as well as on what is
  // typed.
  const char* texts[] = {"", "", "", "", "", "", "45", "65",
                         "10000", "1000", "6", "", "0", "6",
                         "", "0", "0", "1000", "2", "0", "0", "0"};
  for (const char* t : texts) s.script.Type(t).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER);
  // The run passes through VTALVO and ends there when the keys run out, with the recomputed
  // summary on the screen.
  SessionResult r = s.Run("VTALVO", "TRAKT2");
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT13", "TRAKT3", "VTALVO"}))
      << Screen(s);
  const ValueRecord results1 = ReadValueRecord(kResultsFile1, 1);
  // The lump sum is taken from the results file and not written here as a number, so the test
  // checks that file and screen agree, not the formula itself.
  const int32_t lumpSum = results1[kFirstRetirementDate.retireLumpSumNow];
  // A result of 0 would mean that nothing was worked out, and its padded text could also match by
  // chance in the search below.
  EXPECT_GT(lumpSum, 0);
  // The amount is right-aligned in nine cells. Searching for it with its padding keeps it from
  // matching the tail of a longer number.
  EXPECT_NE(s.Row(16).find(plat::PadLeft(std::to_string(lumpSum), 9)), std::string::npos)
      << Screen(s);
}
