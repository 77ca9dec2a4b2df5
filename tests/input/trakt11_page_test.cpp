// TRAKT11's entry page per subject, seen on the screen: rows, fields,
// brackets, hints and comments.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit/kit.h"
#include "tests/input/trakt11_test_case.h"
#include "tests/support/session.h"

using testing_support::ScriptedSession;
using namespace trakt11_test;

namespace {

constexpr int kCommentTitleAttr = 0x5F;  // bright white on magenta

// The keys have to be queued in s.script before this call. The session runs until the script is
// used up or one of the two named programs is reached, and the tests read the screen it leaves
// behind.
void RunPage(ScriptedSession& s) { s.Run("TRAKT11", "TRAKT3,VTALVO"); }

// The text must not be longer than width: the subtraction is unsigned, so a longer text would wrap
// to a huge count and the string constructor would throw. Padded("Economic Assumptions", 29) adds
// 9 blanks to 20 characters, so leftovers of a longer title would fail the comparison.
std::string Padded(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

}  // namespace

TEST(Trakt11EconomicPage, RatesShowInPercentWithTheirSignAndNotes) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ECONOMIC, ACTION_EDIT_DATA);
  ValueRecord stored;
  // Rates are stored in hundredths of a percent and shown without trailing zeros: 725 appears as
  // 7.25, 350 as 3.5 and 2800 as 28. Slot 4 is a plain amount, so 12000 is shown undivided and
  // without a percent sign.
  stored[1] = 725;
  stored[2] = 350;
  stored[3] = 2800;
  stored[4] = 12000;
  WriteValueRecord(kEconomicInputFile, 1, stored);
  RunPage(s);

  EXPECT_EQ(s.Text(2, 50, 29), Padded("Economic Assumptions", 29));
  // The padding brings the cancel bracket to column 59 (11 + 48), from where its 12 characters
  // reach column 70. A mouse click meant for it has to fall in that range.
  EXPECT_EQ(s.Text(6, 11, 60), Padded(" Edit Data Information - Page 1 of 1 Page", 48) + "[Esc=Cancel]");
  EXPECT_EQ(s.Text(7, 14, 7), " Line# ");
  EXPECT_EQ(s.Text(7, 53, 6), " Data ");
  // A blank, the code, the caption up to the "[" that covers its last dot.
  EXPECT_EQ(s.Text(8, 12, 50), "    F(1)  Before Tax Rate of Return:...[ 7.25 %  ]");
  EXPECT_EQ(s.Text(9, 12, 50), "    F(2)  Annual Inflation Rate:.......[ 3.5  %  ]");
  EXPECT_EQ(s.Text(10, 12, 50), "    F(3)  Marginal Tax Rate:...........[ 28   %  ]");
  EXPECT_EQ(s.Text(11, 12, 50), "    F(4)  Emergency Fund Requirements:.[ 12000   ]");
  EXPECT_EQ(s.Text(12, 11, 1), "\xC0");  // the box ends under F(4)
  // Item k stands on row k + 7. The brackets in columns 51 and 61 keep the text attribute, and the
  // nine columns between them form the field, including the percent sign in column 58.
  for (int row = 8; row <= 11; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(s.Attr(row, 51), kTextAttr);
    EXPECT_EQ(s.Attr(row, 61), kTextAttr);
    for (int col = 52; col <= 60; ++col) EXPECT_EQ(s.Attr(row, col), kFieldAttr);
  }
  // A hex escape takes in every hex digit that follows it, so a word starting with a to f directly
  // after one of these codes would change the character. The letter t and the equals sign end the
  // escapes here.
  EXPECT_EQ(s.Text(22, 4, 75),
            "Tab/Arrow\x12to Choice, \x11\xC4=Edit, Enter Data, \x11\xC4\xD9=OK, Then Use "
            "Alt=Menu to Exit");
  EXPECT_EQ(s.Text(23, 6, 72), Padded(" Edit Assumed General Before Tax Rate of Return", 72));
  EXPECT_EQ(s.Text(13, 6, 20), "Data Input Comments ");
  EXPECT_EQ(s.Attr(13, 6), kCommentTitleAttr);
  EXPECT_EQ(s.Text(15, 6, 62), "       on average, in the current environment. Edit Amount or ");
  EXPECT_EQ(s.Text(16, 6, 39), "       Press F9=Suggested Amount of 8%.");
  EXPECT_EQ(s.Text(17, 4, 1), "\xC0");
}

TEST(Trakt11EconomicPage, TaxRateNoteFollowsAnalysisTypeAndMode) {
  struct Case {
    const char* name;
    int analysisType;
    int actionCode;
    int row;
    const char* line;
  };
  const Case cases[] = {
      {"US", ANALYSIS_US, ACTION_EDIT_DATA, 15,
       " **** Approximate US Tax Rate on Taxable Income (Add State Rate) ****"},
      {"US, edit", ANALYSIS_US, ACTION_EDIT_DATA, 20,
       "  Edit Amount or Press F9=Suggested Amount of 25%."},
      {"US, input", ANALYSIS_US, ACTION_INPUT_ALL, 20,
       "  Edit Amount or Press Enter for Suggested Amount of 25%."},
      {"international", ANALYSIS_INTERNATIONAL, ACTION_EDIT_DATA, 16,
       "       preference, suggest you use a 25% marginal tax rate.         "},
      {"international, input", ANALYSIS_INTERNATIONAL, ACTION_INPUT_ALL, 17,
       "       Edit Amount or Press Enter for Suggested Amount."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteSubjectCase(SUBJECT_ECONOMIC, c.actionCode, c.analysisType);
    // Two steps down lead from F(1) to F(3), whose note is the one under test.
    s.script.Key(WIN_KEY_DOWN, 2);
    RunPage(s);
    EXPECT_EQ(s.Text(c.row, 6, static_cast<int>(std::string(c.line).size())), c.line);
    // The US note starts its box one row higher than the international one, so the rows in the
    // table are absolute screen rows and not offsets from a common title row.
    EXPECT_EQ(s.Text(c.analysisType == ANALYSIS_US ? 12 : 13, 6, 20), "Data Input Comments ");
  }
}

TEST(Trakt11EconomicPage, FundNoteShowsThreeMonthsOfExpensesAndTheKeyThatTakesIt) {
  for (int action : {ACTION_INPUT_ALL, ACTION_EDIT_DATA}) {
    SCOPED_TRACE(action);
    ScriptedSession s;
    WriteSubjectCase(SUBJECT_ECONOMIC, action);
    // The indicated fund comes from these results: 7035 is three times monthly expenses of 2345.
    WriteEarlierResults();
    s.script.Key(WIN_KEY_DOWN, 3);
    RunPage(s);
    const std::string key = action == ACTION_INPUT_ALL ? "Enter=Suggest." : "F9=Indicated.";
    EXPECT_EQ(s.Text(17, 6, 63), "Amount Indicated as:..    7035  - Edit Amount or " + Padded(key, 14));
    // The amount stands right-aligned in eight columns, 28 to 35. Checking the first of them and
    // the column just after them catches a field that starts late or runs into the text.
    EXPECT_EQ(s.Attr(17, 28), kFieldAttr);
    EXPECT_EQ(s.Attr(17, 36), kTextAttr);
    EXPECT_EQ(s.Text(23, 6, 42), Padded(action == ACTION_INPUT_ALL ? "Input " : " Edit ", 6) +
                                     "Desired Emergency Fund Requirements ");
  }
}

TEST(Trakt11EstatePage, MethodRowsAndLowerCommentsOnlyInAnInternationalAnalysis) {
  struct Case {
    const char* name;
    int analysisType;
    // The comment title takes the row after the last item: seven items end on row 14 and nine on
    // row 16, so the box moves down by two.
    int commentTop;
  };
  for (const Case& c : {Case{"US", ANALYSIS_US, 15}, Case{"international", ANALYSIS_INTERNATIONAL, 17}}) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteSubjectCase(SUBJECT_ESTATE, ACTION_EDIT_DATA, c.analysisType);
    ValueRecord stored;
    stored[1] = 4000;
    // The method and its data are stored in both cases, so the US page has to hide ES(8) and ES(9)
    // because of the analysis type and not because they are empty.
    stored[8] = 2;
    stored[9] = 30000;
    WriteValueRecord(kEstateInputFile, 1, stored);
    RunPage(s);

    EXPECT_EQ(s.Text(2, 50, 29), Padded("Estate Preservation", 29));
    EXPECT_EQ(s.Text(7, 24, 21), " Deceased: Alice     ");
    EXPECT_EQ(s.Attr(7, 25), kTextAttr);
    EXPECT_EQ(s.Text(8, 12, 50), "    ES(1) Estate Final Expenses:.......[ 4000    ]");
    EXPECT_EQ(s.Text(14, 12, 50), "    ES(7) Conversion of Estate Assets:.[ 0       ]");
    if (c.analysisType == ANALYSIS_US) {
      EXPECT_EQ(s.Row(15).find("ES(8)"), std::string::npos);
    } else {
      EXPECT_EQ(s.Text(15, 12, 50), "    ES(8) Estate Tax Method:...........[ 2       ]");
      EXPECT_EQ(s.Text(16, 12, 50), "    ES(9) Method Computation Data:.....[ 30000   ]");
    }
    EXPECT_EQ(s.Text(c.commentTop, 6, 20), "Data Input Comments ");
    // No earlier results are written in this test, so the indicated amount is 0. Its nine columns
    // begin at column 32, after 26 characters of caption.
    EXPECT_EQ(s.Text(c.commentTop + 3, 6, 64),
              "       Indicated Amount:.." + Padded(" 0", 9) + "-Edit Amount or F9=Indicated.");
    EXPECT_EQ(s.Attr(c.commentTop + 3, 32), kFieldAttr);
    // The caption's colon and leader are blanked.
    EXPECT_EQ(s.Text(23, 6, 50), Padded(" Edit Estate Final Expenses", 50));
  }
}

TEST(Trakt11EstatePage, OtherAssetsHintDropsTheWordAmount) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ESTATE, ACTION_INPUT_ALL);
  s.script.Key(WIN_KEY_DOWN, 2);
  RunPage(s);
  // "Input " and " Edit " both fill six columns, so the item's name starts in the same column in
  // either mode.
  EXPECT_EQ(s.Text(23, 6, 50), Padded("Input Estate Other Assets", 50));
  EXPECT_EQ(s.Text(16, 6, 66), " NOTE: Total Current Market Value of all other Assets NOT included");
}

TEST(Trakt11ProtectionPage, RowsNamesAndTheSalaryCaption) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_INCOME_PROTECTION, ACTION_EDIT_DATA, ANALYSIS_US, "");
  RunPage(s);
  EXPECT_EQ(s.Text(2, 50, 29), Padded("Income Protection (Disab)", 29));
  // With an empty name the label is followed by ten blanks, and its first column carries the field
  // attribute.
  EXPECT_EQ(s.Text(7, 24, 21), " Disabled: " + std::string(10, ' '));
  EXPECT_EQ(s.Attr(7, 24), kFieldAttr);
  EXPECT_EQ(s.Text(8, 12, 50), "    J(1)  Desired Monthly Income:......[ 0       ]");
  EXPECT_EQ(s.Text(12, 12, 50), "    J(5)  Temporary Salary Income:.....[ 0       ]");
  EXPECT_EQ(s.Text(16, 12, 50), "    J(9)  Other Income:................[ 0       ]");
  EXPECT_EQ(s.Text(20, 6, 63),
            "      Indicated as:...       0-Edit Amount or F9=Indicated.    ");
}

TEST(Trakt11ProtectionPage, ItemHintsAndComments) {
  struct Case {
    int item;
    int row;
    std::string text;
  };
  const Case cases[] = {
      {2, 18, " NOTE: Monthly Amount of Disability Benefits Received Where Bob       "},
      {5, 23, " Edit Monthly Temporary Salary Income during Disability, If Applicable."},
      // The value's blank covers the last dot of the leader.
      {5, 19, "       B(2) Indicated Income:. 1800    -Edit Amount or F9=Indicated."},
      {6, 19, "       D(1)-(6) Total Amounts:.. 100000  at After Tax Rate:..  6.00%"},
      {6, 20, "       =Indicated Amount:.. 500     -Edit Amount or F9=Indicated."},
      {7, 19, "       D(7)-(8) Total Amounts:.. 72000     at After Tax Rate:..  6.00%"},
      {7, 20, "       =Indicated Amount:.. 360     -Edit Amount or F9=Indicated."},
      {9, 23, " Edit Other Income" + std::string(54, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedSession s;
    WriteSubjectCase(SUBJECT_INCOME_PROTECTION, ACTION_EDIT_DATA, ANALYSIS_US, "Bob");
    // These results give the figures in the table. At an after tax rate of 6.00%, 100000 yields
    // 6000 a year or 500 a month, and 72000 yields 4320 a year or 360 a month.
    WriteEarlierResults();
    s.script.Key(WIN_KEY_DOWN, c.item - 1);
    RunPage(s);
    EXPECT_EQ(s.Text(c.row, 6, static_cast<int>(c.text.size())), c.text);
  }
}

// A capital of eight digits keeps its last digit beside the rate.
TEST(Trakt11ProtectionPage, LargeCapitalKeepsEveryDigit) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_INCOME_PROTECTION, ACTION_EDIT_DATA);
  ValueRecord master;
  master[MasterSlot::cashAssets] = 12345678;
  // This is 10.00%, and with no tax rate stored the after tax rate stays the same. 12345678 then
  // yields 1234567.8 a year, which is 102880.65 a month and is shown rounded as 102881.
  master[MasterSlot::returnRate] = 1000;
  WriteValueRecord(kMasterResultsFile, 1, master);
  s.script.Key(WIN_KEY_DOWN, 5);
  RunPage(s);
  EXPECT_EQ(s.Text(19, 6, 68),
            "       D(1)-(6) Total Amounts:.. 12345678at After Tax Rate:.. 10.00%");
  EXPECT_EQ(s.Text(20, 33, 9), " 102881  ");
}
