/*
 * Tests PickList and TextBox with scripted keys and clicks. PickList reads input until Enter or a
 * click on the highlighted entry returns its number, counted from 1, or Esc returns 0. Each call
 * starts at the first entry and puts back the screen beneath the box when it returns. When the
 * script runs dry the call throws and leaves the box drawn, so its contents can be read.
 */
#include "tests/platform/kit_fixture.h"

using plat::MakeAttr;

namespace {

class KitPickList : public KitTest {
 protected:
  // Index 2 is entry 3 and index 20 is entry 21. These two give the letter search its targets, one
  // in each case, as the other entries begin with E.
  KitPickList() {
    for (int i = 1; i <= 30; ++i) items.push_back("Entry " + std::to_string(i));
    items[2] = "Cash Flow";
    items[20] = "cost of living";
  }
  // The guides' shape: columns 4-75, rows 7-19 (11 entry rows), black on white, cyan highlight.
  int Show() { return PickList(4, 75, 7, 19, items, "", 0, WIN_FRAME_SINGLE, 0, 7, 0, 3); }
  std::vector<std::string> items;
};

TEST_F(KitPickList, KeysMoveAndChooseWithTheScreenRestored) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int chosen;
  };
  const Case cases[] = {
      {"enter takes the first", {WIN_KEY_ENTER}, 1},
      {"down twice", {WIN_KEY_DOWN, WIN_KEY_DOWN, WIN_KEY_ENTER}, 3},
      {"up stops at the top", {WIN_KEY_UP, WIN_KEY_ENTER}, 1},
      {"page down a boxful", {WIN_KEY_PGDN, WIN_KEY_ENTER}, 12},
      {"paged past the end", {WIN_KEY_PGDN, WIN_KEY_PGDN, WIN_KEY_PGDN, WIN_KEY_PGDN,
                              WIN_KEY_DOWN, WIN_KEY_ENTER}, 30},
      {"page up past the top", {WIN_KEY_PGDN, WIN_KEY_DOWN, WIN_KEY_PGUP, WIN_KEY_PGUP,
                                WIN_KEY_ENTER}, 1},
      {"end and home", {WIN_KEY_END, WIN_KEY_ENTER}, 30},
      {"first letter, then the next with it", {'c', 'C', WIN_KEY_ENTER}, 21},
      {"first letter wraps", {WIN_KEY_END, 'c', WIN_KEY_ENTER}, 3},
      {"esc", {WIN_KEY_DOWN, WIN_KEY_ESC}, 0},
  };
  // A page is the 11 visible rows, so PgDn goes from entry 1 to 12, and further pages stop at 30.
  // The letter search starts after the highlight: two presses of c reach 3 and then 21, and from
  // 30 it wraps to 3.
  for (const Case& c : cases) {
    Paint();
    auto before = Cells();
    for (int k : c.keys) script.Key(k);
    EXPECT_EQ(Show(), c.chosen) << c.name;
    EXPECT_EQ(script.pending(), 0u) << c.name;
    EXPECT_EQ(FirstDifference(before), "") << c.name;
  }
}

TEST_F(KitPickList, PagedPastItsEndShowsTheLastBoxful) {
  script.Key(WIN_KEY_PGDN, 4);
  EXPECT_THROW(Show(), plat::ScriptExhausted);
  // The last 11 of 30 entries are 20 to 30, on rows 8 to 18.
  EXPECT_EQ(Text(8, 5, 8), "Entry 20");
  EXPECT_EQ(Text(18, 5, 9), "Entry 30 ");
  EXPECT_EQ(At(18, 5), MakeAttr(0, 3));
  EXPECT_EQ(At(18, 74), MakeAttr(0, 3));
  EXPECT_EQ(At(17, 5), MakeAttr(0, 7));
  EXPECT_EQ(Ch(7, 74), 24);   // more above
  EXPECT_EQ(Ch(19, 74), 196);  // nothing below
}

TEST_F(KitPickList, ClicksHighlightThenChooseAndTheListEndsAtItsFirstEmptyLine) {
  // Entries begin on row 8, so row 10 holds the third; the first click highlights it and the
  // second chooses it.
  script.Click(10, 20).Click(10, 20);
  EXPECT_EQ(Show(), 3);
  // Each click on the bottom frame row scrolls by one. With entry 3 then on row 8, row 9 holds
  // entry 4.
  script.Click(19, 30).Click(19, 30).Click(9, 30).Click(9, 30);  // scrolled by two
  EXPECT_EQ(Show(), 4);
  script.Click(10, 3).Click(10, 76).Key(WIN_KEY_ENTER);  // beside the box: nothing
  EXPECT_EQ(Show(), 1);

  // This empties entry 6, so End stops at 5 although entries with text follow.
  items[5] = "";
  script.Key(WIN_KEY_END).Key(WIN_KEY_ENTER);
  EXPECT_EQ(Show(), 5);
  script.Click(14, 20).Key(WIN_KEY_ENTER);  // a click below the last entry does nothing
  EXPECT_EQ(Show(), 1);
}

TEST_F(KitPickList, TextBoxShowsItsLinesUntilAKeyOrClick) {
  // The 60 blanks set the width: with the left frame at column 10, the right one falls on 10 + 60
  // + 1 = 71.
  std::vector<std::string> lines{std::string(60, ' '), "Budget help text", " "};
  Paint();
  auto before = Cells();
  EXPECT_THROW(TextBox(6, 10, lines, " Budget ", 1, WIN_FRAME_DOUBLE, 0, 7, 0),
               plat::ScriptExhausted);
  EXPECT_EQ(Ch(6, 10), 201);
  EXPECT_EQ(Ch(6, 71), 187);
  EXPECT_EQ(Text(6, 37, 8), " Budget ");
  EXPECT_EQ(Text(8, 11, 16), "Budget help text");
  EXPECT_EQ(At(8, 11), MakeAttr(0, 7));
  EXPECT_EQ(Ch(10, 10), 200);
  EXPECT_EQ(At(11, 30), 0x08);
  for (bool click : {false, true}) {
    // Painting again wipes the box left by the throwing call and renews the picture held in
    // before.
    Paint();
    if (click) script.Click(1, 1);
    else script.Key('x');
    TextBox(6, 10, lines, " Budget ", 1, WIN_FRAME_DOUBLE, 0, 7, 0);
    EXPECT_EQ(FirstDifference(before), "");
  }
}

}  // namespace
