// One subject's DataGuide: the pages printed with the category file's codes
// and captions, their exact lengths and fill, and the return to the main program.
#include <gtest/gtest.h>

#include <string>

#include "common/handover.h"
#include "platform/files/record_file.h"
#include "tests/service/trakt4_fixture.h"

namespace trakt4_test {
namespace {

using plat::SessionResult;

// Lines are compared whole, so a trailing blank or a missing character in a rule fails. The full
// rule is 79 characters; the short one is 5 blanks and 69 underscores, 74 in all.
const std::string kRule(79, '_');
const std::string kShortRule = std::string(5, ' ') + std::string(69, '_');

TEST_F(Trakt4Test, BudgetGuidePrintsBothPagesWithTheCataloguesCodesAndReturns) {
  // Case number 0 goes into the hand-over record as it stands, while the fixture files the options
  // under CaseNumberOrDefault(0). The record expected back below holds case 1.
  HandOverRecord sent = WriteJob({.subjectCode = SUBJECT_BUDGET, .printerType = PRINTER_DAISY_STOP,
                                  .caseNumber = 0});
  // One key answers the one pause, between page 1 and page 2. That pending() is 0 afterwards shows
  // the key was taken; without it the run would stop as the next test does.
  script.Key(WIN_KEY_ENTER);
  SessionResult r = Run();
  ASSERT_EQ(r.stoppedAt, "VTALVO") << r.message;
  EXPECT_EQ(script.pending(), 0u);

  std::vector<PrintedPage> pages = Pages(66);
  // Two pages of 66 lines. This has to be an ASSERT, as the checks below index pages[0] and
  // pages[1] without looking at the size.
  ASSERT_EQ(Printed().size(), 132u);
  const std::vector<std::string>& p1 = pages[0].lines;
  EXPECT_EQ(p1[0], "");  // the daisy wheel's start line
  EXPECT_EQ(p1[1], kRule);
  EXPECT_EQ(p1[2], "");
  EXPECT_EQ(p1[3], "Financial Planning Data Guide:");
  EXPECT_EQ(p1[4], std::string(30, '_'));
  EXPECT_EQ(p1[5], "");
  EXPECT_EQ(p1[6], "B(1-3) Income Items:");
  EXPECT_EQ(p1[7], std::string(20, '_'));
  // Row 1 and 2 captions are the guide's own; row 3 is the file's.
  EXPECT_EQ(p1[14], "         B(1)  Primary Salary Income:...................  ____________");
  EXPECT_EQ(p1[16], "         B(2)  Other Salary Income:.....................  ____________");
  EXPECT_EQ(p1[18], "         B(3)  Other Income:............................  ____________");
  EXPECT_EQ(p1[20], kShortRule);
  EXPECT_EQ(p1[22], "      Note: B(1)-(2) Gross Amount before any Deductions.");
  EXPECT_TRUE(HasLine(pages[0], "         C(1)  Food (Groceries):"));
  EXPECT_EQ(pages[0].footer, "Income/Expense Analysis Data Guide - Page  1 of 2 Pages");
  EXPECT_EQ(pages[0].footerLine, 53);

  // No start line stands before the second page, so its rule is at index 0 where page 1 has it at
  // index 1.
  EXPECT_EQ(pages[1].lines[0], kRule);
  EXPECT_EQ(pages[1].lines[5], "C(4-12) Expense Items Continued:");
  EXPECT_TRUE(HasLine(pages[1], "         C(11) Social Security Taxes:..................."));
  EXPECT_TRUE(HasLine(pages[1], "         C(12) Miscellaneous Expenses:"));
  EXPECT_EQ(pages[1].footer, "Income/Expense Analysis Data Guide - Page  2 of 2 Pages");
  EXPECT_EQ(pages[1].footerLine, 50);
  EXPECT_EQ(Printed().back(), "");

  // The hand-over record, byte for byte: the return codes, the guide's code of
  // the subject, case 1, spareText blank, the rest as VTALVO wrote it.
  HandOverRecord expected = sent;
  // The copy starts from what WriteJob stored, so the 7 in reservedNumber and the 19 in helpTopic
  // must come back unchanged.
  expected.actionCode = ACTION_RETURNED;
  expected.printChoice = PRINT_DONE;
  expected.subjectCode = 21;
  expected.caseNumber = 1;
  expected.spareText = "";
  plat::Bytes written = plat::ReadWholeFile(kHandOverFile);
  // Only the first kControlRecordLength bytes of the file are compared.
  written.resize(kControlRecordLength);
  EXPECT_EQ(written, HandOverToBytes(expected));
  // Looks at the raw bytes 52 to 69 without going through HandOverToBytes, whose own way of
  // writing blanks would otherwise stand on both sides of the comparison.
  EXPECT_EQ(std::string(written.begin() + 52, written.begin() + 70), std::string(18, ' '));

  EXPECT_EQ(Text(10, 22, 38), " Returning to Summary/Management Menu ");
  EXPECT_EQ(Text(2, 50, 29), "Return to Summary/Mgmt Menu  ");
  EXPECT_EQ(Text(23, 6, 57), " Returning to Program Summary Screen and Management Menu ");
  EXPECT_EQ(Text(22, 4, 10), "|  WAIT  |");
  // These are the 12 columns that hold "[Esc=Cancel]" during the pause; after the return they must
  // be blank.
  EXPECT_EQ(Text(5, 57, 12), std::string(12, ' '));
}

TEST_F(Trakt4Test, BetweenPagesTheScreenShowsTheJobAndWaits) {
  WriteJob({.subjectCode = SUBJECT_BUDGET, .printerType = PRINTER_LASER_STOP});
  SessionResult r = Run();  // no keys: the run stops at the pause after page 1
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
  // Exactly one laser page of 60 lines: nothing of page 2 may be printed before the key comes.
  EXPECT_EQ(Printed().size(), 60u);
  EXPECT_EQ(Text(16, 18, 45), "Printing Status: Processing Page 1 of 2 Pages");
  EXPECT_EQ(Text(19, 24, 36), " [ Press Return To Print Next Page ]");
  EXPECT_EQ(Text(22, 4, 10), "|  Ready |");
  // The guide's name stands between the two words, so "Analysis" is there twice.
  EXPECT_EQ(Text(23, 6, 63), "Print TALVO Program Income/Expense Analysis Analysis Data Guide");
  EXPECT_EQ(Text(5, 57, 12), "[Esc=Cancel]");
}

TEST_F(Trakt4Test, OnePageGuideShowsPage1Of1PagesAndReturnsWithoutAPause) {
  // The printer type is one that stops between pages, yet no key is scripted. Reaching VTALVO
  // therefore proves that no pause follows the last page.
  WriteJob({.subjectCode = SUBJECT_ECONOMIC, .printerType = PRINTER_DOT_DRAFT_STOP});
  SessionResult r = Run();
  ASSERT_EQ(r.stoppedAt, "VTALVO") << r.message;
  std::vector<std::string> lines = Printed();
  ASSERT_EQ(lines.size(), 66u);
  // This printer's start line holds a control sequence where the daisy wheel's is empty. It counts
  // as one of the 66 lines.
  EXPECT_EQ(lines[0], "\x1b*0");
  EXPECT_EQ(Text(16, 17, 49), std::string(49, ' '));  // the return takes the counter off
  EXPECT_EQ(Pages(66)[0].footer, "Economic Assumptions/Impact Data Guide - Page  1 of 1 Page");
  EXPECT_EQ(ReadHandOverRecord().subjectCode, 24);
}

// Runs 36 jobs: 2 printer types, 2 analyses and 9 subject codes. Both types are continuous, so no
// keys are needed.
TEST_F(Trakt4Test, EveryGuidePagePutsItsFooterWhereItsLinesPutIt) {
  for (int printerType : {PRINTER_LASER_CONTINUOUS, PRINTER_DAISY_CONTINUOUS}) {
    const int pageLength = printerType == PRINTER_LASER_CONTINUOUS ? 60 : 66;
    for (int analysis : {ANALYSIS_US, ANALYSIS_INTERNATIONAL}) {
      for (int subject : {SUBJECT_BUDGET, SUBJECT_BUDGET_ALT, SUBJECT_NET_WORTH, SUBJECT_ECONOMIC,
                          SUBJECT_EDUCATION, SUBJECT_RETIREMENT, SUBJECT_LIFE_INSURANCE,
                          SUBJECT_ESTATE, SUBJECT_INCOME_PROTECTION}) {
        SCOPED_TRACE("subject " + std::to_string(subject) + " printer " + std::to_string(printerType) +
                     " analysis " + std::to_string(analysis));
        std::vector<int> footers;
        // The alternative budget code prints the budget guide and has no rows of its own in the
        // table. Without this step footers would be empty and the size check would expect no
        // lines.
        const int guide = subject == SUBJECT_BUDGET_ALT ? SUBJECT_BUDGET : subject;
        // The table's rows stand in page order, so footers[i] belongs to page i + 1. International
        // retirement gives 52, 53 and 36: three pages, 180 lines on the laser and 198 on the daisy
        // wheel.
        for (const FooterCase& c : kGuideFooters)
          if (c.subject == guide)
            footers.push_back(analysis == ANALYSIS_US ? c.usOwnJob : c.internationalOwnJob);
        // Takes away the previous job's pages, so that the lines counted below can only be this
        // job's.
        std::filesystem::remove("printer.txt");
        // The records are written anew for each job, because the return to the main program
        // changes the hand-over record.
        WriteJob({.subjectCode = subject, .printerType = printerType, .analysisType = analysis});
        ASSERT_EQ(Run().stoppedAt, "VTALVO");
        ASSERT_EQ(Printed().size(), footers.size() * static_cast<size_t>(pageLength));
        std::vector<PrintedPage> pages = Pages(pageLength);
        for (size_t i = 0; i < pages.size(); ++i) {
          SCOPED_TRACE("page " + std::to_string(i + 1));
          EXPECT_EQ(pages[i].footerLine, footers[i]);
          EXPECT_EQ(pages[i].lines[i == 0 ? 1 : 0], kRule);
          for (size_t k = static_cast<size_t>(footers[i]); k < pages[i].lines.size(); ++k)
            EXPECT_EQ(pages[i].lines[k], "") << "line " << k + 1;
        }
      }
    }
  }
}

}  // namespace
}  // namespace trakt4_test
