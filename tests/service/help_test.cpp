// The help viewer: the topic asked for, the two indexes, the selection
// between them and the return to the main program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/handover.h"
#include "platform/files/record_file.h"
#include "service/help/help_texts.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace {

// Each test leaves a hand-over record on disk, queues keys or clicks in session.script, runs
// TRAKT7 and then reads the screen kept in session. The record has to be written before the run,
// because it carries the help request into the program. VTALVO is the program at which a run stops
// once the viewer hands control back.
class HelpViewerTest : public ::testing::Test {
 protected:
  // The number fields get different values, so the comparison after a full round trip notices one
  // that was lost or swapped with another. Start overwrites the request and topic set here.
  void SetUp() override {
    handOver = testing_support::MainProgramHandOver(ACTION_NONE, SUBJECT_ESTATE);
    handOver.helpRequest = HELP_SHOW_TOPIC;
    handOver.helpTopic = HELP_CONTEXT_SUMMARY;
    handOver.spareInt3 = 3;
    handOver.spareInt4 = 4;
    handOver.reservedNumber = 8;
    handOver.printChoice = PRINT_NONE;
    handOver.spareNumber = 6;
    handOver.spareText = "carried text";
  }

  // Changes the fixture's own handOver as well as the file, so a test can later use that member as
  // the base for the record it expects back. Leaving out the topic writes 0.
  void Start(int helpRequest, int helpTopic = 0) {
    handOver.helpRequest = static_cast<int16_t>(helpRequest);
    handOver.helpTopic = static_cast<int16_t>(helpTopic);
    WriteHandOverRecord(handOver);
  }

  // Runs until the script is used up (the screen then shows where it stands).
  void RunUntilIdle() {
    // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
    plat::SessionResult result = session.Run("TRAKT7", "VTALVO");
    ASSERT_EQ(result.how, plat::SessionResult::kScriptExhausted) << result.message;
  }

  std::string Text(int row, int col, int len) const { return session.Text(row, col, len); }

  // The heading is compared at a fixed position, but the window's title, text and buttons are
  // searched for within their rows, so the window may move sideways without failing here. It may
  // not move up or down.
  void ExpectSelectionOptions() {
    EXPECT_EQ(Text(2, 50, 22), "Help Selection Options");
    EXPECT_NE(session.Row(8).find(" Help Selection Options "), std::string::npos) << session.Row(8);
    EXPECT_NE(session.Row(10).find("You may Exit, Choose Technical Help Index"), std::string::npos);
    EXPECT_NE(session.Row(14).find("<Exit>  <Technical Help>  <Main Help Index>"),
              std::string::npos)
        << session.Row(14);
  }

  // Row of the topic window's first body line (frame on row 6, a blank line on row 7).
  static constexpr int kBodyRow = 8;

  testing_support::ScriptedSession session;
  HandOverRecord handOver;
};

TEST_F(HelpViewerTest, SummaryHelpShowsItsTopicThenTheSelectionOptions) {
  Start(HELP_SHOW_TOPIC, HELP_CONTEXT_SUMMARY);
  RunUntilIdle();
  EXPECT_EQ(Text(2, 50, 20), "Help - Selected Item");
  EXPECT_NE(session.Row(6).find(" Program Mgmt/Summary Menu "), std::string::npos) << session.Row(6);
  // The frame stands in column 10, so the 60 characters inside it start at column 11.
  EXPECT_EQ(Text(7, 11, 60), std::string(60, ' '));
  EXPECT_EQ(Text(kBodyRow, 11, 40), " This menu is shown when the program sta");
  EXPECT_EQ(session.Attr(kBodyRow, 11), 0x70);
  EXPECT_EQ(Text(22, 17, 46), " [ Press Any Key for Help Selection Options ] ");
  EXPECT_EQ(Text(23, 6, 43), "Help Information on Selected Item Indicated");

  // An ordinary letter is enough to close the topic; neither Enter nor Esc is needed.
  session.script.Key('x');
  RunUntilIdle();
  ExpectSelectionOptions();
  EXPECT_EQ(Text(23, 6, 71), "Choose Exit, Technical Help Index or Main Help Index Menu for More Help");
  // The topic window was put back: the background shows again under it.
  EXPECT_EQ(Text(kBodyRow, 60, 5), "\xB0\xB0\xB0\xB0\xB0");
}

TEST_F(HelpViewerTest, TheRequestPicksWhatOpensFirst) {
  struct Case {
    const char* name;
    int helpRequest, helpTopic;
    // Row of the window's title, which differs by kind of window: 6 for a topic, 5 for an index
    // and 8 for the selection. A wrong window therefore fails even if its wording is similar.
    int row;
    const char* shown;
  };
  const Case cases[] = {
      {"a topic by its number", HELP_SHOW_TOPIC, 8, 6, " Case-Delete This Case "},
      {"the last topic", HELP_SHOW_TOPIC, 32, 6, " Summary Menu-View Analysis Details"},
      {"the main index", HELP_MAIN_INDEX, 0, 5, " Main Help Index Menu "},
      {"the technical index", HELP_TECHNICAL_INDEX, 0, 5, " Technical Help Index Menu "},
      {"no request goes straight to the selection", HELP_NONE, 0, 8, " Help Selection Options "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is written anew for each case, since the request of the case before would
    // otherwise still be in force.
    Start(c.helpRequest, c.helpTopic);
    RunUntilIdle();
    EXPECT_NE(session.Row(c.row).find(c.shown), std::string::npos) << session.Row(c.row);
  }
}

// A topic number without a text must still give a window and not end the run. The expected borders
// are 62 wide, one corner, 60 bars and one corner, so any title would break the match on row 6.
TEST_F(HelpViewerTest, AnUnknownTopicShowsAnEmptyUntitledWindow) {
  Start(HELP_SHOW_TOPIC, 25);
  RunUntilIdle();
  // One line of 60 blanks inside a double frame, no title on it.
  EXPECT_EQ(Text(6, 10, 62), "\xC9" + std::string(60, '\xCD') + "\xBB");
  EXPECT_EQ(Text(7, 11, 60), std::string(60, ' '));
  EXPECT_EQ(Text(8, 10, 62), "\xC8" + std::string(60, '\xCD') + "\xBC");
}

TEST_F(HelpViewerTest, MainIndexEntriesOpenTheirTopics) {
  struct Case {
    const char* name;
    // The highlight starts on the first entry, so Enter alone opens that one and two Downs reach
    // the third. A letter only moves the highlight, which is why 'e' still needs Enter after it.
    std::vector<int> keys;
    const char* title;
    const char* firstLine;
  };
  const Case cases[] = {
      {"first entry", {WIN_KEY_ENTER}, " Analysis-Assets/Liabilities ",
       " The Net Worth analysis details what you own (assets) and"},
      {"two down", {WIN_KEY_DOWN, WIN_KEY_DOWN, WIN_KEY_ENTER},
       " Analysis-Capital Needs (Life Insurance) ", " The Capital Needs analysis shows"},
      {"first letter", {'e', WIN_KEY_ENTER}, " Analysis-Economic Assumptions ",
       " The Economic Assumptions hold the rates"},
      {"last entry", {WIN_KEY_END, WIN_KEY_ENTER}, " Summary Menu-View Analysis Details",
       " After a subject's data is entered and saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(HELP_MAIN_INDEX);
    for (int key : c.keys) session.script.Key(key);
    RunUntilIdle();
    EXPECT_EQ(Text(2, 50, 20), "Help - Selected Item");
    EXPECT_NE(session.Row(6).find(c.title), std::string::npos) << session.Row(6);
    // Compares just as many characters as the case gives, so a case may quote only the start of a
    // line. Main index topics have no subject line, so their text starts at kBodyRow.
    EXPECT_EQ(Text(kBodyRow, 11, std::string(c.firstLine).size()), c.firstLine);
  }
}

TEST_F(HelpViewerTest, MainIndexListsEveryEntryAndScrolls) {
  Start(HELP_MAIN_INDEX);
  RunUntilIdle();
  EXPECT_EQ(Text(2, 50, 20), "Main Help Index Menu");
  EXPECT_EQ(Text(23, 6, 57), "Main Help Index Menu of Subjects for Detailed Information");
  EXPECT_EQ(Text(22, 4, 74),
            "Use Arrows\x12, PgDn/Up, or 1st Letter to Highlight Choice - Then \x11\xC4\xD9=Select ");
  EXPECT_EQ(Text(6, 23, 30), "Assets/Liabilities (Net Worth)");
  EXPECT_EQ(session.Attr(6, 23), 0x17);  // highlighted white on blue
  EXPECT_EQ(Text(7, 23, 24), "ByPass Selected Subjects");
  EXPECT_EQ(session.Attr(7, 23), 0x70);
  // End must bring the last entry into view and highlight it on row 17, eleven rows below the
  // first entry's place on row 6.
  session.script.Key(WIN_KEY_END);
  RunUntilIdle();
  EXPECT_EQ(Text(17, 23, 19), "View Report Details");
  EXPECT_EQ(session.Attr(17, 23), 0x17);
}

TEST_F(HelpViewerTest, TechnicalTopicsOpenUnderTheirSubjectLine) {
  Start(HELP_TECHNICAL_INDEX);
  session.script.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);  // "Data Missing/Inaccurate"
  RunUntilIdle();
  EXPECT_EQ(Text(2, 50, 24), "Help - Selected Subject ");
  EXPECT_NE(session.Row(6).find(" Technical Help "), std::string::npos) << session.Row(6);
  // The subject line takes the place of the blank row 7. The 45 characters are 10 for the label,
  // 23 for the entry's name and 12 blanks, which also shows that nothing else follows the name.
  EXPECT_EQ(Text(7, 11, 45), " Subject: " + std::string("Data Missing/Inaccurate") + std::string(12, ' '));
  EXPECT_EQ(Text(8, 11, 60), std::string(60, ' '));
  EXPECT_EQ(Text(9, 11, 40), " Missing, inaccurate or wrongly computed");

  // The mouse topic's body follows the subject line at once.
  Start(HELP_TECHNICAL_INDEX);
  // Pressing the same letter again steps to the next entry that starts with it, so the third press
  // passes two entries and lands on the mouse topic.
  session.script.Key('m').Key('m').Key('m').Key(WIN_KEY_ENTER);  // Menu..., Monochrome..., Mouse...
  RunUntilIdle();
  EXPECT_EQ(Text(7, 11, 26), " Subject: Mouse Operations");
  EXPECT_EQ(Text(8, 11, 30), " A left click on an item betwe");
}

// Esc leaves the index but not the help: the viewer falls back to the selection, where the user
// can still pick the other index.
TEST_F(HelpViewerTest, EscInAnIndexShowsNoTopic) {
  for (int request : {HELP_MAIN_INDEX, HELP_TECHNICAL_INDEX}) {
    SCOPED_TRACE(request);
    Start(request);
    session.script.Key(WIN_KEY_ESC);
    RunUntilIdle();
    ExpectSelectionOptions();
  }
}

TEST_F(HelpViewerTest, SelectionOptionsOpenEitherIndex) {
  Start(HELP_NONE);
  // Exit has the focus at first, so one Tab reaches the second button.
  session.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);  // Technical Help
  RunUntilIdle();
  EXPECT_EQ(Text(2, 50, 25), "Technical Help Index Menu");
  Start(HELP_NONE);
  // A click chooses the button at once, with no Enter after it.
  session.script.Click(14, 36);  // Main Help Index
  RunUntilIdle();
  EXPECT_EQ(Text(2, 50, 20), "Main Help Index Menu");
}

TEST_F(HelpViewerTest, ExitAndEscReturnWithTheHandOverRecordWritten) {
  struct Case {
    const char* name;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"Exit after a topic", {'x', WIN_KEY_ENTER}},
      {"Esc after a topic", {'x', WIN_KEY_ESC}},
      {"Exit after a visit to both indexes",
       {'x', WIN_KEY_TAB, WIN_KEY_TAB, WIN_KEY_ENTER, WIN_KEY_ENTER, 'y', WIN_KEY_TAB, WIN_KEY_ENTER,
        WIN_KEY_ESC, WIN_KEY_ENTER}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(HELP_SHOW_TOPIC, HELP_CONTEXT_SUMMARY);
    for (int key : c.keys) session.script.Key(key);
    plat::SessionResult result = session.Run("TRAKT7", "VTALVO");
    ASSERT_EQ(result.how, plat::SessionResult::kStopped) << result.message;
    EXPECT_EQ(result.stoppedAt, "VTALVO");
    // No key may be left over; otherwise the viewer returned earlier than the case intends.
    EXPECT_EQ(session.script.pending(), 0u);

    // Starting from the record as sent means that every field not changed below must come back as
    // it was, the spare numbers included.
    HandOverRecord expected = handOver;
    expected.helpRequest = HELP_NONE;
    expected.helpTopic = 0;
    expected.actionCode = ACTION_RETURNED;
    expected.printChoice = PRINT_DONE;
    expected.spareText = "";
    EXPECT_EQ(ReadHandOverRecord(), expected);
    plat::Bytes file = plat::ReadWholeFile(kHandOverFile);
    // Looks at the raw file: bytes 52 to 69, 18 in all, must be spaces.
    EXPECT_EQ(std::string(file.begin() + 52, file.begin() + 70), std::string(18, ' '));

    EXPECT_EQ(Text(2, 50, 9), "Exit Help");
    EXPECT_EQ(Text(22, 4, 11), "|  WAIT   |");
    EXPECT_EQ(Text(10, 22, 38), " Returning to Summary/Management Menu ");
    EXPECT_EQ(Text(23, 6, 55), "Returning to Program Summary Screen and Management Menu");
  }
}

TEST_F(HelpViewerTest, MonochromeDisplayGetsItsOwnKeyHelpAndColours) {
  // Must be set before the run, so that the viewer draws its screens for this display from the
  // start.
  session.script.displayType = 1;
  Start(HELP_NONE);
  RunUntilIdle();
  EXPECT_EQ(Text(22, 16, 48), "TAB to Choice (Not<>), Then Enter(Return)=Select");
  EXPECT_EQ(session.Attr(22, 16), 0x07);  // bright white on blue is white on black here
  EXPECT_EQ(session.Attr(10, 8), 0x07);   // the alert, white on blue, too
  EXPECT_EQ(session.Attr(2, 50), 0x70);   // black on cyan is black on white
}

// Every text fits its window: at most nine body lines of at most 60 characters.
TEST(HelpTextsTest, BodiesFitTheTopicWindow) {
  // A null pointer ends a body early, so the loop must stop there before a std::string is built
  // from it. A body whose first line is null counts zero lines and fails.
  auto check = [](const char* entry, const HelpBody& body) {
    int lines = 0;
    for (const char* line : body) {
      if (!line) break;
      ++lines;
      EXPECT_LE(std::string(line).size(), kHelpLineWidth) << entry << ": " << line;
    }
    EXPECT_GE(lines, 1) << entry;
  };
  for (size_t i = 0; i < kMainHelpTopicCount; ++i)
    check(kMainHelpTopics[i].indexEntry, kMainHelpTopics[i].body);
  for (size_t i = 0; i < kTechnicalHelpTopicCount; ++i)
    check(kTechnicalHelpTopics[i].indexEntry, kTechnicalHelpTopics[i].body);
}

// From the summary screen's F1 to the help and back.
TEST_F(HelpViewerTest, RoadFromTheSummaryScreen) {
  if (!plat::IsProgramBuilt("VTALVO")) GTEST_SKIP() << "no main program in this build";
  Start(HELP_NONE);
  // The keys serve two programs in turn: F1 is read by VTALVO, both Enters by TRAKT7.
  session.script.Key(WIN_KEY_F1).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);  // help, any key, Exit
  // No stopping program is named here, so the run follows both switches and ends in VTALVO when
  // the keys run out.
  plat::SessionResult result = session.Run("VTALVO");
  ASSERT_EQ(result.how, plat::SessionResult::kScriptExhausted) << result.message;
  EXPECT_EQ(result.road, (std::vector<std::string>{"VTALVO", "TRAKT7", "VTALVO"}));
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
}

}  // namespace
