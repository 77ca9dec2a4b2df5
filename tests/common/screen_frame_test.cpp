/*
 * Paints frames, text boxes, the case line and the wait mark, then reads the screen cells back and
 * compares characters and attributes. The tests that draw share the one screen from
 * plat::TheScreen, so each clears it first and then writes any text whose survival or loss it
 * checks. An attribute holds the background in its high hex digit and the foreground in the low
 * one: 0x17 is white (7) on blue (1).
 */
#include "common/screen_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kit/screen.h"

namespace {

plat::Screen& S() { return plat::TheScreen(); }

// Black on white, so the background cells are expected as 0x70. The default fill 176 is 0xB0, a
// shading character in code page 437.
HandOverRecord ScreenColours(int fillChar = 176) {
  HandOverRecord h;
  h.screenForeground = 0;
  h.screenBackground = 7;
  h.backgroundFillChar = static_cast<int16_t>(fillChar);
  return h;
}

std::string Repeat(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// The status box every form draws: a single frame round rows 22-23, columns 3-78.
void ExpectStatusBox() {
  // A corner, 76 line characters and a corner make 78 cells, columns 2 to 79.
  EXPECT_EQ(S().Text(21, 2, 78), "\xDA" + Repeat('\xC4', 76) + "\xBF");
  EXPECT_EQ(S().Text(24, 2, 78), "\xC0" + Repeat('\xC4', 76) + "\xD9");
  for (int row : {22, 23}) {
    EXPECT_EQ(S().At(row, 2).ch, 0xB3) << row;
    EXPECT_EQ(S().At(row, 79).ch, 0xB3) << row;
    EXPECT_EQ(S().At(row, 2).attr, 0x17) << row;
  }
  EXPECT_EQ(S().At(21, 2).attr, 0x17);
}

TEST(PaintScreenFrameTest, MainProgramForm) {
  S().Clear();
  // Written before painting, to show that the frame leaves the menu row alone.
  S().Write(1, 1, "menu bar", 0x60);
  PaintScreenFrame(ScreenColours());
  EXPECT_EQ(S().Text(1, 1, 8), "menu bar");
  // Background: every cell of rows 4-20 and the outer columns below, black on white.
  for (int row : {4, 12, 20, 22, 25}) {
    EXPECT_EQ(S().At(row, 1), (plat::Cell{0xB0, 0x70})) << row;
    EXPECT_EQ(S().At(row, 80), (plat::Cell{0xB0, 0x70})) << row;
  }
  EXPECT_EQ(S().Text(25, 1, 80), Repeat('\xB0', 80));  // the last cell did not scroll the screen
  EXPECT_EQ(S().Text(4, 1, 80), Repeat('\xB0', 80));
  // Title bar.
  EXPECT_EQ(S().Text(2, 3, 76), " TALVO-VEXO FINANCIAL & RETIREMENT PLAN  Item: " + Repeat(' ', 29));
  EXPECT_EQ(S().At(2, 3).attr, 0x30);
  EXPECT_EQ(S().At(2, 78).attr, 0x30);
  // The title bar covers columns 3-78 only, and row 2 gets no fill character beside it.
  EXPECT_EQ(S().At(2, 2).ch, ' ');
  ExpectStatusBox();
  for (int row : {22, 23}) {
    EXPECT_EQ(S().Text(row, 3, 76), Repeat(' ', 76));
    EXPECT_EQ(S().At(row, 4).attr, 0x17);
    EXPECT_EQ(S().At(row, 77).attr, 0x17);
  }
}

TEST(PaintScreenFrameTest, DataInputFormLeavesTheTitleRow) {
  S().Clear();
  // This form's title is already on the screen when the frame is painted, so it must survive.
  S().Write(2, 50, "Analysis-Income/Expense", 0x30);
  PaintScreenFrame(ScreenColours(), FrameForm::kDataInput);
  EXPECT_EQ(S().Text(2, 50, 23), "Analysis-Income/Expense");
  EXPECT_EQ(S().At(2, 4).ch, ' ');
  EXPECT_EQ(S().At(2, 4).attr, 0x07);
  ExpectStatusBox();
  EXPECT_EQ(S().At(22, 3).attr, 0x17);
  // In this form only row 22 keeps the blue of the box; row 23 is black on white.
  EXPECT_EQ(S().At(23, 4).attr, 0x70);
  EXPECT_EQ(S().At(23, 77).attr, 0x70);
}

TEST(PaintScreenFrameTest, OtherForms) {
  S().Clear();
  PaintScreenFrame(ScreenColours(), FrameForm::kCaseDeletion);
  EXPECT_EQ(S().Text(2, 4, 38), "TALVO-VEXO PERSONAL FINANCIAL PLANNER ");

  S().Clear();
  // The print path form paints no title, so text already in row 2 stays.
  S().Write(2, 4, "kept", 0x07);
  PaintScreenFrame(ScreenColours(), FrameForm::kPrintPath);
  EXPECT_EQ(S().Text(2, 4, 4), "kept");
  EXPECT_EQ(S().At(23, 4).attr, 0x17);
  ExpectStatusBox();

  // The viewers' background stops at row 22; rows 24-25 keep what was there.
  S().Clear();
  PaintScreenFrame(ScreenColours(), FrameForm::kReportViewer);
  EXPECT_EQ(S().At(25, 1).ch, ' ');
  EXPECT_EQ(S().At(20, 1).ch, 0xB0);
  // The status box is still drawn in full, with its bottom edge on row 24, below the end of the
  // background.
  EXPECT_EQ(S().At(24, 2).ch, 0xC0);
  EXPECT_EQ(S().At(23, 3).attr, 0x17);
}

TEST(PaintScreenFrameTest, FillCharacterAndColoursComeFromTheRecord) {
  // Cleared to attribute 0, so the expected colour can only come from the painter: background 2
  // and foreground 14 make 0x2E.
  S().Clear(0x00);
  HandOverRecord h = ScreenColours(32);
  h.screenForeground = 14;
  h.screenBackground = 2;
  PaintScreenFrame(h);
  EXPECT_EQ(S().At(10, 40), (plat::Cell{' ', 0x2E}));
}

TEST(DrawTextFrameTest, StylesAndColours) {
  S().Clear();
  // A copy, so the later dump is compared with the state before both calls.
  const plat::Screen before = S();
  DrawTextFrame(ScreenColours(), 10, 10, 11, 20, 0, 15, 1);
  DrawTextFrame(ScreenColours(), 10, 10, 11, 20, 2, 15, 1);
  EXPECT_EQ(S().Dump(), before.Dump());  // styles other than 1 write nothing, not even blanks

  S().Write(10, 12, "xx", 0x07);
  // The rectangle given is the inside: rows 10-11 and columns 10-20 put the frame on rows 9 and 12
  // and columns 9 and 21. The "xx" written before must disappear.
  DrawTextFrame(ScreenColours(), 10, 10, 11, 20, 1, 15, 9);
  EXPECT_EQ(S().At(9, 9), (plat::Cell{0xDA, 0x1F}));  // background 9 is used as 1
  EXPECT_EQ(S().At(12, 21), (plat::Cell{0xD9, 0x1F}));
  EXPECT_EQ(S().Text(10, 9, 13), "\xB3" + Repeat(' ', 11) + "\xB3");  // the inside is blanked
  EXPECT_EQ(S().At(10, 12).attr, 0x1F);
  // The row below the bottom edge stays untouched.
  EXPECT_EQ(S().At(13, 9).ch, ' ');
  // Drawing in 15 on 9 must leave the record's own colours, 0 and 7, as the current ones.
  EXPECT_EQ(CurrentForeground(), 0);
  EXPECT_EQ(CurrentBackground(), 7);
}

TEST(ShowCaseLineTest, CaseOneAndCaseTen) {
  CaseHeaderRecord header;
  header.caseName = "Smith Family";
  header.caseMemo = "Test memo";
  S().Clear();
  // Fills the row with a foreign letter and colour, so a cell the case line misses would show.
  S().Write(3, 1, Repeat('z', 80), 0x1F);
  ShowCaseLine(header, 1);
  // The name is padded to 30 and the memo to 20. With the edges and labels this makes 2 + 11 + 30
  // + 9 + 20 + 6 + 2 = 80, the full row.
  const std::string expected = "\xB1\xB1  Case #1: " + std::string("Smith Family") + Repeat(' ', 18) +
                               "   Memo: Test memo" + Repeat(' ', 11) + "      \xB1\xB1";
  EXPECT_EQ(S().Text(3, 1, 80), expected);
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(S().At(3, col).attr, 0x70) << col;
  EXPECT_EQ(S().Text(2, 1, 2), "\xB0\xB0");
  EXPECT_EQ(S().Text(2, 79, 2), "\xB0\xB0");

  ShowCaseLine(CaseHeaderRecord{}, 10);
  EXPECT_EQ(S().Text(3, 3, 12), "  Case #10: ");
  // The memo label stands at column 47 for case 1 too: the second digit of the number takes one of
  // the blanks before the label.
  EXPECT_EQ(S().Text(3, 47, 26), "Memo: " + Repeat(' ', 20));
}

TEST(ShowWaitMarkTest, BlackOnRedAtRow22) {
  S().Clear();
  ShowWaitMark();
  ShowScreenTitle("Selected Menu Option");
  EXPECT_EQ(S().Text(22, 4, 10), "|  WAIT  |");
  EXPECT_EQ(S().At(22, 4).attr, 0x40);
  // Padded to 29 characters, the title reaches column 78, the end of the title bar, and so wipes a
  // longer earlier one.
  EXPECT_EQ(S().Text(2, 50, 29), "Selected Menu Option" + Repeat(' ', 9));
  EXPECT_EQ(S().At(2, 78).attr, 0x30);
}

// The black-and-white palette reaches every painter: nothing stays blue, cyan or red.
TEST(ScreenFramePaletteTest, MonochromePaletteReplacesTheFixedColours) {
  // The same cells are 0x30 and 0x17 with the default colours; here just black and white may
  // appear.
  S().Clear();
  PaintScreenFrame(ScreenColours(), FrameForm::kMainProgram, kMonochromePalette);
  EXPECT_EQ(S().At(2, 3).attr, 0x70);   // title bar
  EXPECT_EQ(S().At(21, 2).attr, 0x07);  // status box frame
  EXPECT_EQ(S().At(22, 4).attr, 0x07);
  EXPECT_EQ(S().At(23, 77).attr, 0x07);
  // Painted over the first form without clearing, so the split of rows 22 and 23 must come from
  // this call.
  PaintScreenFrame(ScreenColours(), FrameForm::kDataInput, kMonochromePalette);
  EXPECT_EQ(S().At(22, 3).attr, 0x07);
  EXPECT_EQ(S().At(23, 4).attr, 0x70);
  ShowWaitMark(kMonochromePalette);
  ShowScreenTitle("Selected Menu Option", kMonochromePalette);
  EXPECT_EQ(S().At(22, 4).attr, 0x70);
  EXPECT_EQ(S().At(2, 78).attr, 0x70);
}

TEST(ScreenPaletteTest, BlackAndWhiteSetsDifferOnlyInMagenta) {
  EXPECT_EQ(ScreenPaletteForDisplay(3).blue, 1);
  EXPECT_EQ(ScreenPaletteForDisplay(1).blue, 0);
  EXPECT_EQ(ScreenPaletteForDisplay(1).magenta, 7);
  EXPECT_EQ(ScreenPaletteForDisplay(1, kViewerMonochromePalette).magenta, 0);
  // The set passed in counts only for the black-and-white display 1; display 3 keeps its own
  // magenta, 5.
  EXPECT_EQ(ScreenPaletteForDisplay(3, kViewerMonochromePalette).magenta, 5);
}

}  // namespace
