/*
 * Tests how windows are defined, opened, overlapped, closed and drawn into, by reading cells back
 * from the screen. WinDefine draws nothing; WinOpen puts the window on screen and WinClose brings
 * back what lay beneath. Paint and Cells supply the picture that restored cells are compared with.
 * It is indexed from 0 in rows of 80 while screen positions count from 1, hence (row - 1) * 80 +
 * column - 1.
 */
#include "tests/platform/kit_fixture.h"

using plat::MakeAttr;

namespace {
constexpr uint8_t kShadow = 0x08;

class KitWindows : public KitTest {};

TEST_F(KitWindows, DefineDrawsNothingAndOpenDrawsFrameTitleInteriorAndShadow) {
  Paint();
  auto before = Cells();
  WinDefine(1, 10, 30, 5, 10, " Hi ", 1, WIN_FRAME_DOUBLE);
  EXPECT_EQ(FirstDifference(before), "");

  // The first three pairs colour the frame, the interior and the title. They are set after
  // WinDefine and still apply, because drawing happens at WinOpen.
  WinSetColors(0, 7, 1, 3, 15, 1, 14, 4);
  WinOpen(1);
  EXPECT_EQ(Ch(5, 10), 201);
  EXPECT_EQ(Ch(5, 30), 187);
  EXPECT_EQ(Ch(10, 10), 200);
  EXPECT_EQ(Ch(10, 30), 188);
  EXPECT_EQ(Ch(7, 10), 186);
  EXPECT_EQ(At(5, 10), MakeAttr(0, 7));
  // The four characters leave 15 of the 19 inner columns; seven go to the left, so the title
  // starts at 11 + 7 = 18.
  EXPECT_EQ(Text(5, 18, 4), " Hi ");
  EXPECT_EQ(At(5, 18), MakeAttr(15, 1));
  EXPECT_EQ(Text(7, 11, 19), std::string(19, ' '));
  EXPECT_EQ(At(7, 11), MakeAttr(1, 3));
  // Shadow: right two columns from the second row, the row below from the third column;
  // the characters stay.
  for (auto [r, c] : {std::pair{6, 31}, {6, 32}, {11, 32}, {11, 12}, {11, 30}}) {
    EXPECT_EQ(At(r, c), kShadow) << r << "," << c;
    EXPECT_EQ(Ch(r, c), before[(r - 1) * 80 + c - 1].ch) << r << "," << c;
  }
  // The shadow is offset from the corner, so the cell right of the top row and the one below the
  // second column keep their colours.
  EXPECT_EQ(At(5, 31), before[4 * 80 + 30].attr);
  EXPECT_EQ(At(11, 11), before[10 * 80 + 10].attr);
}

TEST_F(KitWindows, OverlappingWindowsClosedInAnyOrderRestoreEveryCell) {
  WinDefine(1, 5, 40, 3, 15, "", 1, WIN_FRAME_SINGLE);
  WinDefine(2, 30, 70, 10, 20, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(3, 35, 50, 12, 14, "", 0, WIN_FRAME_SINGLE);
  // Window 3 lies inside window 2 and partly over window 1. Closing a lower window first must
  // therefore also correct what the windows above it will restore, or stale cells would come back
  // later.
  for (std::vector<int> order : {std::vector{1, 2, 3}, {3, 2, 1}, {2, 1, 3}, {1, 3, 2}}) {
    Paint();
    auto before = Cells();
    WinOpen(1);
    WinOpen(2);
    WinOpen(3);
    auto open = Cells();
    WinClose(order[0]);
    // What the other windows show stays on screen.
    for (int w : {1, 2, 3}) {
      if (w == order[0]) continue;
      // For windows 1 and 2 the probe is a cell no other window covers; window 3 was opened last
      // and lies on top.
      int r = w == 2 ? 19 : w == 1 ? 4 : 13;
      int c = w == 2 ? 60 : w == 1 ? 6 : 40;
      EXPECT_EQ(plat::TheScreen().At(r, c), open[(r - 1) * 80 + c - 1]) << "window " << w;
    }
    WinClose(order[1]);
    WinClose(order[2]);
    EXPECT_EQ(FirstDifference(before), "") << order[0] << order[1] << order[2];
  }
}

TEST_F(KitWindows, ReopeningKeepsTheFirstBackgroundAndLiftsTheWindow) {
  Paint();
  auto before = Cells();
  WinDefine(1, 5, 40, 3, 15, "", 1, WIN_FRAME_SINGLE);
  WinDefine(2, 30, 70, 10, 20, "", 0, WIN_FRAME_SINGLE);
  WinOpen(1);
  WinPrint(1, 2, 2, "first", WIN_ALIGN_LEFT);
  WinOpen(2);
  WinOpen(1);  // drawn afresh over window 2
  // The word stood at row 3 + 2 - 1 = 4, column 5 + 2 - 1 = 6. Reopening draws an empty interior,
  // so printed text has to be printed again.
  EXPECT_EQ(Text(4, 6, 5), "     ");
  EXPECT_EQ(Ch(10, 40), 179);  // window 1's right frame over window 2
  WinClose(2);
  EXPECT_EQ(Ch(10, 40), 179);
  EXPECT_EQ(Ch(18, 60), before[17 * 80 + 59].ch);
  // Had the second WinOpen saved the screen anew, this close would bring back the earlier drawing
  // of the windows.
  WinClose(1);
  EXPECT_EQ(FirstDifference(before), "");
  WinClose(1);  // closing a closed window does nothing
  EXPECT_EQ(FirstDifference(before), "");
}

TEST_F(KitWindows, RedefinitionReplacesTheWindow) {
  WinDefine(3, 1, 10, 1, 5, "", 0, WIN_FRAME_SINGLE);
  WinDefine(3, 20, 30, 8, 12, "", 0, WIN_FRAME_DOUBLE);
  WinOpen(3);
  EXPECT_EQ(Ch(1, 1), ' ');
  EXPECT_EQ(Ch(8, 20), 201);
}

TEST_F(KitWindows, PrintAndBoxAreWindowRelativeAndBoxLeavesTheInterior) {
  Paint();
  auto before = Cells();
  WinDefine(4, 9, 71, 5, 19, "", 0, WIN_FRAME_DOUBLE);  // never opened
  WinSetColors(2, 0, 4, 7, 0, 0, 0, 0);
  // The arguments run left, right, top, bottom, so the box covers screen columns 11 to 69 and rows
  // 7 to 18.
  WinDrawBox(4, 3, 61, 3, 14, WIN_FRAME_SINGLE);
  EXPECT_EQ(Ch(7, 11), 218);
  EXPECT_EQ(Ch(18, 69), 217);
  EXPECT_EQ(Ch(12, 11), 179);
  EXPECT_EQ(At(7, 11), MakeAttr(2, 0));
  EXPECT_EQ(plat::TheScreen().At(12, 40), before[11 * 80 + 39]);  // interior untouched
  EXPECT_EQ(plat::TheScreen().At(5, 9), before[4 * 80 + 8]);     // window frame not drawn

  WinPrint(4, 4, 4, "Rent", WIN_ALIGN_LEFT);
  EXPECT_EQ(Text(8, 12, 4), "Rent");
  EXPECT_EQ(At(8, 12), MakeAttr(4, 7));
  WinPrint(4, 0, 0, "x", WIN_ALIGN_LEFT);  // window column 0 is legal
  // Column 0 and row 0 fall one cell outside the window's corner, at column 8 and row 4.
  EXPECT_EQ(Text(4, 8, 1), "x");
}

TEST_F(KitWindows, SeparatorJoinsTheFrame) {
  WinDefine(6, 2, 77, 5, 19, "", 0, WIN_FRAME_DOUBLE);
  WinOpen(6);
  // Window row 12 is screen row 5 + 12 - 1 = 16. The ends become junction characters in the frame
  // columns instead of the fill character.
  WinDrawSeparator(6, 12, WIN_FRAME_DOUBLE, 205);
  EXPECT_EQ(Ch(16, 2), 204);
  EXPECT_EQ(Ch(16, 40), 205);
  EXPECT_EQ(Ch(16, 77), 185);
}

TEST_F(KitWindows, DrawBoxBlanksItsInteriorAndSavesNothing) {
  Paint();
  DrawBox(20, 60, 8, 13, 1, WIN_FRAME_DOUBLE, 15, 1);
  EXPECT_EQ(Ch(8, 20), 201);
  EXPECT_EQ(Text(10, 21, 39), std::string(39, ' '));
  EXPECT_EQ(At(10, 21), MakeAttr(15, 1));
  // The bottom row is 13 and the right column 60, so the shadow falls on row 14 and on columns 61
  // and 62.
  EXPECT_EQ(At(14, 30), kShadow);
  EXPECT_EQ(At(9, 62), kShadow);

  // FillRect uses the colours set here. Its bounds are inclusive: row 19 and column 73 are filled,
  // row 20 and column 74 are not.
  SetColor(0, 3);
  FillRect(5, 73, 5, 19, "");
  EXPECT_EQ(Text(12, 5, 69), std::string(69, ' '));
  EXPECT_EQ(At(19, 73), MakeAttr(0, 3));
  EXPECT_NE(At(20, 73), MakeAttr(0, 3));
  EXPECT_NE(At(12, 74), MakeAttr(0, 3));
}

}  // namespace
