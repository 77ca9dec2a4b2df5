// The painter's bytes, with readable stand-ins for the terminal's strings.
#include <gtest/gtest.h>

#include <string>

#include "platform/kit/screen.h"
#include "platform/terminal/terminal_painter.h"

namespace {

using plat::MakeAttr;
using plat::Screen;
using plat::terminal::ScreenPainter;
using plat::terminal::TermStrings;

// Each terminal string is a readable tag, so the expected output can be written out as text. The
// two flags choose the kind of terminal; fields not set here keep their defaults until a test
// needs them.
TermStrings Strings(bool colour = true, bool sixteen = true) {
  TermStrings s;
  s.clear = "<clear>";
  s.normal = "<n>";
  s.bold = "<b>";
  s.reverse = "<r>";
  s.hideCursor = "<hide>";
  s.showCursor = "<show>";
  s.moveTo = [](int row, int col) { return "<" + std::to_string(row) + "," + std::to_string(col) + ">"; };
  s.colour = colour;
  s.sixteen = sixteen;
  for (int i = 0; i < 16; ++i) s.foreground[i] = "<f" + std::to_string(i) + ">";
  for (int i = 0; i < 8; ++i) s.background[i] = "<k" + std::to_string(i) + ">";
  return s;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ScreenPainter, FirstPaintClearsOnceThenOnlyChangesGo) {
  Screen screen;
  screen.Fill(1, 1, 25, 80, 176, MakeAttr(0, 7));
  ScreenPainter painter(Strings(), true);
  std::string first = painter.Paint(screen);
  // Searching backwards from position 0 can match only at the very start.
  EXPECT_EQ(first.rfind("<n><clear><f0><k7>", 0), 0u) << first.substr(0, 40);
  EXPECT_EQ(Count(first, "<clear>"), 1u);
  // 25 rows of 80 columns make 2000 cells, and these UTF-8 bytes are the picture for byte 176.
  EXPECT_EQ(Count(first, "\xE2\x96\x91"), 2000u);  // every cell, as its picture
  // Counting the bare prefix catches a change to any foreground, not just to 0.
  EXPECT_EQ(Count(first, "<f"), 1u);               // one colour change for one colour
  // A full row ends where the terminal's cursor may wait to wrap: each next row is placed.
  EXPECT_EQ(Count(first, ",1>"), 24u);
  // A fresh Screen has its cursor off; that state goes out after the cells, and <hide> is six
  // characters long.
  EXPECT_EQ(first.substr(first.size() - 6), "<hide>");

  EXPECT_EQ(painter.Paint(screen), "");  // nothing changed, nothing sent
}

TEST(ScreenPainter, AChangeSendsItsPlaceWhatDiffersAndTheGlyph) {
  Screen screen;
  screen.Fill(1, 1, 25, 80, ' ', MakeAttr(15, 1));
  ScreenPainter painter(Strings(), true);
  // This output is dropped, but the paint is needed: the later expectations are differences
  // against it.
  painter.Paint(screen);

  screen.Write(5, 10, "ab", MakeAttr(14, 1));  // a run needs one jump; the background stays
  screen.Put(5, 13, 'c', MakeAttr(14, 1));     // past an unchanged cell: a jump
  EXPECT_EQ(painter.Paint(screen), "<5,10><f14>ab<5,13>c");

  screen.SetCursor(true, 5, 14);  // the cursor already stands there: only shown
  EXPECT_EQ(painter.Paint(screen), "<show>");
  screen.SetCursor(true, 7, 2);
  EXPECT_EQ(painter.Paint(screen), "<7,2>");

  painter.Invalidate();  // all again, after a clear
  EXPECT_EQ(Count(painter.Paint(screen), "<clear>"), 1u);
}

TEST(ScreenPainter, BoldAndReverseEndOnlyWithAResetOfEverything) {
  struct Case {
    const char* name;
    bool colour, sixteen;
    // The screen is first painted in the colour 'from', then one cell changes to 'to'. A reset
    // drops the colours as well, so going from 15 on 1 to 7 on 1 with eight colours sends
    // <n><f7><k1>, although the background is the same.
    uint8_t from, to;
    const char* bytes;
  } cases[] = {
      {"sixteen colours: bright is a colour", true, true, MakeAttr(15, 1), MakeAttr(7, 1), "<f7>x"},
      {"eight colours: bright is bold", true, false, MakeAttr(7, 1), MakeAttr(15, 1), "<b>x"},
      {"eight colours: bold ends with a reset", true, false, MakeAttr(15, 1), MakeAttr(7, 1),
       "<n><f7><k1>x"},
      {"black and white: the lighter colour behind", false, false, MakeAttr(7, 0), MakeAttr(0, 7),
       "<r>x"},
      {"black and white: reverse ends with a reset", false, false, MakeAttr(0, 7), MakeAttr(15, 1),
       "<n><b>x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    screen.Fill(1, 1, 25, 80, ' ', c.from);
    ScreenPainter painter(Strings(c.colour, c.sixteen), true);
    painter.Paint(screen);
    screen.Put(3, 3, 'x', c.to);
    EXPECT_EQ(painter.Paint(screen), std::string("<3,3>") + c.bytes);
  }
}

TEST(ScreenPainter, TheLastCellDoesNotScrollTheScreen) {
  Screen screen;
  screen.Put(25, 80, 'Z', 0x07);
  TermStrings s = Strings();
  // On such a terminal, writing the bottom right cell would move the whole picture up, so
  // automatic margins go off around that one cell.
  s.lastCellScrolls = true;
  s.marginsOff = "<am off>";
  s.marginsOn = "<am on>";
  ScreenPainter painter(s, true);
  std::string bytes = painter.Paint(screen);
  EXPECT_NE(bytes.find("<am off>Z<am on>"), std::string::npos);

  s.marginsOff = s.marginsOn = "";  // no way round: the cell is left out
  ScreenPainter without(s, true);
  EXPECT_EQ(without.Paint(screen).find('Z'), std::string::npos);
}

TEST(ScreenPainter, WithoutUnicodeTheLineDrawingSetOrAsciiLookAlikes) {
  Screen screen;
  // The literal is split because an A directly after \xB3 would be read as another hex digit.
  screen.Write(1, 1, "\xC4\xB3" "A" "\xC4", 0x07);
  ScreenPainter plain(Strings(), false);
  // The text must follow the opening sequence directly, so its position equals the length of that
  // opening.
  EXPECT_EQ(plain.Paint(screen).find("-|A-"), std::string("<n><clear><f7><k0>").size());

  TermStrings s = Strings();
  // The table is indexed by line-drawing letter: byte 196 uses q and byte 179 uses x.
  s.lineChars['q'] = 'q';
  s.lineChars['x'] = 'x';
  s.lineDrawOn = "<acs>";
  s.lineDrawOff = "</acs>";
  ScreenPainter drawn(s, false);
  std::string bytes = drawn.Paint(screen);
  // Neighbouring line characters share one <acs> pair; the mode ends before A and again before the
  // blank after the last line.
  EXPECT_EQ(bytes.find("<acs>qx</acs>A<acs>q</acs> "), std::string("<n><clear><f7><k0>").size()) << bytes.substr(0, 60);
  // The UTF-8 forms of the box and block characters begin with this byte, so none of them went
  // out.
  EXPECT_EQ(bytes.find('\xE2'), std::string::npos);
}

}  // namespace

namespace {

TEST(ScreenPainter, AClearInTheBackgroundColourLeavesItsLongBlankRunsUnsent) {
  Screen screen;
  screen.Fill(1, 1, 25, 80, ' ', MakeAttr(15, 1));
  screen.Write(3, 5, "ab", MakeAttr(15, 1));
  screen.Write(3, 9, "cd", MakeAttr(15, 1));  // two blanks between: cheaper sent than jumped
  screen.Write(3, 40, "ef", MakeAttr(15, 1));
  TermStrings s = Strings();
  s.clearKeepsBackground = true;
  s.moveRight = [](int n) { return "<+" + std::to_string(n) + ">"; };
  ScreenPainter painter(s, true);
  // The colours come before the clear because it fills the screen with the background in force.
  // After cd the cursor stands at column 11 and ef starts at 40, so the jump is 40 - 11 = 29.
  EXPECT_EQ(painter.Paint(screen), "<n><f15><k1><clear><3,5>ab  cd<+29>ef<hide>");
  EXPECT_EQ(painter.Paint(screen), "");  // the jumped cells count as shown

  screen.Put(10, 10, 'x', MakeAttr(15, 1));
  EXPECT_EQ(painter.Paint(screen), "<10,10>x");

  // Without it (or in black and white) every cell is sent, blanks too.
  for (bool colour : {true, false}) {
    TermStrings t = Strings(colour);
    t.clearKeepsBackground = colour ? false : true;
    ScreenPainter every(t, true);
    std::string bytes = every.Paint(screen);
    // Seven cells hold letters (ab, cd, ef and x), and the tags contain no blanks.
    EXPECT_EQ(Count(bytes, " "), 2000u - 7u) << colour;
  }
}

TEST(ScreenPainter, PlainColourSequencesAreJoinedIntoOne) {
  Screen screen;
  screen.Fill(1, 1, 25, 80, ' ', MakeAttr(0, 7));
  TermStrings s = Strings();
  for (int i = 0; i < 16; ++i) s.foreground[i] = "\x1b[" + std::to_string(30 + i) + "m";
  for (int i = 0; i < 8; ++i) s.background[i] = "\x1b[" + std::to_string(40 + i) + "m";
  s.background[4] = "\x1b[48;5;4m";  // not a plain one: sent as it is
  ScreenPainter painter(s, true);
  painter.Paint(screen);
  screen.Put(2, 2, 'x', MakeAttr(15, 1));
  screen.Put(2, 4, 'y', MakeAttr(14, 4));
  // For x, foreground 15 gives 45 and background 1 gives 41, joined in one sequence. For y,
  // foreground 14 gives 44, and the longer background sequence stays apart.
  EXPECT_EQ(painter.Paint(screen), "<2,2>\x1b[45;41mx<2,4>\x1b[44m\x1b[48;5;4my");
}

}  // namespace

namespace {

// Whatever wrote to the terminal behind the painter (a resume, whose ncurses
// hides the cursor again; a bell) leaves it believing nothing: a field being
// edited gets its cursor shown again at the next paint.
TEST(ScreenPainter, AfterAnInvalidateOrABellTheCursorIsShownAgain) {
  Screen screen;
  screen.Fill(1, 1, 25, 80, ' ', MakeAttr(15, 1));
  screen.Write(5, 10, "Smith", MakeAttr(0, 7));
  screen.SetCursor(true, 5, 15);
  ScreenPainter painter(Strings(), true);
  std::string first = painter.Paint(screen);
  EXPECT_EQ(first.substr(first.size() - 12), "<5,15><show>");
  EXPECT_EQ(painter.Paint(screen), "");

  painter.Invalidate();
  std::string again = painter.Paint(screen);
  EXPECT_EQ(Count(again, "<clear>"), 1u);
  EXPECT_EQ(again.substr(again.size() - 12), "<5,15><show>");

  painter.Forget();  // the cells stay as they are: only the cursor and modes again
  EXPECT_EQ(painter.Paint(screen), "<5,15><show>");
  painter.Forget();
  screen.Put(1, 1, 'x', MakeAttr(15, 1));
  EXPECT_EQ(painter.Paint(screen), "<1,1><n><f15><k1>x<5,15><show>");

  // A notice hides the cursor; the screen after it shows it again.
  EXPECT_NE(painter.Notice("too small").find("<hide>"), std::string::npos);
  std::string back = painter.Paint(screen);
  EXPECT_EQ(back.substr(back.size() - 6), "<show>");
}

// An attribute reset switches the line-drawing set off on many terminals
// (sgr0 holds rmacs): the next line glyph switches it on again.
TEST(ScreenPainter, TheLineDrawingSetIsSwitchedOnAgainAfterAnAttributeReset) {
  TermStrings s = Strings(true, false);
  s.lineChars['q'] = 'q';
  s.lineDrawOn = "<acs>";
  s.lineDrawOff = "</acs>";
  Screen screen;
  screen.Fill(1, 1, 25, 80, 196, MakeAttr(15, 1));  // bright: bold on eight colours
  ScreenPainter painter(s, false);
  painter.Paint(screen);
  screen.Put(3, 3, 196, MakeAttr(7, 1));  // bold ends only with a reset
  EXPECT_EQ(painter.Paint(screen), "<3,3><n><f7><k1><acs>q");
  screen.Put(3, 4, 196, MakeAttr(7, 1));  // no reset: the set is still on
  EXPECT_EQ(painter.Paint(screen), "q");
}

}  // namespace

namespace {

TermStrings LastCellScrolls() {
  TermStrings s = Strings();
  s.lastCellScrolls = true;
  s.insertOn = "<ins>";
  s.insertOff = "</ins>";
  return s;
}

// Where the last cell would scroll the screen and the margins cannot be
// switched off, the terminal's insert puts it in: its glyph one column to the
// left, then the glyph of that column inserted before it.
TEST(ScreenPainter, TheLastCellIsPutInByAnInsertWhereTheMarginsStayOn) {
  Screen screen;
  screen.Fill(1, 1, 25, 80, ' ', MakeAttr(15, 1));
  screen.Put(25, 79, 'Y', MakeAttr(14, 1));
  screen.Put(25, 80, 'Z', MakeAttr(4, 7));
  ScreenPainter painter(LastCellScrolls(), true);
  std::string first = painter.Paint(screen);
  const std::string tail = "  <f4><k7>Z<25,79><f14><k1><ins>Y</ins><hide>";
  EXPECT_EQ(first.substr(first.size() - tail.size()), tail);
  EXPECT_EQ(Count(first, "Y"), 1u);
  EXPECT_EQ(painter.Paint(screen), "");

  screen.Put(25, 80, 'W', MakeAttr(4, 7));  // the last cell alone: the one before goes with it
  EXPECT_EQ(painter.Paint(screen), "<25,79><f4><k7>W<25,79><f14><k1><ins>Y</ins>");
  screen.Put(25, 79, 'X', MakeAttr(14, 1));  // the cell before alone: an ordinary write
  EXPECT_EQ(painter.Paint(screen), "<25,79>X");

  // A last cell the clear shows already is not written, nor is the one before it forgotten.
  TermStrings bce = LastCellScrolls();
  bce.clearKeepsBackground = true;
  screen.Put(25, 80, ' ', MakeAttr(15, 1));
  ScreenPainter cleared(bce, true);
  std::string bytes = cleared.Paint(screen);
  EXPECT_NE(bytes.find("<25,79><f14>X<hide>"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("<ins>"), std::string::npos);
}

}  // namespace
