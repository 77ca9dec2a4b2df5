// From the summary to the budget report and back, in the script back-end.
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

// Follows the whole trip between programs: the summary starts a viewer, the viewer hands back, and
// the road records each program entered. Run gets no stopping program here, so the trip ends when
// the script runs out of keys.
class SummaryRoad : public ViewerCase {
 protected:
  void SetUp() override { WriteInstalledCase(); }
  void WriteInstalledCase() {
    // The qualified name is needed: unqualified, the call would find this method and recurse
    // without end.
    testing_support::WriteInstalledCase();
    WriteCatalogueFile(kBudgetCategoryFile);
    WriteSlots(kBudgetInputFile, {{1, 4000}, {2, 2000}, {4, 800}});
    // The budget analysed: its data flag and the engine's totals.
    WriteSlots(kMasterResultsFile, {{1, 800}, {10, 6000}, {31, 1}});
  }
  // [Budget] is the first button; "View Report Data Details" the first entry of its menu.
  void OpenBudgetReport() { s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER); }
};

TEST_F(SummaryRoad, BudgetButtonOpensTheReportOnPageOne) {
  OpenBudgetReport();
  plat::SessionResult r = s.Run("VTALVO");
  ASSERT_EQ(r.how, plat::SessionResult::kScriptExhausted) << r.message;
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT9"}));
  ExpectShown({
      {2, 50, " Income/Expense-Pg 1 of 5 Pgs"},
      {10, 10, "   B(1)  Salary of  Yourself  :........     4000      66.67% "},
      {14, 10, "Total Monthly Income:..................     6000     100.00% "},
      {23, 31, "(Page 1 of 5 Pages)"},
  });
  // The main program's title bar and case line stay under the viewer.
  EXPECT_NE(s.Row(2).find("TALVO-VEXO FINANCIAL"), std::string::npos) << s.Row(2);
  EXPECT_NE(s.Row(3).find("Case #"), std::string::npos) << s.Row(3);
}

TEST_F(SummaryRoad, EscReturnsToTheSummary) {
  OpenBudgetReport();
  // Leaves from page 2, so the return is shown to work away from the first page too.
  s.script.Key(WIN_KEY_PGDN).Key(WIN_KEY_PGDN).Key(WIN_KEY_PGUP).Key(WIN_KEY_ESC);
  plat::SessionResult r = s.Run("VTALVO");
  ASSERT_EQ(r.how, plat::SessionResult::kScriptExhausted) << r.message;
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT9", "VTALVO"}));
  std::string screen = Screen();
  EXPECT_NE(screen.find("Summary and Management Menu"), std::string::npos) << screen;
  // The viewer's title must be gone, as the summary redraws over the same screen.
  EXPECT_EQ(screen.find("Income/Expense-Pg"), std::string::npos) << screen;
  HandOverRecord h = ReadHandOverRecord();
  EXPECT_EQ(h.subjectCode, SUBJECT_BUDGET);
}

TEST_F(SummaryRoad, EconomicAndProtectionReportsOpenTheSameWay) {
  struct Case {
    int tabs, subject;
    const char* categoryFile;
    const char* title;
    Shown figure;
  } cases[] = {
      {2, SUBJECT_ECONOMIC, kNetWorthCategoryFile, " Gen Economic - Pg 1 of 4 Pgs",
       {9, 49, "    10000 "}},
      {5, SUBJECT_INCOME_PROTECTION, kProtectionEstateCategoryFile,
       " Income Protect-Pg 1 of 3 Pgs",
       {9, 10, "   J(2)  Personal Insurance Amount:....     1000 "}},
  };
  for (const Case& c : cases) {
    // Restores the installed case, since the previous round left its own subject and results
    // behind.
    WriteInstalledCase();
    WriteCatalogueFile(c.categoryFile);
    WriteSlots(kIncomeProtectionInputFile, {{2, 1000}});
    WriteSlots(kMasterResultsFile, {{8, 10000}, {30 + c.subject, 1}});
    // Tabs count from [Budget], the first button. The first Enter opens the button's menu, the
    // second takes its first entry.
    s.script.Key(WIN_KEY_TAB, c.tabs).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
    plat::SessionResult r = s.Run("VTALVO");
    EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT9"})) << c.title;
    ExpectShown({{2, 50, c.title}, c.figure}, c.title);
  }
}

}  // namespace
}  // namespace viewer_test
