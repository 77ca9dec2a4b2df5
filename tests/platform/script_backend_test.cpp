/*
 * Checks the scripted backend that stands in for keyboard, mouse, clock, speaker and printer,
 * through the same calls the programs use. Tests queue events on session.script, read them back
 * with WaitEvent, KeyPoll or MouseState, and look at what the script recorded. An empty queue ends
 * in an exception, so a test cannot hang. The date and printer tests also set environment
 * variables, and unset them at the end because they belong to the whole process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/session/control.h"
#include "platform/date.h"
#include "platform/files/printer.h"
#include "platform/session/services.h"
#include "tests/support/session.h"

namespace {

using plat::InputEvent;

// Binary mode keeps the \r\n pairs the printer tests compare. A file that cannot be opened gives
// an empty string.
std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ScriptTest : public ::testing::Test {
 protected:
  testing_support::ScriptedSession session;
};

TEST_F(ScriptTest, EventsComeInTheOrderQueued) {
  // Type queues one event for each byte, and 0xB0 must come back as 176, not as a negative char.
  // Alt letters arrive in lower case.
  session.script.Key(WIN_KEY_TAB).Type("5\xB0").Alt('F').Click(19, 40).Key(WIN_KEY_ESC);
  EXPECT_EQ(plat::WaitEvent().key, WIN_KEY_TAB);
  EXPECT_EQ(plat::WaitEvent().key, '5');
  EXPECT_EQ(plat::WaitEvent().key, 0xB0);
  InputEvent alt = plat::WaitEvent();
  EXPECT_EQ(alt.key, WIN_KEY_ALT);
  EXPECT_EQ(alt.altLetter, 'f');
  EXPECT_EQ(plat::LastAltLetter(), 'f');
  InputEvent click = plat::WaitEvent();
  EXPECT_EQ(click.kind, InputEvent::kClick);
  EXPECT_EQ(click.row, 19);
  EXPECT_EQ(click.col, 40);
  EXPECT_EQ(KeyPoll(), WIN_KEY_ESC);
  EXPECT_EQ(session.script.pending(), 0u);
}

TEST_F(ScriptTest, AClickReadByThePollIsLatchedForMouseState) {
  MouseReset();
  MouseSetPos(8, 1);
  EXPECT_EQ(MouseState().row, 8);
  session.script.Click(19, 3).Key(WIN_KEY_ENTER);
  // The poll takes the click off the queue but returns 0, as no key was pressed. The click is kept
  // for MouseState, which reports the button once and then shows it released.
  EXPECT_EQ(KeyPoll(), 0);
  MouseStatus pressed = MouseState();
  EXPECT_TRUE(pressed.left);
  EXPECT_EQ(pressed.row, 19);
  EXPECT_EQ(pressed.col, 3);
  EXPECT_FALSE(MouseState().left);
  EXPECT_EQ(KeyPoll(), WIN_KEY_ENTER);
  EXPECT_EQ(KeyPoll(), 0);  // nothing waiting
}

TEST_F(ScriptTest, ReadingPastTheEndStopsInsteadOfHanging) {
  // WaitEvent throws at the first read of an empty script. KeyPoll first returns 0, as in the test
  // above, and throws only when the polling goes on.
  EXPECT_THROW(plat::WaitEvent(), plat::ScriptExhausted);
  // A poll loop that never gets its key stops too.
  EXPECT_THROW(
      {
        for (;;) KeyPoll();
      },
      plat::ScriptExhausted);
}

TEST_F(ScriptTest, BeepsPausesAndTheDisplayTypeAreRecordedNotReal) {
  auto start = std::chrono::steady_clock::now();
  Beep();
  Beep();
  Pause(2);
  Pause(1);
  // The pauses add up to three seconds; finishing in under half a second shows that they were only
  // noted, in milliseconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(session.script.beeps, 2);
  EXPECT_EQ(session.script.sleepsMs, (std::vector<int>{2000, 1000}));
  EXPECT_EQ(VideoDisplayType(), 3);
  session.script.displayType = 1;
  EXPECT_EQ(VideoDisplayType(), 1);
}

TEST_F(ScriptTest, TheDateIsFixed) {
  EXPECT_EQ(TodayDate(), "12-21-2026");
  session.script.date = "01-02-2027";
  EXPECT_EQ(TodayDate(), "01-02-2027");
}

// A plain TEST without the fixture, so no script supplies the date.
TEST(Date, TheEnvironmentOverridesTheSystemDateWhenWellFormed) {
  ::setenv("TALVO_DATE", "07-04-2030", 1);
  EXPECT_EQ(TodayDate(), "07-04-2030");
  // A value of the wrong form or with month 13 is passed over, and a full ten-character date must
  // come back instead.
  for (const char* bad : {"7-4-2030", "13-01-2030", "07-04-30", "07/04/2030", ""}) {
    ::setenv("TALVO_DATE", bad, 1);
    std::string today = TodayDate();
    EXPECT_NE(today, bad);
    EXPECT_EQ(today.size(), 10u);
    EXPECT_EQ(today[2], '-');
  }
  ::unsetenv("TALVO_DATE");
}

TEST_F(ScriptTest, PrinterPagesAreAppendedAndRecorded) {
  std::ofstream("printer.txt") << "old job\r\n";
  // -1 means ready.
  EXPECT_EQ(SysPrinterStatus(1), -1);
  // PrinterSend adds no line end; the empty PrinterLine after it supplies the first \r\n of the
  // page.
  PrinterSend("\x1b*0");
  PrinterLine("");
  PrinterLine(std::string(80, 'a'));
  PrinterLine(std::string(85, 'b'));  // goes on in the next printed line
  EXPECT_EQ(FileText("printer.txt"), "old job\r\n");  // nothing before the page is done
  PrinterFlush();
  std::string page = "\x1b*0\r\n" + std::string(80, 'a') + "\r\n" + std::string(80, 'b') +
                     "\r\n" + std::string(5, 'b') + "\r\n";
  EXPECT_EQ(FileText("printer.txt"), "old job\r\n" + page);
  // The script's record holds only what this session printed, without the old job already in the
  // file.
  EXPECT_EQ(session.script.printed, page);
}

TEST_F(ScriptTest, APrinterThatCannotBeOpenedIsNotReady) {
  ::setenv("TALVO_PRINTER", "no-such-dir/lpt1", 1);
  EXPECT_NE(SysPrinterStatus(1), -1);
  PrinterLine("lost");
  // PrinterLine only collects, so the failure to open shows up at the flush.
  EXPECT_THROW(PrinterFlush(), plat::FatalError);
  ::setenv("TALVO_PRINTER", "lpt1.txt", 1);
  EXPECT_EQ(SysPrinterStatus(1), -1);
  PrinterLine("kept");
  PrinterFlush();
  // "lost" must not turn up here: the failed page is dropped, not carried over to the next
  // printer.
  EXPECT_EQ(FileText("lpt1.txt"), "kept\r\n");
  ::unsetenv("TALVO_PRINTER");
}

}  // namespace
