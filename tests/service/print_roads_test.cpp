// Print roads from the Summary and Management Menu through the print path and back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/handover.h"
#include "platform/kit/keys.h"
#include "tests/support/print_test_util.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace {

using plat::SessionResult;

class PrintRoadsTest : public ::testing::Test {
 protected:
  testing_support::ScriptedSession session;
  plat::ScriptBackend& script = session.script;

  void SetUp() override {
    testing_support::WriteInstalledCase(PRINTER_LASER_STOP);
  }
};

TEST_F(PrintRoadsTest, SummaryReportFromTheGuidesMenuPrintsAndComesBack) {
  // Guides, Print Summary/Overview Report; OK in the Print Action Menu; the go-ahead.
  script.Alt('g').Key('p').Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  SessionResult r = session.Run("VTALVO");
  EXPECT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "VTALVO"}));
  std::vector<std::string> lines = PrintedLines(script.printed);
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[59], "");
  EXPECT_EQ(lines[58].rfind(" Summary Financial Analysis Report - Page  1 of 1 Page", 0), 0u);
  // The main program took the return and reset the codes.
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.printChoice, PRINT_NONE);
}

TEST_F(PrintRoadsTest, TutorialGuidePrintFormGoesThroughThePrintActionMenuToTheFormPrinter) {
  // Guides, Tutorial; leave the list; Print Form; OK in the Print Action Menu; the go-ahead.
  script.Alt('g').Key('t');
  script.Key(WIN_KEY_ESC).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  script.Key(WIN_KEY_ENTER);
  script.Key(WIN_KEY_ENTER);
  SessionResult r = session.Run("VTALVO", "TRAKT1");
  ASSERT_EQ(r.stoppedAt, "TRAKT1") << r.message;
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "VTALVO", "TRAKT2"}));
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.actionCode, ACTION_PRINT);
  EXPECT_EQ(h.printChoice, PRINT_TUTORIAL_CHECKLIST);
  EXPECT_TRUE(script.printed.empty());
  EXPECT_EQ(session.Text(2, 50, 29), "Guides-Print Tutorial Ck-List");
}

// A printer that fails on write (a full device) in each kind of job: the
// printer alert, and CANCEL Print goes back to the summary with no job left
// pending, so the next start opens on the summary too.
TEST_F(PrintRoadsTest, APrinterFailingOnWriteIsCancelledBackToTheSummary) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  struct Job {
    const char* name;
    int printChoice;  // started in the print path; 0: from the Guides menu
  };
  for (const Job& job : {Job{"summary report", 0}, Job{"check-up form", PRINT_CHECKUP_FORM},
                         Job{"all DataGuides", PRINT_ALL_DATAGUIDES}}) {
    SCOPED_TRACE(job.name);
    SetUp();
    const std::string checkUpDate = ReadCaseOptionsRecord(1).checkUpDate;
    ::setenv("TALVO_PRINTER", "/dev/full", 1);
    std::string first = "VTALVO";
    if (job.printChoice == 0) {
      script.Alt('g').Key('p').Key(WIN_KEY_ENTER);
    } else {
      HandOverRecord h = ReadHandOverRecord();
      h.actionCode = ACTION_PRINT;
      h.printChoice = static_cast<int16_t>(job.printChoice);
      WriteHandOverRecord(h);
      first = "TRAKT2";
    }
    script.Key(WIN_KEY_ENTER);  // the go-ahead
    script.Key(WIN_KEY_ENTER);  // CANCEL Print in the printer alert
    script.beeps = 0;
    SessionResult r = session.Run(first, "VTALVO");
    EXPECT_EQ(r.how, SessionResult::kStopped) << r.message;
    EXPECT_EQ(r.stoppedAt, "VTALVO");
    EXPECT_EQ(script.beeps, 1);
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_FALSE(ReadHandOverRecord().actionCode == ACTION_PRINT && PrintJobPending(ReadHandOverRecord().printChoice));
    EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, checkUpDate);
    r = session.Run("VTALVO");
    EXPECT_EQ(session.Text(2, 50, 27), "Summary and Management Menu") << r.message;
    ::unsetenv("TALVO_PRINTER");
  }
}

TEST_F(PrintRoadsTest, FormJobEndsTheSessionClearlyWhileTheFormPrinterIsMissing) {
  HandOverRecord h = ReadHandOverRecord();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_CHECKUP_FORM;
  WriteHandOverRecord(h);
  script.Key(WIN_KEY_ENTER);
  SessionResult r = session.Run("TRAKT2");
  if (plat::IsProgramBuilt("TRAKT1")) GTEST_SKIP() << "the form printer is built";
  EXPECT_EQ(r.how, SessionResult::kError);
  EXPECT_NE(r.message.find("TRAKT1"), std::string::npos) << r.message;
}

}  // namespace
