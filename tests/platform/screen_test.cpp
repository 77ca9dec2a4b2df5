/*
 * Checks the code page 437 tables, the cleaning of outside text for messages, and the drawing
 * calls on the one shared Screen. The drawing tests print through the global calls, which keep a
 * current position and colours, then read characters and attributes back from TheScreen(). Rows
 * run from 1 to 25 and columns from 1 to 80, and what falls outside is clipped, never scrolled.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cp437.h"
#include "platform/kit/screen.h"

namespace {

using plat::Cp437ToUnicode;
using plat::TheScreen;

TEST(Cp437, EveryCodeIsAPrintableGlyph) {
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) {
    char32_t u = Cp437ToUnicode(static_cast<uint8_t>(c));
    // Nothing from a file may reach the terminal as a control code.
    EXPECT_FALSE(u < 0x20 || (u >= 0x7F && u < 0xA0)) << "code " << c;
    // Code 0 shows as a blank just like code 32, so it would count as a repeat.
    if (c != 0) {
      EXPECT_TRUE(seen.insert(u).second) << "code " << c << " repeats a glyph";
    }
    // Codes 0 and 32 share U+0020, so the way back from it cannot give both.
    if (c != 0 && c != 32) {
      EXPECT_EQ(plat::UnicodeToCp437(u), c) << "code " << c;
    }
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
}

TEST(Cp437, GlyphsTheScreensUse) {
  struct {
    int code;
    const char* utf8;
  } cases[] = {{176, "░"}, {177, "▒"}, {196, "─"}, {179, "│"}, {218, "┌"}, {191, "┐"},
               {192, "└"}, {217, "┘"}, {201, "╔"}, {187, "╗"}, {200, "╚"}, {188, "╝"},
               {186, "║"}, {205, "═"}, {17, "◄"},  {18, "↕"},  {24, "↑"},  {25, "↓"},
               {1, "☺"},   {127, "⌂"}, {130, "é"}, {255, "\u00A0"}, {'A', "A"}};
  for (const auto& c : cases)
    EXPECT_EQ(plat::Cp437ToUtf8(std::string(1, static_cast<char>(c.code))), c.utf8) << c.code;
  // -1 marks a character the code page does not have.
  EXPECT_EQ(plat::UnicodeToCp437(U'€'), -1);
}

// A name from outside in a message: what it holds is shown, no byte of it acts.
TEST(Cp437, TextFromOutsideShowsNoControlCode) {
  // With utf8 set, control codes turn into their code page pictures; without it, each byte outside
  // printable ASCII becomes one '?'. Malformed UTF-8 also gives one '?' a byte: the seven bytes of
  // the last case give seven.
  struct {
    std::string bytes;
    bool utf8;
    std::string shown;
  } cases[] = {
      {"xterm-256color", true, "xterm-256color"},
      {"x\033[2J\a\x7F", true, "x←[2J•⌂"},
      {"x\033[2J\a\x7F", false, "x?[2J??"},
      {"café ☺", true, "café ☺"},
      {"caf\xC3\xA9", false, "caf??"},
      {"\xC2\x9B" "2J", true, "?2J"},       // the 8-bit CSI, as UTF-8
      {"\x9B" "2J\xE9", true, "?2J?"},      // and as a byte; Latin-1 é
      {"\xC0\xAF\xED\xA0\x80\xE2\x94", true, "???????"},  // overlong, surrogate, cut short
  };
  for (const auto& c : cases)
    EXPECT_EQ(plat::MessageText(c.bytes, c.utf8), c.shown) << testing::PrintToString(c.bytes);
}

class ScreenTest : public ::testing::Test {
 protected:
  // The screen, the colours and the print position outlive a test, so all three are reset here.
  void SetUp() override {
    TheScreen().Clear();
    SetColor(7, 0);
    Locate(1, 1);
  }
};

TEST_F(ScreenTest, AttributesMaskTheBackgroundToEightColours) {
  EXPECT_EQ(plat::MakeAttr(15, 1), 0x1F);
  EXPECT_EQ(plat::MakeAttr(0, 9), 0x10);  // a 9 passed as background is blue
  // 12 & 7 is 4, so the attribute is 4 * 16 + 14 = 0x4E.
  SetColor(14, 12);
  EXPECT_EQ(CurrentForeground(), 14);
  EXPECT_EQ(CurrentBackground(), 4);
  PrintAt(3, 3, "x");
  EXPECT_EQ(TheScreen().At(3, 3).attr, 0x4E);
}

TEST_F(ScreenTest, TextClipsAtTheEdgesAndNeverScrolls) {
  TheScreen().Fill(1, 1, 25, 80, 176, 0x70);
  // Only columns 78 to 80 are left, so "abc" lands and "def" is dropped; column 77 keeps the fill.
  PrintAt(25, 78, "abcdef", 0, 7);
  EXPECT_EQ(TheScreen().Text(25, 77, 4), "\xB0" "abc");
  // Further text after the edge stays clipped instead of overwriting column 80.
  PrintText("Z");
  EXPECT_EQ(TheScreen().At(25, 80).ch, 'c');
  // Nothing moved up: row 24 and row 1 are as they were.
  EXPECT_EQ(TheScreen().RowText(24), std::string(80, '\xB0'));
  EXPECT_EQ(TheScreen().RowText(1), std::string(80, '\xB0'));

  PrintAt(25, 80, "\x01");
  EXPECT_EQ(TheScreen().At(25, 80).ch, 1);
  PrintAt(0, 5, "hidden");
  PrintAt(26, 5, "hidden");
  // The letters fall on columns -2, -1, 0 and 1, so only the 'd' is seen.
  PrintAt(5, -2, "abcd");
  EXPECT_EQ(TheScreen().Text(5, 1, 2), "d\xB0");
  FastPrint(12, 79, "xyz", 0x1F);
  EXPECT_EQ(TheScreen().Text(12, 79, 2), "xy");
  EXPECT_EQ(TheScreen().At(13, 1).ch, 0xB0);
}

TEST_F(ScreenTest, LineEndStopsAtTheLastRow) {
  PrintAt(25, 10, "end");
  // On row 25 the position goes back to column 1 of the same row, so "next" joins "end" there
  // instead of pushing the screen up.
  PrintLineEnd();
  PrintText("next");
  EXPECT_EQ(TheScreen().Text(25, 1, 4), "next");
  EXPECT_EQ(TheScreen().Text(25, 10, 3), "end");
}

TEST_F(ScreenTest, FastPrintKeepsPositionAndColours) {
  SetColor(2, 3);
  Locate(10, 10);
  // Brings its own attribute and place; the 'a' after it must still land at 10, 10 in colours 2 on
  // 3, which is 0x32.
  FastPrint(1, 1, "\xDA\xC4\xBF", 0x4F);
  PrintText("a");
  EXPECT_EQ(TheScreen().At(1, 2).ch, 0xC4);
  EXPECT_EQ(TheScreen().At(1, 2).attr, 0x4F);
  EXPECT_EQ(TheScreen().At(10, 10).ch, 'a');
  EXPECT_EQ(TheScreen().At(10, 10).attr, 0x32);
}

TEST_F(ScreenTest, SaveAndRestoreAClippedRegion) {
  PrintAt(24, 78, "abc", 1, 2);
  // Clipped to rows 23 to 25 and columns 77 to 80. The cells just outside, at row 22 and column
  // 76, must keep the 'x' after Restore.
  plat::Screen::Region saved = TheScreen().Save(23, 77, 30, 90);
  TheScreen().Fill(1, 1, 25, 80, 'x', 0x07);
  TheScreen().Restore(saved);
  EXPECT_EQ(TheScreen().Text(24, 78, 3), "abc");
  EXPECT_EQ(TheScreen().At(24, 78).attr, 0x21);
  EXPECT_EQ(TheScreen().At(22, 78).ch, 'x');
  EXPECT_EQ(TheScreen().At(24, 76).ch, 'x');
}

}  // namespace
