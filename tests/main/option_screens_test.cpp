// The ByPass, US/International and printer option screens and the subject
// option menu's print entry.
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

// Walks the ByPass, analysis type and printer screens and checks what reaches the case options
// record and which status goes into the hand-over record. The table moves down from the first
// entry, confirms with Enter and then leaves by F1, because the files are read only after the main
// program has handed over to the help program. The single tests cover the look of a screen, its
// effect on the summary buttons, cancelling, mouse clicks and keys that a screen ignores.
struct OptionChoice {
  char entry;  // access letter in the Options menu
  int downs;   // from the first entry
  int bypass, analysis, printer, printChoice;  // saved afterwards
};

void PrintTo(const OptionChoice& c, std::ostream* os) { *os << c.entry << c.downs; }

class OptionChoices : public MainProgramTest, public ::testing::WithParamInterface<OptionChoice> {};

TEST_P(OptionChoices, StoreTheChoiceAndTheStatus) {
  const OptionChoice& c = GetParam();
  CaseOptionsRecord options = Options();
  // No printer row ends with type 5, so a 5 found afterwards in the other rows proves that the
  // printer was left alone.
  options.printerType = 5;
  WriteControl(Installed(), options);
  // Leave through the help program so that the records are saved.
  script.Alt('o').Key(c.entry).Key(WIN_KEY_DOWN, c.downs).Key(WIN_KEY_ENTER).Key(WIN_KEY_F1);
  SessionResult r = RunMain("TRAKT7");
  ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
  EXPECT_EQ(SavedOptions().bypassOption, c.bypass);
  EXPECT_EQ(SavedOptions().analysisType, c.analysis);
  EXPECT_EQ(SavedOptions().printerType, c.printer);
  EXPECT_EQ(SavedHandOver().printChoice, c.printChoice);
}

// For ByPass and printer the stored number is the downs plus one, so 2 downs give 3; four downs on
// the four ByPass entries wrap back to 1. The second analysis entry stores 3, not 2. Confirming
// the value already stored still sets the changed status.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionChoices,
    ::testing::Values(OptionChoice{'b', 0, 1, 1, 5, STATUS_BYPASS_CHANGED},
                      OptionChoice{'b', 2, 3, 1, 5, STATUS_BYPASS_CHANGED},
                      OptionChoice{'b', 3, 4, 1, 5, STATUS_BYPASS_CHANGED},
                      OptionChoice{'b', 4, 1, 1, 5, STATUS_BYPASS_CHANGED},  // Down wraps
                      OptionChoice{'u', 1, 1, 3, 5, STATUS_ANALYSIS_TYPE_CHANGED},
                      OptionChoice{'u', 0, 1, 1, 5, STATUS_ANALYSIS_TYPE_CHANGED},
                      OptionChoice{'p', 0, 1, 1, 1, STATUS_PRINTER_CHANGED},
                      OptionChoice{'p', 3, 1, 1, 4, STATUS_PRINTER_CHANGED},
                      OptionChoice{'p', 7, 1, 1, 8, STATUS_PRINTER_CHANGED}));

// The stored option is BYPASS_BOTH, yet the highlight starts on the first entry, in row 10.
// Background 0 marks the highlighted entry and 7 an ordinary one.
TEST_F(MainProgramTest, ByPassScreenOpensWithItsFirstEntryHighlighted) {
  WriteControl(Installed(), Options(BYPASS_BOTH));
  script.Alt('o').Key('b');
  RunMain();
  EXPECT_EQ(Text(8, 45, 22), "  ByPass Subjects Menu");
  EXPECT_EQ(Fg(8, 45), 15);
  EXPECT_EQ(Bg(8, 45), 6);
  EXPECT_EQ(Text(10, 44, 26), "[ NONE-Use All Subjects  ]");
  EXPECT_EQ(Fg(10, 44), 15);
  EXPECT_EQ(Bg(10, 44), 0);
  EXPECT_EQ(Text(13, 44, 26), "[ Education & Retirement ]");
  EXPECT_EQ(Bg(13, 44), 7);
  EXPECT_EQ(Text(19, 42, 12), "[Esc=Cancel]");
  EXPECT_EQ(Text(23, 6, 53), "Use All Subjects for This Financial Planning Analysis");
  EXPECT_EQ(Text(22, 18, 6), "Arrow\x12");
}

TEST_F(MainProgramTest, ByPassRetirementOnlyLeavesSevenButtonsWithEducationLast) {
  WriteControl(Installed());
  // Two downs reach the third entry, and after Enter the Up key wraps from the first summary
  // button to the last one.
  script.Alt('o').Key('b').Key(WIN_KEY_DOWN, 2).Key(WIN_KEY_ENTER).Key(WIN_KEY_UP);
  RunMain();
  EXPECT_EQ(Row(16).find("[Retirement Plan]"), std::string::npos);
  EXPECT_EQ(Text(19, 5, 19), "[Education Funding]");
  EXPECT_EQ(Fg(19, 5), 15);  // Up from the first button
  EXPECT_EQ(Text(23, 6, 61), "Funding Requirements for Education of Children/Grand-Children");
}

// Both stored values differ from the first entries, and the highlight is moved before cancelling,
// so a cancel that stored anything would be noticed. The click at column 45 lies inside the cancel
// text that starts at column 42.
TEST_F(MainProgramTest, EscAndTheCancelSpotLeaveTheOptionsAlone) {
  for (bool click : {false, true}) {
    CaseOptionsRecord options = Options(BYPASS_EDUCATION);
    options.printerType = 6;
    WriteControl(Installed(), options);
    script.Alt('o').Key('b').Key(WIN_KEY_DOWN);
    if (click)
      script.Click(19, 45);
    else
      script.Key(WIN_KEY_ESC);
    script.Alt('o').Key('p').Key(WIN_KEY_DOWN).Key(WIN_KEY_ESC).Key(WIN_KEY_F1);
    SessionResult r = RunMain("TRAKT7");
    ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
    EXPECT_EQ(SavedOptions().bypassOption, BYPASS_EDUCATION);
    EXPECT_EQ(SavedOptions().printerType, 6);
    EXPECT_EQ(SavedHandOver().printChoice, PRINT_NONE);
  }
}

TEST_F(MainProgramTest, AClickOnAnEntryChoosesIt) {
  WriteControl(Installed());
  // "[ ByPass Education Only  ]" is entry 2, at row 11.
  script.Alt('o').Key('b').Click(11, 50).Key(WIN_KEY_F1);
  SessionResult r = RunMain("TRAKT7");
  ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
  EXPECT_EQ(SavedOptions().bypassOption, BYPASS_EDUCATION);
}

TEST_F(MainProgramTest, ClicksOnThePrintActionButtons) {
  HandOverRecord h = Installed();
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_SUMMARY_REPORT;
  h.subjectCode = SUBJECT_OVERVIEW;
  WriteControl(h);
  // [ Printer ], the last printer type, then [   OK   ].
  script.Click(19, 58).Click(17, 50).Click(19, 20);
  SessionResult r = RunMain("TRAKT2");
  ASSERT_EQ(r.stoppedAt, "TRAKT2") << Where(r);
  EXPECT_EQ(SavedOptions().printerType, PRINTER_DAISY_CONTINUOUS);
  // A printer chosen from within a print job must not replace the job's code with the printer
  // status.
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_SUMMARY_REPORT);
}

TEST_F(MainProgramTest, AltAndF1DoNothingOnAnOptionScreen) {
  WriteControl(Installed());
  script.Alt('o').Key('u').Alt('c').Key(WIN_KEY_F1);
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
  // The unchanged title is the proof that neither Alt nor F1 left the screen.
  EXPECT_EQ(Text(2, 50, 23), "Options - Configuration");
}

}  // namespace
}  // namespace main_test
