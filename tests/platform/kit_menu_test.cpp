#include "tests/platform/kit_fixture.h"

using plat::MakeAttr;

namespace {

class KitMenu : public KitTest {
 protected:
  void SetUp() override {
    MenuDefineItem(1, 0, 1, "[ Case ]", 0);
    MenuDefineItem(1, 1, 1, "  Save This Case       ", 0);
    MenuDefineItem(1, 2, 1, "  Delete This Case     ", 0);
    MenuDefineItem(2, 0, 1, "[ Guides ]", 0);
    MenuDefineItem(2, 1, 1, " Tutorial Guide/Check-List     ", 0);
    MenuDefineItem(2, 2, 1, " Print ALL Subjects DataGuides ", 8);
    MenuDefineItem(2, 3, 1, "-", 2);
    MenuDefineItem(2, 4, 1, " Financial Planning Check-Up   ", 0);
    MenuDefineItem(2, 5, 1, "-", 2);
    MenuDefineItem(2, 6, 1, " Print Summary/Overview Report ", 0);
    MenuDefineItem(3, 0, 1, "[ Exit ]", 4);
    MenuDefineItem(3, 1, 1, " Confirm Exit ", 11);
    MenuDefineItem(4, 0, 1, "            [ Help ]", 15);
    MenuDefineItem(4, 1, 1, " Main Index Menu......... F-10 ", 0);
    MenuSetColors({0, 7, 0, 7, 0, 6, 15, 0, 8, 6, 7, 15});
    MenuSetPrompt("Choose Program Management Item Menu Desired");
    MenuSetDescriptionLine(23, 6, 72, 0, 7);
    MenuSetDescriptions(2, {"Tutorial text", "All guides text", "", "Check-up text", "",
                            "Summary text"});
  }
  // Runs the menu over painted text; the screen must come back whole.
  void RunOverPaint() {
    Paint();
    auto before = Cells();
    MenuRun();
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(FirstDifference(before), "");
  }
  std::pair<int, int> Choice() { return {MenuChoice(1), MenuChoice(2)}; }
};

TEST_F(KitMenu, BarLaysTitlesInOrderWithTheirAccessLetters) {
  MenuSetItemState(9, 1, 0);  // a menu without a title stays off the bar
  MenuDrawBar();
  EXPECT_EQ(session.Row(1).substr(0, 60), " [ Case ] [ Guides ] [ Exit ] " + std::string(12, ' ') +
                                                "[ Help ]" + std::string(10, ' '));
  EXPECT_EQ(At(1, 2), MakeAttr(0, 6));
  EXPECT_EQ(At(1, 4), MakeAttr(15, 6));   // C
  EXPECT_EQ(At(1, 13), MakeAttr(15, 6));  // G
  EXPECT_EQ(At(1, 25), MakeAttr(15, 6));  // x of Exit
  EXPECT_EQ(At(1, 24), MakeAttr(0, 6));
  EXPECT_EQ(At(1, 45), MakeAttr(15, 6));  // H
  EXPECT_EQ(At(1, 80), MakeAttr(0, 6));
}

TEST_F(KitMenu, PullDownShowsEntriesSeparatorsDisabledAndTheDescription) {
  MenuSetItemState(2, 4, 0);
  script.Alt('g');
  WinEditItem(99);
  EXPECT_THROW(MenuRun(), plat::ScriptExhausted);
  EXPECT_EQ(At(1, 11), MakeAttr(15, 0));  // the open title
  // Frame from row 2 under the title, entries from row 3.
  EXPECT_EQ(Ch(2, 11), 218);
  EXPECT_EQ(Text(3, 12, 31), " Tutorial Guide/Check-List     ");
  EXPECT_EQ(At(3, 12), MakeAttr(15, 0));  // highlighted: the first enabled entry
  EXPECT_EQ(At(4, 13), MakeAttr(0, 7));
  EXPECT_EQ(At(4, 19), MakeAttr(15, 7));  // access letter at position 8
  EXPECT_EQ(Ch(5, 11), 195);
  EXPECT_EQ(Ch(5, 20), 196);
  EXPECT_EQ(Ch(5, 43), 180);
  EXPECT_EQ(At(6, 13), MakeAttr(8, 7));  // disabled
  EXPECT_EQ(Ch(9, 11), 192);
  EXPECT_EQ(At(10, 20), 0x08);  // shadow
  EXPECT_EQ(Text(23, 6, 15), "Tutorial text  ");
  EXPECT_EQ(At(23, 6), MakeAttr(0, 7));

  // An entry without a description shows the prompt.
  script.Alt('x');
  WinEditItem(99);
  EXPECT_THROW(MenuRun(), plat::ScriptExhausted);
  EXPECT_EQ(Text(23, 6, 44), "Choose Program Management Item Menu Desired ");
}

TEST_F(KitMenu, ChosenByAccessLetterAfterAltOverTextThatComesBack) {
  script.Alt('g');
  WinEditItem(99);
  script.Type("f");
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(2, 4));

  // An Alt letter of no title opens the first menu.
  script.Alt('q');
  WinEditItem(99);
  script.Type("D");
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(1, 2));

  // A title's letter inside the menu opens that title; a letter of nothing beeps.
  script.Type("z").Type("x").Type("x");
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(3, 1));
  EXPECT_EQ(script.beeps, 1);
}

TEST_F(KitMenu, ArrowsSkipSeparatorsAndDisabledEntries) {
  MenuSetItemState(2, 4, 0);
  script.Keys({WIN_KEY_RIGHT, WIN_KEY_DOWN, WIN_KEY_DOWN, WIN_KEY_ENTER});
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(2, 6));

  script.Keys({WIN_KEY_LEFT, WIN_KEY_UP, WIN_KEY_ENTER});  // wraps to Help, stays on its entry
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(4, 1));

  script.Keys({WIN_KEY_RIGHT, WIN_KEY_UP, WIN_KEY_ENTER});  // up from the first wraps to the last
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(2, 6));
}

TEST_F(KitMenu, EscAndDisabledEntriesChooseNothing) {
  MenuSetItemState(2, 4, 0);
  script.Alt('g');
  WinEditItem(99);
  script.Type("f").Key(WIN_KEY_ESC);
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(0, 0));
  EXPECT_EQ(script.beeps, 1);

  MenuSetBeep(150, 0);
  script.Alt('g');
  WinEditItem(99);
  script.Click(6, 20).Key(WIN_KEY_ESC);
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(0, 0));
  EXPECT_EQ(script.beeps, 1);
}

TEST_F(KitMenu, ClicksOpenTitlesChooseEntriesAndLeaveOutside) {
  WinSetAltMenu(1);
  script.Click(1, 27);  // on "[ Exit ]"
  WinEditItem(99);
  ASSERT_EQ(WinEvent(1), WIN_ITEM_MENU_BAR);
  script.Click(1, 46).Click(3, 50);  // Help, then its entry
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(4, 1));

  script.Click(1, 27);
  WinEditItem(99);
  script.Click(3, 25);  // Exit's entry
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(3, 1));

  script.Click(15, 60);
  RunOverPaint();
  EXPECT_EQ(Choice(), std::pair(0, 0));
}

}  // namespace
