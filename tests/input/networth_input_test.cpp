// The net-worth input program: three pages, amounts with rates, and vmod3.dat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "tests/input/input_case.h"
#include "tests/support/session.h"

using input_test::kFieldAttr;
using input_test::kTextAttr;
using input_test::WriteCase;
using plat::SessionResult;
using testing_support::ScriptedSession;

namespace {

// Every case written here carries print choice 35, which the saving test expects to find unchanged
// in the hand-over record. A test that needs another analysis type calls WriteCase itself.
void WriteNetWorthCase(int actionCode) {
  WriteCase({.actionCode = actionCode, .subjectCode = SUBJECT_NET_WORTH, .printChoice = 35});
}

// Page 1 amounts and rates, pages 2 and 3 amounts: 30 fields, each followed by Enter.
void TypeEveryField(ScriptedSession& s) {
  // This expects input-all mode with the cursor on the first amount, because it relies on Enter to
  // move on and to turn the pages. Each row takes two fields: row 3 gets 3000 and 3.5, saved as
  // 3000 and 350.
  for (int r = 1; r <= 8; ++r)
    s.script.Type(std::to_string(r * 1000)).Key(WIN_KEY_ENTER).Type(std::to_string(r) + ".5")
        .Key(WIN_KEY_ENTER);
  // D(11) to D(18) get 21 to 28, which are also the numbers of the slots they are saved in, so a
  // shifted slot is easy to spot.
  for (int k = 1; k <= 8; ++k) s.script.Type(std::to_string(20 + k)).Key(WIN_KEY_ENTER);
  // The liabilities are negative on purpose: they check that a minus sign is accepted, saved and
  // carried into the totals. The last Enter opens the completion dialog, which the caller has to
  // answer.
  for (int k = 1; k <= 6; ++k) s.script.Type(std::to_string(-k)).Key(WIN_KEY_ENTER);
}

}  // namespace

TEST(NetWorthPages, PageOneRowsCarryAnAmountAndARate) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_EDIT_DATA);
  ValueRecord stored;
  // Each page 1 row owns two slots: the odd one holds the amount and the even one the rate in
  // hundredths of a percent. So 750 shows as 7.5, and 3 in slot 4 shows as .03 without a leading
  // zero. Slot 3 is not set and shows as 0.
  stored[1] = 1500;
  stored[2] = 750;
  stored[4] = 3;
  WriteValueRecord("vmod3.dat", 1, stored);
  s.Run("TRAKT10", "TRAKT3,VTALVO");

  EXPECT_EQ(s.Text(2, 50, 29), "Analysis-Assets/Liabilities  ");
  EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 1 of 3 Pages");
  EXPECT_EQ(s.Text(7, 14, 7), " Line# ");
  EXPECT_EQ(s.Text(7, 26, 13), " Item (Value)");
  EXPECT_EQ(s.Text(7, 44, 16), " Current Amount ");
  EXPECT_EQ(s.Text(7, 61, 7), " Rate% ");
  // The amount's "[" stands on the caption's last dot.
  EXPECT_EQ(s.Text(8, 12, 57), "   D(1)  Checking Accounts:...........[ 1500    ][ 7.5  ]");
  EXPECT_EQ(s.Text(9, 12, 57), "   D(2)  Savings/Money Mkt/CD's:......[ 0       ][ .03  ]");
  EXPECT_EQ(s.Text(15, 12, 38), "   D(8)  Retire Annuities/Pensions:...");
  for (int row = 8; row <= 15; ++row) {
    SCOPED_TRACE(row);
    // These four columns are the brackets: 50 and 60 round the nine amount cells, 61 and 68 round
    // the six rate cells. They keep the text colour while everything between them has the field
    // colour.
    for (int col : {50, 60, 61, 68}) EXPECT_EQ(s.Attr(row, col), kTextAttr);
    for (int col = 51; col <= 59; ++col) EXPECT_EQ(s.Attr(row, col), kFieldAttr);
    for (int col = 62; col <= 67; ++col) EXPECT_EQ(s.Attr(row, col), kFieldAttr);
  }
  EXPECT_EQ(s.Text(22, 4, 75),
            "Tab/Arrow\x12to Choice, \x11\xC4=Edit, Enter Data, \x11\xC4\xD9=OK, Then Use "
            "Alt=Menu to Exit");
  EXPECT_EQ(s.Text(23, 6, 63),
            " Edit Total Amount Checking Accounts Current for This Analysis ");
  EXPECT_EQ(s.Text(19, 5, 51), " NOTE: Average Balance of Checking(Draft) Accounts.");
}

TEST(NetWorthPages, RateFieldsTakeOnePointAndShowTheirOwnHint) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_INPUT_ALL);
  // Tab goes from the first amount to the rate beside it. The refused point costs one beep and
  // typing goes on, so the 5 still lands behind 1.2.
  s.script.Key(WIN_KEY_TAB).Type("1.2.5");  // the second point is refused
  s.Run("TRAKT10", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(8, 62, 6), "1.25  ");
  EXPECT_EQ(s.script.beeps, 1);
  EXPECT_EQ(s.Text(23, 6, 19), "Input Total Return ");
  EXPECT_EQ(s.Text(19, 5, 71),
            "NOTE: Rate of Return on this Item. Include Average Interest, Dividends,");
}

TEST(NetWorthPages, RetirementAccountNoteFollowsTheAnalysisType) {
  struct Case {
    int analysisType;
    const char* note;
  };
  const Case cases[] = {
      {ANALYSIS_US, " NOTE: Personal Retirement Accounts Include IRA, SEP, Keogh, 401K,"},
      {ANALYSIS_INTERNATIONAL,
       " NOTE: Personal Retirement Accounts Include Any Accounts Specifically"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.analysisType);
    ScriptedSession s;
    // The case is written directly because the analysis type has to vary.
    WriteCase({.subjectCode = SUBJECT_NET_WORTH, .analysisType = c.analysisType});
    // Item k stands on row k + 7, so D(7) is on row 14, and column 55 lies inside its amount cells
    // 51 to 59. The click moves the cursor there without passing the items before it.
    s.script.Click(14, 55);  // D(7)'s amount
    s.Run("TRAKT10", "TRAKT3,VTALVO");
    // As much text is read as the expected note is long, since the two notes differ in length.
    EXPECT_EQ(s.Text(19, 5, static_cast<int>(std::string(c.note).size())), c.note);
    EXPECT_EQ(s.Text(23, 25, 24), "Your Retirement Accounts");
  }
}

TEST(NetWorthPages, LaterPagesDrawIntoPageOnesWindow) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_INPUT_ALL);
  // Sixteen Enters are eight rows of amount and rate, which is all of page 1.
  s.script.Key(WIN_KEY_ENTER, 16);
  s.Run("TRAKT10", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(6, 11, 47), " Input All Data Information - Page 2 of 3 Pages");
  EXPECT_EQ(s.Text(7, 44, 17), "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Current ");
  // Page 2 begins with D(11). D(9) and D(10) have no field on any page, although they own slots 17
  // to 20.
  EXPECT_EQ(s.Text(8, 12, 50), "   D(11) Real Estate Owned:............[         ]");
  EXPECT_EQ(s.Text(8, 62, 7), std::string(7, ' '));  // page 1's rate column is gone
  EXPECT_EQ(s.Attr(8, 62), kTextAttr);
  EXPECT_EQ(s.Text(23, 6, 44), "Input Market Value Real Estate Owned Current");
  EXPECT_EQ(s.Text(19, 6, 70),
            "NOTE: Value of Home or any Vacation or Second Homes. Investment/Rental");
}

TEST(NetWorthInputAll, ThirtyFieldsLeadToTheDialogOverPageThree) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_INPUT_ALL);
  TypeEveryField(s);
  SessionResult r = s.Run("TRAKT10", "TRAKT3,VTALVO");
  // The thirtieth Enter leaves the program waiting in the dialog, so the run ends for want of keys
  // and nothing is saved yet.
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_NE(s.Row(5).find(" All Data Input Completed "), std::string::npos);
  EXPECT_NE(s.Row(9).find("Input for this Module."), std::string::npos);
  // Page 3's six liabilities stand beside the dialog; page 2's last rows are cleared.
  EXPECT_EQ(s.Text(13, 61, 1), "]");
  // Page 3 has six rows, 8 to 13, so its box closes on row 14. Page 2 had eight rows down to 15,
  // and that last one must be blank now.
  EXPECT_EQ(s.Text(14, 61, 9), "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(s.Text(15, 60, 10), std::string(10, ' '));
}

TEST(NetWorthInputAll, SavingWritesAmountsAndRatesIntoTheSlotMap) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_INPUT_ALL);
  ValueRecord before;
  // The old record marks both kinds of slot without a field: those that input-all sets to 0 and
  // those it must hand back.
  before[17] = 917;  // D(9) and D(10) have no field: input-all clears them
  before[20] = 920;
  before[35] = 35;   // slots 35 to 40 go back as they were
  before[40] = 40;
  WriteValueRecord("vmod3.dat", 1, before);
  TypeEveryField(s);
  s.script.Key(WIN_KEY_ENTER);
  SessionResult r = s.Run("TRAKT10", "TRAKT3,VTALVO");
  ASSERT_EQ(r.stoppedAt, "TRAKT3");

  ValueRecord after = input_test::Input("vmod3.dat");
  for (int row = 1; row <= 8; ++row) {
    // Row 3, for example, is slot 5 with 3000 and slot 6 with 350, from the typed 3.5.
    EXPECT_EQ(after[2 * row - 1], row * 1000) << row;
    EXPECT_EQ(after[2 * row], row * 100 + 50) << row;
  }
  for (int slot = 17; slot <= 20; ++slot) EXPECT_EQ(after[slot], 0) << slot;
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(after[20 + k], 20 + k);
  // E(1) to E(6) follow the assets directly, in slots 29 to 34.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(after[28 + k], -k);
  EXPECT_EQ(after[35], 35);
  EXPECT_EQ(after[40], 40);
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.actionCode, ACTION_RECOMPUTE);
  EXPECT_EQ(h.printChoice, 35);  // only the budget resets it
}

TEST(NetWorthEdit, SavingFromTheMenuKeepsUneditedSlotsAndTypedText) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_EDIT_DATA);
  ValueRecord before;
  // Every third slot is negative: slot 3 is 30 - 1000 = -970 and slot 6, a rate, is -940. An
  // untouched record must come back exactly, with signs and hundredths intact.
  for (int k = 1; k <= 40; ++k) before[k] = k * 10 + (k % 3 == 0 ? -1000 : 0);
  // Slot 2 is the rate beside D(1), here 5.25 %. It is the field that Tab reaches below.
  before[2] = 525;
  WriteValueRecord("vmod3.dat", 1, before);
  // A rate typed but not confirmed with Enter is saved with the menu's exit.
  s.script.Key(WIN_KEY_TAB).Type("6.75").Alt('x').Type("x");
  SessionResult r = s.Run("TRAKT10", "TRAKT3,VTALVO");
  ASSERT_EQ(r.stoppedAt, "TRAKT3");

  ValueRecord expected = before;
  // 6.75 is saved as 675. All other slots, those without a field included, stay as stored, which
  // differs from input-all mode.
  expected[2] = 675;
  EXPECT_EQ(input_test::Input("vmod3.dat"), expected);
}

TEST(NetWorthEdit, MenuMovesBetweenPagesWithinTheirBounds) {
  struct Case {
    const char* name;
    const char* letters;  // typed after Alt, one menu run each
    const char* page;
  };
  const Case cases[] = {
      {"Next", "n", "Page 2"},
      {"Next twice", "nn", "Page 3"},
      {"Next past the last page", "nnn", "Page 3"},
      {"Prior on page 1", "p", "Page 1"},
      {"Next then Prior", "np", "Page 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteNetWorthCase(ACTION_EDIT_DATA);
    // Each letter needs its own Alt, because choosing an entry closes the menu.
    for (const char* l = c.letters; *l; ++l) s.script.Alt('x').Key(*l);
    s.Run("TRAKT10", "TRAKT3,VTALVO");
    // Moving past either end stays on the page; it neither wraps round nor leaves the program.
    EXPECT_EQ(s.Text(6, 36, 6), c.page);
  }
}

TEST(NetWorthRoad, SavingRecomputesTheNetWorthResults) {
  ScriptedSession s;
  WriteNetWorthCase(ACTION_INPUT_ALL);
  TypeEveryField(s);
  s.script.Key(WIN_KEY_ENTER);
  // Stopping at VTALVO and not at TRAKT3 lets the recomputation run, so the results file can be
  // read afterwards.
  SessionResult r = s.Run("TRAKT10", "VTALVO");
  ASSERT_EQ(r.stoppedAt, "VTALVO");
  ValueRecord master = ReadValueRecord(kMasterResultsFile, 1);
  // The typed liabilities are negative and are summed with their sign, giving -21.
  EXPECT_EQ(master[7], -(1 + 2 + 3 + 4 + 5 + 6));  // liabilities E(1) to E(6)
  EXPECT_EQ(master[8], 1000 + 2000 + 3000);        // cash D(1) to D(3)
}

// From the summary of a fresh installation: [Net Worth], "Input Data", every field,
// save; the summary shows the net worth; the subject opens again in edit mode.
TEST(NetWorthRoad, FromTheSummaryThroughInputAndBack) {
  // Both passes start from an empty installation, with no case written beforehand. The first ends
  // on the summary; the second goes on and opens the subject again.
  for (bool reopen : {false, true}) {
    SCOPED_TRACE(reopen ? "reopened" : "summary");
    ScriptedSession s;
    s.script.Key(WIN_KEY_ENTER);  // the installation alert
    s.script.Click(6, 48);        // [Net Worth]
    s.script.Key(WIN_KEY_ENTER);  // "Input Data"
    TypeEveryField(s);
    s.script.Key(WIN_KEY_ENTER);  // " Exit Saving Data "
    // In the reopened menu Down moves from "Input Data" to the entry below it, which edits what
    // was just saved.
    if (reopen) s.script.Click(6, 48).Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);  // "Edit/Input Data"
    // No stop list is given, so the run follows every hand-over until the keys run out.
    SessionResult r = s.Run("VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
    // Subtracting negative liabilities adds them: 36,000 + 196 + 21 = 36,217. The rates play no
    // part in this sum.
    if (!reopen) {
      // Assets D(1) to D(8) 36000 and D(11) to D(18) 196, less liabilities of -21.
      EXPECT_EQ(s.Text(6, 65, 10), "     36217");
      continue;
    }
    // The first TRAKT3 comes before any input: the new installation goes through the computation
    // once after its alert and returns to the summary. The second one follows the save.
    EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT3", "VTALVO", "TRAKT10", "TRAKT3",
                                                "VTALVO", "TRAKT10"}));
    EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 1 of 3 Pages");
    // The leading blanks show that these are values read back from the file, not text left over
    // from typing.
    EXPECT_EQ(s.Text(8, 51, 9), " 1000    ");
    EXPECT_EQ(s.Text(8, 62, 6), " 1.5  ");
  }
}
