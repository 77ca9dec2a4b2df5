// The education input program seen from outside: the child selection screen,
// the child and school page, the funding page, and the files it leaves.
#include "input/education/education_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/education_files.h"
#include "common/value_record.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/files/record_file.h"
#include "tests/input/education_case.h"
#include "tests/input/input_case.h"
#include "tests/support/session.h"

using input_test::CaseSetup;
using input_test::StoreChildren;
using input_test::WorkedChild;
using plat::SessionResult;
using testing_support::ScriptedSession;

namespace {

// The economic assumptions the pages suggest: 8 % return, 4.5 % inflation, 28 % tax.
void WriteEducationCase(int actionCode, int childCount) {
  // Writes the common case first, then reads its options back and changes the child count alone,
  // so that the other options stay as the common setup left them.
  CaseSetup setup;
  setup.actionCode = actionCode;
  setup.subjectCode = SUBJECT_EDUCATION;
  input_test::WriteCase(setup);
  CaseOptionsRecord o = ReadCaseOptionsRecord(1);
  o.educationChildCount = static_cast<int16_t>(childCount);
  WriteCaseOptionsRecord(o, 1);
  // The slots hold hundredths of a percent: 800 is 8 %, 450 is 4.5 % and 2800 is 28 %.
  testing_support::WriteSlots(kMasterResultsFile, {{2, 800}, {3, 450}, {4, 2800}});
}

// The count in the options is taken from the same list that is stored, so the program finds as
// many children as there are records.
void StartEditRun(const std::vector<ChildWorkingTexts>& children) {
  WriteEducationCase(ACTION_EDIT_DATA, static_cast<int>(children.size()));
  StoreChildren(children);
}

// Each text typed into the current field (over its text), then Enter.
void TypeFields(ScriptedSession& s, std::initializer_list<const char*> texts) {
  // An empty text types nothing, so its Enter passes the field and keeps what it opened with, such
  // as a suggested rate.
  for (const char* text : texts) s.script.Type(text).Key(WIN_KEY_ENTER);
}

// Fourteen Enters take the child through G(1) to G(14). In an input-all run the last one completes
// the child and leads to the next child or to the completion alert.
void TypeWorkedChild(ScriptedSession& s, const std::string& name) { input_test::TypeWorkedChild(s.script, name); }

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so an absent file and an empty one compare as equal.
std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ChildrenSummaryRecord Summary() {
  return EducationTextsFromBytes(plat::ReadRecord(kChildrenSummaryFile, 1, kEducationRecordLength),
                                 EducationLayout::kSummary);
}

// The summary keeps eight groups of five texts, one text per child slot in a group. Child 2 is
// therefore found at 2, 7, 12, 17, 22, 27, 32 and 37: name, age, years to school, school years,
// total cost, over/short, lump sum now and yearly deposit.
std::vector<std::string> SummaryLine(const ChildrenSummaryRecord& r, int s) {
  std::vector<std::string> line;
  for (int group = 0; group < 8; ++group) line.push_back(r[group * 5 + s]);
  return line;
}

// Rows are joined with line breaks, so a searched text is found only if it stands within one row.
std::string Screen(const ScriptedSession& s) {
  std::string all;
  for (int row = 1; row <= 25; ++row) all += s.Row(row) + "\n";
  return all;
}

bool OnScreen(const ScriptedSession& s, const std::string& text) {
  return Screen(s).find(text) != std::string::npos;
}

// The expected record comes from the program's own calculation. Tests that use it check which
// child is stored where and with which entries; the amounts themselves are checked in the funding
// tests.
ChildEducationRecord Computed(const ChildWorkingTexts& t) {
  return ChildRecordFromTexts(t, ComputeEducationFunding(t));
}

}  // namespace

// ---- an input-all run ----

TEST(EducationInput, InputAllRunComputesEachChildAndSavesTheTotals) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  // The first screen asks for the number of children. The pages of child 1 follow at once, then
  // those of child 2.
  s.script.Type("2").Key(WIN_KEY_ENTER);
  TypeWorkedChild(s, "Ann");
  TypeWorkedChild(s, "Bob");
  s.script.Key(WIN_KEY_ENTER);  // "Exit Saving"
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(s.Text(11, 28, 25), " Saving New/Changed Data ");

  EXPECT_EQ(SummaryLine(Summary(), 1),
            (std::vector<std::string>{"Ann", "6", " 1", " 4", " 718", "-458", " 234", " 26"}));
  EXPECT_EQ(SummaryLine(Summary(), 2)[0], "Bob");
  // Both children have the same figures, so the totals are twice one line: 2 x 718, 2 x -458, 2 x
  // 234 and 2 x 26.
  EXPECT_EQ(ReadEducationTotals(1), (EducationTotalsRecord{1436, -916, 468, 52}));
  ChildEducationRecord child = ReadChildRecord(2, 1);
  EXPECT_EQ(child,
            ChildRecordFromTexts(WorkedChild("Bob"), ComputeEducationFunding(WorkedChild("Bob"))));
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  HandOverRecord h = ReadHandOverRecord();
  // The finished run hands over in edit mode, so the next start offers the saved children instead
  // of asking for their number again.
  EXPECT_EQ(h.actionCode, ACTION_EDIT_DATA);
  EXPECT_EQ(h.printChoice, CHILD_RECORD_LOAD);
}

// 8.5 % at a 33 % tax is 5.70 % after tax (569.5 rounds up): the stored fund grows at it.
TEST(EducationInput, AfterTaxRateTieGrowsTheStoredFund) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  // Age 8 and start age 18 give ten years of growth. Years and cost stay empty, so the cost is 0,
  // and the last Enter keeps the suggested inflation.
  TypeFields(s, {"Ann", "8", "State U", "18", "", "", ""});
  TypeFields(s, {"100000", "8.5", "33", "", "", "", ""});
  s.script.Key(WIN_KEY_ENTER);  // "Exit Saving"
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadChildRecord(1, 1)[ChildField::fundAtSchoolStart], " 174080");
  // Element 5 of the line is over/short. With a cost of 0 the whole fund counts as over, so it
  // equals the stored fund.
  EXPECT_EQ(SummaryLine(Summary(), 1)[5], " 174080");  // over, with no cost
}

TEST(EducationInput, PagesShowTheChildAndTheSuggestedRates) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  // Two fields are entered, which leaves the cursor on G(3). The description and the comment
  // checked below must be those of the school name.
  s.script.Type("Ann").Key(WIN_KEY_ENTER).Type("16").Key(WIN_KEY_ENTER);
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(2, 50, 26), "Analysis-Education Funding");
  EXPECT_EQ(s.Text(6, 15, 37), "Input All Child# 1 Basic Information ");
  EXPECT_EQ(s.Text(7, 17, 44), "G(1) Child's Name:...........[Ann          ]");
  EXPECT_EQ(s.Text(8, 17, 34), "G(2) Current Age:............[16 ]");
  // Nothing was typed here: 4.5 is the inflation of 450 in the case's assumptions.
  EXPECT_EQ(s.Text(15, 17, 39), "G(7) School Cost Inflation:..[4.5    %]");
  EXPECT_EQ(s.Text(23, 6, 37), "Input Child# 1 School Name           ");
  EXPECT_EQ(s.Text(17, 6, 20), "Data Input Comments ");
  EXPECT_EQ(s.Text(18, 6, 52), "NOTE: Enter the Name of School (Up to 12 Charactors)");
}

TEST(EducationInput, FundingPageShowsTheYearsToSchoolAndTheSuggestedRates) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  TypeFields(s, {"Ann", "16", "X", "17", "4", "100", "5"});
  // The seven fields of the first page lead to the funding page, and this Enter moves on from G(8)
  // to G(9), whose comment and description are checked below.
  s.script.Key(WIN_KEY_ENTER);
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 36), "Input All Child# 1 Data Information ");
  // One year: "Years" loses its "s".
  EXPECT_EQ(s.Text(8, 18, 45), "Childs Name:..Ann           Start in  1 Year ");
  EXPECT_EQ(s.Text(11, 16, 50), "G(9)  Before Tax Rate on Fund:.........[  8     %]");
  EXPECT_EQ(s.Text(12, 16, 50), "G(10) Marginal Tax Rate to Apply:......[  28    %]");
  // The balance has no suggested value, so it opens empty while the two rates beside it are filled
  // in.
  EXPECT_EQ(s.Text(10, 55, 11), "[         ]");
  // Item 2's comment shows the indicated rate.
  EXPECT_EQ(s.Text(18, 28, 9), "   8.00% ");
  EXPECT_EQ(s.Text(23, 6, 64), "Input Before Tax Rate of Return This Account is Expected to Earn");
}

// The count has to be 1 to 5. Zero has a message of its own, and a negative count gets the same
// one as a count that is too large.
TEST(EducationInput, NumberOfChildrenOutsideOneToFiveIsRefused) {
  struct Case {
    const char* typed;
    const char* line;
  } cases[] = {{"0", "You Have Selected 0 Children"},
               {"6", "You Have Selected More Children"},
               {"-1", "You Have Selected More Children"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScriptedSession s;
    WriteEducationCase(ACTION_INPUT_ALL, 0);
    s.script.Type(c.typed).Key(WIN_KEY_ENTER);
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
    EXPECT_TRUE(OnScreen(s, " Data Entry ERROR Detected ")) << Screen(s);
    EXPECT_TRUE(OnScreen(s, c.line)) << Screen(s);
    // The single beep belongs to the alert.
    EXPECT_EQ(s.script.beeps, 1);
    // The alert leads back to the count; Esc then leaves keeping no children.
    s.script.Type(c.typed).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC);
    r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
    EXPECT_EQ(s.Text(11, 26, 29), " NOT Saving New/Changed Data ");
    EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 0);
    // Leaving at this point must not even create the summary file.
    EXPECT_FALSE(plat::FileExists(kChildrenSummaryFile));
  }
}

TEST(EducationInput, CompletionAlertLeadsToReviewOrLeavesTheRunOpen) {
  // Brings a run to the completion alert. Each block below uses it with a session of its own and
  // differs in the key that answers the alert.
  auto enterOneChild = [](ScriptedSession& s) {
    s.script.Type("1").Key(WIN_KEY_ENTER);
    TypeWorkedChild(s, "Ann");
  };
  {
    SCOPED_TRACE("Edit Review");
    ScriptedSession s;
    WriteEducationCase(ACTION_INPUT_ALL, 0);
    enterOneChild(s);
    // Tab passes the saving button and Enter takes the one after it, which leads to the child list
    // with the new child in it.
    s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
    EXPECT_EQ(s.Text(23, 6, 44), "Choose Child Desired for Edit of Information");
    EXPECT_EQ(s.Text(8, 18, 34), "[->]   Child#1:..... Ann          ");
  }
  {
    SCOPED_TRACE("Esc, then leaving");
    ScriptedSession s;
    WriteEducationCase(ACTION_INPUT_ALL, 0);
    enterOneChild(s);
    // The first Esc closes the alert and the second leaves the program.
    s.script.Key(WIN_KEY_ESC).Key(WIN_KEY_ESC);
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
    // The child was complete but the run was not saved, so the count stays 0 and the hand-over
    // still asks for input-all.
    EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 0);
    EXPECT_EQ(ReadHandOverRecord().actionCode, ACTION_INPUT_ALL);
  }
}

// Leaving an input-all run before its end keeps no children, even through the menu's save:
// it says so, and the slot files stay as they were (here a child left from an earlier case).
TEST(EducationInput, UnfinishedInputAllRunKeepsNoChildren) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  // A record in slot 1 while the count is 0. Ann is entered for the same slot, so a write made too
  // early would show as a change in this file.
  WriteChildRecord(1, 1, Computed(WorkedChild("Old")));
  const std::string child1 = FileBytes("vedup1.dat");
  s.script.Type("2").Key(WIN_KEY_ENTER);
  TypeWorkedChild(s, "Ann");
  s.script.Type("Bob");
  // The menu's saving exit is chosen on purpose. With the second of two children unfinished it
  // must act like an exit without saving, and the message has to say so.
  s.script.Alt('x').Key('x');  // " Exit-Save New Data " on the second child's page
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(s.Text(11, 26, 29), " NOT Saving New/Changed Data ");
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 0);
  EXPECT_FALSE(plat::FileExists(kChildrenSummaryFile));
  EXPECT_FALSE(plat::FileExists(kEducationTotalsFile));
  // Ann's pages were completed, yet slot 1 still holds the old child byte for byte, and slot 2 was
  // never written.
  EXPECT_EQ(FileBytes("vedup1.dat"), child1);
  EXPECT_EQ(ReadChildRecord(2, 1), ChildEducationRecord{});
}

// Prior Page and Next Page go back and forth within the child without losing a character;
// the next child of the run still opens empty, with the suggested rates.
TEST(EducationInput, PriorAndNextPageKeepTheChildsEntries) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  // The keys are used up by a run, and a run that ends for want of them stores nothing. The same
  // start is therefore scripted again before each run below.
  auto typeFirstPageAndBalance = [&s] {
    s.script.Type("2").Key(WIN_KEY_ENTER);
    TypeFields(s, {"Ann", "6", "State U", "18", "4", "100", "5"});
    // The 50 gets no Enter: leaving the page by the menu has to keep text that is still being
    // typed.
    s.script.Type("50");
    s.script.Alt('x').Key('p');  // " Prior Page - School Items"
  };
  typeFirstPageAndBalance();
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 37), "Input All Child# 1 Basic Information ");
  EXPECT_EQ(s.Text(7, 17, 44), "G(1) Child's Name:...........[Ann          ]");
  EXPECT_EQ(s.Text(8, 17, 34), "G(2) Current Age:............[6  ]");
  EXPECT_EQ(s.Text(10, 17, 44), "G(3) School Name:............[State U      ]");
  EXPECT_EQ(s.Text(12, 17, 34), "G(4) Age Start School:.......[18 ]");
  EXPECT_EQ(s.Text(15, 17, 39), "G(7) School Cost Inflation:..[5      %]");

  typeFirstPageAndBalance();
  s.script.Alt('x').Key('n');  // " Next Page - Data Items"
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  // G(8) comes back as "50" in the form it was typed. The rate below it was not touched and keeps
  // the form of a suggested value.
  EXPECT_EQ(s.Text(10, 55, 11), "[50       ]");
  EXPECT_EQ(s.Text(11, 55, 11), "[  8     %]");

  // The rest of the first child completes it; the second child's pages open empty.
  auto completeFirstChild = [&] {
    typeFirstPageAndBalance();
    // Next Page returns to G(8), this Enter passes it with its 50, and the six texts that follow
    // fill G(9) to G(14), which completes the first child.
    s.script.Alt('x').Key('n').Key(WIN_KEY_ENTER);
    TypeFields(s, {"8", "28", "10", "2", "20", "5"});
  };
  completeFirstChild();
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 37), "Input All Child# 2 Basic Information ");
  // The second child must not inherit anything from the first: the name is empty and the inflation
  // is the suggested 4.5 again, not the 5 typed for Ann.
  EXPECT_EQ(s.Text(7, 17, 44), "G(1) Child's Name:...........[             ]");
  EXPECT_EQ(s.Text(15, 17, 39), "G(7) School Cost Inflation:..[4.5    %]");

  completeFirstChild();
  TypeFields(s, {"Bob", "6", "State U", "18", "4", "100", "5"});
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 36), "Input All Child# 2 Data Information ");
  // The same holds for the funding page: Ann's balance of 50 is gone and the tax rate is the
  // suggested one.
  EXPECT_EQ(s.Text(10, 55, 11), "[         ]");
  EXPECT_EQ(s.Text(12, 55, 11), "[  28    %]");
}

// ---- edit runs: choosing, saving, discarding ----

namespace {

// The bytes of the five child files, the summary and the totals at the moment of construction.
// Declare it after the case has been set up and before the run. The case options are not included,
// so tests check the child count separately.
struct Snapshot {
  std::vector<std::string> files;
  explicit Snapshot() {
    for (const char* name : {"vedup1.dat", "vedup2.dat", "vedup3.dat", "vedup4.dat", "vedup5.dat",
                             kChildrenSummaryFile, kEducationTotalsFile})
      files.push_back(FileBytes(name));
  }
  bool operator==(const Snapshot&) const = default;
};

}  // namespace

TEST(EducationInput, EditedChildIsRecomputedAndSaved) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob")});
  s.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);  // child 2
  // Five Enters lead from G(1) to G(6). The new cost is not followed by Enter, so the saving exit
  // has to take it over and compute the child again.
  s.script.Key(WIN_KEY_ENTER, 5).Type("200");     // G(6), typed over
  s.script.Alt('x').Key('x');                     // " Exit-Save New Data "
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  // Saving child 2 must leave the record of child 1 as it was.
  EXPECT_EQ(ReadChildRecord(1, 1), Computed(WorkedChild("Ann")));
  EXPECT_EQ(ReadChildRecord(2, 1), Computed(WorkedChild("Bob", "200")));
  EducationFunding bob = ComputeEducationFunding(WorkedChild("Bob", "200"));
  EducationTotalsRecord totals = ReadEducationTotals(1);
  // The totals are Ann's known 718 and 234 plus Bob's new figures, so a total left from the
  // earlier save would fail here.
  EXPECT_EQ(totals.educationTotalCost, 718 + bob.totalAdjustedCost);
  EXPECT_EQ(totals.educationTotalLumpSumNow, 234 + bob.lumpSumNow);
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  EXPECT_EQ(ReadHandOverRecord().printChoice, CHILD_RECORD_SAVE);
}

// Two runs on the same stored children: the first shows the list, the second opens child 2 and its
// funding page. The first one ends without saving, so the second finds the same data.
TEST(EducationInput, EditPagesShowTheStoredChild) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob")});
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 24), "Select Child Action Menu");
  EXPECT_EQ(s.Text(8, 18, 34), "[->]   Child#1:..... Ann          ");
  EXPECT_EQ(s.Text(10, 18, 34), "[->]   Child#2:..... Bob          ");
  EXPECT_EQ(s.Text(23, 6, 44), "Choose Child Desired for Edit of Information");

  s.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);
  s.script.Alt('x').Key('n');  // " Next Page - Data Items"
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 31), "Edit Child# 2 Data Information ");
  // Stored fund texts appear left-aligned as they were typed, unlike the indented rates a new
  // child is offered.
  EXPECT_EQ(s.Text(10, 55, 11), "[50       ]");
  EXPECT_EQ(s.Text(16, 55, 11), "[5        ]");
  EXPECT_EQ(s.Text(23, 6, 63), " Edit Current Balance of Funds Designated for Education Funding");
}

TEST(EducationInput, ChildListChoosesByArrowsAndClicks) {
  struct Case {
    const char* what;
    // The keys are a function because the cases mix key presses and a click, which a plain list of
    // key codes could not hold.
    std::function<void(plat::ScriptBackend&)> keys;
    const char* title;
  } cases[] = {
      {"Up from the first wraps to the last",
       [](plat::ScriptBackend& k) { k.Key(WIN_KEY_UP).Key(WIN_KEY_ENTER); },
       "Edit Child# 3 Basic Information "},
      {"Tab past the last wraps to the first",
       [](plat::ScriptBackend& k) { k.Key(WIN_KEY_TAB, 3).Key(WIN_KEY_ENTER); },
       "Edit Child# 1 Basic Information "},
      {"a click on the second control", [](plat::ScriptBackend& k) { k.Click(10, 19); },
       "Edit Child# 2 Basic Information "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession s;
    StartEditRun({WorkedChild("Ann"), WorkedChild("Bob"), WorkedChild("Cy")});
    // With three children, one step up from child 1 gives child 3, and three Tabs go past child 3
    // back to child 1. The click needs no Enter after it: it opens child 2 directly.
    c.keys(s.script);
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
    EXPECT_EQ(s.Text(6, 15, 32), c.title);
  }
}

// A slot without data (as the case deletion leaves it, "0" everywhere) opens with an
// empty name and age; a baby of a few months keeps both.
TEST(EducationInput, ChildWithoutDataOpensEmptyButABabyKeepsItsAge) {
  // The two rows mark the border: an age of "0" counts as no data, while ".3" must be kept
  // although it comes to 0 as a whole number.
  struct Case {
    const char* name;
    const char* age;
    const char* shownName;
    const char* shownAge;
  } cases[] = {{"0", "0", "             ", "   "}, {"Baby", ".3", "Baby         ", ".3 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession s;
    ChildWorkingTexts child = WorkedChild(c.name);
    child.age = c.age;
    StartEditRun({child});
    s.script.Key(WIN_KEY_ENTER);
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
    EXPECT_EQ(s.Text(7, 47, 13), c.shownName);
    EXPECT_EQ(s.Text(8, 47, 3), c.shownAge);
  }
}

// Leaving without saving puts back every child record as it was, whatever was saved meanwhile.
TEST(EducationInput, DiscardRestoresTheChildRecordsByteForByte) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob")});
  // Taken after the children are stored and before any key runs, so it holds the state that
  // leaving without saving has to bring back.
  const Snapshot before;
  s.script.Key(WIN_KEY_ENTER);  // child 1
  s.script.Key(WIN_KEY_ENTER, 5).Type("999");
  // Selecting another child saves the one being edited within the run, so this changed cost is the
  // "saved meanwhile" that must be undone at the exit.
  s.script.Alt('o').Key('s');                     // " Select Child" saves child 1
  s.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);  // child 2
  // Child 2 has text typed but not entered when the run is left, so both kinds of change are
  // discarded together.
  s.script.Type("Zed");
  s.script.Alt('x').Key('e');  // " Exit-Do Not Save New Data "
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(s.Text(11, 26, 29), " NOT Saving New/Changed Data ");
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  // vedup1.tmp must hold the same child as the restored file. The first 450 bytes are compared.
  EXPECT_EQ(FileBytes("vedup1.tmp").substr(0, 450), FileBytes("vedup1.dat").substr(0, 450));
}

// A menu choice before any child is chosen saves no empty texts over a stored child.
TEST(EducationInput, MenuExitFromTheChildListKeepsTheChildren) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob")});
  std::string child2 = FileBytes("vedup2.dat");
  // No child has been opened, so the pages hold no entries yet. The saving exit must not take
  // those empty pages for a child.
  s.script.Alt('x').Key('x');
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(FileBytes("vedup2.dat"), child2);
  EXPECT_EQ(SummaryLine(Summary(), 2)[0], "Bob");
}

TEST(EducationInput, DeletingAChildMovesTheLastChildIntoItsSlot) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob"), WorkedChild("Cy", "300")});
  s.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);  // child 2
  s.script.Alt('o').Key('d');                     // " Delete Child"
  // The warning opens on its cancelling button, so Tab is needed before Enter deletes anything.
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);   // " Delete Data "
  s.script.Alt('x').Key('x');
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  ChildrenSummaryRecord summary = Summary();
  // The slots in use stay without gaps: Cy moves from slot 3 to slot 2, in the summary as well as
  // in the child record.
  EXPECT_EQ(SummaryLine(summary, 2)[0], "Cy");
  EXPECT_EQ(ReadChildRecord(2, 1), Computed(WorkedChild("Cy", "300")));
  // The freed slot holds the results of a child without entries. Years to school is 1 because the
  // calculation never goes below one year, and the amounts are 0.
  EXPECT_EQ(SummaryLine(summary, 3),
            (std::vector<std::string>{"", "", " 1", "", " 0", " 0", " 0", " 0"}));
  EXPECT_EQ(ReadChildRecord(3, 1), Computed(ChildWorkingTexts{}));
  // Bob's cost has left the total, which is now Ann's 718 plus the cost of Cy.
  EXPECT_EQ(ReadEducationTotals(1).educationTotalCost,
            718 + ComputeEducationFunding(WorkedChild("Cy", "300")).totalAdjustedCost);
  // The one beep comes from the delete warning.
  EXPECT_EQ(s.script.beeps, 1);
}

TEST(EducationInput, DeleteWarningCancelledDeletesNothing) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob")});
  // This run ends with the warning on the screen, so that its text and the child it names can be
  // read.
  s.script.Key(WIN_KEY_ENTER).Alt('o').Key('d');
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_TRUE(OnScreen(s, " Delete Data Warning ")) << Screen(s);
  EXPECT_EQ(s.Text(7, 23, 20), "Child# 1 :..... Ann ");

  // The second run opens child 1 again, answers the warning with Esc and then saves, so a delete
  // made in spite of the Esc would reach the files.
  s.script.Key(WIN_KEY_ENTER).Alt('o').Key('d').Key(WIN_KEY_ESC);
  s.script.Alt('x').Key('x');
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  EXPECT_EQ(SummaryLine(Summary(), 1)[0], "Ann");
}

// A delete left without saving comes back whole: records and count as they were.
TEST(EducationInput, DiscardedDeleteKeepsEveryChild) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob"), WorkedChild("Cy", "300")});
  const Snapshot before;
  // Child 2 is chosen and deleted, and the Esc further down leaves the program from there without
  // saving. By then the delete has already moved Cy within the run.
  s.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER).Alt('o').Key('d');
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ESC);
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_TRUE(Snapshot() == before);
  // The count is kept in the case options, outside the snapshot, so it needs its own check.
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 3);
}

TEST(EducationInput, AddedChildStartsEmptyAndIsSavedInTheNextSlot) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann")});
  s.script.Alt('o').Key('a');  // " Add Child" from the list
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  // The page of an added child has the input-all title although the run itself is an edit run.
  EXPECT_EQ(s.Text(6, 15, 37), "Input All Child# 2 Basic Information ");
  EXPECT_EQ(s.Text(7, 47, 13), "             ");

  // The first run stored nothing, so the second adds the child again from the start, fills in both
  // pages and saves.
  s.script.Alt('o').Key('a');
  TypeWorkedChild(s, "Dee");
  s.script.Alt('x').Key('x');
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  EXPECT_EQ(ReadChildRecord(2, 1), Computed(WorkedChild("Dee")));
  EXPECT_EQ(SummaryLine(Summary(), 2)[0], "Dee");
  // Two worked children with a yearly deposit of 26 each.
  EXPECT_EQ(ReadEducationTotals(1).educationTotalYearlyDeposit, 52);
}

// An added child left without saving leaves its slot as it was before the run, here
// holding a child of an earlier, larger count.
TEST(EducationInput, DiscardedAddLeavesTheAddedSlotAsItWas) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann")});
  // The count is 1, so this record in slot 2 belongs to no child of the case. It must be written
  // before the snapshot to be part of what is compared.
  WriteChildRecord(2, 1, Computed(WorkedChild("Old", "300")));
  const Snapshot before;
  s.script.Alt('o').Key('a');
  TypeWorkedChild(s, "Dee");
  s.script.Alt('x').Key('e');  // " Exit-Do Not Save New Data "
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(s.Text(11, 26, 29), " NOT Saving New/Changed Data ");
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_EQ(ReadChildRecord(2, 1), Computed(WorkedChild("Old", "300")));
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 1);
}

// With five children the add is refused and child 5 opens for editing with its own data.
TEST(EducationInput, SixthChildIsRefusedAndTheFifthKept) {
  ScriptedSession s;
  StartEditRun(
      {WorkedChild("A"), WorkedChild("B"), WorkedChild("C"), WorkedChild("D"), WorkedChild("E")});
  // The bytes of the fifth child before the refused add, to show that saving afterwards does not
  // write empty entries over it.
  const std::string child5 = FileBytes("vedup5.dat");
  // The script stops at the alert here. The next run closes it to see which page follows, and the
  // last one saves from that page.
  s.script.Alt('o').Key('a');
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_TRUE(OnScreen(s, " Add Child ERROR ")) << Screen(s);
  EXPECT_TRUE(OnScreen(s, "Only Up to 5 Children are Allowed")) << Screen(s);

  s.script.Alt('o').Key('a').Key(WIN_KEY_ENTER);
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 32), "Edit Child# 5 Basic Information ");
  EXPECT_EQ(s.Text(7, 47, 13), "E            ");

  s.script.Alt('o').Key('a').Key(WIN_KEY_ENTER).Alt('x').Key('x');
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(FileBytes("vedup5.dat"), child5);
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 5);
}

// ---- the funding page's year test and F9 ----

TEST(EducationInput, YearsPastTheSchoolStartAreRefused) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  // At its school age already: the limit is 0.
  TypeFields(s, {"Ann", "18", "X", "18", "4", "100", "5"});
  // Four Enters lead from G(8) to G(12). Age and start age are both 18, so even one year lies past
  // the start of school.
  s.script.Key(WIN_KEY_ENTER, 4).Type("1").Key(WIN_KEY_ENTER);  // G(12) = 1
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_TRUE(OnScreen(s, " Data Entry ERROR ")) << Screen(s);
  EXPECT_TRUE(OnScreen(s, "Year Must be Between 0 and Year")) << Screen(s);
  // The limit shown is the start age less the current age, here 18 - 18 = 0.
  EXPECT_EQ(s.Text(23, 6, 49), "Year Must be Less than  0   (Before Start School)");
}

// A year count below 0 is refused like one past the school start, and its field stays current.
TEST(EducationInput, NegativeYearsAreRefused) {
  struct Case {
    const char* item;
    // G(8) is current when the funding page opens, so 4 Enters reach G(12) and 6 reach G(14).
    int enters;  // from G(8) to the item
    const char* typed;
    const char* description;
  } cases[] = {
      {"G(12)", 4, "-3", "Input You Plan to Start Adding The Amount to Account in How Many Years "},
      {"G(14)", 6, "-40", "Input How Many Years Until You Plan To Add This Lump-Sum Amount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    ScriptedSession s;
    WriteEducationCase(ACTION_INPUT_ALL, 0);
    auto typeYears = [&] {
      s.script.Type("1").Key(WIN_KEY_ENTER);
      TypeFields(s, {"Ann", "6", "X", "18", "4", "100", "5"});
      s.script.Key(WIN_KEY_ENTER, c.enters).Type(c.typed).Key(WIN_KEY_ENTER);
    };
    // The first run stops on the alert. The limit in its text is 18 - 6 = 12.
    typeYears();
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
    EXPECT_TRUE(OnScreen(s, " Data Entry ERROR ")) << Screen(s);
    EXPECT_TRUE(OnScreen(s, "Year Must be Between 0 and Year")) << Screen(s);
    EXPECT_EQ(s.Text(23, 6, 49), "Year Must be Less than 12   (Before Start School)");

    typeYears();
    // The second run closes the alert, to show where the cursor is afterwards.
    s.script.Key(WIN_KEY_ENTER);  // the alert
    r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
    // G(14) is the last field, where an accepted Enter would complete the child. A refused year
    // must hold the page open instead.
    EXPECT_FALSE(OnScreen(s, " All Data Input Completed ")) << Screen(s);
    // Reads exactly as many columns as the expected description has, since the two descriptions
    // differ in length.
    EXPECT_EQ(s.Text(23, 6, static_cast<int>(std::string(c.description).size())), c.description);
  }
}

// Stored years beyond the school start: two alerts after the next event, then G(14) is current.
TEST(EducationInput, BothYearsOutGiveTwoAlertsAndHoldTheLumpSumYears) {
  ScriptedSession s;
  ChildWorkingTexts child = WorkedChild("Ann");
  // The fund texts start with G(8) at index 0, so index 4 is G(12) and index 6 is G(14). Ann has
  // 12 years to go, which makes 20 too many in both.
  child.fund[4] = "20";
  child.fund[6] = "20";
  StartEditRun({child});
  // Each run starts the program afresh: its keys are the whole script.
  auto toFundingPage = [&s] { s.script.Key(WIN_KEY_ENTER).Alt('x').Key('n').Key(WIN_KEY_ENTER); };
  // The helper's last Enter is the event that sets off the year test. The stored years were not
  // typed here, so opening the page alone brings no alert.
  toFundingPage();
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_TRUE(OnScreen(s, " Data Entry ERROR ")) << Screen(s);
  EXPECT_EQ(s.Text(23, 6, 49), "Year Must be Less than 12   (Before Start School)");

  toFundingPage();
  s.script.Key(WIN_KEY_ENTER);  // the first alert; the second follows
  // One Enter has closed the first alert, yet an alert with the same heading is still up: the
  // second field has its own.
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_TRUE(OnScreen(s, " Data Entry ERROR ")) << Screen(s);
  toFundingPage();
  // Two Enters close both alerts, after which the page must be free again with G(14) as the
  // current field.
  s.script.Key(WIN_KEY_ENTER, 2);
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_FALSE(OnScreen(s, " Data Entry ERROR ")) << Screen(s);
  EXPECT_EQ(s.Text(22, 6, 31), "You MUST Edit=\x11\xC4 to Year Within");
  EXPECT_EQ(s.Text(23, 6, 63), " Edit How Many Years Until You Plan To Add This Lump-Sum Amount");
}

// A child past its start age can still finish the page with years of 0.
TEST(EducationInput, ChildPastItsStartAgeFinishesWithYearsZero) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  TypeFields(s, {"Ann", "20", "X", "18", "4", "100", "5"});
  // The years are left as they open and count as 0. That has to pass although the child is already
  // two years over its start age, or the page could not be finished.
  s.script.Key(WIN_KEY_ENTER, 7).Key(WIN_KEY_ENTER);  // past G(14), then "Exit Saving"
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 1);
  EXPECT_EQ(s.script.beeps, 0);
}

// F9 replaces the current field with the suggested rate. The child's stored inflation is 5, so the
// 4.5 read at the end can come only from F9.
TEST(EducationInput, F9PutsTheIndicatedRateWhereThereIsOne) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann")});
  s.script.Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_F9);                                       // G(1): none
  s.script.Key(WIN_KEY_ENTER, 6).Key(WIN_KEY_F9);                 // G(7): 4.5
  s.script.Alt('x').Key('n').Key(WIN_KEY_ENTER).Key(WIN_KEY_F9);  // G(9): 8
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  // The one beep is for G(1), a field without a suggested rate. G(7) and G(9) must take F9
  // silently.
  EXPECT_EQ(s.script.beeps, 1);
  // The stored "8" was left-aligned, so the indented form shows that F9 has put the suggested
  // value in its place.
  EXPECT_EQ(s.Text(11, 55, 11), "[  8     %]");
  // The second run repeats F9 on G(1) and G(7) and then saves, so that the value can be read from
  // the record.
  s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_F9).Key(WIN_KEY_ENTER, 6).Key(WIN_KEY_F9);
  s.script.Alt('x').Key('x');
  r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadChildRecord(1, 1)[ChildField::schoolCostInflation], "4.5");
}

// ---- the run is one save: nothing lands before its exit ----

namespace {

// Every file of the case directory with its bytes; an empty file counts as missing,
// as a missing file reads as an empty one.
std::map<std::string, std::string> CaseFiles() {
  // Keyed by file name, so two states of the directory can be compared whatever order the files
  // are listed in.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.is_regular_file() && entry.file_size() > 0)
      files[entry.path().filename().string()] = FileBytes(entry.path().string());
  return files;
}

// The names of the files that differ between two of those.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  // Starts with the earlier files and adds the names that exist only afterwards, so a file that
  // was created and one that was removed are both looked at.
  std::map<std::string, std::string> all = before;
  all.insert(after.begin(), after.end());
  std::vector<std::string> names;
  for (const auto& [name, bytes] : all) {
    auto b = before.find(name), a = after.find(name);
    // The two tests for end() must stand first, since the bytes may be compared only when the file
    // is in both maps.
    if (b == before.end() || a == after.end() || b->second != a->second) names.push_back(name);
  }
  return names;
}

}  // namespace

// A run that dies before its exit (here the keys run out) changes no file, whatever
// it had done: Select Child, an added child, a completed input-all child, a delete.
TEST(EducationInput, ARunCutShortBeforeItsExitChangesNothing) {
  struct Case {
    const char* what;
    int actionCode;
    // Drives the run to the point where it is cut. No case ends with an exit, so the keys run out
    // in the middle of the run.
    std::function<void(ScriptedSession&)> keys;
  } cases[] = {
      {"after Select Child saved an edited child", ACTION_EDIT_DATA,
       [](ScriptedSession& s) {
         s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER, 5).Type("999");
         // Select Child saves the edited child within the run. The files on disk must not show
         // that yet.
         s.script.Alt('o').Key('s');
       }},
      {"after an added child was saved", ACTION_EDIT_DATA,
       [](ScriptedSession& s) {
         s.script.Alt('o').Key('a');
         TypeWorkedChild(s, "Dee");
         s.script.Alt('o').Key('s');
       }},
      {"after a delete", ACTION_EDIT_DATA,
       [](ScriptedSession& s) {
         // Opens child 1, asks for the delete and confirms it with the second button of the
         // warning.
         s.script.Key(WIN_KEY_ENTER).Alt('o').Key('d').Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
       }},
      {"in an input-all run after its first child", ACTION_INPUT_ALL,
       [](ScriptedSession& s) {
         s.script.Type("2").Key(WIN_KEY_ENTER);
         TypeWorkedChild(s, "Ann");
         // Ann is complete and the second child has been begun when the keys run out.
         s.script.Type("Bob");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession s;
    if (c.actionCode == ACTION_EDIT_DATA) {
      StartEditRun({WorkedChild("Ann"), WorkedChild("Bob")});
      // Undo copies as an earlier run left them, so that none is new either.
      BackupChildRecords(2, 1);
    } else {
      WriteEducationCase(ACTION_INPUT_ALL, 0);
    }
    // Taken after the setup, the undo copies included, so any difference found later comes from
    // the run.
    const auto before = CaseFiles();
    c.keys(s);
    SessionResult r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
    // Comparing the list of names with an empty one makes a failure name the files that were
    // changed.
    EXPECT_EQ(Changed(before, CaseFiles()), std::vector<std::string>{});
  }
}

// A saving exit lands the children, their summary lines and the totals together:
// every line is its child's record, the totals the sum of the lines.
TEST(EducationInput, ASavingExitLeavesTotalsAndLinesAgreeingWithTheChildren) {
  ScriptedSession s;
  StartEditRun({WorkedChild("Ann"), WorkedChild("Bob"), WorkedChild("Cy", "300")});
  // Five Enters lead to G(6) of child 1, where 150 replaces the cost of 100.
  s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER, 5).Type("150");  // child 1's cost
  s.script.Alt('o').Key('s');                                     // saved, back to the list
  s.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER).Alt('o').Key('d');  // child 2 deleted
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  // Two children are left after the delete, so the added one becomes child 3.
  s.script.Alt('o').Key('a');
  TypeWorkedChild(s, "Dee");
  s.script.Alt('x').Key('x');
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  ASSERT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 3);
  const ChildrenSummaryRecord summary = Summary();
  // Ann stays in slot 1, Cy moves from slot 3 into the slot Bob left, and Dee takes slot 3, which
  // the move has freed.
  const char* names[] = {"Ann", "Cy", "Dee"};
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    const ChildEducationRecord child = ReadChildRecord(slot, 1);
    EXPECT_EQ(summary[SummaryField::childName(slot)], names[slot - 1]);
    // Compared as numbers, so the check does not depend on how the two files lay out their texts.
    EXPECT_EQ(EducationNumber(summary[SummaryField::childTotalCost(slot)]),
              EducationNumber(child[ChildField::totalAdjustedCost]));
  }
  EXPECT_EQ(ReadChildRecord(1, 1), Computed(WorkedChild("Ann", "150")));
  // The stored totals must equal the sum of the stored lines, so they cannot come from an earlier
  // stage of the run.
  EXPECT_EQ(ReadEducationTotals(1), SumEducationTotals(summary));
  // The same total worked out from the entries: Ann at 150, Cy at 300, and 718 for Dee, who has
  // the worked child's cost. Bob must no longer be in it.
  EXPECT_EQ(ReadEducationTotals(1).educationTotalCost,
            ComputeEducationFunding(WorkedChild("Ann", "150")).totalAdjustedCost +
                ComputeEducationFunding(WorkedChild("Cy", "300")).totalAdjustedCost + 718);
}
