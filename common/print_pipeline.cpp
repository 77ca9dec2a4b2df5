/*
 * Runs a print job page by page, with its prompts, printer alerts and cancel handling. RunPrintJob
 * checks the printer, sends the start line, then lets the caller's routine print each page and
 * waits for a go-ahead between pages. Output passes through Send, which keeps column_ and
 * linesOnPage_; FinishPage relies on these counts to fill the page to its full length before Flush
 * writes it. When the user cancels at a failed write, cancelled_ is set and Send drops whatever
 * follows.
 */
#include "common/print_pipeline.h"

#include <vector>

#include "common/handover.h"
#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/files/printer.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

constexpr int kPrinterPort = 1;
constexpr int kPrintWidth = 80;
constexpr int kCancelRow = 5;
constexpr const char* kEscCancelSpot = "[Esc=Cancel]";
constexpr const char* kReadyMark = "|  Ready |";

// Used when there is no reason to show; kFailedText ends in a colon because a reason follows it.
constexpr const char* kNotReadyText = "Printer Error Detected - Can Not Print ";
const std::string kFailedText = "Printer Error Detected - Can Not Print: ";
constexpr size_t kStatusWidth = 72;  // row 23, columns 6 to 77

const std::vector<std::string> kPrinterAlertLines = {
    " ",
    " -------------------------------|",
    " It is Indicated that your|",
    " Printer is NOT Ready.|",
    " -------------------------------|",
    " Fix Problem then Continue to Print or|",
    " CANCEL Printing Option|",
    " ",
};

// The Enter-key symbol after a key hint: the characters 17, 196 and 217.
const std::string kEnterSymbol = "\x11\xC4\xD9";

}  // namespace

const GoAheadPrompt kNextPagePrompt = {" [ Press Return To Print Next Page ]", 19, 24, 8, 22};

PrintPipeline::PrintPipeline(int printerType, const ScreenPalette& colors)
    : printerType_(printerType), colors_(colors) {}

int PrintPipeline::pageLength() const { return printerType_ < PRINTER_DOT_DRAFT_STOP ? 60 : 66; }

// These are the even printer types. For them WaitForGo does not stop between pages.
bool PrintPipeline::continuous() const {
  return printerType_ == PRINTER_LASER_CONTINUOUS || printerType_ == PRINTER_DOT_DRAFT_CONTINUOUS ||
         printerType_ == PRINTER_DOT_FINAL_CONTINUOUS || printerType_ == PRINTER_DAISY_CONTINUOUS;
}

// The whole row is blanked first, so a shorter text leaves nothing of a longer one behind.
void PrintPipeline::StatusRows(std::string_view text) {
  PrintBlanks(23, 4, 74, colors_.black, colors_.white);
  PrintAt(23, 6, text, colors_.black, colors_.white);
}

// Returns true when the user wants another try and false for cancel. The layout comes from
// alertForm_, so CheckPrinterReady has to run before a later alert from Flush.
bool PrintPipeline::PrinterAlert(std::string_view statusText) {
  Beep();
  if (alertForm_.blankEscSpot) PrintBlanks(kCancelRow, 57, 12, colors_.white, colors_.brown);
  StatusRows(statusText.substr(0, kStatusWidth));
  PrintBlanks(22, 4, 74, colors_.white, colors_.blue);
  if (alertForm_.monochromeHint)
    PrintAt(22, 16, "TAB to Choice (Not<>), Then Enter(Return)" + kEnterSymbol + "=Select ",
            colors_.brightWhite, colors_.blue);
  else
    PrintAt(22, 20, "TAB to Choice, Then Enter(Return)" + kEnterSymbol + "=Select ",
            colors_.brightWhite, colors_.blue);
  MouseSetPos(18, 16);
  int button = AlertBox(8, 11, kPrinterAlertLines, " Printer ERROR Detected ", 1, WIN_FRAME_DOUBLE,
                        "CANCEL Print", "Continue Print", "", colors_.black, colors_.red,
                        colors_.brightWhite);
  return button == 2;
}

bool PrintPipeline::CheckPrinterReady(const PrinterAlertForm& form) {
  // Kept beyond this call, because Flush can raise the same alert in the middle of the job.
  alertForm_ = form;
  for (;;) {
    // -1 is the ready answer. Any other status leads to the alert, and "Continue Print" comes back
    // here to ask the printer again.
    if (SysPrinterStatus(kPrinterPort) == -1) return true;
    // A destination the planner refuses says why; one the system cannot open is not ready.
    const std::string refusal = plat::PrinterRefusal();
    if (!PrinterAlert(refusal.empty() ? std::string(kNotReadyText) : kFailedText + refusal)) return false;
  }
}

// Goes through Send because Text would strip the escape byte. The line end counts as one line of
// the first page, even for a printer with an empty start sequence.
void PrintPipeline::SendStartLine() {
  Send(PrinterStartSequence(printerType_));
  EndLine();
}

bool PrintPipeline::WaitForGo(const GoAheadPrompt& prompt) {
  // Continuous printers get a single key check without a prompt: Esc pressed by now cancels,
  // anything else goes on.
  if (continuous()) return KeyPollNow() != WIN_KEY_ESC;
  MouseHide();
  PrintAt(prompt.row, prompt.col, prompt.text, colors_.brightWhite, colors_.brown);
  PrintAt(22, 4, kReadyMark, colors_.white, colors_.blue);
  MouseReset();
  MouseShow();
  MouseSetPos(prompt.parkRow, prompt.parkCol);
  for (;;) {
    MouseStatus mouse = MouseState();
    // Only the row is compared, so a click anywhere on the prompt's row means go and anywhere on
    // the cancel row means stop.
    if (mouse.left && mouse.row == prompt.row) return true;
    if (mouse.left && mouse.row == kCancelRow) return false;
    int key = KeyPoll();
    if (key == WIN_KEY_ENTER) return true;
    if (key == WIN_KEY_ESC) return false;
  }
}

// Counts the paper lines a printed line takes when it wraps after 80 characters: 80 gives 1, 81
// gives 2, 161 gives 3. An empty line still takes one.
int PrintPipeline::PhysicalLines(int column) const {
  return column == 0 ? 1 : (column - 1) / kPrintWidth + 1;
}

// Whatever a page routine prints as text may come from a case file: it goes out
// without control bytes. Only the codes below (line ends, the start line) are sent as they are.
void PrintPipeline::Text(std::string_view text) { Send(plat::PrintableText(text)); }

// Counts before passing the bytes on. A line of 81 characters and its line end add 2 to
// linesOnPage_ and set column_ back to 0.
void PrintPipeline::Send(std::string_view bytes) {
  if (cancelled_) return;
  for (char c : bytes) {
    if (c == '\n') {
      linesOnPage_ += PhysicalLines(column_);
      column_ = 0;
    } else if (c != '\r') {
      ++column_;
    }
  }
  PrinterSend(bytes);
}

// Pads so that the next character lands in col, counted from 1: with 3 characters printed, column
// 10 needs 6 blanks. If the line is already that far, nothing is added.
void PrintPipeline::Column(int col) {
  if (column_ < col - 1) Text(std::string(static_cast<size_t>(col - 1 - column_), ' '));
}

void PrintPipeline::EndLine() { Send("\r\n"); }

// Both columns are included, so 5 to 72 gives 68 underscores. lastCol must not lie before
// firstCol, as the length is converted to an unsigned size. The second line end leaves an empty
// line below the rule.
void PrintPipeline::RuleLine(int firstCol, int lastCol) {
  At(firstCol, std::string(static_cast<size_t>(lastCol - firstCol + 1), '_'));
  EndLine();
  EndLine();
}

void PrintPipeline::BlankLines(int count) {
  for (int i = 0; i < count; ++i) EndLine();
}

void PrintPipeline::FinishPage(std::string_view footerLine) {
  Text(footerLine);
  // The first line end closes the open footer line; the rest are empty lines.
  int fill = pageLength() - linesOnPage_;
  if (column_ > 0) fill -= PhysicalLines(column_) - 1;
  job_.fillLineCount = fill;
  BlankLines(fill);
  linesOnPage_ = 0;
  Flush();
}

// Repeats the write until it succeeds or the user cancels at the alert. After a cancel the waiting
// output is discarded, so it cannot go out later.
void PrintPipeline::Flush() {
  std::string reason;
  while (!cancelled_ && !PrinterWrite(reason)) {
    // A printer that fails once the job has started (or stops taking data) is
    // reported as one that is not ready.
    if (!PrinterAlert(kFailedText + reason)) cancelled_ = true;
  }
  if (cancelled_) PrinterDiscard();
}

void PrintPipeline::PrintPageHeader() {
  job_.separatorLine = std::string(68, '_');
  PrintSectionRule();
  Line(job_.headerTitle);
}

// FinishPage fills and writes the page, so the footer has to be the last thing a page routine
// prints.
void PrintPipeline::PrintPageFooter() {
  PrintRuleLine();
  FinishPage(job_.footerTitle + "- Page " + plat::NumText(job_.pageNumber) + "of" +
             plat::NumText(job_.pageCount) + "Pages");
}

PrintPipeline::JobEnd PrintPipeline::RunPrintJob(const PrintJobParams& params,
                                                 const std::function<void(PrintPipeline&)>& printPage) {
  job_.pageCount = params.pageCount;
  job_.pageNumber = 1;
  PrintAt(kCancelRow, 57, kEscCancelSpot, colors_.white, colors_.brown);
  MouseReset();
  MouseShow();
  MouseSetPos(8, 22);
  // On a cancel here neither the start line has been sent nor onStarted called.
  if (!CheckPrinterReady(params.alert)) {
    EndPrintJob();
    return JobEnd::kCancelled;
  }
  PrintBlanks(22, 4, 74, colors_.white, colors_.blue);
  PrintAt(23, 6, params.statusText, colors_.black, colors_.white);
  SendStartLine();
  if (params.onStarted) params.onStarted();
  for (job_.pageNumber = 1; job_.pageNumber <= job_.pageCount; ++job_.pageNumber) {
    ShowWaitMark(colors_);
    PrintBlanks(19, 25, 43, colors_.black, colors_.brown);
    std::string counter = params.counterText ? params.counterText(job_)
                                             : plat::NumText(job_.pageNumber) + "of" +
                                                   plat::NumText(job_.pageCount) + "Pages";
    PrintAt(params.counterRow, params.counterCol, counter, colors_.brightWhite, colors_.blue);
    printPage(*this);
    // Set when the user cancelled at an alert while this page was being written.
    if (cancelled_) {
      EndPrintJob();
      return JobEnd::kCancelled;
    }
    // Leaves before the prompt, so there is no wait after the last page and pageNumber stays at
    // the last page.
    if (job_.pageNumber >= job_.pageCount) break;
    // Stopping here leaves cancelled_ false, so the Flush in EndPrintJob writes any waiting output
    // instead of discarding it.
    if (!WaitForGo(params.nextPage)) {
      EndPrintJob();
      return JobEnd::kCancelled;
    }
  }
  EndPrintJob();
  // Read after EndPrintJob, because its final Flush can still fail and be cancelled.
  return cancelled_ ? JobEnd::kCancelled : JobEnd::kPrinted;
}

// Flushes first, since that may bring up an alert; the cancel spot and the prompt row are cleared
// afterwards.
void PrintPipeline::EndPrintJob() {
  Flush();
  MouseHide();
  PrintBlanks(kCancelRow, 57, 12, colors_.white, colors_.brown);
  PrintBlanks(19, 25, 43, colors_.black, colors_.brown);
  ShowWaitMark(colors_);
}
