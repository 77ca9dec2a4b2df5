// The print path's roads: the printer check, the Print Action Module's
// go-aheads, the cover sheet, and what is written before each switch.
#include <gtest/gtest.h>

#include <string>

#include "platform/convert.h"
#include "platform/files/record_file.h"
#include "tests/service/trakt2_fixture.h"

namespace trakt2_test {
namespace {

using plat::SessionResult;

// Runs the same job twice: without a key, to see the screen that waits and that nothing is printed
// yet, then with Enter, to see the page and the record handed back.
TEST_F(Trakt2Test, SummaryJobWaitsForTheGoAheadThenPrintsAndReturns) {
  WriteCase({.printChoice = PRINT_SUMMARY_REPORT, .printerType = 1});
  SessionResult waiting = Run();
  EXPECT_EQ(waiting.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(Text(5, 32, 19), "Print Action Module");
  EXPECT_EQ(Text(5, 57, 12), "[Esc=Cancel]");
  EXPECT_EQ(Text(2, 50, 29), "Guides-Print Summary Report  ");
  EXPECT_EQ(Text(8, 23, 37), "Analysis: All Subjects Summary Report");
  EXPECT_EQ(Text(11, 21, 40), "   Please Review Printed Summary Report ");
  EXPECT_EQ(Text(16, 18, 44), "Printing Status: Processing Page 1 of 1 Page");
  EXPECT_EQ(Text(19, 22, 36), "[ Press Return To Print First Page ]");
  EXPECT_EQ(Text(22, 4, 10), "|  Ready |");
  EXPECT_EQ(Text(23, 6, 34), "Processing First Page for Printing");
  EXPECT_TRUE(script.printed.empty());

  // Written again so that the second run starts from the same job as the first.
  WriteCase({.printChoice = PRINT_SUMMARY_REPORT, .printerType = 1});
  script.Key(WIN_KEY_ENTER);
  SessionResult done = Run();
  EXPECT_EQ(done.stoppedAt, "VTALVO");
  // Printer type 1 gets a page of 60 lines; the tests with types 4, 6 and 7 expect 66.
  EXPECT_EQ(Printed().size(), 60u);
  HandOverRecord h = SavedHandOver();
  EXPECT_EQ(h.actionCode, ACTION_RETURNED);
  EXPECT_EQ(h.printChoice, PRINT_NONE);
  EXPECT_EQ(h.reservedNumber, 7);
  EXPECT_EQ(h.spareText, "");
  EXPECT_EQ(Text(10, 22, 38), " Returning to Summary/Management Menu ");
  EXPECT_EQ(Text(2, 50, 29), "Return to Summary/Mgmt Menu  ");
}

// Column 75 lies to the right of both texts, as the prompt on row 19 ends in column 57 and the
// cancel label on row 5 in column 68. The whole row must therefore react, not just the words.
TEST_F(Trakt2Test, GoAheadByClickOnRow19OrCancelByRow5OrEsc) {
  struct Case {
    const char* name;
    int row;  // 0: the Esc key
    bool printed;
  };
  for (const Case& c : {Case{"row 19", 19, true}, Case{"row 5", 5, false}, Case{"Esc", 0, false}}) {
    SCOPED_TRACE(c.name);
    // The script object lives through the loop, so pages of the case before would be counted
    // again.
    script.printed.clear();
    WriteCase({.printChoice = PRINT_SUMMARY_REPORT, .printerType = 7});
    script.Click(12, 40);  // elsewhere: nothing happens
    if (c.row == 0) script.Key(WIN_KEY_ESC);
    else script.Click(c.row, 75);
    EXPECT_EQ(Run().stoppedAt, "VTALVO");
    // Only the number of printed lines tells a finished job from a cancelled one; the record that
    // goes back is the same for both.
    EXPECT_EQ(Printed().size(), c.printed ? 66u : 0u);
    EXPECT_EQ(SavedHandOver().actionCode, ACTION_RETURNED);
    EXPECT_EQ(SavedHandOver().printChoice, PRINT_NONE);
    EXPECT_EQ(script.pending(), 0u);
  }
}

// These jobs are only announced and confirmed here, then passed to the program that prints them:
// the two forms to TRAKT1, a subject's data guide to TRAKT4.
TEST_F(Trakt2Test, FormAndDataGuideJobsAreHandedOnWithTheRecordAsTheMainProgramWroteIt) {
  struct Case {
    int printChoice;
    int subjectCode;
    const char* next;
    const char* title;
    const char* analysis;
    const char* pages;
  };
  const Case cases[] = {
      {PRINT_CHECKUP_FORM, 0, "TRAKT1", "Guides-Print Financial Chk-Up", " N/A-Financial Check-Up",
       "Page 1 of 2 Pages"},
      {PRINT_TUTORIAL_CHECKLIST, 0, "TRAKT1", "Guides-Print Tutorial Ck-List", " N/A-Tutorial Check-List",
       "Page 1 of 2 Pages"},
      {PRINT_SUBJECT_DATAGUIDE, 3, "TRAKT4", "Summary - Subject Data Guide",
       " Assets/Liabilities Analysis", "Page 1 of 3 Pages"},
      {PRINT_SUBJECT_DATAGUIDE, 4, "TRAKT4", "Summary - Subject Data Guide",
       " Economic Assumptions/Impact", "Page 1 of 1 Page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    WriteCase({.printChoice = c.printChoice, .subjectCode = c.subjectCode, .printerType = 3});
    // The raw record is kept for a byte by byte comparison, because the next program reads its job
    // from this same record and even a changed filler byte should show up.
    const plat::Bytes before = plat::ReadRecord(kHandOverFile, 1, kControlRecordLength);
    script.Key(WIN_KEY_ENTER);
    EXPECT_EQ(Run().stoppedAt, c.next);
    EXPECT_EQ(plat::ReadRecord(kHandOverFile, 1, kControlRecordLength), before);
    EXPECT_TRUE(script.printed.empty());
    // Padding the expected text to the full field width makes leftovers of a longer earlier text
    // fail the comparison.
    EXPECT_EQ(Text(2, 50, 29), plat::PadRight(c.title, 29));
    EXPECT_EQ(Text(8, 32, 28), plat::PadRight(c.analysis, 28));
    EXPECT_EQ(Text(16, 46, 18), plat::PadRight(c.pages, 18));
    EXPECT_EQ(Text(22, 4, 10), "|  WAIT  |");
    // Once the go-ahead is given the cancel label must be gone.
    EXPECT_EQ(Text(5, 57, 12), std::string(12, ' '));
  }
}

// Three runs with no key, one key and two keys stop one step further each time: before the cover
// sheet, before the first page, and back in the main program.
TEST_F(Trakt2Test, AllDataGuidesNeedTwoGoAheadsAndPrintTheCoverSheetFirst) {
  WriteCase({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = 1});
  EXPECT_EQ(Run().how, SessionResult::kScriptExhausted);
  EXPECT_EQ(Text(19, 22, 37), "[ Press Return To Print Cover Sheet ]");
  EXPECT_EQ(Text(16, 46, 18), "Cover Sheet Page  ");
  EXPECT_EQ(Text(23, 6, 35), "Print Cover Sheet for Item Selected");

  WriteCase({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = 1});
  script.Key(WIN_KEY_ENTER);
  EXPECT_EQ(Run().how, SessionResult::kScriptExhausted);
  EXPECT_EQ(Text(19, 22, 36), "[ Press Return To Print First Page ]");
  EXPECT_EQ(Text(16, 46, 18), "Page 1 of 15 Pages");
  EXPECT_EQ(Text(2, 50, 28), "Guides-Print All Data Guides");
  EXPECT_EQ(Printed().size(), 60u);

  // Cancelling at the second go-ahead returns with the cover sheet printed.
  script.printed.clear();
  WriteCase({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = 1});
  script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC);
  EXPECT_EQ(Run().stoppedAt, "VTALVO");
  // Still 60 lines and not 120, since the list was emptied after the run before and cancelling
  // adds nothing.
  EXPECT_EQ(Printed().size(), 60u);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_RETURNED);
}

TEST_F(Trakt2Test, CoverSheetOnAContinuousPrinterGoesStraightOnToTheDataGuides) {
  WriteCase({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = 4});
  // No key is queued, so a prompt of any kind would end this run as script exhausted instead of
  // reaching TRAKT4.
  EXPECT_EQ(Run().stoppedAt, "TRAKT4");
  std::vector<std::string> lines = Printed();
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[0], "\x1b*0");
  EXPECT_EQ(lines[3], std::string(23, ' ') + "* * * C O N F I D E N T I A L * * *");
  EXPECT_EQ(lines[5], std::string(35, ' ') + "DATA GUIDE");
  EXPECT_EQ(lines[10], std::string(34, ' ') + std::string(12, '_'));
  // For this line, as for 13 and 43, only the indent is checked and not the wording.
  EXPECT_EQ(lines[12].find_first_not_of(' '), 10u);
  EXPECT_EQ(lines[13].find_first_not_of(' '), 7u);
  EXPECT_EQ(lines[29], std::string(24, ' ') + "Subject" + std::string(18, ' ') + "Number of Pages");
  EXPECT_EQ(lines[30], std::string(15, ' ') + std::string(33, '_') + " " + std::string(15, '_'));
  EXPECT_EQ(lines[32], std::string(15, ' ') + "1. Income and Expenses:...............   2 ");
  EXPECT_EQ(lines[39], std::string(15, ' ') + "8. Income (Disability) Protection:....   1 ");
  EXPECT_EQ(lines[40], std::string(15, ' ') + std::string(49, '_'));
  EXPECT_EQ(lines[43].find_first_not_of(' '), 12u);
  EXPECT_EQ(lines[51], std::string(27, ' ') + "Belvane Software");
  // Blank lines fill the sheet up to 66, so that the next page starts at the top of a new form.
  for (size_t i = 55; i < 66; ++i) EXPECT_EQ(lines[i], "") << i;
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u);
  // The hand-over record is as the main program wrote it.
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_PRINT);
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_ALL_DATAGUIDES);
}

TEST_F(Trakt2Test, PrinterNotReadyCancelsTheJobOrAsksAgain) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    // Each showing of the alert beeps once, so choosing to continue while the printer is still not
    // ready gives a second beep.
    int beeps;
  };
  const Case cases[] = {
      {"CANCEL Print", {WIN_KEY_ENTER}, 1},
      {"Esc", {WIN_KEY_ESC}, 1},
      {"Continue Print, still not ready, then Esc", {WIN_KEY_TAB, WIN_KEY_ENTER, WIN_KEY_ESC}, 2},
  };
  PrinterNotReady();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script.beeps = 0;
    // Type 4 asks for no go-ahead, so all the keys queued below go to the alert.
    WriteCase({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = 4});
    for (int k : c.keys) script.Key(k);
    EXPECT_EQ(Run().stoppedAt, "VTALVO");
    EXPECT_EQ(script.beeps, c.beeps);
    EXPECT_TRUE(script.printed.empty());
    EXPECT_EQ(SavedHandOver().actionCode, ACTION_RETURNED);
    EXPECT_EQ(SavedHandOver().printChoice, PRINT_NONE);
  }
}

TEST_F(Trakt2Test, PrinterAlertIsShownOverTheScreenAsFound) {
  PrinterNotReady();
  WriteCase({.printChoice = PRINT_SUMMARY_REPORT});
  SessionResult waiting = Run();
  ASSERT_EQ(waiting.how, SessionResult::kScriptExhausted);
  // The alert's text is looked for in the message of the run, which ended while the alert was
  // waiting for a key. It comes up before any go-ahead has been given.
  EXPECT_NE(waiting.message.find(" Printer ERROR Detected "), std::string::npos) << waiting.message;
  EXPECT_NE(waiting.message.find("Printer is NOT Ready."), std::string::npos);
  EXPECT_NE(waiting.message.find("CANCEL Print"), std::string::npos);
  EXPECT_NE(waiting.message.find("Continue Print"), std::string::npos);
  EXPECT_EQ(Text(23, 6, 39), "Printer Error Detected - Can Not Print ");
}

TEST_F(Trakt2Test, CaseNumberZeroReadsTheFirstCase) {
  // The continuous printer type of case 1 lets the job run without a prompt.
  WriteCase({.printChoice = PRINT_SUMMARY_REPORT, .printerType = 6, .caseNumber = 0});
  // Getting here without a key shows that the printer type was really read from case 1; a type
  // that prompts would have left the run waiting.
  EXPECT_EQ(Run().stoppedAt, "VTALVO");
  std::vector<std::string> lines = Printed();
  ASSERT_EQ(lines.size(), 66u);
  EXPECT_EQ(lines[0], "\x1b*1");
  // The record goes back with the case number actually used, 1, and not the 0 it came with.
  EXPECT_EQ(SavedHandOver().caseNumber, 1);
}

// An action other than printing needs no key and prints nothing, but the record must still be
// marked as returned.
TEST_F(Trakt2Test, AnyOtherActionReturnsAtOnce) {
  WriteCase({.actionCode = ACTION_VIEW_REPORT, .printChoice = 0});
  EXPECT_EQ(Run().stoppedAt, "VTALVO");
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_RETURNED);
  EXPECT_TRUE(script.printed.empty());
}

}  // namespace
}  // namespace trakt2_test
