// The life-insurance input program seen from outside: its two pages, the
// values it offers from the other subjects and the vmod7.dat it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/education_files.h"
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

// The setup is taken by value and its subject code is overwritten here, so a test names just the
// fields it cares about, such as the action code. With the default setup the program opens in
// input-all mode; tests that need stored values left alone ask for ACTION_EDIT_DATA.
void WriteLifeCase(CaseSetup setup = {}) {
  setup.subjectCode = SUBJECT_LIFE_INSURANCE;
  input_test::WriteCase(setup);
}

// The other subjects' results: monthly expenses 2,500, emergency fund 7,500,
// liabilities 90,000 of which mortgages 80,000, cash 1,000 and investments
// 4,000, retirement assets 6,000, spouse salary 1,200, other income 300 and
// an education lump sum of 20,000.
void WriteOtherSubjects(int32_t monthlyExpenses = 2500) {
  // These figures are picked so that every value the pages derive is a different number. I(1) is
  // 80 % of the expenses: 2,500 gives 2,000. I(7) adds emergency fund, education, mortgages and
  // other debts: 7,500 + 20,000 + 80,000 + 10,000 = 117,500. I(10) adds cash, investments and
  // retirement assets: 1,000 + 4,000 + 6,000 = 11,000.
  ValueRecord master;
  master[MasterSlot::totalMonthlyExpenses] = monthlyExpenses;
  master[MasterSlot::emergencyFund] = 7500;
  // Mortgages are part of this total, so page 2 shows the difference, 90,000 - 80,000 = 10,000, as
  // other debts. A mortgage figure above the total would turn that line negative.
  master[MasterSlot::totalLiabilities] = 90000;
  master[MasterSlot::cashAssets] = 1000;
  master[MasterSlot::investmentAssets] = 4000;
  WriteValueRecord(kMasterResultsFile, 1, master);
  ValueRecord results2;
  results2[Results2Slot::clientRetirementAssets] = 6000;
  WriteValueRecord(kResultsFile2, 1, results2);
  ValueRecord results3;
  results3[Results3Slot::mortgageDebt] = 80000;
  WriteValueRecord(kResultsFile3, 1, results3);
  ValueRecord budget;
  // Slot 2 is what I(2) offers as the survivor's salary and slot 3 what I(4) offers as other
  // income.
  budget[2] = 1200;
  budget[3] = 300;
  WriteValueRecord(kBudgetInputFile, 1, budget);
  EducationTotalsRecord education;
  education.educationTotalLumpSumNow = 20000;
  WriteEducationTotals(education, 1);
}

// k is the item's place on its page, not its number: I(7) is the second item of page 2, so k is 2
// and the row is 9. The nine cells begin just right of the "[" in column 51. Offered and stored
// numbers show a leading blank, while typed text starts in the first cell, so the expected strings
// also tell where a value came from.
std::string Field(const ScriptedSession& s, int k) { return s.Text(k + 7, 52, 9); }


// A run starts the input program and stops when it hands over to TRAKT3, as after a save, or to
// VTALVO. If the keys run out first, the result is kScriptExhausted and the screen stays as the
// program last drew it, which is what the page tests read. A later call on the same session starts
// the program again at page 1, so its keys must be scripted from the beginning.
SessionResult RunLife(ScriptedSession& s) { return s.Run("TRAKT16", "TRAKT3,VTALVO"); }

}  // namespace

// No key is scripted, so the checks see the page exactly as it is first drawn, with the offers
// already filled in.
TEST(LifePages, PageOneOpensWithTheIndicatedIncomesInInputAll) {
  ScriptedSession s;
  WriteLifeCase();
  WriteOtherSubjects();
  RunLife(s);

  EXPECT_EQ(s.Text(2, 50, 29), "Life Insurance (Capl Needs)  ");
  EXPECT_EQ(s.Text(6, 10, 61), "  Input All Data Information - Page 1 of 2 Pages [Esc=Cancel]");
  EXPECT_EQ(s.Text(7, 11, 59),
            "\xDA\xC4\xC4 Line# \xC4\xC4\xC4 Deceased: Alice     \xC4\xC4\xC4\xC4\xC4 Current Data "
            "\xC4\xC4\xC4\xC4\xC4\xBF");
  // The heading " Deceased: Alice     " covers columns 24 to 44, with the name padded to ten
  // characters. Column 45 is the first frame character after it, back in the text colour.
  EXPECT_EQ(s.Attr(7, 24), kFieldAttr);
  EXPECT_EQ(s.Attr(7, 44), kFieldAttr);
  EXPECT_EQ(s.Attr(7, 45), kTextAttr);
  const char* rows[] = {
      "   I(1)   Survivors Income Desired:....[ 2000    ]",
      "   I(2)   Salary Income of Survivor:...[ 1200    ]",
      "   I(3)   Government Provided Benefits:[         ]",
      "   I(4)   Other Monthly Income:........[ 300     ]",
      "   I(5)   Years Expected Shortfall:....[         ]",
  };
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // Items 1 to 5 stand on rows 8 to 12. I(3) and I(5) stay blank because no other subject
    // supplies a value for them; a blank field differs from an offered 0.
    EXPECT_EQ(s.Text(k + 7, 12, 50), rows[k - 1]);
    EXPECT_EQ(s.Attr(k + 7, 51), kTextAttr);
    EXPECT_EQ(s.Attr(k + 7, 56), kFieldAttr);
  }
  EXPECT_EQ(s.Text(13, 11, 1), "\xC0");  // the box ends on row 13
  const std::string help =
      "  Enter Data, (Edit=\x11\xC4),Then Enter\x11\xC4\xD9=OK or Alt=Options Menu   ";
  EXPECT_EQ(Cells(s, 22, 4, help), help);
  EXPECT_EQ(s.Text(23, 4, 40), "  Input Survivors Income Desired        ");
  EXPECT_EQ(s.Text(14, 6, 20), "Data Input Comments ");
  EXPECT_EQ(s.Attr(14, 6), 0x5F);
  EXPECT_EQ(s.Text(15, 6, 68), "NOTE: Financial Planning Guidelines Suggest Coverage of at least 80%");
  const std::string indicated = "      Indicated as:..    2000-Edit Amount or Enter=Indicated Amount.";
  EXPECT_EQ(Cells(s, 17, 6, indicated), indicated);
  // The offered amount is right-aligned in the eight cells 27 to 34, so column 35 is the dash that
  // follows it.
  EXPECT_EQ(s.Attr(17, 27), kFieldAttr);
  EXPECT_EQ(s.Attr(17, 35), kTextAttr);
  EXPECT_EQ(s.Text(18, 4, 1), "\xC0");  // the comment window ends on row 18
}

TEST(LifePages, PageTwoShowsTheFundingAndCashIndicatedValues) {
  ScriptedSession s;
  WriteLifeCase();
  WriteOtherSubjects();
  // Five Enters pass I(1) to I(5) and the last of them turns the page; the sixth passes I(6).
  s.script.Key(WIN_KEY_ENTER, 6);  // page 2, I(7)
  RunLife(s);
  EXPECT_EQ(s.Text(6, 11, 47), " Input All Data Information - Page 2 of 2 Pages") << Screen(s);
  EXPECT_EQ(s.Text(8, 12, 50), "   I(6)   Final Expenses:..............[         ]");
  // The cursor has not been on I(10) yet, so its offer must be filled in when the page is drawn
  // and not when the item is entered.
  EXPECT_EQ(s.Text(12, 12, 50), "   I(10)  Cash & Conversion Assets:....[ 11000   ]");
  EXPECT_EQ(Field(s, 2), " 117500  ");
  const std::string note = " NOTE: Desired Amount to Provide Funding, If Deceased= Alice     ";
  EXPECT_EQ(Cells(s, 14, 6, note), note);
  const char* funding[] = {
      "       F(4) Indicated Emergency Fund:....... 7500    ",
      "       Educ Fund Indicated Lump Sum Reqd:... 20000   ",
      "       E(1) Indicated Mortgages:............ 80000   ",
      "       Total Other Debts Indicated:......... 10000   ",
      "       Total Indicated as:. 117500  -Edit Amount or Enter=Indicated.",
  };
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Cells(s, 15 + i, 6, funding[i]), funding[i]);
  // The coloured cells begin at the blank ahead of the number, which is column 50 on the emergency
  // fund line and column 33 on the total line.
  EXPECT_EQ(s.Attr(15, 50), kFieldAttr);
  EXPECT_EQ(s.Attr(19, 33), kFieldAttr);
  EXPECT_EQ(s.Text(23, 6, 68),
            "Input Desired Items To Fund (Emergency Fund, Education, Debts, etc.)");

  // The first run used up its keys, so the way to I(7) is scripted again. Two Ups then go to I(6)
  // and, wrapping round at the top of the page, to I(10).
  s.script.Key(WIN_KEY_ENTER, 6).Key(WIN_KEY_UP, 2);  // I(10)
  RunLife(s);
  const std::string cash[] = {
      "       Investments:... 5000     + D(7)-(8) Amounts:... 6000     ",
      "       Total Indicated as:. 11000   -Edit Amount or Enter=Indicated."};
  EXPECT_EQ(Cells(s, 18, 6, cash[0]), cash[0]);
  EXPECT_EQ(Cells(s, 19, 6, cash[1]), cash[1]);
}

// Each item's hint line and first comment line, in edit mode (no indicated value filled in).
TEST(LifePages, EveryItemHasItsHintAndComment) {
  struct Case {
    int page, item;
    const char* hint;  // row 23 from column 6
    int commentRow;
    const char* comment;  // from column 6
  };
  // The item number counts within its page, so {2, 5} is I(10). The row differs between cases
  // because each one picks the line of the comment that is specific to its item.
  const Case cases[] = {
      {1, 1, " Edit Survivors Income Desired ", 17,
       "      Indicated as:..    2000-Edit Amount or F9=Indicated Amount."},
      {1, 2, " Edit Monthly Salary Income, if Deceased, Provided by Survivor", 15,
       " NOTE: Monthly Survivor Salary Income which would be Available."},
      {1, 3, " Edit Government Provided Benefits ", 16,
       "       This Benefit is Approximately $ 600 per Month for each"},
      {1, 4, " Edit Other Monthly Income, if Deceased, which would Continue.", 16,
       "       B(3) Indicated Income: 300     -Edit Amount or F9=Indicated."},
      {1, 5, " Edit Years Expected Shortfall ", 17,
       "       takes for your youngest child to get through college. "},
      {2, 1, " Edit Final Expenses ", 16,
       "       Medical Expenses, etc.) Anticipated, If Deceased= Alice"},
      {2, 2, " Edit Desired Items To Fund", 19,
       "       Total Indicated as:. 117500  -Edit Amount or F9=Indicated."},
      {2, 3, " Edit Personal Life Insurance ", 16, "       Where Premium is Paid by Alice"},
      {2, 4, " Edit Other Life Insurance ", 17,
       "       include any specific illness or accident policies."},
      {2, 5, " Edit Cash Items & Conversion of Assets to Cash", 15,
       " NOTE: Total of Cash, Investments, Retirement Accounts of Alice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.item));
    ScriptedSession s;
    // Edit mode changes the wording as well as the filling: the hints begin with "Edit" and the
    // offers name F9, where input-all names Enter.
    WriteLifeCase({.actionCode = ACTION_EDIT_DATA});
    WriteOtherSubjects();
    // Alt opens the options menu and "n" picks its next-page entry. The cursor then stands on the
    // page's first item, so item 1 needs zero Downs.
    if (c.page == 2) s.script.Alt('x').Key('n');
    s.script.Key(WIN_KEY_DOWN, c.item - 1);
    RunLife(s);
    EXPECT_EQ(Cells(s, 23, 6, c.hint), c.hint);
    EXPECT_EQ(Cells(s, c.commentRow, 6, c.comment), c.comment);
  }
}

TEST(LifePages, GovernmentBenefitsCommentFollowsTheAnalysisType) {
  for (int type : {ANALYSIS_US, ANALYSIS_INTERNATIONAL}) {
    SCOPED_TRACE(type);
    ScriptedSession s;
    WriteLifeCase({.actionCode = ACTION_EDIT_DATA, .analysisType = type});
    // Two Downs reach I(3). The other subjects' files are not written, since this note depends on
    // the analysis type alone.
    s.script.Key(WIN_KEY_DOWN, 2);
    RunLife(s);
    const std::string note = type == ANALYSIS_US
                                 ? " NOTE: Monthly Amount of Social Security Survivor Benefits. "
                                 : " NOTE: Monthly Amount of any Government Provided Disability ";
    EXPECT_EQ(Cells(s, 15, 6, note), note);
  }
}

TEST(LifeIndicated, EditModeFillsNothingAndF9TakesTheIndicatedValue) {
  struct Case {
    const char* name;
    bool page2;
    int item;
    int field;             // the field F9 fills
    const char* expected;  // what it shows after F9
  };
  const Case cases[] = {
      {"I(1) 80 % of the expenses", false, 1, 1, " 2000    "},
      {"I(2) the spouse salary", false, 2, 2, " 1200    "},
      {"I(4) the other income", false, 4, 4, " 300     "},
      {"I(3) has none: the page is only drawn again", false, 3, 3, " 55      "},
      {"I(7) the funding total", true, 2, 2, " 117500  "},
      {"I(10) cash and conversion", true, 5, 5, " 11000   "},
      {"I(8) has none", true, 3, 3, " 55      "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteLifeCase({.actionCode = ACTION_EDIT_DATA});
    WriteOtherSubjects();
    ValueRecord stored;
    // With 55 in all ten slots, an offer filled in without F9 would show up at once.
    for (int k = 1; k <= 10; ++k) stored[k] = 55;
    WriteValueRecord(kLifeInsuranceInputFile, 1, stored);
    if (c.page2) s.script.Alt('x').Key('n');
    s.script.Key(WIN_KEY_DOWN, c.item - 1);
    RunLife(s);
    // The first run stops short of F9, and all five fields of the open page must still hold the
    // stored 55.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Field(s, k), " 55      ") << k;

    // The second run repeats the same way to the item and adds F9. Nothing was saved in between,
    // so the fields start from 55 again.
    if (c.page2) s.script.Alt('x').Key('n');
    s.script.Key(WIN_KEY_DOWN, c.item - 1).Key(WIN_KEY_F9);
    RunLife(s);
    EXPECT_EQ(Field(s, c.field), c.expected);
    // F9 is silent here even on I(3) and I(8), which have nothing to offer and keep their 55. The
    // retirement program beeps in that case.
    EXPECT_EQ(s.script.beeps, 0);
    // The cursor stays on the item after the redraw.
    EXPECT_EQ(s.Text(23, 6, 5), " Edit");
  }
}

TEST(LifeIndicated, MissingFilesOfferZero) {
  ScriptedSession s;
  WriteLifeCase();
  // Without results from the other subjects, 80 % of nothing is offered as a plain 0, and the
  // field shows that 0 instead of staying blank.
  RunLife(s);
  EXPECT_EQ(Field(s, 1), " 0       ");
  EXPECT_EQ(s.Text(17, 6, 29), "      Indicated as:..       0");
}

// A value too wide for its text is limited to the largest that fits, never cut short.
TEST(LifeIndicated, AnAmountTooWideIsLimitedNotCut) {
  ScriptedSession s;
  WriteLifeCase();
  WriteOtherSubjects(200000000);  // 80 %: 160,000,000
  RunLife(s);
  // 160,000,000 needs nine digits and the comment has eight cells, so it shows 99,999,999. Cutting
  // the text would have produced a believable but wrong 16,000,000 or 60,000,000.
  EXPECT_EQ(s.Text(17, 27, 8), "99999999");
  // A second run leaves I(1) with Down to show that the field takes the limited amount too: one
  // leading blank and eight digits fill its nine cells.
  s.script.Key(WIN_KEY_DOWN);
  RunLife(s);
  EXPECT_EQ(Field(s, 1), " 99999999");
}

TEST(LifeSave, InputAllWritesTheSlotMap) {
  ScriptedSession s;
  // The print choice has no field on these pages. A distinctive 35 lets the end of the test see
  // that it reaches the hand-over record unchanged.
  WriteLifeCase({.printChoice = 35});
  WriteOtherSubjects();
  ValueRecord before;
  // Slots 11 to 40 get 1011 to 1040, so that a cleared, a kept and a shifted slot can be told
  // apart afterwards.
  for (int k = 11; k <= 40; ++k) before[k] = 1000 + k;
  WriteValueRecord(kLifeInsuranceInputFile, 1, before);
  const CaseOptionsRecord optionsBefore = ReadCaseOptionsRecord(1);

  // I(1) keeps its indicated 2,000; I(3) typed; I(4) cleared to a lone minus.
  const char* texts[] = {"", "1500", "600", "-", "12", "9000", "", "250000", "", "777"};
  // One text for each of the ten items, in slot order. An empty text presses just Enter and
  // accepts what the field holds: the offered 2,000 for I(1) and 117,500 for I(7), and nothing for
  // I(9), which is saved as 0. Typing replaces an offer as a whole, so I(10) becomes 777 and not
  // 11,000 with digits added.
  for (const char* t : texts) s.script.Type(t).Key(WIN_KEY_ENTER);
  // The tenth Enter opens the completion dialog, which then waits for a key the script does not
  // have.
  ASSERT_EQ(RunLife(s).how, SessionResult::kScriptExhausted);
  EXPECT_NE(s.Row(5).find(" All Data Input Completed "), std::string::npos) << Screen(s);
  EXPECT_NE(s.Row(9).find("Input for this Analysis."), std::string::npos);

  for (const char* t : texts) s.script.Type(t).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER);  // " Exit Saving Data "
  SessionResult r = RunLife(s);
  ASSERT_EQ(r.stoppedAt, "TRAKT3");
  // The saving message is still on the screen when the program hands over.
  EXPECT_EQ(s.Text(11, 28, 25), " Saving New/Changed Data ");

  // Starting from the old record states the rule for the rest: slots 21 to 40 are written back as
  // they were read.
  ValueRecord expected = before;
  const int32_t values[] = {2000, 1500, 600, 0, 12, 9000, 117500, 250000, 0, 777};
  for (int k = 1; k <= 10; ++k) expected[k] = values[k - 1];
  for (int k = 11; k <= 20; ++k) expected[k] = 0;  // the second person's items: no fields
  EXPECT_EQ(input_test::Input(kLifeInsuranceInputFile), expected);
  HandOverRecord h = ReadHandOverRecord();
  // A save changes the action code to recompute, so the next program knows to work out the results
  // for this subject again.
  EXPECT_EQ(h.actionCode, ACTION_RECOMPUTE);
  EXPECT_EQ(h.subjectCode, SUBJECT_LIFE_INSURANCE);
  EXPECT_EQ(h.printChoice, 35);
  EXPECT_EQ(ReadCaseOptionsRecord(1), optionsBefore);
}

TEST(LifeSave, EditModeKeepsTheSecondPersonsItems) {
  ScriptedSession s;
  WriteLifeCase({.actionCode = ACTION_EDIT_DATA});
  ValueRecord stored;
  // This gives slot 4 the value 404 and slot 6 the value -6, so negative numbers must survive the
  // trip through the text fields as well.
  for (int k = 1; k <= 40; ++k) stored[k] = k % 3 ? k * 101 : -k;
  WriteValueRecord(kLifeInsuranceInputFile, 1, stored);
  s.script.Type("42").Key(WIN_KEY_ENTER).Alt('x').Key('x');  // " Exit - Save New Data "
  ASSERT_EQ(RunLife(s).stoppedAt, "TRAKT3");
  ValueRecord expected = stored;
  // The typed item is the one difference. Slots 11 to 20 keep their values here, although a save
  // in input-all mode sets them to 0.
  expected[1] = 42;
  EXPECT_EQ(input_test::Input(kLifeInsuranceInputFile), expected);
}

TEST(LifeSave, LeavingWithoutSavingWritesNothing) {
  const char* const ways[] = {"Esc", "menu exit", "Return to Screen, then exit without saving"};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(ways[way]);
    ScriptedSession s;
    WriteLifeCase();
    WriteOtherSubjects();
    ValueRecord stored;
    // Slot 15 is one that saving in input-all mode clears, so a save by mistake would change the
    // file even if the typed item were lost.
    stored[15] = 1515;
    WriteValueRecord(kLifeInsuranceInputFile, 1, stored);
    const std::vector<plat::Bytes> files = input_test::CaseFiles(kLifeInsuranceInputFile);
    // A confirmed change is made first, so that there is something to throw away.
    s.script.Type("123").Key(WIN_KEY_ENTER);
    if (way == 0) s.script.Key(WIN_KEY_ESC);
    if (way == 1) s.script.Alt('x').Key('e');
    // With the Enter above this makes ten, which opens the completion dialog. Tab moves to its
    // second button, " Return to Screen", and the menu's "e" then leaves without saving.
    if (way == 2) s.script.Key(WIN_KEY_ENTER, 9).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER).Alt('x').Key('e');
    SessionResult r = RunLife(s);
    input_test::ExpectLeftWithoutSaving(s, r, kLifeInsuranceInputFile, files);
  }
}

TEST(LifePages, ReturnToScreenContinuesInEditModeOnPageOneWithoutRefilling) {
  ScriptedSession s;
  WriteLifeCase();
  WriteOtherSubjects();
  // Enter is pressed ten times to get through both pages to the dialog; Tab and Enter then choose
  // to return to the screen.
  s.script.Type("3000").Key(WIN_KEY_ENTER, 10).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  RunLife(s);
  EXPECT_EQ(s.Text(6, 11, 42), " Edit Data Information - Page 1 of 2 Pages") << Screen(s);
  // No leading blank: this is still the typed text. Filling in the offer again would show " 2000
  // ".
  EXPECT_EQ(Field(s, 1), "3000     ");
  EXPECT_EQ(s.Text(17, 6, 65), "      Indicated as:..    2000-Edit Amount or F9=Indicated Amount.");
  EXPECT_EQ(s.Text(1, 2, 17), "[ Continue/Exit ]");
}

// From the summary menu's [Life Insurance] button to the new capital needs on it.
TEST(LifeRoad, InputAllFromTheSummaryMenuRecomputesTheCapitalNeeds) {
  ScriptedSession s;
  WriteLifeCase();
  s.script.Click(12, 8).Key(WIN_KEY_ENTER);  // " Input Data "
  // I(1) 4,000 less 1,500 + 500 for 10 years; I(6) 5,000 + I(7) 20,000; I(8) 100,000.
  const char* texts[] = {"4000", "1500", "500", "0", "10", "5000", "20000", "100000", "0", "0"};
  // The zeros for I(4), I(9) and I(10) are typed, not left to an offer, so the result depends on
  // these ten texts alone.
  for (const char* t : texts) s.script.Type(t).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER);
  // VTALVO is not in the stop list, so the run goes through input and recomputation and back to
  // the summary, where the keys run out.
  SessionResult r = s.Run("VTALVO", "TRAKT2");
  // The monthly gap is 4,000 - 1,500 - 500 = 2,000. Over 120 months that is 240,000; with 25,000
  // to fund it is 265,000, and 100,000 of insurance leaves 165,000.
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT16", "TRAKT3", "VTALVO"}))
      << Screen(s);
  // 12 x 10 x 2,000 + 25,000 - 100,000
  EXPECT_NE(s.Row(12).find("[Life Insurance]: Capital Change Indicated:...    165000"), std::string::npos)
      << Screen(s);
}
