// Start-up: the installation run, what start-up does with the handed-back
// codes, and control files that are damaged or foreign.
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files/case_lock.h"
#include "platform/files/record_file.h"
#include "platform/files/record_file_testing.h"
#include "platform/kit/screen.h"
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

TEST_F(MainProgramTest, FreshDirectoryShowsTheInstallationAlertAndStartsTheCatalogueRun) {
  script.Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT3");
  ASSERT_EQ(r.how, SessionResult::kStopped) << Where(r);
  EXPECT_EQ(r.stoppedAt, "TRAKT3");
  EXPECT_EQ(script.beeps, 1);

  plat::Bytes raw = plat::ReadRecord(kHandOverFile, 1, kControlRecordLength);
  EXPECT_EQ(plat::GetSingle(raw, 24), 66.0f);   // actionCode
  // Not installed yet: the catalogue run marks the case once its files are written.
  EXPECT_EQ(plat::GetSingle(raw, 36), 0.0f);    // setupMarker
  EXPECT_EQ(plat::GetSingle(raw, 12), 0.0f);    // screen colours and fill
  EXPECT_EQ(plat::GetSingle(raw, 16), 7.0f);
  EXPECT_EQ(plat::GetSingle(raw, 32), 176.0f);
  EXPECT_EQ(plat::GetSingle(raw, 44), 1.0f);    // caseNumber
  // The report names are derived for a case without first names.
  EXPECT_EQ(SavedOptions().firstNameForReports, "Yourself");
  EXPECT_EQ(SavedOptions().spouseNameForReports, "Spouse");
}

TEST_F(MainProgramTest, InstallationAlertShowsItsTitleAndLines) {
  SessionResult r = RunMain("TRAKT3");  // no keys: the run stops in the alert
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  std::string screen;
  for (int row = 7; row <= 18; ++row) screen += Row(row) + "\n";
  for (const char* text : {" Program Installation ERROR ", "It is Indicated the TALVO Installation",
                           "SETUP Program was Not Used", "to Install this Program.",
                           "We will Attempt to Accomplish this Now.",
                           "Contact Customer Service for Instructions",
                           "Enter(Return) Key to Continue"})
    EXPECT_NE(screen.find(text), std::string::npos) << text << "\n" << screen;
  EXPECT_EQ(screen.find('|'), std::string::npos) << screen;
}

TEST_F(MainProgramTest, EscClosesTheInstallationAlertTheSameWay) {
  script.Key(WIN_KEY_ESC);
  SessionResult r = RunMain("TRAKT3");
  ASSERT_EQ(r.stoppedAt, "TRAKT3") << Where(r);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_RUN_SETUP);
  EXPECT_LT(SavedHandOver().setupMarker, SETUP_DONE);
}

// The case is marked installed in one save with its six category files: an
// installation cut short at any of its renames is finished by the next start,
// whole, and the case is not installed a second time.
TEST_F(MainProgramTest, AnInstallationCutShortIsFinishedWholeAtTheNextStart) {
  const std::vector<std::string> files = {"vcat1.cat", "vcat2.cat", "vcat5.cat", "vcat6.cat",
                                          "vcat7.cat", "vcat9.cat", kHandOverFile};
  auto install = [&] {
    script.Key(WIN_KEY_ENTER);  // the installation alert
    return RunMain("VTALVO");
  };
  ASSERT_EQ(install().road, (std::vector<std::string>{"VTALVO", "TRAKT3"}));
  ASSERT_EQ(SavedHandOver().setupMarker, SETUP_DONE);
  std::map<std::string, plat::Bytes> installed;
  for (size_t i = 0; i + 1 < files.size(); ++i) installed[files[i]] = plat::ReadWholeFile(files[i]);

  struct Crash : std::runtime_error {
    Crash() : std::runtime_error("crash") {}
  };
  for (const std::string& crashAt : files) {
    SCOPED_TRACE(crashAt);
    for (const std::string& f : files) std::filesystem::remove(f);
    plat::SetBeforeRenameHook([&](const std::string& file) {
      if (file == crashAt) throw Crash();
    });
    EXPECT_THROW(install(), Crash);
    plat::SetBeforeRenameHook({});

    plat::CaseLock nextStart;
    ASSERT_EQ(nextStart.Take(), "");
    EXPECT_EQ(SavedHandOver().setupMarker, SETUP_DONE);
    for (const auto& [file, bytes] : installed) EXPECT_EQ(plat::ReadWholeFile(file), bytes) << file;
    // The next start goes straight to the Summary, with no installation alert.
    const SessionResult next = RunMain("VTALVO");
    EXPECT_EQ(next.road, (std::vector<std::string>{"VTALVO"}));
    EXPECT_NE(next.message.find("Summary and Management Menu"), std::string::npos) << next.message;
    EXPECT_EQ(next.message.find("Installation"), std::string::npos) << next.message;
  }
}

// What start-up does with the actionCode a module program handed back.
struct HandedBack {
  int actionCode;
  int printChoice;
  const char* expectTitle;  // what the first screen's title bar says
};

class HandedBackCodes : public MainProgramTest,
                        public ::testing::WithParamInterface<HandedBack> {};

TEST_P(HandedBackCodes, OnlyPrintIsHonoured) {
  HandOverRecord h = Installed();
  h.actionCode = static_cast<int16_t>(GetParam().actionCode);
  h.printChoice = static_cast<int16_t>(GetParam().printChoice);
  h.subjectCode = SUBJECT_NET_WORTH;
  WriteControl(h);
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(Text(2, 50, 29).substr(0, std::string(GetParam().expectTitle).size()),
            GetParam().expectTitle)
      << Row(2);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, HandedBackCodes,
    ::testing::Values(HandedBack{ACTION_RETURNED, PRINT_DONE, "Summary and Management Menu"},
                      HandedBack{ACTION_RECOMPUTE, 0, "Summary and Management Menu"},
                      HandedBack{ACTION_RUN_SETUP, 0, "Summary and Management Menu"},
                      HandedBack{ACTION_CASE_DELETED, STATUS_CASE_DELETED,
                                 "Summary and Management Menu"},
                      HandedBack{ACTION_ADD_CHILD, 3, "Summary and Management Menu"},
                      HandedBack{ACTION_SUBJECT_MENU, 0, "Summary and Management Menu"},
                      HandedBack{ACTION_PRINT, PRINT_CHECKUP_FORM, "Guides-Financial Check-Up"},
                      HandedBack{ACTION_PRINT, PRINT_TUTORIAL_CHECKLIST,
                                 "Guides-Print Tutorial Ck-List"}));

// A session killed after a budget save and before its recompute left the new
// input and the hand-over asking for the recompute, with the old results. The
// next start runs the recompute first, and once only.
TEST_F(MainProgramTest, ARecomputeLeftByAnEndedSessionRunsFirst) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_RECOMPUTE;
  h.subjectCode = SUBJECT_BUDGET;
  WriteControl(h);
  ValueRecord budget;
  budget[1] = 4000;
  budget[2] = 1500;
  WriteValueRecord(kBudgetInputFile, 1, budget);
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT3", "VTALVO"}));
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(Text(6, 5, 39), "[Budget]:(Over/-Short):......      5500") << Row(6);
}

TEST_F(MainProgramTest, HandedBackExitEndsTheSessionWithoutTheInstallationTest) {
  HandOverRecord h;  // setupMarker 0: the exit still comes first
  h.actionCode = ACTION_EXIT;
  h.printChoice = 23;
  h.subjectCode = 4;
  h.spareNumber = 7;
  h.caseNumber = 7;
  WriteHandOverRecord(h);
  CaseHeaderRecord header;
  header.caseName = "Smith Family";
  WriteHeader(header);

  SessionResult r = RunMain("TRAKT3");
  ASSERT_EQ(r.how, SessionResult::kEnded) << Where(r);
  EXPECT_EQ(script.beeps, 0);
  EXPECT_EQ(Text(23, 29, 24), "  Program Session Ended ");
  HandOverRecord saved = SavedHandOver();
  EXPECT_EQ(saved.actionCode, 0);
  EXPECT_EQ(saved.printChoice, 0);
  EXPECT_EQ(saved.subjectCode, 0);
  EXPECT_EQ(saved.spareNumber, 0);
  EXPECT_EQ(saved.caseNumber, 1);
  EXPECT_EQ(saved.setupMarker, 0);
  EXPECT_EQ(SavedHeader().caseName, "Smith Family");
  EXPECT_EQ(SavedHeader().lastAccessDate, "12-21-2026");
}

TEST_F(MainProgramTest, ScreenColoursInTheRecordAreIgnored) {
  HandOverRecord h = Installed();
  h.screenForeground = 4;
  h.screenBackground = 1;
  h.backgroundFillChar = 35;
  h.spareInt4 = 9;
  WriteControl(h);
  script.Alt('x').Key(WIN_KEY_ENTER);  // stops in the summary if the menu is not there
  RunMain();
  EXPECT_EQ(Text(25, 1, 80), std::string(80, '\xb0'));
  EXPECT_EQ(Fg(25, 1), 0);
  EXPECT_EQ(Bg(25, 1), 7);
}

// Control files written by something else: wrong sizes, garbage, NaN codes.
TEST_F(MainProgramTest, DamagedControlFilesStartTheSummary) {
  plat::Bytes junk(128, 0xff);
  plat::PutSingle(junk, 36, 100.0f);                                  // setupMarker
  plat::PutSingle(junk, 24, std::numeric_limits<float>::quiet_NaN());  // actionCode
  plat::PutSingle(junk, 28, 1e30f);                                   // printChoice
  plat::PutSingle(junk, 40, -5000.0f);                                // subjectCode
  plat::ReplaceFile(kHandOverFile, junk);
  plat::ReplaceFile(kCaseOptionsFile, plat::Bytes(37, 0xee));  // short and foreign
  plat::ReplaceFile(kCaseHeaderFile, plat::Bytes(300, 0x01));
  plat::ReplaceFile(kMasterResultsFile, plat::Bytes(100, 0xff));
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_NE(Row(19).find("[Education Funding]"), std::string::npos) << Row(19);
}

}  // namespace
}  // namespace main_test

namespace main_test {
namespace {

using plat::SessionResult;

TEST_F(MainProgramTest, TheInstallationRunComesBackToTheSummary) {
  if (!plat::IsProgramBuilt("TRAKT3")) GTEST_SKIP() << "no catalogue builder in this build";
  script.Key(WIN_KEY_ENTER);
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT3", "VTALVO"}));
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_TRUE(plat::FileExists("vcat1.cat"));
}

TEST_F(MainProgramTest, APrintCodeWithoutAJobRestartsTheMainProgram) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = STATUS_PRINTER_CHANGED;
  WriteControl(h);
  script.Key(WIN_KEY_ENTER);  // OK on a menu without a job
  SessionResult r = RunMain("VTALVO");
  ASSERT_EQ(r.how, SessionResult::kStopped) << Where(r);
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_PRINT);
  EXPECT_EQ(Text(2, 50, 21), "Continue Print Option");
}

TEST_F(MainProgramTest, CodesOutsideTheirTablesTakeTheirDefaults) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_ALL_DATAGUIDES;
  CaseOptionsRecord options = Options();
  options.printerType = 99;
  options.analysisType = -4;
  options.bypassOption = 9;
  WriteControl(h, options);
  auto check = [&] {
    EXPECT_EQ(Text(15, 19, 13), "Laser Printer");
    EXPECT_EQ(Text(16, 19, 33), "Letter Quality-Stop Between Pages");
  };
  RunMain();
  check();
  script.Key(WIN_KEY_ESC).Key(WIN_KEY_F1);  // to the summary, then out through help
  SessionResult r = RunMain("TRAKT7");
  ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
  EXPECT_EQ(SavedOptions().printerType, 1);
  EXPECT_EQ(SavedOptions().analysisType, ANALYSIS_US);
  EXPECT_EQ(SavedOptions().bypassOption, BYPASS_NONE);
}

TEST_F(MainProgramTest, AMonochromeDisplayUsesTheBlackAndWhitePalette) {
  script.displayType = 1;
  WriteControl(Installed());
  RunMain();
  EXPECT_EQ(Text(6, 33, 11), "-Data Reqd-");
  EXPECT_EQ(Fg(6, 33), 0);
  EXPECT_EQ(Bg(6, 33), 7);  // green is white here
  EXPECT_EQ(Bg(22, 10), 0);  // blue is black
  EXPECT_EQ(Bg(2, 4), 7);    // the title bar's cyan is white
  EXPECT_EQ(Bg(23, 2), 0);   // and the status box is white on black
}

}  // namespace
}  // namespace main_test
