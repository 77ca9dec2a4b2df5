/*
 * Runs a paged report viewer from loading its data to handing over to the menu program.
 * StartReportViewer reads the control records, finds the subject, loads its values, paints the
 * frame once and then enters a key loop that does not return. For every page DrawReportPage clears
 * the area and calls the derived viewer's hooks, which usually share the page's row table with
 * DrawReportSteps. Paging, drawing and loading communicate through the members subject,
 * currentPage, pageCount and itemCaptions, so the records must be loaded before the first page is
 * drawn.
 */
#include "common/report_viewer_module.h"

#include <algorithm>

#include "common/category_file.h"
#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

// Report box, report area and scroll bar.
constexpr int kAreaLeft = 5, kAreaRight = 73, kAreaTop = 5, kAreaBottom = 19;
constexpr int kBarLineCol = 74, kBarTrackCol = 75;

constexpr const char* kReturnSpotCaption = "                                    ";  // 36 blanks
constexpr const char* kArrowSpotCaption = "  ";

// A negative count gives an empty string; without the max it would turn into a huge size_t.
std::string Repeat(int ch, int count) {
  return std::string(static_cast<size_t>(std::max(0, count)), static_cast<char>(ch));
}

void Blanks(int row, int col, int count) { PrintAt(row, col, Repeat(' ', count)); }

}  // namespace

// The parameters are copied, but their subjects member is a span, and subject later points into
// it, so the viewer's table must outlive this object.
ReportViewerModule::ReportViewerModule(const ReportViewerParameters& parameters)
    : parameters_(parameters) {}

void ReportViewerModule::SetScreenColors() {
  SetColor(handOver.screenForeground, handOver.screenBackground);
}

// Colours come from the palette, except kScreen, which uses the hand-over record's pair; both must
// be loaded before a step is painted.
void ReportViewerModule::SetPaint(ReportPaint paint) {
  switch (paint) {
    case ReportPaint::kScreen: SetScreenColors(); break;
    case ReportPaint::kValue: SetColor(palette.black, palette.cyan); break;
    case ReportPaint::kTitle: SetColor(palette.white, palette.blue); break;
    case ReportPaint::kTip: SetColor(palette.brightWhite, palette.magenta); break;
  }
}

std::string ReportViewerModule::FirstNameForReports() const {
  return plat::PadRight(caseOptions.firstNameForReports, kReportNameWidth);
}

void ReportViewerModule::StartReportViewer() {
  palette = ScreenPaletteForDisplay(VideoDisplayType(), parameters_.monoMagentaWhite
                                                           ? kMonochromePalette
                                                           : kViewerMonochromePalette);

  handOver = ReadHandOverRecord();
  // The case number is settled before any record is read with it, since the options, input and
  // result reads below all use it.
  handOver.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver.caseNumber));
  caseOptions = ReadCaseOptionsRecord(handOver.caseNumber);

  subject = nullptr;
  // The search does not stop at a match, so with duplicate subject codes the last entry wins. With
  // no match subject stays null, and the loaders that need it return early.
  for (const ReportSubject& s : parameters_.subjects)
    if (s.subjectCode == handOver.subjectCode) subject = &s;
  // A subject without a report blanks the previous program's title.
  reportTitle = subject ? subject->reportTitle : std::string(29, ' ');
  pageCount = static_cast<int16_t>(subject ? subject->pageCount : 1);

  LoadReportData();
  if (parameters_.loadsResults) LoadMasterValues();
  if (!parameters_.categoriesPerPage) LoadReportCategories();
  // The hook sees the loaded records and may still adjust reportTitle or pageCount, because both
  // are painted further down.
  AfterDataLoaded();

  // The frame: background, status box, report box and hot spots.
  PaintScreenFrame(handOver, FrameForm::kReportViewer, palette);

  WinSetColors(handOver.screenForeground, handOver.screenBackground, handOver.screenForeground,
               handOver.screenBackground, 7, 7, palette.brightWhite, palette.black);
  MouseShow();
  if (parameters_.defineWideWindow) WinDefine(VIEWER_WIDE_WINDOW, 2, 75, 5, 20, "", 1, 2);
  WinDefine(VIEWER_WINDOW, 7, 72, 5, 20, "", 1, 2);
  if (const ReportWindow& w = parameters_.ownWindow; w.win > 0)
    WinDefine(w.win, w.left, w.right, w.top, w.bottom, "", 1, 2);
  DrawBox(4, 76, 4, 20, 1, 2, handOver.screenForeground, handOver.screenBackground);
  // Counted from the window's corner at row 5, column 7, the spot at row 18, column 27 starts at
  // screen row 22, column 33. Its 36 blanks thus span the text between the brackets of
  // ShowViewerPrompt; moving that prompt means moving the spot.
  WinDefineControl(VIEWER_WINDOW, VIEWER_SPOT_RETURN, kReturnSpotCaption, 18, 27,
                   WIN_CONTROL_CHOICE, 0);
  // By the same count this is screen row 5, columns 74 and 75, the up arrow of DrawScrollBar; row
  // 15 below gives screen row 19, the down arrow.
  WinDefineControl(VIEWER_WINDOW, VIEWER_SPOT_PAGE_UP, kArrowSpotCaption, 1, 68,
                   WIN_CONTROL_CHOICE, 0);
  WinDefineControl(VIEWER_WINDOW, VIEWER_SPOT_PAGE_DOWN, kArrowSpotCaption, 15, 68,
                   WIN_CONTROL_CHOICE, 0);
  ClearReportArea();

  SetColor(palette.black, palette.brown);
  Blanks(1, 1, plat::kCols);
  SetColor(palette.black, palette.cyan);
  // The title fills its 29 columns, so a shorter one leaves none of the last title behind.
  std::string title = reportTitle;
  if (title.size() < 29) title.resize(29, ' ');
  PrintAt(2, 50, title);
  // Written after the title, whose padding covers columns 50 to 78 of the same row and would wipe
  // out a count placed there.
  if (subject && subject->pageCountColumn > 0)
    PrintAt(2, subject->pageCountColumn, plat::NumText(pageCount));
  SetScreenColors();

  currentPage = 1;
  DrawReportPage();
  RunViewerLoop();
}

// Only zero is corrected; other values outside the page range are left for the loop's range check.
void ReportViewerModule::ResetPageNumber() {
  if (currentPage == 0) currentPage = 1;
}

void ReportViewerModule::RefreshViewerFrame() {
  MouseHide();
  ClearStatusRows();
  ShowViewerPrompt();
  ShowReportHeading();
}

void ReportViewerModule::ClearStatusRows() {
  ::ClearStatusRows(palette);
  SetScreenColors();
}

void ReportViewerModule::ShowViewerPrompt() {
  ClearStatusRows();
  SetColor(palette.brightWhite, palette.blue);
  PrintAt(22, 11, " PgDn/PgUp to View - [ \x11\xC4\xD9or Esc=Return to Summary Screen ]");
  SetScreenColors();
}

void ReportViewerModule::ClearReportArea() {
  SetScreenColors();
  FillRect(kAreaLeft, kAreaRight, kAreaTop, kAreaBottom, "");
  DrawScrollBar();
}

// The arrows take rows 5 and 19, the track rows 6 to 18. The line in column 74 is joined to the
// box's border on rows 4 and 20, so the box has to be drawn first.
void ReportViewerModule::DrawScrollBar() {
  SetScreenColors();
  for (int row = kAreaTop; row <= kAreaBottom; ++row) PrintAt(row, kBarLineCol, "\xB3");
  for (int row = kAreaTop + 1; row < kAreaBottom; ++row) PrintAt(row, kBarTrackCol, "\xB0");
  PrintAt(kAreaTop - 1, kBarLineCol, "\xD1");
  PrintAt(kAreaBottom + 1, kBarLineCol, "\xCF");
  SetColor(palette.black, palette.white);
  PrintAt(kAreaTop, kBarTrackCol, "\x18");
  PrintAt(kAreaBottom, kBarTrackCol, "\x19");
  SetScreenColors();
}

void ReportViewerModule::ShowReportTitle() {
  SetColor(palette.black, palette.white);
  PrintAt(23, 6, kViewerTitleRowText);
  ShowPageOfPages();
  SetScreenColors();
}

void ReportViewerModule::ShowPageNumber() { PrintAt(2, 68, plat::NumText(currentPage)); }

// Both numbers are shown as at least 1, without changing the members. The colours stay black on
// white; the caller restores them.
void ReportViewerModule::ShowPageOfPages() {
  const int count = std::max<int>(1, pageCount);
  const int page = std::max<int>(1, currentPage);
  SetColor(palette.black, palette.white);
  PrintAt(23, 31, "(Page" + plat::NumText(page) + "of" + plat::NumText(count) + "Pages)");
}

void ReportViewerModule::DrawReportPage() {
  ClearReportArea();
  RefreshViewerFrame();
  ResetPageNumber();
  // Reading the file again for each page undoes captions that kCaption steps replaced on the page
  // before.
  if (parameters_.categoriesPerPage) LoadReportCategories();
  ShowViewerPrompt();
  // Totals come before the body, so that values the body prints can rely on them.
  ComputeReportTotals();
  DrawPageBody();
  // The frame refresh that enters the key loop; the loop itself is never re-entered.
  ResetPageNumber();
  RefreshViewerFrame();
}

void ReportViewerModule::RunViewerLoop() {
  MouseReset();
  for (;;) {
    DrawScrollBar();
    // Row 19, column 75 is the down arrow, so the mouse rests on the page-down spot.
    MouseSetPos(19, 75);
    MouseShow();
    WinEditItem(VIEWER_WAIT_ITEM);
    // Checked before the step is applied. It also guarantees pageCount is at least 1, which
    // std::clamp needs for valid bounds.
    const bool inRange = currentPage >= 1 && currentPage <= pageCount;
    int step = 0;
    bool leave = false;
    // Event field 1 holds the spot for a click, field 2 the key otherwise.
    if (WinEvent(0) == WIN_EVENT_CLICK) {
      switch (WinEvent(1)) {
        case VIEWER_SPOT_PAGE_UP: step = -1; break;
        case VIEWER_SPOT_PAGE_DOWN: step = 1; break;
        case VIEWER_SPOT_RETURN:
          DrawScrollBar();
          leave = true;
          break;
        default: break;
      }
    } else {
      switch (WinEvent(2)) {
        case WIN_KEY_PGUP: step = -1; break;
        case WIN_KEY_PGDN: step = 1; break;
        case WIN_KEY_ENTER:
        case WIN_KEY_ESC: leave = true; break;
        default: Beep(); break;
      }
    }
    // This call does not return, so no page is redrawn after leaving.
    if (leave) ReturnToSummaryMenu();
    // On page 1 of 3, PgUp gives 0, clamped to 1; on page 3, PgDn gives 4, clamped to 3. The page
    // is redrawn even when the number stays the same or the key only beeped.
    if (step != 0 && inRange)
      currentPage = static_cast<int16_t>(std::clamp<int>(currentPage + step, 1, pageCount));
    DrawReportPage();
  }
}

// The rule covers columns 49 to 70; blanks at 59 to 61 split it into two parts, 49 to 58 and 62 to
// 70.
void ReportViewerModule::DrawTotalRule(int row) {
  PrintAt(row, 49, Repeat(0xC4, 22));
  PrintAt(row, 59, "   ");
}

void ReportViewerModule::DrawDoubleRule(int row) {
  PrintAt(row, 49, Repeat(0xCD, 22));
  PrintAt(row, 59, "   ");
}

// The 29 characters cover columns 44 to 72. Blanks then cut it at 54 and 63, and column 43 is
// cleared just before its start.
void ReportViewerModule::DrawWideRule(int row) {
  PrintAt(row, 44, Repeat(0xC4, 29));
  for (int col : {43, 54, 63}) PrintAt(row, col, " ");
}

void ReportViewerModule::LoadReportCategories() {
  handOver.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver.caseNumber));
  if (!subject || !subject->categoryFile || handOver.subjectCode == SUBJECT_EDUCATION) return;
  const CategoryRecord record = LoadCategoryFile(subject->categoryFile);
  // Slots count from 1, leaving element 0 unused. Padding gives codes and captions a fixed width,
  // so a shorter one overwrites a longer one on screen.
  for (int k = 1; k <= kValueSlotCount; ++k) {
    itemCodes[k] = plat::PadRight(record.Code(k), kItemCodeWidth);
    itemCaptions[k] = plat::PadRight(record.Caption(k), kItemCaptionWidth);
  }
}

void ReportViewerModule::LoadReportData() {
  if (!subject || !subject->inputFile || handOver.subjectCode == SUBJECT_EDUCATION) return;
  inputValues = ReadValueRecord(subject->inputFile, handOver.caseNumber);
}

// Depends only on the subject code, so the results are read even when no subject matched.
void ReportViewerModule::LoadMasterValues() {
  if (handOver.subjectCode == SUBJECT_EDUCATION) return;
  results2 = ReadValueRecord(kResultsFile2, handOver.caseNumber);
  results1 = ReadValueRecord(kResultsFile1, handOver.caseNumber);
  results3 = ReadValueRecord(kResultsFile3, handOver.caseNumber);
  masterResults = ReadValueRecord(kMasterResultsFile, handOver.caseNumber);
}

void ReportViewerModule::ReturnToSummaryMenu() {
  MouseHide();
  ClearStatusRows();
  ShowScreenTitle(kReturnScreenTitle, palette);
  DrawBox(20, 60, 8, 12, 1, 2, palette.white, palette.blue);
  SetColor(palette.white, palette.blue);
  PrintAt(10, 23, "Returning to Summary/Management Menu ");
  ShowWaitMark(palette);
  SetColor(palette.black, palette.white);
  PrintAt(23, 6, " Returning to Program Summary Screen and Management Menu ");
  SetScreenColors();
  // The last chance to write records back, as StartProgram does not come back here.
  BeforeReturnSwitch();
  StartProgram("VTALVO");
}

void ReportViewerModule::DrawReportSteps(std::span<const ReportStep> steps) {
  for (const ReportStep& s : steps) {
    // Set anew for every step, so colours left by a custom step or a rule do not carry over to the
    // next.
    SetPaint(s.paint);
    switch (s.kind) {
      case ReportStepKind::kBox:
        WinDrawBox(s.id != 0 ? s.id : VIEWER_WINDOW, s.col, s.toCol, s.row, s.toRow,
                   s.ch != 0 ? s.ch : WIN_FRAME_SINGLE);
        break;
      case ReportStepKind::kText: PrintAt(s.row, s.col, s.text); break;
      case ReportStepKind::kBlanks: Blanks(s.row, s.col, s.toCol - s.col + 1); break;
      case ReportStepKind::kLine:
        // The full line goes first and the gaps are blanked over it. A line from 44 to 72 with
        // At(54) prints 29 characters, then one blank at 54. Unused gaps run from 0 to -1 and are
        // skipped.
        PrintAt(s.row, s.col, Repeat(s.ch, s.toCol - s.col + 1));
        for (const ReportGap& g : s.gaps)
          if (g.to >= g.from) Blanks(s.row, g.from, g.to - g.from + 1);
        break;
      case ReportStepKind::kTotalRule: DrawTotalRule(s.row); break;
      case ReportStepKind::kDoubleRule: DrawDoubleRule(s.row); break;
      case ReportStepKind::kWideRule: DrawWideRule(s.row); break;
      case ReportStepKind::kItemRows: PrintItemRows(s.row, s.toRow, s.id); break;
      case ReportStepKind::kValue:
        PrintAt(s.row, s.col, plat::FormatPattern(s.text, ReportValue(s.id)));
        break;
      case ReportStepKind::kName: PrintAt(s.row, s.col, s.text + FirstNameForReports()); break;
      case ReportStepKind::kCaption:
        // Changes the stored caption and draws nothing, so it must precede the steps that print
        // it. The text is not padded as loaded captions are, and ids outside the slots are
        // ignored.
        if (s.id >= 1 && s.id <= kValueSlotCount) itemCaptions[s.id] = s.text;
        break;
      case ReportStepKind::kCustom: DrawCustomStep(s.id); break;
    }
  }
  SetScreenColors();
}
