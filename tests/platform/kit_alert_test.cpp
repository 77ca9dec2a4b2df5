/*
 * Drives AlertBox with scripted keys and clicks and checks the chosen button, the layout and the
 * restored screen. Input is queued before the call, and the box reads it until a button is chosen
 * or Esc returns 0. When the queue runs dry, ScriptExhausted is thrown with the box still drawn,
 * which lets the layout be inspected. The result is the place of the button's text among the three
 * text arguments, counted from 1.
 */
#include "tests/platform/kit_fixture.h"

using plat::MakeAttr;

namespace {

class KitAlert : public KitTest {
 protected:
  // The printer alert's shape: top 8, left 11, eight lines, two buttons.
  int Show() {
    // The last three numbers are text colour, background and highlight: an idle button shows 0 on
    // 4, the title and the highlighted button 15 on 4.
    return AlertBox(8, 11, lines, " Printer ERROR Detected ", 1, WIN_FRAME_DOUBLE, "CANCEL Print",
                    "Continue Print", "", 0, 4, 15);
  }
  std::vector<std::string> lines{" ", "The Printer is Not Ready|", " ", "Check the Paper", " ",
                                 " ", " ", " "};
};

TEST_F(KitAlert, ButtonChosenByTabEnterClickAndEscWithTheScreenRestored) {
  struct Case {
    const char* name;
    std::vector<plat::InputEvent> input;
    int chosen;
  };
  auto key = [](int k) { return plat::InputEvent{plat::InputEvent::kKey, k}; };
  auto click = [](int r, int c) { return plat::InputEvent{plat::InputEvent::kClick, 0, 0, r, c}; };
  // Buttons on row 8 + 8 + 2 = 18: "<CANCEL Print>" from column 15, "<Continue Print>" from 31.
  const Case cases[] = {
      {"enter takes the first", {key(WIN_KEY_ENTER)}, 1},
      {"tab moves on", {key(WIN_KEY_TAB), key(WIN_KEY_ENTER)}, 2},
      {"tab wraps", {key(WIN_KEY_TAB), key(WIN_KEY_TAB), key(WIN_KEY_ENTER)}, 1},
      {"shift tab goes back", {key(WIN_KEY_BACKTAB), key(WIN_KEY_ENTER)}, 2},
      {"esc", {key(WIN_KEY_TAB), key(WIN_KEY_ESC)}, 0},
      {"click on the second", {click(18, 40)}, 2},
      {"click on the first text", {click(18, 16)}, 1},
      {"clicks beside buttons and other keys do nothing",
       {click(18, 14), click(18, 29), click(10, 20), key('x'), key(WIN_KEY_F1),
        key(WIN_KEY_ENTER)},
       1},
  };
  // In the last row, columns 14 and 29 lie just beside the first button, which fills 15 to 28. The
  // closing Enter shows that the highlight has not moved.
  for (const Case& c : cases) {
    Paint();
    auto before = Cells();
    for (const auto& ev : c.input) {
      if (ev.kind == plat::InputEvent::kKey) script.Key(ev.key);
      else script.Click(ev.row, ev.col);
    }
    EXPECT_EQ(Show(), c.chosen) << c.name;
    // Input left over here would be read by the next case.
    EXPECT_EQ(script.pending(), 0u) << c.name;
    EXPECT_EQ(FirstDifference(before), "") << c.name;
  }
}

// The inner width is 50 - 11 - 1 = 38 columns, so the 24 characters of the barred line leave seven
// blanks on each side.
TEST_F(KitAlert, LayoutCentresBarredLinesAndHighlightsTheFirstButton) {
  EXPECT_THROW(Show(), plat::ScriptExhausted);
  EXPECT_EQ(Ch(8, 11), 201);
  EXPECT_EQ(Ch(8, 50), 187);
  std::string title = " Printer ERROR Detected ";
  size_t titleAt = plat::TheScreen().RowText(8).find(title);
  ASSERT_NE(titleAt, std::string::npos);
  // find counts from 0 and screen columns from 1, hence the added 1.
  EXPECT_EQ(At(8, static_cast<int>(titleAt) + 1), MakeAttr(15, 4));
  // The barred line is centred between the frame lines (11 and 50), without its bar.
  EXPECT_EQ(Text(10, 12, 38), "       The Printer is Not Ready       ");
  EXPECT_EQ(Text(12, 12, 16), " Check the Paper");  // plain lines one column inside
  EXPECT_EQ(Text(18, 15, 14), "<CANCEL Print>");
  EXPECT_EQ(At(18, 16), MakeAttr(15, 4));
  EXPECT_EQ(Text(18, 31, 16), "<Continue Print>");
  EXPECT_EQ(At(18, 32), MakeAttr(0, 4));
  EXPECT_EQ(Ch(19, 11), 200);
  EXPECT_EQ(At(20, 20), 0x08);  // shadow
}

TEST_F(KitAlert, NineLinesAtMostAndEmptyButtonTextsGiveNoButton) {
  std::vector<std::string> many;
  for (int i = 1; i <= 11; ++i) many.push_back("line " + std::to_string(i));
  EXPECT_THROW(AlertBox(2, 4, many, "", 0, WIN_FRAME_SINGLE, "", " OK ", "", 7, 1, 15),
               plat::ScriptExhausted);
  // Line i stands on row 2 + i, so the ninth is on row 11, row 12 stays blank and the button
  // follows on row 13.
  EXPECT_EQ(Text(11, 6, 6), "line 9");
  EXPECT_EQ(Text(12, 6, 7), "       ");
  EXPECT_EQ(Text(13, 8, 6), "< OK >");
  script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  // Tab has no other button to move to, and the empty first text still counts, so the answer is 2.
  EXPECT_EQ(AlertBox(2, 4, many, "", 0, WIN_FRAME_SINGLE, "", " OK ", "", 7, 1, 15), 2);
}

}  // namespace
