/*
 * Runs print jobs through PrintPipeline inside scripted sessions and compares the printed lines,
 * the screen text and the way the job ended with fixed expectations. Keys and clicks are queued
 * before the job starts, because the pipeline takes them from the script while it waits. A pending
 * count of zero afterwards shows that the pipeline asked for input as often as expected.
 * RunTwoPageForm supplies a common job, so page lengths, stops and printer failures are measured
 * on the same output.
 */
#include "common/print_pipeline.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/session/control.h"
#include "platform/convert.h"
#include "platform/kit/keys.h"
#include "platform/files/printer.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "tests/support/print_test_util.h"
#include "tests/support/session.h"

namespace {

using testing_support::ScriptedSession;

// A two-page form: a body of five lines on each page, one of them 81 columns wide
// (it prints as two lines).
PrintPipeline::JobEnd RunTwoPageForm(PrintPipeline& pipeline) {
  PrintJobParams params;
  params.statusText = " Print TALVO Program Tutorial Check-List Form";
  return pipeline.RunPrintJob(params, [](PrintPipeline& p) {
    PrintJobState& job = p.job();
    // Titles are set on page 1 only. The job state outlives the page callback, so page 2 still
    // prints "Form Footer" without setting it again.
    if (job.pageNumber == 1) {
      job.headerTitle = "FORM TITLE";
      job.footerTitle = "Form Footer ";
    }
    p.PrintPageHeader();
    p.Line("body line 1 of page" + std::to_string(job.pageNumber));
    p.Line(std::string(81, 'x'));
    // At places text without ending the line, so EndLine has to follow. The empty Line after it
    // adds one blank line before the footer rule.
    p.At(10, "at ten");
    p.EndLine();
    p.Line("");
    job.pageCount = 2;
    p.PrintPageFooter();
  });
}

// What a printer type decides: the first line sent, the lines on a page, and whether the pipeline
// waits for a go-ahead between pages. In the table, type 0 behaves like type 1, and type 9 like
// type 7.
struct TypeCase {
  int printerType;
  std::string startLine;
  int pageLength;
  bool stops;
};

TEST(PrintPipeline, PagesHaveTheirExactLengthForEveryPrinterType) {
  const TypeCase cases[] = {
      {1, "", 60, true},     {2, "", 60, false},       {3, "\x1b*0", 66, true},
      {4, "\x1b*0", 66, false}, {5, "\x1b*1", 66, true}, {6, "\x1b*1", 66, false},
      {7, "", 66, true},     {8, "", 66, false},       {0, "", 60, true},
      {9, "", 66, true},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE("printer type " + std::to_string(c.printerType));
    ScriptedSession session;
    // One Enter serves two pages, since the wait comes between them and not after the last. A key
    // queued for a type that runs on would stay pending and fail the final check.
    if (c.stops) session.script.Key(WIN_KEY_ENTER);
    PrintPipeline pipeline(c.printerType);
    EXPECT_EQ(RunTwoPageForm(pipeline), PrintPipeline::JobEnd::kPrinted);
    std::vector<std::string> lines = PrintedLines(session.script.printed);
    // Two pages of 60 lines make 120, two of 66 make 132. The start line counts as part of page 1
    // and does not lengthen it.
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * c.pageLength));
    EXPECT_EQ(lines[0], c.startLine);
    // Page 1: start line, section rule, title, body (the wide line takes two), rule, footer.
    EXPECT_EQ(lines[1], " " + std::string(76, '_'));
    EXPECT_EQ(lines[3], "FORM TITLE");
    EXPECT_EQ(lines[5], std::string(80, 'x'));
    EXPECT_EQ(lines[6], "x");
    // Columns count from 1, so column 10 means nine blanks before the text.
    EXPECT_EQ(lines[7], "         at ten");
    EXPECT_EQ(lines[9], " " + std::string(77, '_'));
    EXPECT_EQ(lines[11], "Form Footer - Page  1 of 2 Pages");
    for (int i = 12; i < c.pageLength; ++i) EXPECT_EQ(lines[i], "") << "line " << i;
    // Page 2 begins at the top of the next page with its header, no start line.
    EXPECT_EQ(lines[c.pageLength], " " + std::string(76, '_'));
    EXPECT_EQ(lines[c.pageLength + 10], "Form Footer - Page  2 of 2 Pages");
    // Pages advance by counted lines and not by form feeds, so one line too many or too few would
    // shift every later page.
    EXPECT_EQ(session.script.printed.find('\f'), std::string::npos);
    EXPECT_EQ(session.script.pending(), 0u);
  }
}

TEST(PrintPipeline, ScreenDuringAndAfterTheJob) {
  ScriptedSession session;
  // The 'x' must be swallowed by the wait between pages; the Enter after it lets page 2 begin.
  session.script.Key('x').Key(WIN_KEY_ENTER);
  PrintPipeline pipeline(7);
  std::string promptRow;
  PrintJobParams params;
  params.statusText = " Print TALVO Program Tutorial Check-List Form";
  pipeline.RunPrintJob(params, [&](PrintPipeline& p) {
    // The row is copied while page 2 is being composed, after the wait has ended, to show that the
    // prompt is gone before printing resumes.
    if (p.job().pageNumber == 2) promptRow = session.Text(19, 1, 80);
    p.FinishPage("footer");
  });
  // Index 24 of a row read from column 1 is column 25, where the prompt's opening bracket stood.
  EXPECT_EQ(promptRow.substr(24, 43), std::string(43, ' '));
  EXPECT_EQ(session.Text(16, 50, 13), " 2 of 2 Pages");
  EXPECT_EQ(session.Text(23, 6, 45), " Print TALVO Program Tutorial Check-List Form");
  EXPECT_EQ(session.Text(22, 4, 10), "|  WAIT  |");
  EXPECT_EQ(session.Text(5, 57, 12), std::string(12, ' '));
  EXPECT_FALSE(MouseVisible());
}

struct WaitCase {
  const char* name;
  // The inputs are played in order during the single wait after page 1.
  std::vector<std::pair<int, int>> clicks;  // (row, col); row 0 = a key in col
  bool secondPage;
};

TEST(PrintPipeline, BetweenPagesEnterOrRow19GoesOnEscOrRow5Cancels) {
  const WaitCase cases[] = {
      {"Enter", {{0, WIN_KEY_ENTER}}, true},
      {"Esc", {{0, WIN_KEY_ESC}}, false},
      {"click on row 19", {{19, 3}}, true},
      {"click on row 5", {{5, 70}}, false},
      {"other keys and clicks wait", {{0, 'a'}, {10, 30}, {0, WIN_KEY_F1}, {0, WIN_KEY_ENTER}}, true},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession session;
    for (auto [row, col] : c.clicks) {
      if (row == 0) session.script.Key(col);
      else session.script.Click(row, col);
    }
    PrintPipeline pipeline(1);
    PrintJobParams params;
    params.pageCount = 2;
    auto end = pipeline.RunPrintJob(params, [&](PrintPipeline& p) {
      if (p.job().pageNumber == 1) p.FinishPage("page one");
      else p.FinishPage("page two");
    });
    EXPECT_EQ(end, c.secondPage ? PrintPipeline::JobEnd::kPrinted : PrintPipeline::JobEnd::kCancelled);
    // Page 1 is complete before the wait begins, so cancelling there keeps its 60 lines and only
    // holds back page 2.
    EXPECT_EQ(PrintedLines(session.script.printed).size(), c.secondPage ? 120u : 60u);
    EXPECT_EQ(session.script.pending(), 0u);
  }
}

TEST(PrintPipeline, EnterGoesOnWhileTheMouseRestsOnRow5) {
  ScriptedSession session;
  session.script.Key(WIN_KEY_ENTER);
  PrintPipeline pipeline(1);
  // Row 5 cancels when clicked. The pointer merely resting there must not count as a click, so
  // Enter still has to return true.
  MouseSetPos(5, 57);
  EXPECT_TRUE(pipeline.WaitForGo(kNextPagePrompt));
  EXPECT_EQ(session.Text(19, 24, 36), " [ Press Return To Print Next Page ]");
  EXPECT_EQ(session.Text(22, 4, 10), "|  Ready |");
}

TEST(PrintPipeline, ContinuousTypesRunOnUnlessAnEscIsWaiting) {
  {
    ScriptedSession session;
    PrintPipeline pipeline(4);
    EXPECT_EQ(RunTwoPageForm(pipeline), PrintPipeline::JobEnd::kPrinted);
    EXPECT_EQ(PrintedLines(session.script.printed).size(), 132u);
    EXPECT_EQ(session.Text(19, 24, 36).find("Press"), std::string::npos);
  }
  {
    ScriptedSession session;
    // The Esc is queued before the job starts, yet page 1 still prints its full 66 lines: a
    // waiting Esc takes effect between pages.
    session.script.Key(WIN_KEY_ESC);
    PrintPipeline pipeline(4);
    EXPECT_EQ(RunTwoPageForm(pipeline), PrintPipeline::JobEnd::kCancelled);
    EXPECT_EQ(PrintedLines(session.script.printed).size(), 66u);
  }
}

// A printer that is not ready, or one that fails while the job prints (a full
// device): the alert until cancelled, the failure's reason on the status row;
// "Continue Print" asks or tries the page again. Nothing is left to print.
TEST(PrintPipeline, PrinterNotReadyOrFailingShowsTheAlertUntilCancelled) {
  struct Case {
    const char* name;
    const char* printer;  // "" for a path that cannot be opened
    // Enter alone takes CANCEL Print, the choice the alert opens on. TAB moves to Continue Print,
    // which meets the same failure and raises a second alert.
    std::vector<int> keys;
    int alerts;
    const char* status;
  };
  const char* notReady = "Printer Error Detected - Can Not Print ";
  const char* full = "Printer Error Detected - Can Not Print: No space left on device";
  const Case cases[] = {
      {"CANCEL Print", "", {WIN_KEY_ENTER}, 1, notReady},
      {"Esc", "", {WIN_KEY_ESC}, 1, notReady},
      {"Continue Print while not ready, then Esc", "", {WIN_KEY_TAB, WIN_KEY_ENTER, WIN_KEY_ESC}, 2, notReady},
      {"a full device, CANCEL Print", "/dev/full", {WIN_KEY_ENTER}, 1, full},
      {"a full device, Continue Print, then Esc", "/dev/full", {WIN_KEY_TAB, WIN_KEY_ENTER, WIN_KEY_ESC}, 2, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (*c.printer != '\0' && ::access(c.printer, W_OK) != 0) continue;
    ScriptedSession session;
    std::string printer = *c.printer != '\0' ? c.printer : (session.dir.path() / "no-such-dir" / "lpt1").string();
    ::setenv("TALVO_PRINTER", printer.c_str(), 1);
    for (int k : c.keys) session.script.Key(k);
    PrintPipeline pipeline(1);
    EXPECT_EQ(RunTwoPageForm(pipeline), PrintPipeline::JobEnd::kCancelled);
    // The alert beeps once each time it appears, so beeps count alerts.
    EXPECT_EQ(session.script.beeps, c.alerts);
    EXPECT_EQ(session.script.pending(), 0u);
    EXPECT_EQ(session.Text(23, 6, 72), plat::PadRight(c.status, 72));
    EXPECT_EQ(session.Text(22, 20, 33), "TAB to Choice, Then Enter(Return)");
    EXPECT_EQ(session.Text(22, 53, 11), "\x11\xC4\xD9=Select ");
    ::setenv("TALVO_PRINTER", (session.dir.path() / "lpt1").c_str(), 1);
    // The printer path now names a file that can be opened, so output still held from the
    // cancelled job would come out here.
    PrinterFlush();
    EXPECT_TRUE(session.script.printed.empty());
    ::unsetenv("TALVO_PRINTER");
  }
}

// A printer that stops taking data (a FIFO whose reader stalled) and a default
// printer file the planner refuses (a link) both show the printer alert, with why.
TEST(PrintPipeline, APrinterThatTakesNoDataOrIsRefusedShowsTheAlertWithTheReason) {
  struct Case {
    const char* name;
    bool stalled;  // else printer.txt is a link
    const char* status;
  } cases[] = {
      {"a stalled FIFO", true, "Printer Error Detected - Can Not Print: the printer takes no data"},
      {"printer.txt a link", false, "Printer Error Detected - Can Not Print: printer.txt is a link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSession session;
    // A short limit makes the pipeline give up on the full pipe quickly. It is set outside the
    // session object, so each round puts it to 0 again at its end.
    plat::SetPrinterStallTimeoutMs(200);
    int reader = -1, filler = -1;
    if (c.stalled) {
      // A reader that never reads, and a pipe already full.
      ASSERT_EQ(::mkfifo("lpt1", 0600), 0);
      // The reader has to be opened first: a non-blocking open of a FIFO for writing fails while
      // nobody has it open for reading.
      reader = ::open("lpt1", O_RDONLY | O_NONBLOCK);
      filler = ::open("lpt1", O_WRONLY | O_NONBLOCK);
      ASSERT_GE(filler, 0);
      const std::string block(4096, 'f');
      // The non-blocking write returns -1 once the pipe has no room, which ends the loop.
      while (::write(filler, block.data(), block.size()) > 0) {
      }
      ::setenv("TALVO_PRINTER", "lpt1", 1);
    } else {
      std::filesystem::create_symlink("elsewhere.txt", "printer.txt");
    }
    session.script.Key(WIN_KEY_ENTER);  // "CANCEL Print"
    PrintPipeline pipeline(1);
    EXPECT_EQ(RunTwoPageForm(pipeline), PrintPipeline::JobEnd::kCancelled);
    EXPECT_EQ(session.script.beeps, 1);
    EXPECT_EQ(session.Text(23, 6, 72), plat::PadRight(c.status, 72));
    // The link's target did not exist beforehand, so its absence shows that nothing was written
    // through the link.
    EXPECT_FALSE(std::filesystem::exists("elsewhere.txt"));
    ::unsetenv("TALVO_PRINTER");
    plat::SetPrinterStallTimeoutMs(0);
    for (int fd : {reader, filler})
      if (fd >= 0) ::close(fd);
  }
}

TEST(PrintPipeline, AlertTextAndMonochromeForm) {
  ScriptedSession session;
  ::setenv("TALVO_PRINTER", (session.dir.path() / "missing" / "lpt1").c_str(), 1);
  PrintPipeline pipeline(1, ScreenPaletteForDisplay(1));
  // The screen while the alert is up: the script stops the run when its keys run out.
  std::string all;
  // With no keys queued, the alert's first wait for input throws, and the exception carries the
  // screen as it stood then.
  try {
    pipeline.CheckPrinterReady(PrinterAlertForm{true, true});
  } catch (const plat::ScriptExhausted& e) {
    all = e.screen;
  }
  ::unsetenv("TALVO_PRINTER");
  EXPECT_NE(all.find(" Printer ERROR Detected "), std::string::npos) << all;
  EXPECT_NE(all.find("It is Indicated that your"), std::string::npos) << all;
  EXPECT_NE(all.find("Printer is NOT Ready."), std::string::npos) << all;
  EXPECT_NE(all.find("CANCEL Print"), std::string::npos) << all;
  EXPECT_NE(all.find("Continue Print"), std::string::npos) << all;
  EXPECT_EQ(session.Text(22, 16, 41), "TAB to Choice (Not<>), Then Enter(Return)");
  EXPECT_EQ(session.Attr(22, 16), plat::MakeAttr(7, 0));  // the black-and-white palette
  EXPECT_EQ(session.Text(5, 57, 12), std::string(12, ' '));
}

TEST(PrintPipeline, StartedHookRunsOnceTheStartLineIsSentAndNotWhenCancelled) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "ready" : "not ready");
    ScriptedSession session;
    if (!ready) {
      ::setenv("TALVO_PRINTER", (session.dir.path() / "missing" / "lpt1").c_str(), 1);
      session.script.Key(WIN_KEY_ESC);
    }
    PrintPipeline pipeline(4);
    int started = 0;
    // Hook count seen by each page: {1, 1} means it ran before page 1 and not again before page 2.
    // An empty list means no page was begun at all.
    std::vector<int> startedAtPage;
    PrintJobParams params;
    params.onStarted = [&] {
      ++started;
      PrintAt(16, 18, "own spot");
    };
    pipeline.RunPrintJob(params, [&](PrintPipeline& p) {
      startedAtPage.push_back(started);
      p.FinishPage("footer");
    });
    ::unsetenv("TALVO_PRINTER");
    EXPECT_EQ(started, ready ? 1 : 0);
    EXPECT_EQ(startedAtPage, ready ? std::vector<int>({1, 1}) : std::vector<int>{});
    EXPECT_EQ(session.Text(16, 18, 8) == "own spot", ready);
  }
}

}  // namespace
