// The budget input program seen from outside: its pages, keys and the
// vmod1.dat it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/budget/budget_input.h"
#include "platform/files/case_lock.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/files/record_file_testing.h"
#include "tests/input/input_case.h"
#include "tests/support/session.h"

using input_test::CaseSetup;
using input_test::kFieldAttr;
using input_test::kTextAttr;
using input_test::WriteCase;
using plat::SessionResult;
using testing_support::ScriptedSession;

namespace {

// The screen row of page field k (items start on row 8).
int FieldRow(int k) { return k + 7; }

// Where a marker typed into the current field turned up: the field number, 0 for none.
int FieldHolding(const ScriptedSession& s, const std::string& marker, int fields) {
  // Only the right side is trimmed, so the field must hold the marker from its first column: "77"
  // matches, while a stored value shown as " 77" does not. The lowest matching field wins if two
  // hold the marker.
  for (int k = 1; k <= fields; ++k)
    if (plat::TrimRight(s.Text(FieldRow(k), 52, 9)) == marker) return k;
  return 0;
}

// Turns the record's slots 1 to 40 into a vector counted from 0, so slot k is found at index k - 1
// and a whole file can be compared in one expectation.
std::vector<int32_t> Slots(const std::string& file) {
  ValueRecord r = input_test::Input(file);
  std::vector<int32_t> out;
  for (int k = 1; k <= 40; ++k) out.push_back(r[k]);
  return out;
}

// Input-all through both pages: a blank and a lone "-" are left, a fraction is
// typed, and C(11) keeps the Social Security total it opens with.
void TypeEveryField(ScriptedSession& s) {
  // The whole-number filter refuses the point of "75.5".
  const char* texts[] = {"4000", "2000", "150", "600", "1200", "", "-", "75.5",
                         "80",   "90",   "11",  "12",  "13",   "",  "15"};
  // Fifteen texts for fifteen fields: the first ten fill page 1, and Enter on the tenth opens page
  // 2 for the other five. An empty text types nothing, so its Enter leaves the field as it opened.
  // "75.5" arrives as 755 because the point is refused and the digits stay.
  for (const char* text : texts) s.script.Type(text).Key(WIN_KEY_ENTER);
}

}  // namespace

// No keys are scripted, so the screen read here is page 1 exactly as it opens, with the cursor on
// B(1).
TEST(BudgetPages, PageOneShowsEveryItemWithBracketsAndFields) {
  ScriptedSession s;
  WriteCase();
  s.Run("TRAKT8", "TRAKT3,VTALVO");

  EXPECT_EQ(s.Text(2, 50, 29), "Analysis-Income/Expense      ");
  EXPECT_EQ(s.Text(6, 10, 61),
            "  Input All Data Information - Page 1 of 2 Pages [Esc=Cancel]");
  EXPECT_EQ(s.Attr(6, 20), 0x6F);
  // The title text starts in column 10 and its "[" is 49 characters further on, so column 59 is
  // the first column of "[Esc=Cancel]", which has its own colour.
  EXPECT_EQ(s.Attr(6, 59), 0x67);
  EXPECT_EQ(s.Text(7, 14, 7), " Line# ");
  EXPECT_EQ(s.Text(7, 26, 15), " Item (Monthly)");
  EXPECT_EQ(s.Text(7, 52, 9), " Current ");
  const char* rows[] = {
      "   B(1)  Salary Income( Alice     ):...", "   B(2)  Other Salary Income:..........",
      "   B(3)  Other Income:.................", "   C(1)  Food (Groceries):.............",
      "   C(2)  Housing Related:..............", "   C(3)  Transportation Related:.......",
      "   C(4)  Clothing/Personal:............", "   C(5)  Medical Care/Related:.........",
      "   C(6)  Loan/Credit Payments:.........", "   C(7)  Insurance (Life & Other):.....",
  };
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    // The caption takes 39 columns from column 12 and so ends right before the bracket in column
    // 51. The nine columns between the brackets, 52 to 60, are the field itself.
    EXPECT_EQ(s.Text(FieldRow(k), 12, 39), rows[k - 1]);
    EXPECT_EQ(s.Text(FieldRow(k), 51, 1), "[");
    EXPECT_EQ(s.Text(FieldRow(k), 61, 1), "]");
    EXPECT_EQ(s.Attr(FieldRow(k), 51), kTextAttr);
    EXPECT_EQ(s.Attr(FieldRow(k), 61), kTextAttr);
    for (int c = 52; c <= 60; ++c) EXPECT_EQ(s.Attr(FieldRow(k), c), kFieldAttr);
  }
  // The first name stands in the caption's parentheses, in the field colours.
  EXPECT_EQ(s.Attr(8, 36), kFieldAttr);
  // Column 34 is the opening parenthesis and column 36 the first letter of the name, so the colour
  // has to change between the two.
  EXPECT_EQ(s.Attr(8, 34), kTextAttr);
  EXPECT_EQ(s.Text(22, 6, 58),
            "Enter Data, (Edit=\x11\xC4),Then Enter\x11\xC4\xD9=OK or Alt=Options Menu");
  // The description line and the help window below follow the current field, here B(1). Both would
  // read differently with the cursor elsewhere.
  EXPECT_EQ(s.Text(23, 4, 56), "  Input Monthly Salary Income Current for Alice         ");
  EXPECT_EQ(s.Text(18, 6, 25), "Data Input Help Comments ");
  EXPECT_EQ(s.Attr(18, 6), 0x5F);
  EXPECT_EQ(s.Text(19, 6, 42), " NOTE: Gross Amount before any Deductions.");
}

// A loaded number is shown with its first column kept for the sign: 2500 opens as " 2500" and -300
// as "-300". That leaves eight digits of the nine columns, which is why 123456789 is shown as
// 99999999. Slot k belongs to page field k, so slot 10 is on row 17.
TEST(BudgetPages, EditModeOpensTheStoredValues) {
  ScriptedSession s;
  WriteCase({.actionCode = ACTION_EDIT_DATA});
  ValueRecord stored;
  stored[1] = 2500;
  stored[2] = -300;
  stored[4] = 0;
  stored[10] = 123456789;  // too wide for the field: limited, never cut
  WriteValueRecord("vmod1.dat", 1, stored);
  s.Run("TRAKT8", "TRAKT3,VTALVO");

  EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 1 of 2 Pages");
  EXPECT_EQ(s.Text(8, 52, 9), " 2500    ");
  EXPECT_EQ(s.Text(9, 52, 9), "-300     ");
  EXPECT_EQ(s.Text(11, 52, 9), " 0       ");
  EXPECT_EQ(s.Text(17, 52, 9), " 99999999");
  EXPECT_EQ(s.Text(22, 4, 75),
            "Tab/Arrow\x12to Choice, \x11\xC4=Edit, Enter Data, \x11\xC4\xD9=OK, Then Use "
            "Alt=Options Menu");
  EXPECT_EQ(s.Text(23, 6, 13), " Edit Monthly");
}

// Where the keys leave the cursor on page 1: a marker typed next lands in that field.
TEST(BudgetPages, EventLoopMovesBetweenFields) {
  // One row of the table: the keys, then the click if there is one, then the marker. The field is
  // where the marker must land, and the beeps count the refused keys.
  struct Case {
    const char* name;
    std::vector<int> keys;
    int clickRow;  // 0: no click
    int field;
    int beeps;
  };
  const Case cases[] = {
      {"Enter", {WIN_KEY_ENTER}, 0, 2, 0},
      {"Tab", {WIN_KEY_TAB}, 0, 2, 0},
      {"Down", {WIN_KEY_DOWN, WIN_KEY_DOWN}, 0, 3, 0},
      {"Up wraps to the last field", {WIN_KEY_UP}, 0, 10, 0},
      {"Shift+Tab wraps to the last field", {WIN_KEY_BACKTAB}, 0, 10, 0},
      {"Down then Up", {WIN_KEY_DOWN, WIN_KEY_UP}, 0, 1, 0},
      {"a click makes a field current", {}, FieldRow(6), 6, 0},
      {"F9 has no meaning on page 1", {WIN_KEY_F9}, 0, 1, 1},
      {"PgDn has no meaning", {WIN_KEY_PGDN}, 0, 1, 1},
      {"the filter refuses a letter", {'x'}, 0, 1, 1},
  };
  // A new session and a newly written case for each row keep the cursor, the beep count and the
  // typed text of one case out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteCase();
    for (int k : c.keys) s.script.Key(k);
    if (c.clickRow) s.script.Click(c.clickRow, 55);
    // The marker goes last and no Enter follows it, so it stays in the field that the keys before
    // it made current. The script then runs out and the screen is left standing for the check.
    s.script.Type("77");
    SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");
    EXPECT_EQ(r.how, SessionResult::kScriptExhausted);
    // A refused key must leave no trace: after 'x' the first field holds just "77", not "x77", and
    // the one beep is the only sign of it.
    EXPECT_EQ(FieldHolding(s, "77", 10), c.field);
    EXPECT_EQ(s.script.beeps, c.beeps);
  }
}

// Both ways out are tried in edit mode with one value already entered and another still being
// typed, as these are the two states in which new data could slip into the file.
TEST(BudgetPages, EscAndTheCancelSpotLeaveWithoutWritingAnything) {
  struct Case {
    const char* name;
    bool click;
  };
  for (const Case c : {Case{"Esc", false}, Case{"[Esc=Cancel]", true}}) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteCase({.actionCode = ACTION_EDIT_DATA});
    ValueRecord stored;
    stored[1] = 4000;
    // Slot 30 lies beyond the fifteen budget items, so the comparison also covers a part of the
    // record that no field shows.
    stored[30] = 77;
    WriteValueRecord("vmod1.dat", 1, stored);
    // The bytes must be taken after the stored record is written and before the run, since they
    // are what the file is compared with at the end.
    const std::vector<plat::Bytes> before = input_test::CaseFiles("vmod1.dat");

    // 123 has been accepted by its Enter, while 456 is still uncommitted text in the second field
    // when the run is left.
    s.script.Type("123").Key(WIN_KEY_ENTER).Type("456");
    if (c.click)
      s.script.Click(6, 62);
    else
      s.script.Key(WIN_KEY_ESC);
    SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");

    input_test::ExpectLeftWithoutSaving(s, r, "vmod1.dat", before);
    EXPECT_EQ(s.Text(10, 22, 38), " Returning to Summary/Management Menu ");
    EXPECT_EQ(s.Text(22, 4, 10), "|  WAIT  |");
  }
}

// The script ends with the Enter on C(12), so the run stops for want of keys while the completion
// dialog is up, and the dialog can be read from the screen.
TEST(BudgetInputAll, EveryFieldLeadsToTheCompletionDialog) {
  ScriptedSession s;
  WriteCase();
  TypeEveryField(s);
  SessionResult shown = s.Run("TRAKT8", "TRAKT3,VTALVO");
  ASSERT_EQ(shown.how, SessionResult::kScriptExhausted);
  EXPECT_NE(s.Row(5).find(" All Data Input Completed "), std::string::npos);
  EXPECT_NE(s.Row(8).find("You Have Completed All Data"), std::string::npos);
  EXPECT_NE(s.Row(9).find("Input for this Analysis."), std::string::npos);
  EXPECT_NE(s.Row(16).find("< Exit Saving Data >"), std::string::npos);
  // Row 1, where a click can open a menu while a page is shown, is blank as long as the dialog
  // stands.
  EXPECT_EQ(s.Text(1, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.Text(23, 6, 62), "Option to Exit Saving Data or Review/Edit Selected Data Inputs");
}

// Stopping at TRAKT3 lets the test read the saved input and the hand-over before the recompute
// runs and can change either of them.
TEST(BudgetInputAll, SavingWritesTheSlotMapAndHandsOverToTheEngine) {
  ScriptedSession s;
  WriteCase({.printChoice = 35});
  ValueRecord before;
  before[16] = 1616;  // slots the budget does not use go back as they were
  before[40] = -40;
  WriteValueRecord("vmod1.dat", 1, before);
  // Read before the run and compared at the end: a budget save must leave the case options
  // untouched.
  const CaseOptionsRecord optionsBefore = ReadCaseOptionsRecord(1);

  TypeEveryField(s);
  s.script.Key(WIN_KEY_ENTER);  // " Exit Saving Data "
  SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");

  ASSERT_EQ(r.how, SessionResult::kStopped);
  EXPECT_EQ(r.stoppedAt, "TRAKT3");
  EXPECT_EQ(s.Text(11, 28, 25), " Saving New/Changed Data ");
  std::vector<int32_t> expected(40, 0);
  // The blank C(3) and the lone "-" in C(4) are stored as 0, and 75.5 as 755. C(11) is 459, the
  // Social Security total for both salaries: 248 + 58 for 4000 and 124 + 29 for 2000. The 150 of
  // B(3) adds nothing to it.
  const int32_t values[] = {4000, 2000, 150, 600, 1200, 0, 0, 755, 80, 90, 11, 12, 13, 459, 15};
  // Fills index 0 to 14, which are slots 1 to 15. Slots 16 and 40 follow below as index 15 and 39,
  // with the values they had before the run.
  for (int k = 0; k < 15; ++k) expected[k] = values[k];
  expected[15] = 1616;
  expected[39] = -40;
  EXPECT_EQ(Slots("vmod1.dat"), expected);

  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.actionCode, ACTION_RECOMPUTE);
  EXPECT_EQ(h.printChoice, PRINT_DONE);  // budget saves always report the print status done
  EXPECT_EQ(h.subjectCode, SUBJECT_BUDGET);
  EXPECT_EQ(h.spareText, "carried");
  EXPECT_EQ(ReadCaseOptionsRecord(1), optionsBefore);
}

// The run must turn case number 0 into 1 and take the offset off the subject code, and the
// hand-over it writes must carry the corrected values so that the next program works on the same
// case and subject.
TEST(BudgetInputAll, CaseZeroAndADataGuideSubjectWorkOnCaseOneBudget) {
  ScriptedSession s;
  WriteCase({.subjectCode = SUBJECT_BUDGET + DATAGUIDE_CODE_OFFSET, .caseNumber = 0});
  // Ten Enters pass page 1, five pass page 2, and the last one takes the dialog's first button,
  // which saves.
  s.script.Type("5").Key(WIN_KEY_ENTER, 10).Key(WIN_KEY_ENTER, 5).Key(WIN_KEY_ENTER);
  SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");
  ASSERT_EQ(r.stoppedAt, "TRAKT3");
  EXPECT_EQ(input_test::Input("vmod1.dat")[1], 5);
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.caseNumber, 1);
  EXPECT_EQ(h.subjectCode, SUBJECT_BUDGET);
  EXPECT_EQ(h.printChoice, PRINT_DONE);
}

TEST(BudgetInputAll, ReturnToScreenContinuesInEditModeFromPageOne) {
  ScriptedSession s;
  WriteCase();
  s.script.Type("4000").Key(WIN_KEY_ENTER, 10).Key(WIN_KEY_ENTER, 5);
  // Tab moves from the saving button to the second one, and Enter then takes it.
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);  // " Return to Screen "
  SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 1 of 2 Pages");
  // The text stands as it was typed, without the leading blank a number loaded from the file gets.
  // The page therefore comes back from the entries of this run, which has saved nothing yet.
  EXPECT_EQ(s.Text(8, 52, 9), "4000     ");
}

// Edit mode keeps the cursor on the page: Enter on the last field goes back to the first.
TEST(BudgetEdit, EnterOnTheLastFieldWrapsToTheFirst) {
  // In an input-all run the tenth Enter would open page 2. Here it must come back to field 1, so
  // the marker typed after it tells the two modes apart.
  ScriptedSession s;
  WriteCase({.actionCode = ACTION_EDIT_DATA});
  s.script.Key(WIN_KEY_ENTER, 10).Type("88");
  s.Run("TRAKT8", "TRAKT3,VTALVO");
  // Column 41 of the edit title is the page number: the title starts in column 11 and the digit is
  // 30 characters further on.
  EXPECT_EQ(s.Text(6, 41, 1), "1");
  EXPECT_EQ(FieldHolding(s, "88", 10), 1);
}

// The expected parts are written as Social Security at 6.20% plus Medicare at 1.45%. For 80000 the
// first is held at 4636 instead of 4960, while Medicare is not capped: 1160. For 3000 the Medicare
// part would be 43.5, but 0.0145 as a single-precision number lies just below its decimal value,
// so the result is 43. Computing in double precision could change that amount.
TEST(BudgetSocialSecurity, PartsAreCappedAndRoundedFromSingleRates) {
  struct Case {
    int32_t salary;
    int64_t part;
  };
  const Case cases[] = {
      {4000, 248 + 58}, {2000, 124 + 29}, {80000, 4636 + 1160}, {3000, 186 + 43}, {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SocialSecurityPart(c.salary), c.part) << c.salary;
}

TEST(BudgetSocialSecurity, AssistShowsOnCElevenAndF9InsertsTheTotal) {
  ScriptedSession s;
  WriteCase();
  // The first of the nine Enters accepts 2000 and the other eight pass B(3) to C(7), which opens
  // page 2 on C(8). Three times Down then reaches C(11) on row 11.
  s.script.Type("4000").Key(WIN_KEY_ENTER).Type("2000").Key(WIN_KEY_ENTER, 9);
  s.script.Key(WIN_KEY_DOWN, 3).Type("55").Key(WIN_KEY_F9);
  s.Run("TRAKT8", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(6, 11, 47), " Input All Data Information - Page 2 of 2 Pages");
  EXPECT_EQ(s.Text(11, 52, 9), " 459     ");  // typed "55" dropped, the total inserted
  EXPECT_EQ(s.Text(14, 6, 52), "Data Input Assist - 1994 Social Security Tax @ 7.65%");
  // The literal is split after \xB3 because a hex escape takes in as many hex digits as follow it,
  // and the "F" of "For" would be read as one of them.
  EXPECT_EQ(s.Text(15, 5, 57), "(Social Security=6.20%, Medicare=1.45% \xB3" "For B(1)     4000");
  // The window shows one amount per salary, 306 for 4000 and 153 for 2000, and F9 inserts their
  // sum, 459.
  EXPECT_EQ(s.Text(15, 66, 5), "  306");
  EXPECT_EQ(s.Text(16, 66, 5), "  153");
  EXPECT_EQ(s.Text(18, 45, 26), "Computed Total:......  459");
  EXPECT_EQ(s.Text(19, 48, 23), "(F9=Insert This Amount)");
  EXPECT_EQ(s.Text(20, 44, 1), "\xC1");
  EXPECT_EQ(s.Text(23, 20, 48), "Social Security Taxes Current for This Analysis ");
}

// The analysis type changes what the window says, not what the field opens with: 4000 still gives
// 306 in C(11).
TEST(BudgetSocialSecurity, InternationalShowsTheOtherTaxesNoteButStillPrefills) {
  ScriptedSession s;
  WriteCase({.analysisType = ANALYSIS_INTERNATIONAL});
  s.script.Type("4000").Key(WIN_KEY_ENTER, 10).Key(WIN_KEY_DOWN, 3);
  s.Run("TRAKT8", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(11, 52, 9), " 306     ");
  EXPECT_EQ(s.Text(15, 6, 64), " NOTE: All Amounts of Any Other Type of Taxes which are Required");
  EXPECT_EQ(s.Text(17, 4, 1), "\xC0");  // the window ends on row 17
}

// Each case runs twice, the second time with F9 pressed on C(11) at the end.
TEST(BudgetSocialSecurity, PrefillIsMadeOnceButF9TakesTheNewTotal) {
  for (bool f9 : {false, true}) {
    SCOPED_TRACE(f9 ? "F9" : "no F9");
    ScriptedSession s;
    WriteCase();
    s.script.Type("4000").Key(WIN_KEY_ENTER, 10);  // page 2: C(11) opens as 306
    s.script.Alt('x').Key('p').Type("8000");       // back on page 1, B(1) doubled
    // A click in row 1 opens the same menu as Alt+x, and its 'n' leads to page 2. The 8000 had no
    // Enter, so leaving the page by the menu has to take over the typed text.
    s.script.Click(1, 3).Key('n').Key(WIN_KEY_DOWN, 3);
    if (f9) s.script.Key(WIN_KEY_F9);
    s.Run("TRAKT8", "TRAKT3,VTALVO");
    // The window computes from the current salaries, 496 + 116 = 612 for 8000, while the field
    // keeps the 306 of its first opening until F9 replaces it. A later visit to the page must not
    // overwrite what stands in C(11).
    EXPECT_EQ(s.Text(11, 52, 9), f9 ? " 612     " : " 306     ");
    EXPECT_EQ(s.Text(15, 66, 5), "  612");
    EXPECT_EQ(s.script.beeps, 0);
  }
}

// Slot 14 is C(11). The salary of 4000 would give 306, so a field that shows 100 proves that edit
// mode does not prefill over a stored amount.
TEST(BudgetEdit, CElevenKeepsItsStoredValueUntilF9) {
  for (bool f9 : {false, true}) {
    SCOPED_TRACE(f9 ? "F9" : "no F9");
    ScriptedSession s;
    WriteCase({.actionCode = ACTION_EDIT_DATA});
    ValueRecord stored;
    stored[1] = 4000;
    stored[14] = 100;
    WriteValueRecord("vmod1.dat", 1, stored);
    s.script.Alt('x').Key('n').Key(WIN_KEY_DOWN, 3);
    if (f9) s.script.Key(WIN_KEY_F9);
    s.Run("TRAKT8", "TRAKT3,VTALVO");
    EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 2 of 2 Pages");
    EXPECT_EQ(s.Text(11, 52, 9), f9 ? " 306     " : " 100     ");
  }
}

// F9 on page 2 redraws the page from the edit buffers, so text typed since the last event goes.
TEST(BudgetEdit, F9ElsewhereOnPageTwoDropsTheTypedText) {
  ScriptedSession s;
  WriteCase({.actionCode = ACTION_EDIT_DATA});
  ValueRecord stored;
  // Slot 11 is C(8), the first field of page 2, so it is current as soon as the menu has opened
  // that page.
  stored[11] = 250;
  WriteValueRecord("vmod1.dat", 1, stored);
  s.script.Alt('x').Key('n').Type("999").Key(WIN_KEY_F9);
  s.Run("TRAKT8", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(8, 52, 9), " 250     ");
  EXPECT_EQ(s.script.beeps, 0);
  EXPECT_EQ(s.Text(23, 20, 19), "Entertainment/Gifts");  // the cursor stays on field 1
}

TEST(BudgetEdit, SavingUnchangedWritesBackWhatWasLoaded) {
  ScriptedSession s;
  WriteCase({.actionCode = ACTION_EDIT_DATA});
  ValueRecord stored;
  // The values differ from slot to slot and alternate in sign, for example 111, -2, 333, -4, so a
  // value moved to a neighbouring slot or a lost sign breaks the comparison. Slot 14 holds -14,
  // which also shows that C(11) is saved as loaded.
  for (int k = 1; k <= 40; ++k) stored[k] = k % 2 ? k * 111 : -k;
  WriteValueRecord("vmod1.dat", 1, stored);
  s.script.Alt('x').Key('x');  // " Exit - Save New Data "
  SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");
  ASSERT_EQ(r.stoppedAt, "TRAKT3");
  EXPECT_EQ(input_test::Input("vmod1.dat"), stored);
  EXPECT_EQ(ReadHandOverRecord().actionCode, ACTION_RECOMPUTE);
}

TEST(BudgetEdit, ReturnToScreenThenExitWithoutSavingDiscardsTheRun) {
  ScriptedSession s;
  WriteCase();
  // Fifteen Enters, ten for page 1 and five for page 2, lead straight to the completion dialog.
  s.script.Type("4000").Key(WIN_KEY_ENTER, 15);
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);  // " Return to Screen "
  s.script.Alt('x').Key('e');                    // " Exit - Do NOT Save New Data"
  SessionResult r = s.Run("TRAKT8", "TRAKT3,VTALVO");
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  // The case started without saved input and must still read as an empty record, and the hand-over
  // must still ask for input-all, as if the run had not taken place.
  EXPECT_EQ(input_test::Input("vmod1.dat"), ValueRecord{});
  EXPECT_EQ(ReadHandOverRecord().actionCode, ACTION_INPUT_ALL);
}

TEST(BudgetRoad, SavingRecomputesTheBudgetResults) {
  ScriptedSession s;
  WriteCase();
  TypeEveryField(s);
  s.script.Key(WIN_KEY_ENTER);
  // TRAKT3 is not in the stop list here, so the recompute really runs and the session stops one
  // program later, at the Summary.
  SessionResult r = s.Run("TRAKT8", "VTALVO");
  ASSERT_EQ(r.stoppedAt, "VTALVO");
  EXPECT_EQ(r.road, (std::vector<std::string>{"TRAKT8", "TRAKT3"}));
  ValueRecord master = ReadValueRecord(kMasterResultsFile, 1);
  EXPECT_EQ(master[10], 4000 + 2000 + 150);                      // monthly income
  // C(9), C(10) and C(11), here 12, 13 and 459, are not part of this total, so the sum is 2751.
  EXPECT_EQ(master[1], 600 + 1200 + 0 + 0 + 755 + 80 + 90 + 11 + 15);  // C(1)-C(8), C(12)
}

namespace {

// The save road (input and hand-over, the recompute's results, the Summary's
// hand-over) is one commit, made when the Summary is shown. Cut short between
// its renames (a crash stood in for by an error), the next start finishes it:
// the new input with the results of its recompute, never one without the other.
TEST(BudgetEdit, ASaveCutShortBetweenItsFilesLeavesNoNewInputWithoutItsRecompute) {
  struct Crash : std::runtime_error {
    Crash() : std::runtime_error("crash") {}
  };
  ScriptedSession s;
  WriteCase({.actionCode = ACTION_EDIT_DATA});
  ValueRecord stored;
  stored[11] = 250;
  WriteValueRecord("vmod1.dat", 1, stored);
  // The hook lets the first rename pass and records its name. At the next rename the set already
  // holds one name and the hook throws, so the commit is cut with one file in place.
  std::set<std::string> renamed;
  plat::SetBeforeRenameHook([&](const std::string& file) {
    if (renamed.size() == 1) throw Crash();
    renamed.insert(file);
  });
  s.script.Type("999").Key(WIN_KEY_ENTER).Alt('x').Key('x');  // " Exit - Save New Data "
  // Without a stop list the session runs on into VTALVO, where the commit is made. That is why the
  // road names three programs although the run ends in an error.
  SessionResult r = s.Run("TRAKT8");
  // The hook has to go before the lock is taken below: it would throw again while the interrupted
  // commit is being finished.
  plat::SetBeforeRenameHook({});
  ASSERT_EQ(r.how, SessionResult::kError);
  EXPECT_EQ(r.road, (std::vector<std::string>{"TRAKT8", "TRAKT3", "VTALVO"}));
  ASSERT_EQ(renamed.size(), 1u);

  // Taking the case lock stands for the next program start, which completes the interrupted
  // commit. The files can be judged only after that.
  plat::CaseLock nextStart;
  ASSERT_EQ(nextStart.Take(), "");
  EXPECT_NE(input_test::Input("vmod1.dat"), stored);
  // These results are read before the recompute below is run by hand. If they equal what it
  // produces from the saved input, they already belonged to the new input.
  const ValueRecord master = ReadValueRecord(kMasterResultsFile, 1);
  HandOverRecord recompute = ReadHandOverRecord();
  // A hand-over asking for a budget recompute lets TRAKT3 be run on its own, without passing
  // through the input program again.
  recompute.actionCode = ACTION_RECOMPUTE;
  recompute.subjectCode = SUBJECT_BUDGET;
  WriteHandOverRecord(recompute);
  ASSERT_EQ(s.Run("TRAKT3", "VTALVO").how, SessionResult::kStopped);
  EXPECT_EQ(ReadValueRecord(kMasterResultsFile, 1), master);
}

}  // namespace
