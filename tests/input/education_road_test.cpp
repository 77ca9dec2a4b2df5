// The education road: from the summary's [Education Funding] button into the
// education input, one child entered and saved, and back to the summary,
// which shows that child's lump sum now and yearly deposit.
#include <gtest/gtest.h>

#include <string>

#include "common/education_files.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/kit/kit.h"
#include "platform/session/runner.h"
#include "tests/input/input_case.h"
#include "tests/support/session.h"

using plat::SessionResult;
using testing_support::ScriptedSession;

TEST(EducationRoad, SavedChildShowsOnTheSummary) {
  ScriptedSession s;
  input_test::CaseSetup setup;
  setup.actionCode = ACTION_NONE;
  setup.subjectCode = 0;
  input_test::WriteCase(setup);
  ValueRecord master;
  master[2] = 800;
  master[3] = 450;
  master[4] = 2800;
  WriteValueRecord(kMasterResultsFile, 1, master);

  // [Education Funding] is the eighth button; " Continue " past the ByPass offer; "Input Data".
  s.script.Key(WIN_KEY_TAB, 7).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  s.script.Type("1").Key(WIN_KEY_ENTER);
  for (const char* text :
       {"Ann", "6", "State U", "18", "4", "100", "5", "50", "8", "28", "10", "2", "20", "5"})
    s.script.Type(text).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER);  // "Exit Saving"
  SessionResult r = s.Run("VTALVO");
  ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << r.message;
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT12", "VTALVO"}));
  EXPECT_EQ(s.Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(s.Text(19, 51, 10), "       234") << s.Row(19);
  EXPECT_EQ(s.Text(20, 51, 10), "        26") << s.Row(20);
  EXPECT_EQ(ReadEducationTotals(1), (EducationTotalsRecord{718, -458, 234, 26}));
}
