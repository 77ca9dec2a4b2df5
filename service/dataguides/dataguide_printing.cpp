/*
 * Prints blank data guides, either the whole set or one subject's, and then hands control back to
 * the main program. The start routine loads the hand-over record and case options, builds the
 * print pipeline and fixes the subject; the pipeline then calls back for one page at a time, and
 * each page is a table of line operations run between a header and a footer. The subject code in
 * the hand-over record chooses the page table and, in the all-guides job, also counts through the
 * guides, while the page number lives in the pipeline's state.
 */
#include <string>

#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "service/dataguides/trakt4.h"

namespace trakt4 {

void Trakt4Program::StartDataGuidePrinting() {
  colors_ = ScreenPaletteForDisplay(VideoDisplayType());
  handOver_ = LoadHandOver();
  handOver_.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver_.caseNumber));
  caseOptions_ = ::ReadCaseOptionsRecord(handOver_.caseNumber);
  // Needs the case options and colours read above, and must come before any use of printer(),
  // which dereferences pipeline_.
  pipeline_.emplace(caseOptions_.printerType, colors_);
  const ScreenPalette& c = colors_;
  WinSetColors(c.black, c.white, c.black, c.white, c.white, c.white, c.brightWhite, c.black);

  DrawTextFrame(handOver_, 22, 3, 23, 78, kFrameStyleSingle, c.white, c.blue);
  ClearStatusRows(c.white, c.blue, c.white, c.blue);
  PrintAt(5, 57, "[Esc=Cancel]", c.white, c.brown);

  if (handOver_.printChoice == PRINT_ALL_DATAGUIDES) {
    job_.jobStatusText = "Printing All Analysis Data Guides";
    printer().job().pageCount = kAllGuidesPageCount;
    handOver_.subjectCode = kAllGuidesFirstCode;
    job_.allGuidesJob = 1;
  } else if (handOver_.printChoice == PRINT_SUBJECT_DATAGUIDE) {
    job_.subjectTitlePrefix = "Print TALVO Program ";
    job_.subjectTitleSuffix = "Analysis Data Guide";
    // The guide tables are keyed by subject code plus 20, so the budget, subject 2, becomes 22.
    handOver_.subjectCode = static_cast<int16_t>(handOver_.subjectCode + DATAGUIDE_CODE_OFFSET);
    // Comes after the prefix and suffix are set, because it joins them with the title into the
    // status text.
    SetDataGuideSubject();
  }

  ShowStatusRows();
  MouseReset();
  MouseShow();
  RunPrintJob();
}

void Trakt4Program::SetDataGuideSubject() {
  const DataGuideSubject* subject = FindDataGuideSubject(handOver_.subjectCode);
  // An unknown code leaves the title, page count and status text as they were.
  if (subject == nullptr) return;
  job_.subjectTitle = subject->title;
  printer().job().pageCount = subject->pageCount;
  job_.jobStatusText = job_.subjectTitlePrefix + job_.subjectTitle + job_.subjectTitleSuffix;
}

void Trakt4Program::ShowStatusRows() {
  ClearStatusRows(colors_);
  PrintAt(23, 6, job_.jobStatusText, colors_.black, colors_.white);
}

std::string Trakt4Program::PageCounterText() const {
  const PrintJobState& state = pipeline_->job();
  int shown = state.pageNumber;
  int total = state.pageCount;
  if (job_.allGuidesJob) {
    const DataGuideSubject* subject = FindDataGuideSubject(handOver_.subjectCode);
    // pageNumber counts within the guide, so the guide's first page is added: page 2 of a guide
    // that starts at page 4 shows as 2 + 4 - 1 = 5. The code stays between 22 and 29 while
    // allGuidesJob is set, so a subject is found.
    shown += subject->firstPageInAll - 1;
    total = kAllGuidesPageCount;
  }
  return plat::NumText(shown) + "of" + plat::NumText(total) + "Pages";
}

void Trakt4Program::RunPrintJob() {
  // A job other than the two, or a subject without a guide, has no page to
  // print: the printer is left alone and the job ends at once.
  bool hasPages = job_.allGuidesJob || (handOver_.printChoice == PRINT_SUBJECT_DATAGUIDE &&
                                        FindDataGuideSubject(handOver_.subjectCode) != nullptr);
  // Does not return, so nothing below runs for a job without pages.
  if (!hasPages) ReturnFromDataGuides();

  PrintJobParams params;
  params.statusText = job_.jobStatusText;
  params.alert = PrinterAlertForm{VideoDisplayType() == kMonochromeDisplay, true};
  params.pageCount = printer().job().pageCount;
  params.counterText = [this](const PrintJobState&) { return PageCounterText(); };
  params.onStarted = [this] {
    PrintBlanks(16, 17, 49, colors_.brightWhite, colors_.blue);
    PrintAt(16, 18, "Printing Status: Processing Page", colors_.brightWhite, colors_.blue);
    // The status line again: the printer alert may have written over it.
    ShowStatusRows();
  };
  // Between pages the pipeline pauses (stop types) or polls for Esc (continuous
  // types); the page routine leaves pageNumber at the page count after the
  // job's last page, so no pause follows it.
  printer().RunPrintJob(params, [this](PrintPipeline&) { PrintDataGuidePage(); });
  ReturnFromDataGuides();
}

void Trakt4Program::ApplyDataGuideCaptions() {
  if (handOver_.subjectCode != 21 && handOver_.subjectCode != 22) return;
  // Each caption is filled with dots to 30 characters, so the answer blanks after them line up;
  // the row's code is kept as loaded.
  categories_.Set(1, categories_.Code(1), "Primary Salary Income:........");
  categories_.Set(2, categories_.Code(2), "Other Salary Income:..........");
  categories_.Set(14, categories_.Code(14),
                  International() ? "Other Government Taxes:......." : "Social Security Taxes:........");
}

void Trakt4Program::PrintDataGuidePage() {
  PrintJobState& state = printer().job();
  const DataGuideSubject* subject = FindDataGuideSubject(handOver_.subjectCode);
  const DataGuidePage* page = FindDataGuidePage(handOver_.subjectCode, state.pageNumber);
  if (subject == nullptr || page == nullptr) return;
  // Loaded afresh for each page, which drops the captions that a kCaption line set on the page
  // before. The fixed captions go in after the load, or it would overwrite them.
  categories_ = LoadCategoryFile(subject->categoryFile);
  ApplyDataGuideCaptions();
  MouseHide();
  PrintBlanks(19, 24, 37, colors_.black, colors_.brown);
  MouseShow();

  job_.subjectDone = page->subjectDone;
  PrintPageHeader();
  PrintGuideLines(page->body);
  PrintPageFooter();

  // Must follow the footer, which still needs this guide's code and page number. When guide 22 is
  // done, the code becomes 23 and the page number 0.
  if (job_.allGuidesJob && job_.subjectDone) {
    if (handOver_.subjectCode == kAllGuidesLastCode) {
      job_.allGuidesJob = 0;  // the last guide ends the job without a pause
    } else {
      ++handOver_.subjectCode;
      state.pageNumber = 0;  // the page loop's step starts the next guide at 1
    }
  }
}

void Trakt4Program::PrintGuideLines(std::span<const GuideLine> lines) {
  PrintPipeline& p = printer();
  for (const GuideLine& line : lines) {
    if (line.wording == Wording::kUs && International()) continue;
    if (line.wording == Wording::kInternational && !International()) continue;
    switch (line.op) {
      case GuideOp::kText:
        p.Line(line.text);
        break;
      case GuideOp::kAt:
        p.At(line.a, line.text);
        p.EndLine();
        break;
      case GuideOp::kUnderscores:
        // a and b must not be negative, as the cast would turn them into huge lengths. With a = 10
        // and b = 6 the line is six blanks and ten underscores.
        p.Line(std::string(static_cast<size_t>(line.b), ' ') + std::string(static_cast<size_t>(line.a), '_'));
        break;
      case GuideOp::kRule:
        PrintRuleLine();
        break;
      case GuideOp::kShortRule:
        PrintShortRuleLine();
        break;
      case GuideOp::kRows:
        // Both ends are included, so a single row needs a and b equal; b left at its default of 0
        // prints no row from 1 up.
        for (int row = line.a; row <= line.b; ++row) PrintEntryRow(row, line.style);
        break;
      case GuideOp::kCaption:
        // Changes only the rows printed after it, so in a page's table it has to stand before the
        // kRows line that shows the row.
        categories_.Set(line.a, categories_.Code(line.a), line.text);
        break;
      case GuideOp::kChildren:
        // The loop counter is a member so that the kChildHeading line inside the block can print
        // it. The block itself must hold no kChildren line, or this call would recurse without
        // end.
        for (child_ = line.a; child_ <= line.b; ++child_) PrintGuideLines(ChildBlockLines());
        break;
      case GuideOp::kChildHeading:
        p.Line("Child#" + plat::NumText(child_) + line.text);
        break;
    }
  }
}

void Trakt4Program::PrintEntryRow(int row, RowStyle style) {
  const std::string item = categories_.Code(row) + categories_.Caption(row);
  switch (style) {
    case RowStyle::kPlain:
      printer().Line("      " + item + "..........." + "  ____________");
      break;
    case RowStyle::kRate:
      printer().Line("      " + item + "...." + "  ____________  _____%");
      break;
    case RowStyle::kAmount:
      printer().Line("  " + item + "  " + std::string(12, '_'));
      break;
  }
  // Line has already ended the row, so this adds the empty line below it; each row takes two lines
  // of the page.
  printer().EndLine();
}

void Trakt4Program::PrintRuleLine() { printer().RuleLine(1, 79); }

void Trakt4Program::PrintShortRuleLine() { printer().RuleLine(6, 74); }

void Trakt4Program::PrintPageHeader() {
  PrintRuleLine();
  printer().Line("Financial Planning Data Guide:");
  // As long as the title above it, 30 characters.
  printer().Line(std::string(30, '_'));
  printer().EndLine();
}

void Trakt4Program::PrintPageFooter() {
  // Sets the page count to the current guide's own, so in the all-guides job the footer counts
  // within the guide and not up to 15. The prefix and suffix are empty in that job, which leaves
  // the bare title as status text.
  SetDataGuideSubject();
  const PrintJobState& state = printer().job();
  // The fill lines after the footer make the page its exact length (66, or 60
  // on the laser types), counting the start line on the job's first page.
  printer().FinishPage(job_.subjectTitle + "Data Guide - Page " + plat::NumText(state.pageNumber) + "of" +
                       plat::NumText(state.pageCount) + (state.pageCount == 1 ? "Page" : "Pages"));
}

void Trakt4Program::ReturnFromDataGuides() {
  const ScreenPalette& c = colors_;
  MouseHide();
  PrintBlanks(5, 57, 12, c.white, c.brown);
  PrintBlanks(19, 24, 37, c.white, c.brown);
  DrawBox(20, 60, 8, 12, 1, WIN_FRAME_DOUBLE, c.white, c.blue);
  PrintBlanks(16, 17, 49, c.white, c.blue);
  PrintAt(10, 22, " Returning to Summary/Management Menu ", c.white, c.blue);
  ShowScreenTitle(kReturnScreenTitle, c);
  job_.jobStatusText = " Returning to Program Summary Screen and Management Menu ";
  ShowStatusRows();
  ShowWaitMark(c);
  // The order matters: the rule is applied to the record in memory, the record is then written,
  // and only then does the next program start. The rule has to exist, because the result of the
  // lookup is dereferenced at once.
  ApplySwitchRule(*FindSwitchRule("TRAKT4", "return"), handOver_);
  WriteHandOverRecord();
  StartProgram("VTALVO");
}

void Trakt4Program::WriteHandOverRecord() { WriteHandOverRecordBlankSpare(handOver_); }

TALVO_PROGRAM("TRAKT4", Trakt4Program);

}  // namespace trakt4
