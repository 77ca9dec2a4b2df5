// TRAKT11's saves and discards: the slot maps of vmod4.dat, vmod8.dat and
// vmod9.dat, the F9 values, the estate method's ES(9) field, and the road
// through the engine back to the summary.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/economic/economic_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "tests/input/trakt11_test_case.h"
#include "tests/support/session.h"

using plat::SessionResult;
using testing_support::ScriptedSession;
using namespace trakt11_test;

namespace {

// Slot k holds 1000 + k, so every slot a save must keep is told apart.
ValueRecord NumberedRecord() {
  ValueRecord r;
  // The loop covers the same slots 1 to 40 that the save test compares. The numbers also serve as
  // visible amounts: ES(5) shows 1005 when nothing has replaced it.
  for (int k = 1; k <= 40; ++k) r[k] = 1000 + k;
  return r;
}

// This only queues keys, so it has to come after the entries and before Run. Alt+x opens the menu
// and x picks the exit that saves, while e in the same menu leaves without saving.
void SaveFromMenu(ScriptedSession& s) { s.script.Alt('x').Key('x'); }

// Only the right side is trimmed, so a stored amount keeps its leading blank (" 1005") while typed
// text starts in the first column ("5"). A width of 6 stops before the percent sign in column 58.
std::string Field(const ScriptedSession& s, int item, int width = 9) {
  return plat::TrimRight(s.Text(item + 7, 52, width));
}

}  // namespace

TEST(Trakt11Save, SlotMapsOfTheThreeFiles) {
  struct Case {
    const char* name;
    int subject;
    int action;
    int analysisType;
    ValueRecord before;
    std::function<void(ScriptedSession&)> keys;
    std::vector<std::pair<int, int32_t>> changed;  // slot, value; the others as before
  };
  auto typeEach = [](std::vector<const char*> texts) {
    // The list is captured by copy because the returned function runs long after typeEach has
    // ended, and a reference to the parameter would dangle by then.
    return [texts](ScriptedSession& s) {
      // An empty text followed by Enter accepts what the field offers. For the economic page four
      // of them save 800, 500, 2500 and 7035.
      for (const char* t : texts) s.script.Type(t).Key(WIN_KEY_ENTER);
      s.script.Key(WIN_KEY_ENTER);  // " Exit Saving Data "
    };
  };
  ValueRecord estateWithRate = NumberedRecord();
  estateWithRate[8] = ESTATE_METHOD_PERCENT;
  // Under the percent method slot 9 holds hundredths of a percent, so 1550 means 15.5%.
  estateWithRate[9] = 1550;
  const Case cases[] = {
      {"economic suggestions accepted", SUBJECT_ECONOMIC, ACTION_INPUT_ALL, ANALYSIS_US,
       NumberedRecord(), typeEach({"", "", "", ""}), {{1, 800}, {2, 500}, {3, 2500}, {4, 7035}}},
      {"economic rates typed, one emptied", SUBJECT_ECONOMIC, ACTION_INPUT_ALL, ANALYSIS_US,
       NumberedRecord(),
       [](ScriptedSession& s) {
         s.script.Type("7.25").Key(WIN_KEY_ENTER).Type(".5").Key(WIN_KEY_ENTER);
         // The two backspaces remove the offered "25", and the emptied rate is saved as 0 instead
         // of falling back to the suggestion. F(4) is an amount, so -40 is stored undivided and
         // with its sign.
         s.script.Key(WIN_KEY_BACKSPACE, 2).Key(WIN_KEY_ENTER).Type("-40").Key(WIN_KEY_ENTER);
         s.script.Key(WIN_KEY_ENTER);
       },
       {{1, 725}, {2, 50}, {3, 0}, {4, -40}}},
      {"economic edit saved unchanged", SUBJECT_ECONOMIC, ACTION_EDIT_DATA, ANALYSIS_US,
       NumberedRecord(), SaveFromMenu, {}},
      // A US analysis shows no ES(8) and ES(9): the case's method stays for an
      // international analysis later.
      {"estate amounts, method kept in a US analysis", SUBJECT_ESTATE, ACTION_INPUT_ALL,
       ANALYSIS_US, estateWithRate, typeEach({"1", "2", "3", "4", "5", "6", "7"}),
       {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
      {"estate rate kept through redraws", SUBJECT_ESTATE, ACTION_EDIT_DATA,
       ANALYSIS_INTERNATIONAL, estateWithRate,
       [](ScriptedSession& s) {
         // F5 makes ES(1) current again and Up wraps from there to ES(9). After the redraw and the
         // F9 there, the rate must still be saved as 1550.
         s.script.Key(WIN_KEY_F5).Key(WIN_KEY_UP).Key(WIN_KEY_F9);  // ES(9) has no value
         SaveFromMenu(s);
       },
       {}},
      {"estate method kept in a US analysis", SUBJECT_ESTATE, ACTION_EDIT_DATA, ANALYSIS_US,
       estateWithRate, SaveFromMenu, {}},
      {"estate method kept under analysis type 2", SUBJECT_ESTATE, ACTION_EDIT_DATA, 2,
       NumberedRecord(), SaveFromMenu, {}},
      {"estate flat tax typed", SUBJECT_ESTATE, ACTION_INPUT_ALL, ANALYSIS_INTERNATIONAL,
       NumberedRecord(), typeEach({"", "", "", "", "", "", "", "2", "45000"}),
       {{1, 15000}, {2, 490000}, {3, 310000}, {4, 81000}, {5, 0}, {6, 0}, {7, 0}, {8, 2},
        {9, 45000}}},
      {"income protection input clears the spouse", SUBJECT_INCOME_PROTECTION, ACTION_INPUT_ALL,
       ANALYSIS_US, NumberedRecord(), typeEach({"", "", "", "", "", "", "", "", ""}),
       {{1, 1876}, {2, 0}, {3, 0}, {4, 0}, {5, 1800}, {6, 500}, {7, 360}, {8, 0}, {9, 275},
        {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0},
        {20, 1}}},
      {"income protection edit keeps the spouse", SUBJECT_INCOME_PROTECTION, ACTION_EDIT_DATA,
       ANALYSIS_US, NumberedRecord(),
       [](ScriptedSession& s) {
         // Neither entry is closed with Enter: moving down takes the 3000 and the menu exit takes
         // the -25. Slots 10 to 18 keep their numbers here, whereas input mode sets them to 0.
         // Both modes set slot 20 to 1 and leave slot 19 alone.
         s.script.Type("3000").Key(WIN_KEY_DOWN, 8).Type("-25");
         SaveFromMenu(s);
       },
       {{1, 3000}, {9, -25}, {20, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteSubjectCase(c.subject, c.action, c.analysisType);
    WriteEarlierResults();
    WriteValueRecord(InputFileOf(c.subject), 1, c.before);
    c.keys(s);
    SessionResult r = s.Run("TRAKT11", "TRAKT3,VTALVO");
    // Reaching TRAKT3 shows that the save was handed on for recomputation. Without that the
    // comparisons below would mean nothing, so a failure here ends the whole test, including the
    // cases still to come.
    ASSERT_EQ(r.stoppedAt, "TRAKT3") << r.message;

    // The expected record starts as a copy of the old one and takes only the listed changes, so a
    // slot that is overwritten without being listed fails just like a wrong value.
    ValueRecord expected = c.before;
    for (const auto& [slot, value] : c.changed) expected[slot] = value;
    const ValueRecord after = input_test::Input(InputFileOf(c.subject));
    for (int k = 1; k <= 40; ++k) EXPECT_EQ(after[k], expected[k]) << "slot " << k;
    const HandOverRecord h = ReadHandOverRecord();
    EXPECT_EQ(h.actionCode, ACTION_RECOMPUTE);
    EXPECT_EQ(h.subjectCode, c.subject);
    EXPECT_EQ(h.printChoice, 35);
    EXPECT_EQ(s.Text(11, 28, 25), " Saving New/Changed Data ");
  }
}

TEST(Trakt11Save, LeavingWithoutSavingWritesNothing) {
  struct Case {
    const char* name;
    // From item 2 of a page of n items.
    std::function<void(ScriptedSession&, int n)> leave;
  };
  const Case cases[] = {
      {"Esc", [](ScriptedSession& s, int) { s.script.Key(WIN_KEY_ESC); }},
      {"[Esc=Cancel]", [](ScriptedSession& s, int) { s.script.Click(6, 62); }},
      {"menu", [](ScriptedSession& s, int) { s.script.Alt('x').Key('e'); }},
      {"menu after the completion dialog's Return to Screen",
       [](ScriptedSession& s, int n) {
         // From item 2, n - 1 times Enter closes items 2 to n and brings up the completion dialog;
         // on the economic page that is 3 times. Tab then moves to the dialog's second button.
         s.script.Key(WIN_KEY_ENTER, n - 1).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
         s.script.Alt('x').Key('e');
       }},
  };
  for (int subject : {SUBJECT_ECONOMIC, SUBJECT_ESTATE, SUBJECT_INCOME_PROTECTION}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(subject) + " " + c.name);
      ScriptedSession s;
      WriteSubjectCase(subject, ACTION_INPUT_ALL, ANALYSIS_INTERNATIONAL);
      WriteEarlierResults();
      WriteValueRecord(InputFileOf(subject), 1, NumberedRecord());
      // The bytes are taken after all the setup writes and before the run, so any difference found
      // later comes from the program.
      const std::vector<plat::Bytes> before = input_test::CaseFiles(InputFileOf(subject));

      // The first entry is closed with Enter and the second is still open, so each way of leaving
      // has to discard both kinds.
      s.script.Type("123").Key(WIN_KEY_ENTER).Type("456");
      // The estate page has nine items only because the case is set up as international; with
      // seven the dialog would open two keys earlier.
      c.leave(s, subject == SUBJECT_ECONOMIC ? 4 : 9);
      SessionResult r = s.Run("TRAKT11", "TRAKT3,VTALVO");
      input_test::ExpectLeftWithoutSaving(s, r, InputFileOf(subject), before);
    }
  }
}

TEST(Trakt11Dialog, ReturnToScreenContinuesInEditModeWithTheEntries) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ECONOMIC, ACTION_INPUT_ALL);
  // The first Enter takes the typed 6, the next three accept the suggestions for F(2) to F(4), and
  // the last of them opens the completion dialog.
  s.script.Type("6").Key(WIN_KEY_ENTER, 4);
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);  // " Return to Screen "
  s.script.Key(WIN_KEY_ENTER, 4);                 // edit mode wraps to F(1)
  s.Run("TRAKT11", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(6, 11, 41), " Edit Data Information - Page 1 of 1 Page");
  EXPECT_EQ(Field(s, 1, 6), "6");
  EXPECT_EQ(Field(s, 3, 6), "25");
  EXPECT_EQ(s.Text(23, 6, 12), " Edit Assume");
  // The note offers F9 where input mode would offer Enter, so it has to be redrawn for the new
  // mode along with the title and the hint.
  EXPECT_EQ(s.Text(16, 6, 39), "       Press F9=Suggested Amount of 8%.");
}

TEST(Trakt11Indicated, F9TakesTheItemsValueAndKeepsTheCurrentItem) {
  struct Case {
    const char* name;
    int subject;
    int item;
    int typedAfter;  // the field the typed text ends in (0: dropped)
    std::string field;
  };
  const Case cases[] = {
      {"ES(1) final expenses", SUBJECT_ESTATE, 1, 0, " 15000"},
      {"ES(2) liquid assets", SUBJECT_ESTATE, 2, 0, " 490000"},
      {"ES(3) other assets", SUBJECT_ESTATE, 3, 0, " 310000"},
      {"ES(4) liabilities", SUBJECT_ESTATE, 4, 0, " 81000"},
      {"ES(5) has none", SUBJECT_ESTATE, 5, 0, " 1005"},
      {"J(1) 80 % of expenses", SUBJECT_INCOME_PROTECTION, 1, 0, " 1876"},
      {"J(2) has none", SUBJECT_INCOME_PROTECTION, 2, 0, " 1002"},
      {"J(5) B(2)", SUBJECT_INCOME_PROTECTION, 5, 0, " 1800"},
      {"J(6) investment income", SUBJECT_INCOME_PROTECTION, 6, 0, " 500"},
      {"J(7) retirement income", SUBJECT_INCOME_PROTECTION, 7, 0, " 360"},
      {"J(9) B(3)", SUBJECT_INCOME_PROTECTION, 9, 0, " 275"},
      {"F(1)", SUBJECT_ECONOMIC, 1, 0, "8"},
      {"F(3)", SUBJECT_ECONOMIC, 3, 0, "25"},
      {"F(4) three months", SUBJECT_ECONOMIC, 4, 0, " 7035"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteSubjectCase(c.subject, ACTION_EDIT_DATA);
    WriteEarlierResults();
    WriteValueRecord(InputFileOf(c.subject), 1, NumberedRecord());
    // For item 1 the count is 0 and the first field stays current. F9 must drop the open 77
    // without moving on, so that the 4 lands in the same field.
    s.script.Key(WIN_KEY_DOWN, c.item - 1).Type("77").Key(WIN_KEY_F9).Type("4");
    s.Run("TRAKT11", "TRAKT3,VTALVO");
    // The typed 77 is gone; the 4 typed after F9 replaces the value in the same field.
    EXPECT_EQ(s.Text(c.item + 7, 52, 1), "4");
  }
  // The values themselves, seen before anything is typed over them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    WriteSubjectCase(c.subject, ACTION_EDIT_DATA);
    WriteEarlierResults();
    WriteValueRecord(InputFileOf(c.subject), 1, NumberedRecord());
    // Without the final 4 the F9 value itself stays visible. For an item that has none, such as
    // ES(5), the typed 77 is still dropped and the stored 1005 returns.
    s.script.Key(WIN_KEY_DOWN, c.item - 1).Type("77").Key(WIN_KEY_F9);
    s.Run("TRAKT11", "TRAKT3,VTALVO");
    // The three rates are read six columns wide to leave out the percent sign; the other fields
    // are read in full.
    EXPECT_EQ(Field(s, c.item, c.subject == SUBJECT_ECONOMIC && c.item <= 3 ? 6 : 9), c.field);
  }
}

TEST(Trakt11Indicated, F5RedrawsFromTheFirstItem) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_INCOME_PROTECTION, ACTION_EDIT_DATA);
  // The 99 is still open in J(4) when F5 is pressed, so the redraw drops it and the field shows
  // its stored 0 again. The 5 typed next proves that J(1) is current.
  s.script.Key(WIN_KEY_DOWN, 3).Type("99").Key(WIN_KEY_F5).Type("5");
  s.Run("TRAKT11", "TRAKT3,VTALVO");
  EXPECT_EQ(Field(s, 4), " 0");
  EXPECT_EQ(Field(s, 1), "5");
}

TEST(Trakt11Indicated, ValuesAreDrawnFromTheEarlierAnalyses) {
  struct Case {
    // Both rates are in hundredths of a percent: 800 less a tax of 2500 is 8% times 0.75, or 600.
    // The incomes are for one month.
    int32_t returnRate, marginalTaxRate;
    int64_t cashAndInvestments, retirement;
    AfterTaxIncome expected;
  };
  // The after tax rate is rounded only for the result and not for the incomes. For 775 and 3300 it
  // is 519.25, reported as 519, and 1000000 yields 4327 a month; the rounded 519 would give 4325.
  const Case cases[] = {
      {800, 2500, 100000, 72000, {600, 500, 360}},
      {800, 0, 100000, 0, {800, 667, 0}},       // no tax: the whole return
      {800, 10000, 100000, 5000, {0, 0, 0}},    // a tax of 100 % leaves nothing
      {0, 2500, 100000, 5000, {0, 0, 0}},
      {800, 2500, 7, 0, {600, 0, 0}},           // 0.035 a month rounds to 0
      {775, 3300, 1000000, 0, {519, 4327, 0}},  // single-precision rate
      {150, 3300, 100000, 0, {101, 84, 0}},     // 100.5 hundredths: the tie rounds up
  };
  for (const Case& c : cases) {
    // Both rates are packed into one number for the trace: 775 and 3300 show as 77503300. Cases
    // with the same two rates show the same number.
    SCOPED_TRACE(c.returnRate * 100000 + c.marginalTaxRate);
    AfterTaxIncome got =
        ComputeAfterTaxIncome(c.returnRate, c.marginalTaxRate, c.cashAndInvestments, c.retirement);
    EXPECT_EQ(got.afterTaxReturnRate, c.expected.afterTaxReturnRate);
    EXPECT_EQ(got.investmentIncome, c.expected.investmentIncome);
    EXPECT_EQ(got.retirementIncome, c.expected.retirementIncome);
  }
}

TEST(Trakt11Indicated, TooWideAValueIsLimitedNotCut) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ESTATE, ACTION_INPUT_ALL);
  ValueRecord master;
  // Nine digits do not fit the field. Cutting would leave the plausible but wrong 12345678, so the
  // value is held at 99999999.
  master[MasterSlot::totalLiabilities] = 123456789;
  master[MasterSlot::totalAssets] = -5000;
  WriteValueRecord(kMasterResultsFile, 1, master);
  // Going down to ES(4) and back up to ES(3) visits both fields, and the note on screen at the end
  // is the one for ES(3).
  s.script.Key(WIN_KEY_DOWN, 3).Key(WIN_KEY_UP);
  s.Run("TRAKT11", "TRAKT3,VTALVO");
  EXPECT_EQ(Field(s, 4), " 99999999");
  EXPECT_EQ(Field(s, 3), "-5000");  // a negative difference is offered as it is
  EXPECT_EQ(s.Text(19, 32, 9), "-5000    ");
}

TEST(Trakt11EstateMethod, DataFieldFollowsTheMethodEntered) {
  struct Case {
    const char* name;
    int32_t storedMethod;
    int32_t storedData;
    const char* method;  // typed into ES(8)
    const char* typed;   // then into ES(9)
    std::string field;   // ES(9) as shown, columns 52 to 60
    // One beep is expected for each refused key: the third decimal of "12.555", and the decimal
    // point of "1234567.8", after which the 8 still counts as a digit.
    int beeps;
    const char* note;
    const char* hint;
    // The shown number is kept and read anew under the entered method: a flat 5000 becomes 5000%
    // and is saved as 500000. With no method, 15.5 is saved as an amount and rounds to 16.
    int32_t savedData;
  };
  const Case cases[] = {
      {"flat to percent", ESTATE_METHOD_FLAT, 5000, "1", nullptr, " 5000 %  ", 0,
       " NOTE: Enter the Percentage Rate which Applies to Net Estate. ",
       "Enter the Tax Rate which applies to Estate Assets for Estate Tax", 500000},
      {"percent rate typed", ESTATE_METHOD_FLAT, 5000, "1", "12.555", "12.55 %  ", 1,
       " NOTE: Enter the Percentage Rate which Applies to Net Estate. ",
       "Enter the Tax Rate which applies to Estate Assets for Estate Tax", 1255},
      {"percent to flat", ESTATE_METHOD_PERCENT, 1550, "2", "1234567.8", "12345678 ", 1,
       " NOTE: Indicated a Flat Amount of Tax Method Applies to Estate. ",
       "Enter the Flat Rate Amount which applies to Estate Assets for Estate Tax", 12345678},
      {"no method", ESTATE_METHOD_PERCENT, 1550, "7", nullptr, " 15.5    ", 0,
       " NOTE: Indicated No Estate Taxes are Applicable to this Case",
       "No Estate Method was Selected and No Estate Tax will apply", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The function writes the stored record as well as queuing the keys, so both sessions below
    // start from the same data. It holds c by reference and must not outlive this pass of the
    // loop.
    auto enterMethod = [&c](ScriptedSession& s) {
      WriteSubjectCase(SUBJECT_ESTATE, ACTION_EDIT_DATA, ANALYSIS_INTERNATIONAL);
      ValueRecord stored;
      stored[8] = c.storedMethod;
      stored[9] = c.storedData;
      WriteValueRecord(kEstateInputFile, 1, stored);
      // Seven steps down reach ES(8), and Enter takes the method and moves on to ES(9), which is
      // then current for the typed data.
      s.script.Key(WIN_KEY_DOWN, 7).Type(c.method).Key(WIN_KEY_ENTER);
      if (c.typed) s.script.Type(c.typed);
    };
    ScriptedSession s;
    enterMethod(s);
    s.Run("TRAKT11", "TRAKT3,VTALVO");

    EXPECT_EQ(s.Text(16, 52, 9), c.field);
    EXPECT_EQ(s.Attr(16, 58), kFieldAttr);
    EXPECT_EQ(s.Attr(16, 61), kTextAttr);
    EXPECT_EQ(s.script.beeps, c.beeps);
    EXPECT_EQ(s.Text(18, 6, static_cast<int>(std::string(c.note).size())), c.note);
    EXPECT_EQ(s.Text(23, 6, static_cast<int>(std::string(c.hint).size())), c.hint);

    // Saving leaves the page, so a second session repeats the entry to check the file, while the
    // first one stops on ES(9) for the screen checks.
    ScriptedSession saved;
    enterMethod(saved);
    SaveFromMenu(saved);
    SessionResult r = saved.Run("TRAKT11", "TRAKT3,VTALVO");
    ASSERT_EQ(r.stoppedAt, "TRAKT3");
    EXPECT_EQ(input_test::Input(kEstateInputFile)[9], c.savedData);
  }
}

TEST(Trakt11EstateMethod, MethodNoteWarnsToReviewTheData) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ESTATE, ACTION_INPUT_ALL, ANALYSIS_INTERNATIONAL);
  // Seven times Enter accepts ES(1) to ES(7) and stops on ES(8), whose note is checked.
  s.script.Key(WIN_KEY_ENTER, 7);
  s.Run("TRAKT11", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(22, 6, 63), "     * Important: If Changing Method, Review ES(9) Data Entry *");
  EXPECT_EQ(s.Text(18, 6, 57), " NOTE: Enter the Method of Computation for Estate Taxes. ");
}

// From the summary of a fresh installation: the subject's button, "Input Data",
// every item, save; the engine recomputes and the summary shows the new amount.
TEST(Trakt11Road, FromTheSummaryThroughTheEngineAndBack) {
  struct Case {
    const char* name;
    int buttonRow;
    std::vector<const char*> entries;
    int amountRow, amountCol;
    const char* amount;
  };
  // The amounts can be followed by hand: 100000 + 7000 less 5000 + 20000 leaves 82000, and 500 +
  // 400 less 3000 gives -2100. Each list needs one entry per item, or the last Enter would not
  // meet the completion dialog.
  const Case cases[] = {
      {"economic assumptions", 7, {"", "", "", "12000"}, 8, 65, "     12000"},
      // Liquidity: ES(2) + ES(7) less ES(1) + ES(4); no tax on so small an estate.
      {"estate", 13, {"5000", "100000", "", "20000", "", "", "7000"}, 13, 51, "     82000"},
      // Other income J(2) + J(3) less the desired 3000.
      {"income protection", 14, {"3000", "500", "400", "", "", "", "", "", ""}, 14, 51,
       "     -2100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    s.script.Key(WIN_KEY_ENTER);       // the installation alert
    s.script.Click(c.buttonRow, 8);    // the subject's button
    s.script.Key(WIN_KEY_ENTER);       // "Input Data"
    for (const char* e : c.entries) s.script.Type(e).Key(WIN_KEY_ENTER);
    s.script.Key(WIN_KEY_ENTER);       // " Exit Saving Data "
    // No program is named to stop at, so the session follows each hand-over by itself and ends
    // when the keys run out.
    SessionResult r = s.Run("VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
    EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT3", "VTALVO", "TRAKT11",
                                                "TRAKT3", "VTALVO"}));
    EXPECT_EQ(s.Text(c.amountRow, c.amountCol, 10), c.amount);
  }
}

TEST(Trakt11Save, ASubjectOfAnotherProgramGoesBackToTheSummary) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_LIFE_INSURANCE, ACTION_INPUT_ALL);
  const plat::Bytes handOver = plat::ReadWholeFile("vpopn.ctr");
  SessionResult r = s.Run("TRAKT11", "TRAKT3,VTALVO");
  // No keys are queued, so the program has to leave on its own; waiting for input would end the
  // run with the script used up. Nothing was entered, so it goes to the summary and not to the
  // engine.
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  EXPECT_EQ(plat::ReadWholeFile("vpopn.ctr"), handOver);
}

// A redraw away from ES(9) draws it in the shape of the method now entered.
TEST(Trakt11EstateMethod, RedrawKeepsTheEnteredMethodsShape) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ESTATE, ACTION_EDIT_DATA, ANALYSIS_INTERNATIONAL);
  ValueRecord stored;
  stored[8] = ESTATE_METHOD_FLAT;
  stored[9] = 5000;
  WriteValueRecord(kEstateInputFile, 1, stored);
  // After method 1 is entered, Up leaves ES(9), so the field is drawn as one that is not current.
  // The stored method is still flat, and only the entered one explains the percent sign.
  s.script.Key(WIN_KEY_DOWN, 7).Type("1").Key(WIN_KEY_ENTER).Key(WIN_KEY_UP).Key(WIN_KEY_F9);
  s.Run("TRAKT11", "TRAKT3,VTALVO");
  EXPECT_EQ(s.Text(16, 52, 9), " 5000 %  ");
  EXPECT_EQ(s.Text(18, 6, 57), " NOTE: Enter the Method of Computation for Estate Taxes. ");
}

// Only the two exits of the options menu can be chosen: the page numbers stay.
TEST(Trakt11Menu, NextAndPriorPageAreDisabled) {
  ScriptedSession s;
  WriteSubjectCase(SUBJECT_ECONOMIC, ACTION_INPUT_ALL);
  // A disabled choice leaves the menu open, and the Esc after it closes the menu. If the choice
  // had closed it, the Esc would reach the page and cancel the entry, and the 9 would never arrive
  // in F(1).
  s.script.Alt('x').Key('n').Key(WIN_KEY_ESC).Alt('x').Key('p').Key(WIN_KEY_ESC);
  s.script.Type("9");
  SessionResult r = s.Run("TRAKT11", "TRAKT3,VTALVO");
  EXPECT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Row(5).find("All Data Input Completed"), std::string::npos);
  EXPECT_EQ(s.Text(8, 52, 6), "9     ");
}

// Once the subject has data, the summary opens it again in edit mode with the saved values.
TEST(Trakt11Road, ASavedSubjectOpensAgainInEditMode) {
  ScriptedSession s;
  s.script.Key(WIN_KEY_ENTER);
  s.script.Click(7, 8).Key(WIN_KEY_ENTER);
  // The first Enter takes 7.25 and the next two accept the suggestions for F(2) and F(3). 900 goes
  // into F(4), and the last Enter confirms saving in the dialog.
  s.script.Type("7.25").Key(WIN_KEY_ENTER, 3).Type("900").Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  s.script.Click(7, 8).Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);  // "Edit/Input Data"
  SessionResult r = s.Run("VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
  EXPECT_EQ(r.road.back(), "TRAKT11");
  EXPECT_EQ(s.Text(6, 11, 41), " Edit Data Information - Page 1 of 1 Page");
  EXPECT_EQ(s.Text(8, 52, 9), " 7.25 %  ");
  // The accepted suggestion was saved like a typed rate, so it comes back as the stored 25.
  EXPECT_EQ(s.Text(10, 52, 9), " 25   %  ");
  EXPECT_EQ(s.Text(11, 52, 9), " 900     ");
}
