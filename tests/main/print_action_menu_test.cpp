// The Print Action Menu: the job texts, OK to the print path, Cancel, Esc and
// the printer settings visited on the way.
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

// Starts the main program on a hand-over record that already asks for a print job, so that the
// Print Action Menu opens by itself, and follows the ways out of it. The table compares the texts
// of five jobs and confirms each with Enter; one test enters through the Guides menu instead.
// Others visit the printer screen, cancel, or open an option screen while the job is pending.
// Several tests run more than once: a run without a stop program leaves the screen up for
// inspection, and the next starts the program afresh from the files.
struct PrintJob {
  int printChoice;
  int subject;
  const char* title;
  const char* heading;  // row 6 from column 32
  const char* action;
  const char* analysis;
  const char* okDescription;
  const char* status;  // the dispatcher's status line
};

// Each row has its own print choice, so that number is enough to identify a failing job.
void PrintTo(const PrintJob& j, std::ostream* os) { *os << j.printChoice; }

class PrintJobs : public MainProgramTest, public ::testing::WithParamInterface<PrintJob> {};

// A job handed back by a module program opens the menu at once.
TEST_P(PrintJobs, ShowTheJobAndStartThePrintPathOnOk) {
  const PrintJob& j = GetParam();
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = static_cast<int16_t>(j.printChoice);
  h.subjectCode = static_cast<int16_t>(j.subject);
  WriteControl(h);
  // No keys are queued yet, so the run stops with the menu open. The second run below opens the
  // same menu again from the record and answers it.
  RunMain();
  EXPECT_EQ(Text(2, 50, std::string(j.title).size()), j.title);
  EXPECT_EQ(Text(6, 32, std::string(j.heading).size()), j.heading);
  // The label "Action:... " is 11 characters long, as is "Analysis:. ". The table texts begin with
  // a blank of their own, so two blanks follow the dots.
  EXPECT_EQ(Text(10, 18, 11 + std::string(j.action).size()), std::string("Action:... ") + j.action);
  EXPECT_EQ(Text(11, 18, 11 + std::string(j.analysis).size()),
            std::string("Analysis:. ") + j.analysis);
  EXPECT_EQ(Text(23, 6, std::string(j.okDescription).size()), j.okDescription);
  EXPECT_EQ(Text(19, 17, 10), "[   OK   ]");
  // OK holds the highlight when the menu opens, which is why a single Enter confirms the job.
  EXPECT_EQ(Fg(19, 17), 15);
  EXPECT_EQ(Text(19, 29, 10), "[ Cancel ]");
  EXPECT_EQ(Text(19, 55, 11), "[ Printer ]");
  EXPECT_EQ(Text(6, 56, 12), "[Esc=Cancel]");
  EXPECT_EQ(Text(15, 19, 13), "Laser Printer");
  EXPECT_EQ(Text(16, 19, 33), "Letter Quality-Stop Between Pages");

  script.Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT2");
  ASSERT_EQ(r.stoppedAt, "TRAKT2") << Where(r);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_PRINT);
  EXPECT_EQ(SavedHandOver().printChoice, j.printChoice);
  EXPECT_EQ(Text(2, 50, 21), "Continue Print Option");
  EXPECT_EQ(Text(10, 26, 30), "Activating Print Action Module");
  // Padding to 50 columns also checks that nothing older remains after the text. The summary
  // report has an empty status, so for that job the whole stretch must be blank.
  EXPECT_EQ(Text(23, 6, 50), plat::PadRight(j.status, 50));
}

// The row for the subject data guide is the one whose analysis line names a single chosen subject:
// code 7 gives Life Insurance. The first three rows pass subject 4, and their texts do not mention
// it.
INSTANTIATE_TEST_SUITE_P(
    PrintAction, PrintJobs,
    ::testing::Values(
        PrintJob{PRINT_CHECKUP_FORM, 4, "Guides-Financial Check-Up", "Forms Action Menu ",
                 " Print Financial Check-Up", " N/A-Financial Check-Up",
                 "Print Financial Review Check-Up Form Using Printer Settings Indicated",
                 "Print TALVO Financial Check-Up Form"},
        PrintJob{PRINT_ALL_DATAGUIDES, 4, "Guides-Print All DataGuides", "Forms Action Menu ",
                 " Print All Subject Data Guides ", " All Subjects",
                 "Print All Subjects Data Guides Using Printer Settings Indicated",
                 "Print All TALVO Subjects DataGuides"},
        PrintJob{PRINT_TUTORIAL_CHECKLIST, 4, "Guides-Print Tutorial Ck-List", "Forms Action Menu ",
                 " Print Tutorial Check-List", " N/A-Tutorial Check-List",
                 "Print TALVO Program Tutorial Check-List Form",
                 "Print TALVO Tutorial Check-List Form"},
        PrintJob{PRINT_SUBJECT_DATAGUIDE, 7, "Subject - Subject Data Guide", "Forms Action Menu ",
                 " Print Selected Subject Data Guide", " Life Insurance ( Cap Needs)",
                 "Print This Subject Data Guide Using Printer Settings Indicated",
                 "Print TALVO DataGuide for Selected Subject"},
        PrintJob{PRINT_SUMMARY_REPORT, 10, "Guides-Print Summary Report", "Report Action Menu ",
                 " Print Summary Data Report", " Overview Summary",
                 "Print Summary/Overview Report Using Printer Settings Indicated", ""}));

TEST_F(MainProgramTest, GuidesMenuSummaryReportGoesToThePrintPathForTheOverview) {
  WriteControl(Installed());
  // The entry opens the Print Action Menu and Enter presses OK. The entry has to set the overview
  // as the subject along with the print choice.
  script.Alt('g').Key('p').Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT2");
  ASSERT_EQ(r.stoppedAt, "TRAKT2") << Where(r);
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_SUMMARY_REPORT);
  EXPECT_EQ(SavedHandOver().subjectCode, SUBJECT_OVERVIEW);
}

TEST_F(MainProgramTest, PrinterButtonChangesThePrinterAndKeepsTheJob) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_ALL_DATAGUIDES;
  CaseOptionsRecord options = Options();
  options.printerType = 0;  // read as the first type
  WriteControl(h, options);
  // Two Tabs move from OK past Cancel to Printer, and Enter opens the printer screen. The helper
  // only queues keys, so nothing happens until the next RunMain.
  auto toPrinterScreen = [&] { script.Key(WIN_KEY_TAB, 2).Key(WIN_KEY_ENTER); };
  toPrinterScreen();
  RunMain();
  EXPECT_EQ(Text(2, 50, 29), "Options-Printer Configuration");
  EXPECT_EQ(Text(10, 44, 26), "[ Laser-Stop Between Pgs ]");

  toPrinterScreen();
  // Three downs from the first entry reach the fourth, type 4, whose two description lines are
  // checked below. The choice leads back to the print job and not to the summary.
  script.Key(WIN_KEY_DOWN, 3).Key(WIN_KEY_ENTER);
  RunMain();
  EXPECT_EQ(Text(2, 50, 27), "Guides-Print All DataGuides");
  EXPECT_EQ(Text(15, 19, 18), "Dot-Matrix Printer");
  EXPECT_EQ(Text(16, 19, 24), "Draft Quality-Continuous");

  toPrinterScreen();
  // The run before ended with OK not yet pressed. The same choice is therefore played again, with
  // one more Enter to start the job.
  script.Key(WIN_KEY_DOWN, 3).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT2");
  ASSERT_EQ(r.stoppedAt, "TRAKT2") << Where(r);
  EXPECT_EQ(SavedOptions().printerType, 4);
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_ALL_DATAGUIDES);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_PRINT);
}

TEST_F(MainProgramTest, EscOnThePrinterScreenComesBackToThePrintActionMenu) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_CHECKUP_FORM;
  WriteControl(h);
  // Esc must lead back to the menu that opened the printer screen, with the printer lines as they
  // were.
  script.Key(WIN_KEY_TAB, 2).Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC);
  RunMain();
  EXPECT_EQ(Text(2, 50, 25), "Guides-Financial Check-Up");
  EXPECT_EQ(Text(15, 19, 13), "Laser Printer");
}

TEST_F(MainProgramTest, CancelEscAndTheSpotReturnToTheSummaryWithTheJobPending) {
  // The three ways are the Cancel button one Tab after OK, the Esc key, and a click inside the
  // cancel text that starts at column 56 of row 6. The control records are rewritten for each, so
  // no way depends on the one before.
  for (int way = 0; way < 3; ++way) {
    HandOverRecord h = Installed();
    h.actionCode = ACTION_PRINT;
    h.printChoice = PRINT_TUTORIAL_CHECKLIST;
    WriteControl(h);
    auto cancel = [&] {
      if (way == 0) script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
      if (way == 1) script.Key(WIN_KEY_ESC);
      if (way == 2) script.Click(6, 60);
    };
    cancel();
    RunMain();
    EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu") << way;

    // The new run opens the menu again, so it has to be cancelled again before F1 can save the
    // records from the summary.
    cancel();
    script.Key(WIN_KEY_F1);
    SessionResult r = RunMain("TRAKT7");
    ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
    // Cancelling closes the menu but does not clear the job from the record.
    EXPECT_EQ(SavedHandOver().printChoice, PRINT_TUTORIAL_CHECKLIST);
  }
}

TEST_F(MainProgramTest, AfterCancelAnOptionScreenReturnsToTheSummary) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_ALL_DATAGUIDES;
  WriteControl(h);
  // Cancel, ByPass Selected Subjects, Esc: the pending job opens the menu,
  // which sends code 31 straight back to the summary.
  script.Key(WIN_KEY_ESC).Alt('o').Key('b').Key(WIN_KEY_ESC);
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  // Had the menu stayed open, these 27 columns would read "Guides-Print All DataGuides".
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
}

// The same printer screen behaves differently by its way in. From the Printer button it keeps the
// job and returns to the print menu; from the Options menu its status takes the place of the job's
// code, so no job is left to reopen the menu.
TEST_F(MainProgramTest, PrinterTypeFromTheMenuClearsAPendingJob) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_ALL_DATAGUIDES;
  WriteControl(h);
  script.Key(WIN_KEY_ESC).Alt('o').Key('p').Key(WIN_KEY_ENTER);
  RunMain();
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
}

}  // namespace
}  // namespace main_test
