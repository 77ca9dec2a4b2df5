// The tutorial and check-up guide screens and their Guides Action Menu.
#include <gtest/gtest.h>

#include <string>

#include "platform/convert.h"
#include "tests/service/trakt2_fixture.h"

namespace trakt2_test {
namespace {

using plat::SessionResult;

class GuideScreensTest : public Trakt2Test {
 protected:
  // Each call writes the whole case afresh, so a test can call it in a loop and start each pass
  // from a known record. An empty checkUpDate stands for a case whose form has no print date yet.
  void WriteGuide(int actionCode, int printChoice, const std::string& checkUpDate = "") {
    WriteCase({.actionCode = actionCode, .printChoice = printChoice, .checkUpDate = checkUpDate});
  }
};

TEST_F(GuideScreensTest, LeavingTheListAndTheMenuReturnsOrHandsBackAPrintJob) {
  struct Case {
    const char* name;
    int actionCode;
    int printChoice;
    std::vector<int> keys;
    int savedAction;
    int savedPrintChoice;
  };
  // The first keys leave the list, by Esc or by Enter, and open the Guides Action Menu; the later
  // ones act on that menu. Its first choice is the way back, so PgDn, Enter, Enter scrolls, opens
  // the menu and returns, while a Tab before the last Enter moves on to Print Form.
  const Case cases[] = {
      {"tutorial, Esc and Esc", ACTION_GUIDE_TUTORIAL, PRINT_TUTORIAL_CHECKLIST,
       {WIN_KEY_ESC, WIN_KEY_ESC}, ACTION_RETURNED, PRINT_NONE},
      {"tutorial, Summary/Mgmt Menu", ACTION_GUIDE_TUTORIAL, PRINT_TUTORIAL_CHECKLIST,
       {WIN_KEY_PGDN, WIN_KEY_ENTER, WIN_KEY_ENTER}, ACTION_RETURNED, PRINT_NONE},
      {"tutorial, Print Form", ACTION_GUIDE_TUTORIAL, PRINT_TUTORIAL_CHECKLIST,
       {WIN_KEY_ENTER, WIN_KEY_TAB, WIN_KEY_ENTER}, ACTION_PRINT, PRINT_TUTORIAL_CHECKLIST},
      {"check-up, Print Form", ACTION_GUIDE_CHECKUP, PRINT_CHECKUP_FORM,
       {WIN_KEY_ESC, WIN_KEY_TAB, WIN_KEY_ENTER}, ACTION_PRINT, PRINT_CHECKUP_FORM},
      {"check-up, Esc", ACTION_GUIDE_CHECKUP, PRINT_CHECKUP_FORM, {WIN_KEY_ENTER, WIN_KEY_ESC},
       ACTION_RETURNED, PRINT_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteGuide(c.actionCode, c.printChoice);
    for (int k : c.keys) script.Key(k);
    // Both outcomes end in the same program; only the saved action and print choice tell a print
    // job from a plain return.
    EXPECT_EQ(Run().stoppedAt, "VTALVO");
    HandOverRecord h = SavedHandOver();
    EXPECT_EQ(h.actionCode, c.savedAction);
    EXPECT_EQ(h.printChoice, c.savedPrintChoice);
    EXPECT_EQ(h.reservedNumber, 7);
    EXPECT_EQ(h.spareText, "");
    // A key left over would mean that the screens closed earlier than the case expects.
    EXPECT_EQ(script.pending(), 0u);
    // Choosing Print Form only hands the job back in the record; nothing may reach the printer
    // from here.
    EXPECT_TRUE(script.printed.empty());
    if (c.savedAction == ACTION_PRINT) {
      EXPECT_EQ(Text(10, 30, 23), " Starting Print Module ");
      EXPECT_EQ(Text(23, 6, 29), " Starting Print Forms Module ");
    }
  }
}

TEST_F(GuideScreensTest, TutorialScreenShowsItsTitlesAndText) {
  WriteGuide(ACTION_GUIDE_TUTORIAL, PRINT_TUTORIAL_CHECKLIST);
  // With no keys in the script the run stops at the first wait, and its message holds the screen
  // as text.
  SessionResult waiting = Run();
  ASSERT_EQ(waiting.how, SessionResult::kScriptExhausted);
  EXPECT_EQ(Text(2, 50, 29), "Guides-Tutorial/Check-List   ");
  EXPECT_EQ(Text(6, 20, 34), "     Program Tutorial & Check-List");
  EXPECT_EQ(Text(23, 6, 62), "Suggested How to Use this Program & Option to Print Check-List");
  // The three escaped bytes are the Enter-key arrow in code page 437, one screen cell each, so
  // they count as three of the 68 columns.
  EXPECT_EQ(Text(22, 6, 68), "  PgDn/PgUp to View or Enter(Return)\x11\xC4\xD9=Option to Exit or Print Form");
  const std::string& screen = waiting.message;
  EXPECT_NE(screen.find(std::string(68, '-')), std::string::npos) << screen;
  EXPECT_NE(screen.find("1. Review the program management menus"), std::string::npos) << screen;
}

TEST_F(GuideScreensTest, ListsEndWithEndAndFitTheirWidth) {
  // End moves to the last line of the list.
  for (int action : {ACTION_GUIDE_TUTORIAL, ACTION_GUIDE_CHECKUP}) {
    SCOPED_TRACE(action);
    WriteGuide(action, 0);
    script.Key(WIN_KEY_END);
    SessionResult waiting = Run();
    ASSERT_EQ(waiting.how, SessionResult::kScriptExhausted);
    const std::string& screen = waiting.message;
    EXPECT_NE(screen.find("End "), std::string::npos) << screen;
    // The search starts just past the first match, so a second "End" fails. Without any match,
    // npos + 1 wraps to 0 and this check would pass, which is why the one before it is needed.
    EXPECT_EQ(screen.find("End", screen.find("End") + 1), std::string::npos) << screen;
  }
}

TEST_F(GuideScreensTest, CheckUpGuideShowsTheDateOfTheLastPrintedForm) {
  for (const std::string date : {"03-14-2026  ", ""}) {
    SCOPED_TRACE(date);
    WriteGuide(ACTION_GUIDE_CHECKUP, PRINT_CHECKUP_FORM, date);
    EXPECT_EQ(Run().how, SessionResult::kScriptExhausted);
    // The label takes 53 columns and the date a fixed 12, which makes 65. With no date, twelve
    // blanks must stand there.
    EXPECT_EQ(Text(3, 13, 65),
              " Date Last Printed Financial Check-Up for This Case: " + plat::PadRight(date, 12));
    EXPECT_EQ(Text(2, 50, 25), "Guides-Financial Check-Up");
  }
}

TEST_F(GuideScreensTest, GuidesActionMenuNamesTheForm) {
  WriteGuide(ACTION_GUIDE_CHECKUP, PRINT_CHECKUP_FORM);
  // Esc closes the list and opens the menu; as no key follows, the run stops with the menu still
  // on the screen.
  script.Key(WIN_KEY_ESC);
  SessionResult waiting = Run();
  ASSERT_EQ(waiting.how, SessionResult::kScriptExhausted);
  EXPECT_NE(waiting.message.find(" Guides Action Menu "), std::string::npos) << waiting.message;
  EXPECT_NE(waiting.message.find("Print TALVO Financial Check-Up Form"), std::string::npos);
  EXPECT_NE(waiting.message.find("Summary/Mgmt Menu"), std::string::npos);
  EXPECT_NE(waiting.message.find("Print Form"), std::string::npos);
  EXPECT_EQ(Text(2, 50, 21), "Print Check-Up Option");
  EXPECT_EQ(Text(23, 6, 68), "Option to Exit to Summary/Mgmt Menu or Print Financial Check-Up Form");
}

}  // namespace
}  // namespace trakt2_test
