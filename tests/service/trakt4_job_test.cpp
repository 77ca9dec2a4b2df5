// The DataGuide printer's jobs: all subjects' guides page by page with the
// pauses between them, cancelling, the printer alert, jobs without a page,
// the texts that differ by analysis type, and the roads from the print path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/handover.h"
#include "tests/service/trakt4_fixture.h"

namespace trakt4_test {
namespace {

using plat::SessionResult;

// Drives the guide printer TRAKT4 with scripted keys and clicks, then checks the pages in
// printer.txt, the screen and the hand-over record it leaves for VTALVO. A test writes the control
// records with WriteJob, queues its input and calls Run; the input has to be queued first, because
// a run ends when the script is empty. Tests that print several jobs remove printer.txt in
// between, so that page counts belong to one job. The last test starts from TRAKT2 and VTALVO
// instead, to cover the whole road. This table runs in printing order, parallel to kGuideFooters.
const char* const kAllFooters[] = {
    "Income/Expense Analysis Data Guide - Page  1 of 2 Pages",
    "Income/Expense Analysis Data Guide - Page  2 of 2 Pages",
    "Assets/Liabilities Analysis Data Guide - Page  1 of 3 Pages",
    "Assets/Liabilities Analysis Data Guide - Page  2 of 3 Pages",
    "Assets/Liabilities Analysis Data Guide - Page  3 of 3 Pages",
    "Economic Assumptions/Impact Data Guide - Page  1 of 1 Page",
    "Education Funding Analysis Data Guide - Page  1 of 2 Pages",
    "Education Funding Analysis Data Guide - Page  2 of 2 Pages",
    "Retirement Planning Data Guide - Page  1 of 3 Pages",
    "Retirement Planning Data Guide - Page  2 of 3 Pages",
    "Retirement Planning Data Guide - Page  3 of 3 Pages",
    "Life Insurance (Capital Needs) Data Guide - Page  1 of 2 Pages",
    "Life Insurance (Capital Needs) Data Guide - Page  2 of 2 Pages",
    "Estate Preservation Data Guide - Page  1 of 1 Page",
    "Disability Income Protection Data Guide - Page  1 of 1 Page",
};

// Prints the whole set once on a stop printer with US texts and once on a continuous laser with
// international texts, so both page lengths and both all-guides footer columns are covered.
TEST_F(Trakt4Test, AllSubjectsJobPrintsFifteenPagesWithFourteenPauses) {
  struct Case {
    int printerType;
    int analysisType;
    int pageLength;
    int pauses;
  };
  for (Case c : {Case{PRINTER_DAISY_STOP, ANALYSIS_US, 66, 14},
                 Case{PRINTER_LASER_CONTINUOUS, ANALYSIS_INTERNATIONAL, 60, 0}}) {
    SCOPED_TRACE("printer type " + std::to_string(c.printerType));
    std::filesystem::remove("printer.txt");
    // The education and retirement guides print whatever the bypass option says.
    WriteJob({.printChoice = PRINT_ALL_DATAGUIDES, .subjectCode = SUBJECT_NET_WORTH,
              .printerType = c.printerType, .analysisType = c.analysisType, .bypassOption = BYPASS_BOTH});
    // Exactly as many keys as there should be pauses. One pause more would exhaust the script
    // before VTALVO is reached; one fewer would leave a key pending. For the continuous printer
    // the count is 0 and nothing is queued.
    script.Key(WIN_KEY_ENTER, c.pauses);
    script.timedReads = 0;
    SessionResult r = Run();
    ASSERT_EQ(r.stoppedAt, "VTALVO") << r.message;
    EXPECT_EQ(script.pending(), 0u);  // one pause after each page but the last
    // A continuous printer only looks for a waiting Esc: no page waits for a key.
    if (c.pauses == 0) {
      EXPECT_EQ(script.timedReads, 0);
    }

    // Guards the loop below, which uses the page index directly in two tables of fifteen entries.
    ASSERT_EQ(Printed().size(), 15u * static_cast<size_t>(c.pageLength));
    std::vector<PrintedPage> pages = Pages(c.pageLength);
    for (size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE("page " + std::to_string(i + 1));
      // The table holds line numbers for 66-line pages, yet fits the laser's 60-line pages too,
      // because the shorter page loses only fill lines below the footer.
      const FooterCase& f = kGuideFooters[i];
      EXPECT_EQ(pages[i].footer, kAllFooters[i]);
      EXPECT_EQ(pages[i].footerLine,
                c.analysisType == ANALYSIS_US ? f.usAllGuides : f.internationalAllGuides);
      // The top rule opens every page, but page 1 has the job's start line before it, which moves
      // the rule to index 1.
      EXPECT_EQ(pages[i].lines[i == 0 ? 1 : 0], std::string(79, '_'));
    }
    HandOverRecord h = ReadHandOverRecord();
    EXPECT_EQ(h.actionCode, ACTION_RETURNED);
    EXPECT_EQ(h.printChoice, PRINT_DONE);
    // The record comes back with the last subject printed, not the SUBJECT_NET_WORTH the job was
    // written with. Subject codes follow guide order, from 22 for the budget to 29 for income
    // protection.
    EXPECT_EQ(h.subjectCode, 29);
  }
}

// Two counters must stay apart. Page 4 of the job is the second net worth page, since the budget
// takes two pages: the screen says 4 of 15 while the footer says 2 of 3.
TEST_F(Trakt4Test, ScreenCounterRunsThroughTheJobWhileFootersCountPerSubject) {
  WriteJob({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = PRINTER_DOT_FINAL_STOP});
  // Three keys pass the pauses after pages 1 to 3. The fourth pause finds the script empty, which
  // leaves the status screen in place to be read.
  script.Key(WIN_KEY_ENTER, 3);
  SessionResult r = Run();  // stops at the pause after page 4
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
  std::vector<PrintedPage> pages = Pages(66);
  ASSERT_EQ(pages.size(), 4u);
  // On this printer type the start line carries a control sequence, where the daisy type in the
  // last test has an empty line.
  EXPECT_EQ(pages[0].lines[0], "\x1b*1");
  EXPECT_EQ(pages[3].footer, "Assets/Liabilities Analysis Data Guide - Page  2 of 3 Pages");
  EXPECT_EQ(Text(16, 18, 46), "Printing Status: Processing Page 4 of 15 Pages");
  EXPECT_EQ(Text(23, 6, 33), "Printing All Analysis Data Guides");
  EXPECT_EQ(Text(19, 24, 36), " [ Press Return To Print Next Page ]");
}

// The subject handed back is the one the job had reached. After page 7, the first education page,
// that is 25. After page 2 the budget is complete and the job already stands at net worth, so it
// is 23, not 22.
TEST_F(Trakt4Test, CancelBetweenPagesReturnsWithTheSubjectReached) {
  struct Case {
    const char* name;
    int printerType;
    std::vector<std::pair<int, int>> input;  // (row, col) clicks; row 0 = the key in col
    size_t pages;
    int subjectCode;
  };
  // In the click case only the row 19 click may advance the job: the click on row 12 and the key
  // 'x' must do nothing, or more than two pages would be printed. On the continuous printer the
  // Esc is already waiting when page 1 ends, so one page is printed.
  const Case cases[] = {
      {"Esc at the pause after page 7", PRINTER_DAISY_STOP,
       {{0, WIN_KEY_ENTER}, {0, WIN_KEY_ENTER}, {0, WIN_KEY_ENTER}, {0, WIN_KEY_ENTER}, {0, WIN_KEY_ENTER},
        {0, WIN_KEY_ENTER}, {0, WIN_KEY_ESC}},
       7, 25},
      {"a click on row 19 goes on, one on row 5 cancels", PRINTER_DAISY_STOP,
       {{12, 40}, {19, 70}, {0, 'x'}, {5, 3}}, 2, 23},
      {"Esc waiting on a continuous printer", PRINTER_DAISY_CONTINUOUS, {{0, WIN_KEY_ESC}}, 1, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("printer.txt");
    WriteJob({.printChoice = PRINT_ALL_DATAGUIDES, .printerType = c.printerType});
    for (auto [row, col] : c.input) {
      if (row == 0) script.Key(col);
      else script.Click(row, col);
    }
    ASSERT_EQ(Run().stoppedAt, "VTALVO");
    EXPECT_EQ(Printed().size(), c.pages * 66);
    HandOverRecord h = ReadHandOverRecord();
    EXPECT_EQ(h.actionCode, ACTION_RETURNED);
    EXPECT_EQ(h.printChoice, PRINT_DONE);
    EXPECT_EQ(h.subjectCode, c.subjectCode);
  }
}

// First leaves the alert standing, by giving no keys, to read its texts; then answers it in three
// ways. Each answer must end in a normal return to VTALVO with the job marked done.
TEST_F(Trakt4Test, PrinterNotReadyShowsTheAlertAndPrintsNothing) {
  PrinterNotReady();
  WriteJob({.subjectCode = SUBJECT_RETIREMENT});
  SessionResult waiting = Run();
  ASSERT_EQ(waiting.how, SessionResult::kScriptExhausted);
  EXPECT_NE(waiting.message.find(" Printer ERROR Detected "), std::string::npos) << waiting.message;
  EXPECT_NE(waiting.message.find("Continue Print"), std::string::npos);
  EXPECT_EQ(Text(23, 6, 39), "Printer Error Detected - Can Not Print ");
  EXPECT_EQ(Text(22, 20, 33), "TAB to Choice, Then Enter(Return)");
  EXPECT_EQ(Text(5, 57, 12), std::string(12, ' '));

  struct Case {
    const char* name;
    std::vector<int> keys;
    int alerts;
  };
  // CANCEL Print is the choice selected at the start, so Enter alone cancels. Tab moves to
  // Continue Print; Enter there tries the printer again, which still fails and raises a second
  // alert, hence two beeps before Esc ends it.
  for (const Case& c : {Case{"CANCEL Print", {WIN_KEY_ENTER}, 1}, Case{"Esc", {WIN_KEY_ESC}, 1},
                        Case{"Continue Print while still not ready", {WIN_KEY_TAB, WIN_KEY_ENTER, WIN_KEY_ESC}, 2}}) {
    SCOPED_TRACE(c.name);
    // The alert left open above has beeped already, and so has each earlier case, so the count
    // starts afresh.
    script.beeps = 0;
    WriteJob({.subjectCode = SUBJECT_RETIREMENT});
    for (int k : c.keys) script.Key(k);
    ASSERT_EQ(Run().stoppedAt, "VTALVO");
    EXPECT_EQ(script.beeps, c.alerts);
    EXPECT_TRUE(script.printed.empty());
    HandOverRecord h = ReadHandOverRecord();
    EXPECT_EQ(h.actionCode, ACTION_RETURNED);
    EXPECT_EQ(h.printChoice, PRINT_DONE);
    EXPECT_EQ(h.subjectCode, 26);
  }
}

// With display type 1 the hint has a longer wording that starts at column 16 instead of 20. The
// attribute is checked as well, since the text alone would not show that the colours changed.
TEST_F(Trakt4Test, MonochromeDisplayGetsTheBlackAndWhiteHint) {
  PrinterNotReady();
  script.displayType = 1;
  WriteJob({.subjectCode = SUBJECT_ESTATE});
  ASSERT_EQ(Run().how, SessionResult::kScriptExhausted);
  EXPECT_EQ(Text(22, 16, 41), "TAB to Choice (Not<>), Then Enter(Return)");
  EXPECT_EQ(session.Attr(22, 16), plat::MakeAttr(7, 0));
}

// The printer is made unusable on purpose: if the job so much as tried it, the alert would beep
// and, with no keys queued, the run would never reach VTALVO. The cases are a subject without a
// guide, no subject at all, and a print choice that is not a guide job.
TEST_F(Trakt4Test, AJobWithoutAPageReturnsWithoutAskingThePrinter) {
  PrinterNotReady();
  struct Case {
    int printChoice;
    int subjectCode;
  };
  for (Case c : {Case{PRINT_SUBJECT_DATAGUIDE, SUBJECT_OVERVIEW}, Case{PRINT_SUBJECT_DATAGUIDE, 0},
                 Case{PRINT_SUMMARY_REPORT, SUBJECT_BUDGET}}) {
    SCOPED_TRACE(std::to_string(c.printChoice) + "/" + std::to_string(c.subjectCode));
    WriteJob({.printChoice = c.printChoice, .subjectCode = c.subjectCode});
    ASSERT_EQ(Run().stoppedAt, "VTALVO");
    EXPECT_EQ(script.beeps, 0);
    EXPECT_TRUE(script.printed.empty());
    EXPECT_EQ(ReadHandOverRecord().actionCode, ACTION_RETURNED);
  }
}

// Lines a guide prints (or must not) by analysis type.
struct WordingCase {
  int subject;
  int analysisType;
  // Compared with whole printed lines, so leading and trailing blanks count.
  std::vector<std::string> present;
  // Searched for as a fragment inside every printed line, so a short piece is enough to rule a
  // text out.
  std::vector<std::string> absent;
};

TEST_F(Trakt4Test, GuideTextsFollowTheAnalysisTypeAndTheCategoryFiles) {
  // Printed lines break at 80 columns and the rest goes on a line of its own, blanks included. The
  // 86-column note therefore leaves a line of six blanks, and the 81-column international tax line
  // leaves a single blank; both remainders are listed as expected lines.
  const WordingCase cases[] = {
      {SUBJECT_BUDGET, ANALYSIS_INTERNATIONAL,
       {"         C(11) Other Government Taxes:..................  ____________",
        "            C(11) Other Government Taxes, Local or National, that are"},
       {"Social Security"}},
      {SUBJECT_NET_WORTH, ANALYSIS_US,
       {"         D(1)  Checking Accounts:................  ____________  _____%",
        "         D(8)  Retire Annuities/Pensions:........  ____________  _____%",
        "         D(11) Real Estate Owned:.......................  ____________",
        "         E(6)  Other Debts/Loans:.......................  ____________",
        // The 86-column note line runs on to a second printed line.
        "                 Collectibles held as Investments (Market Value less Costs).    ",
        "      "},
       {"         D(9)  ", "         D(10) "}},
      {SUBJECT_ECONOMIC, ANALYSIS_US,
       {"      Single:   up to  22,100 = 15%  Married Joint: up to  36,900 = 15%",
        "                over $250,000 = 39.6%               over $250,000 = 39.6%"},
       {"  Enter the rate of tax that applies"}},
      {SUBJECT_ECONOMIC, ANALYSIS_INTERNATIONAL,
       {"  Enter the rate of tax that applies to your earned income or, where the country", " "},
       {"      Single:"}},
      {SUBJECT_EDUCATION, ANALYSIS_US,
       {"Child# 1 : G(1) Child's Name:.. ______________     G(2) Current Age:.. ____",
        "Child# 5 : G(1) Child's Name:.. ______________     G(2) Current Age:.. ____",
        "     G(3) Name of School: _______________   G(4) Age Start School:... ____"},
       {"   G(0) ", "Number of Children:"}},
      {SUBJECT_RETIREMENT, ANALYSIS_US,
       {"        H(1)   Pre-Retired Rate of Return:..............  ____________",
        "        H(18)  Monthly Retired Salary Income:...........  ____________",
        "                  Worker Only:                   750     1025      1125",
        "                  Annuities, IRA, SEP, Keogh, 401K, 403B(TSA)."},
       {"Spouse Current Age", "        H(25)", "Government-Provided Benefits"}},
      {SUBJECT_RETIREMENT, ANALYSIS_INTERNATIONAL,
       {"                  include any account not previously entered.",
        "      Note: H(20) Monthly Government-Provided Benefits you expect to"},
       {"Worker Only", "Social Security"}},
      {SUBJECT_LIFE_INSURANCE, ANALYSIS_US,
       {"     I(1)  Survivors Income Desired:.....  ____________",
        "     I(2)  Surviving Persons Income:.....  ____________",
        "     I(10) Cash & Conversion Assets:.....  ____________",
        "                 (Experts Suggest $ 10000 is a good Estimate)",
        "                                              Amount    "},
       {"Surviving Spouse Income", "  I(1)S"}},
      {SUBJECT_LIFE_INSURANCE, ANALYSIS_INTERNATIONAL,
       {"            I(3) Government Death and Survivor Benefits paid each"},
       {"Experts Suggest", "Social Security"}},
      {SUBJECT_ESTATE, ANALYSIS_US,
       {"ES(1-7) Estate Preservation Planning:",
        "         ES(7) Conversion of Estate Assets:.............  ____________",
        "      Note: Married Persons: no Estate Tax is due at the first death"},
       {"         ES(8) ", "* 0 if Estate Taxes are Not Applicable"}},
      {SUBJECT_ESTATE, ANALYSIS_INTERNATIONAL,
       {"ES(1-9) Estate Preservation Planning:",
        "         ES(9) Method Computation Data:.................  ____________",
        "                  * 0 if Estate Taxes are Not Applicable",
        "                  * 1 for Percentage of Value Method ",
        "                  * 2 for Flat Amount of Tax Method "},
       {"Married Persons"}},
      {SUBJECT_INCOME_PROTECTION, ANALYSIS_US,
       {"     J(4)  Employer Provided Benefits:...  ____________",
        "     J(5)  Other Earned Income:..........  ____________",
        "     J(6)  Savings & Investment Income:..  ____________"},
       {"Spouse Income:"}},
  };
  for (const WordingCase& c : cases) {
    SCOPED_TRACE("subject " + std::to_string(c.subject) + " analysis " + std::to_string(c.analysisType));
    std::filesystem::remove("printer.txt");
    // A continuous printer needs no keys, so the multi-page guides run through without a script.
    WriteJob({.subjectCode = c.subject, .printerType = PRINTER_DAISY_CONTINUOUS,
              .analysisType = c.analysisType});
    ASSERT_EQ(Run().stoppedAt, "VTALVO");
    std::vector<std::string> lines = Printed();
    for (const std::string& want : c.present)
      EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << "missing: " << want;
    for (const std::string& unwanted : c.absent)
      for (const std::string& line : lines) EXPECT_EQ(line.find(unwanted), std::string::npos) << line;
  }
}

// Covers the two ways into the guide printer: straight from the print path for one subject, and
// from the main program's menu for all of them.
TEST_F(Trakt4Test, PrintPathStartsTheGuidePrinterWhichReturnsToTheMainProgram) {
  // One subject on a stop printer: the print path's go-ahead, then no pause.
  WriteJob({.subjectCode = SUBJECT_ECONOMIC, .printerType = PRINTER_DAISY_STOP});
  // This key is used up by TRAKT2. The guide has a single page, and no pause follows a last page,
  // so TRAKT4 needs no key even on a stop printer.
  script.Key(WIN_KEY_ENTER);
  SessionResult one = session.Run("TRAKT2", "VTALVO");
  ASSERT_EQ(one.stoppedAt, "VTALVO") << one.message;
  EXPECT_EQ(one.road, (std::vector<std::string>{"TRAKT2", "TRAKT4"}));
  // Exactly one page: a single-subject job gets no cover sheet.
  ASSERT_EQ(Printed().size(), 66u);
  EXPECT_EQ(Pages(66)[0].footer, "Economic Assumptions/Impact Data Guide - Page  1 of 1 Page");
  EXPECT_EQ(ReadHandOverRecord().subjectCode, 24);

  // All subjects from the Guides menu on a continuous printer: the cover sheet,
  // then the fifteen pages, and the main program again.
  std::filesystem::remove("printer.txt");
  WriteJob({.printChoice = PRINT_NONE, .printerType = PRINTER_DAISY_CONTINUOUS});
  HandOverRecord h = ReadHandOverRecord();
  // WriteJob always sets ACTION_PRINT. Clearing it lets VTALVO open on its menu, so that the print
  // job comes from the keys below and not from the record.
  h.actionCode = ACTION_NONE;
  WriteHandOverRecord(h);
  // One Enter is enough here, because a continuous printer asks for no go-ahead after the menu.
  script.Alt('g').Key('a').Key(WIN_KEY_ENTER);
  SessionResult all = session.Run("VTALVO");
  EXPECT_EQ(all.how, SessionResult::kScriptExhausted) << all.message;
  EXPECT_EQ(all.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "TRAKT4", "VTALVO"}));
  std::vector<PrintedPage> pages = Pages(66);
  // The cover sheet fills a whole page, which keeps the cut into 66-line pages in step: guide page
  // n is at index n, and its footer is at n - 1 in kAllFooters.
  ASSERT_EQ(pages.size(), 16u);
  EXPECT_EQ(pages[0].footer, "");  // the print path's cover sheet
  EXPECT_EQ(pages[1].lines[0], "");  // the guide printer's start line
  EXPECT_EQ(pages[1].lines[3], "Financial Planning Data Guide:");
  EXPECT_EQ(pages[15].footer, kAllFooters[14]);
  // Pages also returns a last page that is short, so the page count alone would not prove that the
  // job filled its final sheet.
  EXPECT_EQ(pages[15].lines.size(), 66u);
}

}  // namespace
}  // namespace trakt4_test
