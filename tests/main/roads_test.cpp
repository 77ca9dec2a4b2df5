// Roads through other programs and back to the summary.
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

TEST_F(MainProgramTest, BudgetInputLeftWithoutSavingComesBackToTheSummary) {
  if (!plat::IsProgramBuilt("TRAKT8")) GTEST_SKIP() << "no budget input in this build";
  WriteControl(Installed());
  script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);  // [Budget], "Input Data"
  script.Alt('x').Key('e');                      // TRAKT8: " Exit - Do NOT Save New Data"
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT8", "VTALVO"}));
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(Text(6, 33, 11), "-Data Reqd-");
}

TEST_F(MainProgramTest, SavedBudgetInputIsAnalysedAndShownOnTheSummary) {
  if (!plat::IsProgramBuilt("TRAKT8") || !plat::IsProgramBuilt("TRAKT3"))
    GTEST_SKIP() << "no budget input or engine in this build";
  WriteControl(Installed());
  script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  script.Alt('x').Key('x');  // TRAKT8: " Exit - Save New Data "
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT8", "TRAKT3", "VTALVO"}));
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(Text(6, 34, 10), "         0") << Row(6);
}

// The help menu's three entries open the help viewer, whose Exit brings the
// summary back; F1 is the help test's road.
TEST_F(MainProgramTest, HelpMenuEntriesGoToTheHelpViewerAndBack) {
  struct Case {
    char entry;
    const char* what;
  } cases[] = {
      {'s', "Subject: Screen Item"},  // the topic, then any key
      {'m', "Main Help Index"},       // Esc leaves the index
      {'t', "Technical Help Index"},
  };
  for (const Case& c : cases) {
    WriteControl(Installed());
    script.Alt('h').Key(c.entry).Key(WIN_KEY_ESC).Key(WIN_KEY_ENTER);  // ..., Exit
    SessionResult r = RunMain();
    ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << c.what << " " << Where(r);
    EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT7", "VTALVO"})) << c.what;
    EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu") << c.what;
    const HandOverRecord h = SavedHandOver();
    EXPECT_EQ(h.helpRequest, HELP_NONE) << c.what;
    EXPECT_EQ(h.actionCode, ACTION_RETURNED) << c.what;
  }
}

// A subject without data: "Print DataGuide", OK in the Print Action Menu, the
// print path hands the job to the DataGuide printer, which comes back.
TEST_F(MainProgramTest, OneSubjectsDataGuideFromTheSummaryPrintsAndComesBack) {
  CaseOptionsRecord o = Options();
  o.printerType = PRINTER_LASER_CONTINUOUS;
  WriteControl(Installed(), o);
  script.Key(WIN_KEY_ENTER).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);  // [Budget], "Print DataGuide"
  script.Key(WIN_KEY_ENTER);                                      // [   OK   ]
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "TRAKT4", "VTALVO"}));
  EXPECT_NE(script.printed.find("Income/Expense Analysis Data Guide - Page  2 of 2 Pages"),
            std::string::npos);
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(Text(6, 33, 11), "-Data Reqd-");
  const HandOverRecord h = SavedHandOver();
  EXPECT_EQ(h.actionCode, ACTION_RETURNED);
  EXPECT_EQ(h.printChoice, PRINT_DONE);
  EXPECT_EQ(h.subjectCode, SUBJECT_BUDGET + DATAGUIDE_CODE_OFFSET);
}

// A guide screen left through its first button returns without a print job.
TEST_F(MainProgramTest, GuideScreenLeftForTheSummaryClearsThePrintChoice) {
  WriteControl(Installed());
  script.Alt('g').Key('t').Key(WIN_KEY_ESC).Key(WIN_KEY_ENTER);  // "Summary/Mgmt Menu"
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "VTALVO"}));
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_NONE);
  EXPECT_TRUE(script.printed.empty());
}

}  // namespace
}  // namespace main_test
