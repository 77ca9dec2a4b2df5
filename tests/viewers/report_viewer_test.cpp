// The viewers' common frame, key loop, palette and return, driven through TRAKT9.
#include "platform/files/record_file.h"
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

class ReportViewer : public ViewerCase {
 protected:
  void SetUp() override { WriteCatalogueFile(kBudgetCategoryFile); }
  // The row-2 title starts in column 50, so in " Income/Expense-Pg 1 of 5 Pgs" the page digit
  // falls in column 69. One digit is enough for five pages.
  int PageShown() const { return Text(2, 69, 1)[0] - '0'; }
};

TEST_F(ReportViewer, KeysAndHotSpotsPageWithinTheReport) {
  // A key of 0 makes the step a click at row, col; for other keys row and col are not used.
  struct Step {
    int key;         // 0: a click
    int row, col;
    int page;        // page shown afterwards; 0: returned to the main program
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int beeps;  // in the run of all the steps
  } cases[] = {
      {"PgUp on the first page stays", {{WIN_KEY_PGUP, 0, 0, 1}}, 0},
      {"PgDn walks to the last page and stops",
       {{WIN_KEY_PGDN, 0, 0, 2}, {WIN_KEY_PGDN, 0, 0, 3}, {WIN_KEY_PGDN, 0, 0, 4},
        {WIN_KEY_PGDN, 0, 0, 5}, {WIN_KEY_PGDN, 0, 0, 5}, {WIN_KEY_PGUP, 0, 0, 4}},
       0},
      {"arrow spots page", {{0, 19, 75, 2}, {0, 19, 74, 3}, {0, 5, 75, 2}, {0, 5, 74, 1}}, 0},
      {"a click outside the spots does nothing", {{0, 10, 30, 1}, {0, 22, 70, 1}}, 0},
      {"other keys beep and keep the page", {{WIN_KEY_PGDN, 0, 0, 2}, {'x', 0, 0, 2}}, 1},
      {"Esc returns", {{WIN_KEY_PGDN, 0, 0, 2}, {WIN_KEY_ESC, 0, 0, 0}}, 0},
      {"Enter returns", {{WIN_KEY_ENTER, 0, 0, 0}}, 0},
      {"a click on the prompt returns", {{0, 22, 33, 0}}, 0},
      {"a click on the prompt's last column returns", {{0, 22, 68, 0}}, 0},
  };
  for (const Case& c : cases) {
    ControlRecords(SUBJECT_BUDGET);
    // Each step is checked by a run of the steps up to it.
    for (size_t j = 0; j < c.steps.size(); ++j) {
      // A run starts at page 1 again, so a step is reached by replaying the ones before it. In the
      // PgDn case the sixth run plays five PgDn and one PgUp and must end on page 4.
      for (size_t i = 0; i <= j; ++i) {
        if (c.steps[i].key)
          s.script.Key(c.steps[i].key);
        else
          s.script.Click(c.steps[i].row, c.steps[i].col);
      }
      const Step& step = c.steps[j];
      // Cleared before the run, so after the loop the count belongs to the last run alone, the one
      // with the whole step list. For PgDn followed by 'x' that count is 1.
      s.script.beeps = 0;
      plat::SessionResult r = RunViewer();
      // A step that returns must end at the switch to VTALVO. The page checks are skipped because
      // the report page is no longer what the screen shows.
      if (step.page == 0) {
        EXPECT_EQ(r.how, plat::SessionResult::kStopped) << c.name;
        EXPECT_EQ(r.stoppedAt, "VTALVO") << c.name;
        continue;
      }
      EXPECT_EQ(r.how, plat::SessionResult::kScriptExhausted) << c.name;
      EXPECT_EQ(PageShown(), step.page) << c.name << ", step " << j + 1;
      EXPECT_EQ(Text(23, 31, 19), "(Page " + std::to_string(step.page) + " of 5 Pages)")
          << c.name;
    }
    EXPECT_EQ(s.script.beeps, c.beeps) << c.name;  // in the run of all its steps
  }
}

TEST_F(ReportViewer, FrameLeavesTheMainProgramsRows) {
  ControlRecords(SUBJECT_BUDGET);
  // Marks the main program's rows before the viewer draws. Of the 80 T's in row 2, columns 1 to 49
  // must survive and the viewer's title starts at column 50; rows 3 and 25 must keep their text,
  // while row 1 is expected blank.
  PrintAt(2, 1, std::string(80, 'T'), 0, 3);
  PrintAt(3, 1, "  Case # 1 : Smith", 0, 7);
  PrintAt(25, 1, "bottom", 7, 0);
  RunViewer();
  ExpectShown({
      {1, 1, std::string(80, ' ')},
      {2, 1, std::string(49, 'T')},
      {2, 50, " Income/Expense-Pg 1 of 5 Pgs"},
      {3, 1, "  Case # 1 : Smith"},
      {4, 1, "\xB0\xB0\xB0\xC9"},
      {4, 74, "\xD1"},
      {5, 74, "\xB3\x18"},
      {6, 74, "\xB3\xB0"},
      {19, 74, "\xB3\x19"},
      {20, 74, "\xCF"},
      {22, 11, " PgDn/PgUp to View - [ \x11\xC4\xD9or Esc=Return to Summary Screen ]"},
      {23, 6, "View Report Data Details (Page 1 of 5 Pages)"},
      {25, 1, "bottom"},
  });
  EXPECT_EQ(Fg(1, 40), 0);
  EXPECT_EQ(Bg(1, 40), 6);   // black on brown
  EXPECT_EQ(Bg(2, 60), 3);   // title black on cyan
  EXPECT_EQ(Fg(22, 11), 15); // prompt bright white on blue
  EXPECT_EQ(Bg(22, 11), 1);
  EXPECT_EQ(Fg(5, 75), 0);   // arrows black on white
  EXPECT_EQ(Bg(5, 75), 7);
  EXPECT_EQ(Bg(23, 31), 7);  // title row black on white
}

TEST_F(ReportViewer, MonochromeUsesTheBlackAndWhitePalette) {
  ControlRecords(SUBJECT_BUDGET);
  WriteSlots(kBudgetInputFile, {{1, 1000}});
  s.script.displayType = 1;
  // Goes on to page 2, so the cells below are those of that page and not of the first.
  s.script.Key(WIN_KEY_PGDN);
  RunViewer();
  struct {
    int row, col, fg, bg;
    const char* what;
  } cells[] = {
      {22, 11, 7, 0, "prompt"},       {2, 55, 0, 7, "row-2 title"},
      {1, 10, 0, 0, "row 1"},         {9, 49, 0, 7, "value"},
      {5, 5, 7, 0, "title row"},      {13, 12, 7, 0, "tip bar"},
      {23, 6, 0, 7, "status title"},  {5, 75, 0, 7, "arrow"},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(Fg(c.row, c.col), c.fg) << c.what;
    EXPECT_EQ(Bg(c.row, c.col), c.bg) << c.what;
  }
}

TEST_F(ReportViewer, ReturnShowsTheExitBoxAndWritesNoRecord) {
  ControlRecords(SUBJECT_BUDGET);
  // Read after the records are written and before the run, so the comparison at the end covers the
  // bytes of both whole files, not just the fields a decoder would look at.
  const plat::Bytes handOver = plat::ReadWholeFile(kHandOverFile);
  const plat::Bytes options = plat::ReadWholeFile(kCaseOptionsFile);
  s.script.Key(WIN_KEY_ESC);
  plat::SessionResult r = RunViewer();
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  ExpectShown({
      {2, 50, "Return to Summary/Mgmt Menu  "},
      {10, 23, "Returning to Summary/Management Menu "},
      {22, 4, "|  WAIT  |"},
      {23, 6, " Returning to Program Summary Screen and Management Menu "},
  });
  EXPECT_EQ(Bg(22, 5), 4);  // black on red
  EXPECT_EQ(Bg(10, 23), 1);
  EXPECT_EQ(plat::ReadWholeFile(kHandOverFile), handOver);
  EXPECT_EQ(plat::ReadWholeFile(kCaseOptionsFile), options);
}

TEST_F(ReportViewer, CaseNumberZeroReadsCaseOne) {
  HandOverRecord h = ControlRecords(SUBJECT_BUDGET);
  // The hand-over now names case 0, yet the page must show the value 1234 and the name Pat, which
  // were stored for case 1.
  h.caseNumber = 0;
  WriteHandOverRecord(h);
  WriteSlots(kBudgetInputFile, {{1, 1234}});
  RunViewer();
  ExpectShown({{10, 49, "     1234 "}, {10, 30, "Pat       "}});
}

TEST_F(ReportViewer, ASubjectWithoutAReportShowsAnEmptyPage) {
  ControlRecords(SUBJECT_RETIREMENT);
  PrintAt(2, 50, "Summary-View Analysis Details", 0, 3);
  // With a single page PgDn has nowhere to go, so the run must end on page 1 of 1. The title
  // painted beforehand must be gone: columns 50 to 67 blank, then the page number.
  s.script.Key(WIN_KEY_PGDN);
  RunViewer();
  ExpectShown({{2, 50, std::string(18, ' ')}, {2, 68, " 1 "}, {10, 10, std::string(40, ' ')},
               {23, 31, "(Page 1 of 1 Pages)"}});
  // Esc must still lead back to VTALVO when there is no report to show.
  s.script.Key(WIN_KEY_ESC);
  EXPECT_EQ(RunViewer().stoppedAt, "VTALVO");
}

}  // namespace
}  // namespace viewer_test
