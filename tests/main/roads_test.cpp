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

}  // namespace
}  // namespace main_test
