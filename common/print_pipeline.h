// The one way the planner prints multi-page documents: the printer-ready
// check with its alert, the printer type's start line, pages of exact length
// (header, body, footer, fill lines; never a form feed) and the go-ahead or
// the Esc poll between pages. Each printing program passes its own texts,
// spots and page routine.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "common/screen_palette.h"

// How a program shows the " Printer ERROR Detected " alert.
struct PrinterAlertForm {
  bool monochromeHint = false;  // the "(Not<>)" key hint from column 16
  bool blankEscSpot = false;    // blank "[Esc=Cancel]" at row 5 before the alert
};

// A go-ahead prompt: its text and place, and where the mouse is parked meanwhile.
struct GoAheadPrompt {
  std::string text;
  int row = 19;
  int col = 24;
  int parkRow = 8;
  int parkCol = 22;
};
extern const GoAheadPrompt kNextPagePrompt;  // " [ Press Return To Print Next Page ]"

// The page frame of a job.
struct PrintJobState {
  int pageNumber = 1;
  int pageCount = 2;
  int fillLineCount = 0;  // the line ends the last footer emitted
  std::string footerTitle;
  std::string headerTitle;
  std::string separatorLine;  // 68 underscores once a header is printed
};

// What a job passes to RunPrintJob.
struct PrintJobParams {
  std::string statusText;  // row 23 once the printer is ready
  PrinterAlertForm alert;
  int pageCount = 2;
  int counterRow = 16;
  int counterCol = 50;
  // The page counter text; by default " 1 of 2 Pages".
  std::function<std::string(const PrintJobState&)> counterText;
  GoAheadPrompt nextPage = kNextPagePrompt;
  // Runs once the printer is ready and the start line is sent: the job's own status spots.
  std::function<void()> onStarted;
};

class PrintPipeline {
 public:
  // The spots and alerts are painted in the program's palette (the colours by default).
  explicit PrintPipeline(int printerType, const ScreenPalette& colors = ScreenPaletteForDisplay(0));

  int printerType() const { return printerType_; }
  // 60 lines for the laser types (below 3), 66 for every other value.
  int pageLength() const;
  // Exactly 2, 4, 6 and 8 run pages on without a stop.
  bool continuous() const;

  // Asks the printer; while it is not ready shows the alert. True when ready,
  // false when the user chose "CANCEL Print" or Esc.
  bool CheckPrinterReady(const PrinterAlertForm& form);
  // True once the printer failed during the job and the user cancelled it in
  // the alert: nothing more is printed.
  bool cancelled() const { return cancelled_; }
  // The printer type's start line: ESC "*0" (3, 4), ESC "*1" (5, 6), else empty.
  // It is the first line of the job's first page.
  void SendStartLine();

  // Between pages or before a print: continuous types go on unless an Esc is
  // waiting; the others show the prompt and "|  Ready |" and wait for Enter or
  // a click on the prompt's row (go), Esc or a click on row 5 (cancel).
  // True to go on.
  bool WaitForGo(const GoAheadPrompt& prompt);

  // ---- printed lines; the pipeline counts them (a line past column 80 is two) ----
  // A text, printed without its control bytes (texts from case files reach the
  // printer as harmless blanks); line ends and the start line are the only codes sent.
  void Text(std::string_view text);
  // Blanks up to column col - 1 (nothing when the line is already there).
  void Column(int col);
  void At(int col, std::string_view text) { Column(col); Text(text); }
  void EndLine();
  void Line(std::string_view text) { Text(text); EndLine(); }
  // Underscores in columns firstCol to lastCol, ended, then an empty line.
  void RuleLine(int firstCol, int lastCol);
  void BlankLines(int count);
  // The footer line (left open) and the empty lines that make the page its
  // exact length; the first of them ends the footer. Writes the page out.
  void FinishPage(std::string_view footerLine);
  int linesOnPage() const { return linesOnPage_; }
  // Writes out what was printed (a cancelled job keeps what was sent). While
  // the printer fails the alert names the reason: "Continue Print" tries
  // again, "CANCEL Print" or Esc cancels the job.
  void Flush();

  // ---- the frame pieces of the form pages ----
  PrintJobState& job() { return job_; }
  const PrintJobState& job() const { return job_; }
  void PrintRuleLine() { RuleLine(2, 78); }
  void PrintSectionRule() { RuleLine(2, 77); }
  // Section rule and headerTitle: three lines.
  void PrintPageHeader();
  // Rule line, then footerTitle "- Page " n "of" m "Pages" and the fill.
  void PrintPageFooter();

  // A whole job: "[Esc=Cancel]", printer check, start line, for every page the
  // counter, the page routine and the wait; then EndPrintJob. The page routine
  // prints page job().pageNumber and may change job().pageCount.
  enum class JobEnd { kPrinted, kCancelled };
  JobEnd RunPrintJob(const PrintJobParams& params, const std::function<void(PrintPipeline&)>& printPage);
  // Takes the job's spots off the screen and shows the wait mark.
  void EndPrintJob();

 private:
  int PhysicalLines(int column) const;
  // Bytes as they are, counted into the page (the printer codes).
  void Send(std::string_view bytes);
  void StatusRows(std::string_view text);
  // The printer alert with its status text; true for "Continue Print".
  bool PrinterAlert(std::string_view statusText);

  int printerType_;
  ScreenPalette colors_;
  PrintJobState job_;
  int linesOnPage_ = 0;
  int column_ = 0;
  PrinterAlertForm alertForm_;
  bool cancelled_ = false;
};
