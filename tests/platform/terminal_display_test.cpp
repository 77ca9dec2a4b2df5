/*
 * Checks four functions behind the terminal display: the picture for a character byte, the
 * line-drawing letter for it, the look of a colour attribute on a monochrome terminal, and the
 * text shown when the window is too small. The tests share no state; each passes fixed inputs and
 * compares the results. Most use a table whose rows print their input on failure.
 */
#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/terminal_display.h"

namespace {

TEST(TerminalGlyphs, UnicodePicturesOrAsciiLookAlikes) {
  EXPECT_EQ(plat::terminal::Glyph(176, true), L'░');
  EXPECT_EQ(plat::terminal::Glyph(0, true), L' ');
  EXPECT_EQ(plat::terminal::Glyph(7, true), L'•');  // the bell byte is a picture
  struct {
    // Kept as an int so that a failure prints the number; a uint8_t would be streamed as a
    // character.
    int code;
    wchar_t ascii;
  } cases[] = {{0, ' '},   {'A', 'A'}, {176, '#'}, {196, '-'}, {205, '-'}, {179, '|'},
               {218, '+'}, {201, '+'}, {24, '^'},  {25, 'v'},  {17, '<'},  {7, '?'},
               {27, '<'},  {127, '?'}, {255, ' '}};
  for (const auto& c : cases)
    EXPECT_EQ(plat::terminal::Glyph(static_cast<uint8_t>(c.code), false), c.ascii) << c.code;
}

TEST(TerminalGlyphs, LineDrawingLettersForBoxesCornersTeesAndBlocks) {
  struct {
    int code;
    char letter;
  } cases[] = {{196, 'q'}, {205, 'q'}, {179, 'x'}, {186, 'x'}, {218, 'l'}, {201, 'l'}, {191, 'k'},
               {187, 'k'}, {192, 'm'}, {200, 'm'}, {217, 'j'}, {188, 'j'}, {195, 't'}, {204, 't'},
               {180, 'u'}, {185, 'u'}, {194, 'w'}, {203, 'w'}, {193, 'v'}, {202, 'v'}, {197, 'n'},
               {206, 'n'}, {213, 'l'}, {190, 'j'}, {176, 'a'}, {178, 'a'}, {219, '0'},
               // no line-drawing letter: the ASCII look-alike stays
               {220, 0},    {17, 0},    {24, 0},    {'A', 0},   {250, 0},   {0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(plat::terminal::AcsLetter(static_cast<uint8_t>(c.code)), c.letter) << c.code;
}

TEST(TerminalMono, TheLighterColourIsTheBackground) {
  struct {
    int fg, bg;
    bool reverse, bold;
  } cases[] = {{0, 7, true, false},  {15, 1, false, true}, {7, 1, false, false},
               {0, 3, true, false},  {15, 6, false, true}, {7, 0, false, false},
               {0, 2, true, false},  {0, 4, true, false}};
  // 0 on 7 gives reverse, 15 on 1 gives bold, 7 on 1 gives neither.
  for (const auto& c : cases) {
    auto look = plat::terminal::MonoAttributes(plat::MakeAttr(c.fg, c.bg));
    EXPECT_EQ(look.reverse, c.reverse) << c.fg << " on " << c.bg;
    EXPECT_EQ(look.bold, c.bold) << c.fg << " on " << c.bg;
  }
}

TEST(TerminalNotice, SaysWhatSizeIsNeededAndWhatThereIs) {
  // Rows go in first, but the notice shows columns first.
  EXPECT_EQ(plat::terminal::SizeNotice(20, 70),
            "Please enlarge the terminal to 80 x 25 (now 70 x 20)");
}

}  // namespace
