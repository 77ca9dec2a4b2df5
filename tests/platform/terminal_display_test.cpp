#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/screen.h"
#include "platform/terminal_display.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

// term.h defines these as macros over the current terminal; we need neither name.
#undef lines
#undef columns

namespace {

using plat::terminal::TermStrings;

// The painter's strings of a terminal type as the machine's terminfo has it;
// none where it does not have the type.
std::optional<TermStrings> StringsOf(const char* type, bool unicode = true) {
  TERMINAL* before = cur_term;
  int fd = ::open("/dev/null", O_WRONLY);
  int err = 0;
  std::optional<TermStrings> strings;
  if (setupterm(const_cast<char*>(type), fd, &err) == OK) {
    strings = plat::terminal::ReadTermStrings(true, unicode);
    del_curterm(cur_term);
  }
  set_curterm(before);
  ::close(fd);
  return strings;
}

// The colours of xterm-256color, the terminal's own sixteen, on every
// direct-colour type (where colours from 8 up are RGB values).
TEST(TerminalColours, DirectColourTypesShowTheSixteenAsA256ColourTypeDoes) {
  std::optional<TermStrings> reference = StringsOf("xterm-256color");
  ASSERT_TRUE(reference.has_value());
  ASSERT_EQ(reference->foreground[15], "\x1b[97m");
  int seen = 0;
  for (const char* type : {"xterm-direct", "xterm-direct2", "xterm-direct16", "xterm-direct256",
                           "kitty-direct", "konsole-direct", "vte-direct", "st-direct",
                           "tmux-direct", "alacritty-direct", "mintty-direct", "iterm2-direct"}) {
    std::optional<TermStrings> s = StringsOf(type);
    if (!s) continue;
    ++seen;
    SCOPED_TRACE(type);
    EXPECT_TRUE(s->colour && s->sixteen);
    EXPECT_EQ(s->foreground, reference->foreground);
    EXPECT_EQ(s->background, reference->background);
  }
  if (seen == 0) GTEST_SKIP() << "no direct-colour type in this machine's terminfo";
}

TEST(TerminalGlyphs, UnicodePicturesOrAsciiLookAlikes) {
  EXPECT_EQ(plat::terminal::Glyph(176, true), L'░');
  EXPECT_EQ(plat::terminal::Glyph(0, true), L' ');
  EXPECT_EQ(plat::terminal::Glyph(7, true), L'•');  // the bell byte is a picture
  struct {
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
  for (const auto& c : cases) {
    auto look = plat::terminal::MonoAttributes(plat::MakeAttr(c.fg, c.bg));
    EXPECT_EQ(look.reverse, c.reverse) << c.fg << " on " << c.bg;
    EXPECT_EQ(look.bold, c.bold) << c.fg << " on " << c.bg;
  }
}

TEST(TerminalNotice, SaysWhatSizeIsNeededAndWhatThereIs) {
  EXPECT_EQ(plat::terminal::SizeNotice(20, 70),
            "Please enlarge the terminal to 80 x 25 (now 70 x 20)");
}

}  // namespace

namespace {

// The types whose last cell would scroll the screen and that cannot switch
// their margins off: the last cell is put in by their insert, where they have one.
TEST(TerminalLastCell, PutInByTheInsertOfTypesWhoseMarginsStayOn) {
  struct {
    const char* type;
    const char* insert;  // "" for none: the last cell stays blank
  } cases[] = {{"ansi", "\x1b[1@"}, {"cygwin", "\x1b[@"}, {"cons25", "\x1b[@"},
               {"sun", "\x1b[@"},   {"pcansi", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    std::optional<TermStrings> s = StringsOf(c.type);
    if (!s) continue;
    ASSERT_TRUE(s->lastCellScrolls && s->marginsOff.empty());
    EXPECT_EQ(s->insertOn, c.insert);
    EXPECT_EQ(s->insertOff, "");
    plat::Screen screen;
    plat::terminal::ScreenPainter painter(*s, true);
    painter.Paint(screen);
    screen.Put(25, 79, 'Y', 0x07);
    screen.Put(25, 80, 'Z', 0x07);
    const std::string bytes = painter.Paint(screen);
    const std::string at79 = s->moveTo(25, 79);
    if (*c.insert != '\0')
      EXPECT_EQ(bytes, at79 + "Z" + at79 + c.insert + "Y");
    else
      EXPECT_EQ(bytes, at79 + "Y");
  }
}

}  // namespace
