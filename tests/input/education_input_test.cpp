// The education input program seen from outside: the child selection screen,
// the child and school page, the funding page, and the files it leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/education_files.h"
#include "common/value_record.h"
#include "input/education/education_input.h"
#include "platform/convert.h"
#include "platform/kit.h"
#include "platform/record_file.h"
#include "tests/input/input_case.h"
#include "tests/support/session.h"

using input_test::CaseSetup;
using plat::SessionResult;
using testing_support::ScriptedSession;

namespace {

// The economic assumptions the pages suggest: 8 % return, 4.5 % inflation, 28 % tax.
void WriteEducationCase(int actionCode, int childCount) {
  CaseSetup setup;
  setup.actionCode = actionCode;
  setup.subjectCode = SUBJECT_EDUCATION;
  input_test::WriteCase(setup);
  CaseOptionsRecord o = ReadCaseOptionsRecord(1);
  o.educationChildCount = static_cast<int16_t>(childCount);
  WriteCaseOptionsRecord(o, 1);
  ValueRecord master;
  master[2] = 800;
  master[3] = 450;
  master[4] = 2800;
  WriteValueRecord(kMasterResultsFile, 1, master);
}

// The worked child of the funding calculation: 718 to pay, 260 in the fund.
ChildWorkingTexts WorkedChild(const std::string& name, const std::string& cost = "100") {
  ChildWorkingTexts t;
  t.name = name;
  t.age = "6";
  t.schoolName = "State U";
  t.startAge = "18";
  t.years = "4";
  t.cost = cost;
  t.costIncrease = "5";
  t.fund = {"50", "8", "28", "10", "2", "20", "5"};
  return t;
}

// Children as an earlier saving run leaves them: records, summary and totals.
void StoreChildren(const std::vector<ChildWorkingTexts>& children) {
  ChildrenSummaryRecord summary;
  for (int s = 1; s <= static_cast<int>(children.size()); ++s) {
    const ChildWorkingTexts& t = children[static_cast<size_t>(s - 1)];
    EducationFunding f = ComputeEducationFunding(t);
    WriteChildRecord(s, 1, ChildRecordFromTexts(t, f));
    summary[SummaryField::childName(s)] = t.name;
    summary[SummaryField::childAge(s)] = t.age;
    summary[SummaryField::childYears(s)] = EducationNumberText(plat::WholeFromText(t.years), 9);
    SetSummaryResults(summary, s, f);
  }
  plat::WriteRecord(kChildrenSummaryFile, 1, EducationTextsToBytes(summary, EducationLayout::kSummary));
  WriteEducationTotals(SumEducationTotals(summary), 1);
}

void StartEditRun(const std::vector<ChildWorkingTexts>& children) {
  WriteEducationCase(ACTION_EDIT_DATA, static_cast<int>(children.size()));
  StoreChildren(children);
}

// Typed through both pages of an input-all run (each field's text is typed over).
void TypeWorkedChild(ScriptedSession& s, const std::string& name) {
  for (const char* text : {name.c_str(), "6", "State U", "18", "4", "100", "5"})
    s.script.Type(text).Key(WIN_KEY_ENTER);
  for (const char* text : {"50", "8", "28", "10", "2", "20", "5"})
    s.script.Type(text).Key(WIN_KEY_ENTER);
}

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::string& name) { return std::ifstream(name).good(); }

ChildrenSummaryRecord Summary() {
  return EducationTextsFromBytes(plat::ReadRecord(kChildrenSummaryFile, 1, kEducationRecordLength),
                                 EducationLayout::kSummary);
}

std::vector<std::string> SummaryLine(const ChildrenSummaryRecord& r, int s) {
  std::vector<std::string> line;
  for (int group = 0; group < 8; ++group) line.push_back(r[group * 5 + s]);
  return line;
}

std::string Screen(const ScriptedSession& s) {
  std::string all;
  for (int row = 1; row <= 25; ++row) all += s.Row(row) + "\n";
  return all;
}

bool OnScreen(const ScriptedSession& s, const std::string& text) {
  return Screen(s).find(text) != std::string::npos;
}

}  // namespace

// ---- an input-all run ----

TEST(EducationInput, InputAllRunComputesEachChildAndSavesTheTotals) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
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
  EXPECT_EQ(ReadEducationTotals(1), (EducationTotalsRecord{1436, -916, 468, 52}));
  ChildEducationRecord child = ReadChildRecord(2, 1);
  EXPECT_EQ(child, ChildRecordFromTexts(WorkedChild("Bob"), ComputeEducationFunding(WorkedChild("Bob"))));
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 2);
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.actionCode, ACTION_EDIT_DATA);
  EXPECT_EQ(h.printChoice, CHILD_RECORD_LOAD);
}

TEST(EducationInput, PagesShowTheChildAndTheSuggestedRates) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  s.script.Type("Ann").Key(WIN_KEY_ENTER).Type("16").Key(WIN_KEY_ENTER);
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(2, 50, 26), "Analysis-Education Funding");
  EXPECT_EQ(s.Text(6, 15, 37), "Input All Child# 1 Basic Information ");
  EXPECT_EQ(s.Text(7, 17, 44), "G(1) Child's Name:...........[Ann          ]");
  EXPECT_EQ(s.Text(8, 17, 34), "G(2) Current Age:............[16 ]");
  EXPECT_EQ(s.Text(15, 17, 39), "G(7) School Cost Inflation:..[4.5    %]");
  EXPECT_EQ(s.Text(23, 6, 37), "Input Child# 1 School Name           ");
  EXPECT_EQ(s.Text(17, 6, 20), "Data Input Comments ");
  EXPECT_EQ(s.Text(18, 6, 52), "NOTE: Enter the Name of School (Up to 12 Charactors)");
}

TEST(EducationInput, FundingPageShowsTheYearsToSchoolAndTheSuggestedRates) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  for (const char* text : {"Ann", "16", "X", "17", "4", "100", "5"})
    s.script.Type(text).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER);
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(s.Text(6, 15, 36), "Input All Child# 1 Data Information ");
  // One year: "Years" loses its "s".
  EXPECT_EQ(s.Text(8, 18, 45), "Childs Name:..Ann           Start in  1 Year ");
  EXPECT_EQ(s.Text(11, 16, 50), "G(9)  Before Tax Rate on Fund:.........[  8     %]");
  EXPECT_EQ(s.Text(12, 16, 50), "G(10) Marginal Tax Rate to Apply:......[  28    %]");
  EXPECT_EQ(s.Text(10, 55, 11), "[         ]");
  // Item 2's comment shows the indicated rate.
  EXPECT_EQ(s.Text(18, 28, 9), "   8.00% ");
  EXPECT_EQ(s.Text(23, 6, 64), "Input Before Tax Rate of Return This Account is Expected to Earn");
}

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
    EXPECT_EQ(s.script.beeps, 1);
    // The alert leads back to the count; Esc then leaves keeping no children.
    s.script.Type(c.typed).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC);
    r = s.Run("TRAKT12", "VTALVO");
    ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
    EXPECT_EQ(s.Text(11, 26, 29), " NOT Saving New/Changed Data ");
    EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 0);
    EXPECT_FALSE(FileExists(kChildrenSummaryFile));
  }
}

// Leaving an input-all run before its end keeps no children, even through the menu's save.
TEST(EducationInput, UnfinishedInputAllRunKeepsNoChildren) {
  ScriptedSession s;
  WriteEducationCase(ACTION_INPUT_ALL, 0);
  s.script.Type("2").Key(WIN_KEY_ENTER);
  TypeWorkedChild(s, "Ann");
  s.script.Alt('x').Key('x');  // " Exit-Save New Data " on the second child's page
  SessionResult r = s.Run("TRAKT12", "VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << r.message;
  EXPECT_EQ(ReadCaseOptionsRecord(1).educationChildCount, 0);
  EXPECT_FALSE(FileExists(kChildrenSummaryFile));
  EXPECT_FALSE(FileExists(kEducationTotalsFile));
}
