#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/kit/screen.h"
#include "platform/terminal/terminal_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/terminal/terminal_terminfo.h"
#include "tests/platform/pty_session.h"

namespace {

using plat::terminal::TermStrings;

// The painter's strings of a terminal type as the machine's terminfo has it;
// none where it does not have the type.
std::optional<TermStrings> StringsOf(const char* type) {
  int fd = ::open("/dev/null", O_WRONLY);
  std::optional<TermStrings> strings;
  plat::terminal::WithTerminalType(type, fd, [&] { strings = plat::terminal::ReadTermStrings(true, true); });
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

namespace {

using plat::terminal::TermSize;
using testing_support::Pty;
using testing_support::PtySession;

TEST(TerminalSize, TheScreenFitsOnlyWhereBothRowsAndColumnsDo) {
  struct {
    int rows, cols;
    bool fits;
    int cursesRows, cursesCols;  // what ncurses is given
  } cases[] = {{25, 79, false, 25, 79},   {24, 80, false, 24, 80},
               {30, 70, false, 30, 70},   {25, 80, true, 25, 80},
               {30, 100, true, 30, 80},   {0, 0, false, 0, 0},
               {65535, 65535, true, plat::terminal::kCursesRowsMax, 80}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
    EXPECT_EQ(plat::terminal::ScreenFits({c.rows, c.cols}), c.fits);
    TermSize curses = plat::terminal::CursesSize({c.rows, c.cols});
    EXPECT_EQ(curses.rows, c.cursesRows);
    EXPECT_EQ(curses.cols, c.cursesCols);
  }
}

TEST(TerminalSize, ReadFromTheTerminalAndFromTheEnvironmentWhereItReportsNone) {
  Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  int fd = ::open(pty.slave.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  const TermSize stated{40, 120};
  pty.Resize(30, 100);  // the terminal's own size wins
  TermSize size = plat::terminal::TerminalSize(fd, stated);
  EXPECT_EQ(size.rows, 30);
  EXPECT_EQ(size.cols, 100);
  pty.Resize(0, 0);  // none reported: the user's
  size = plat::terminal::TerminalSize(fd, stated);
  EXPECT_EQ(size.rows, 40);
  EXPECT_EQ(size.cols, 120);
  size = plat::terminal::TerminalSize(fd, {});
  EXPECT_EQ(size.rows, 0);
  EXPECT_EQ(size.cols, 0);
  ::close(fd);

  struct {
    const char *lines, *columns;
    int rows, cols;
  } env[] = {{"40", "120", 40, 120}, {"x", "", 0, 0}, {"-3", "80x", 0, 0}, {"70000", "100", 0, 100}};
  for (const auto& e : env) {
    ::setenv("LINES", e.lines, 1);
    ::setenv("COLUMNS", e.columns, 1);
    size = plat::terminal::StatedSize();
    EXPECT_EQ(size.rows, e.rows) << e.lines;
    EXPECT_EQ(size.cols, e.cols) << e.columns;
  }
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
}

// Every resize repaints the whole screen, also one that stays large enough; a
// size too small shows the notice; and sizes ncurses could never hold (a
// mistaken stty) are taken like any other, the screen back at once, the
// memory as small as ever.
TEST(TerminalResize, EveryResizeRepaintsAndNoSizeIsTooLarge) {
  Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  PtySession s(pty);
  ASSERT_TRUE(s.WaitFor("Press a key"));
  s.Settled();

  s.Resize(30, 100);
  std::string repaint = s.Settled();
  EXPECT_NE(repaint.find("\x1b[H\x1b[2J"), std::string::npos);  // cleared, then every cell
  EXPECT_NE(repaint.find(" termdemo"), std::string::npos);
  EXPECT_NE(repaint.find("Press a key"), std::string::npos);
  EXPECT_NE(repaint.find("\x1b[1;30r"), std::string::npos);  // the whole terminal scrolls

  struct {
    int rows, cols;
    const char* shows;
  } steps[] = {{30, 70, "Please enlarge the terminal to 80 x 25 (now 70 x 30)"},
               {65535, 65535, "Press a key"},
               {24, 80, "(now 80 x 24)"},
               {5000, 5000, "Press a key"},
               {25, 79, "(now 79 x 25)"},
               {25, 80, "Press a key"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.cols) + " x " + std::to_string(step.rows));
    s.Resize(step.rows, step.cols);
    EXPECT_TRUE(s.WaitFor(step.shows));
  }
  s.Settled();
  s.Type("b");  // keys are taken again
  EXPECT_TRUE(s.WaitFor("last:") && s.WaitFor("98")) << s.Settled();
  s.Type("q");
  auto [status, maxKb] = s.End();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_LT(maxKb, 200 * 1024) << "most memory held: " << maxKb << " KB";  // 5000 x 5000 in ncurses is 2 GB
}

}  // namespace

namespace {

// Started at a size ncurses could never hold, the screen comes at once; on a
// terminal that reports no size, the size the user exported is the one.
TEST(TerminalResize, AnyStartingSizeIsTaken) {
  {
    Pty pty;
    ASSERT_FALSE(pty.slave.empty());
    PtySession s(pty, 5000, 5000);
    EXPECT_TRUE(s.WaitFor("Press a key"));
    s.Type("q");
    auto [status, maxKb] = s.End();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_LT(maxKb, 200 * 1024) << "most memory held: " << maxKb << " KB";
  }
  Pty pty;
  ASSERT_FALSE(pty.slave.empty());
  PtySession s(pty, 0, 0);
  EXPECT_TRUE(s.WaitFor("Please enlarge the terminal to 80 x 25 (now 70 x 24)"));
  s.Resize(25, 80);
  EXPECT_TRUE(s.WaitFor("Press a key"));
}

}  // namespace
