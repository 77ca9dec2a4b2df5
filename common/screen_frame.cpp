/*
 * Paints fixed regions of a text screen: the fill from row 4 down, the title bar on row 2, the
 * case line on row 3 and the box around rows 22 and 23. PaintScreenFrame runs the full sequence
 * and lets the form choose the steps, while the other public functions repaint one region. Later
 * prints overwrite earlier ones, so the fill goes before the box and blanks before text. The only
 * state is what the screen shows and its current colours.
 */
#include "common/screen_frame.h"

#include <string>

#include "platform/convert.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

// The case line is black on white in every palette.
using pc_colour::kBlack;
using pc_colour::kWhite;

void FillBackground(const HandOverRecord& screen, int lastRow) {
  SetColor(screen.screenForeground, screen.screenBackground);
  const std::string fill(plat::kCols, static_cast<char>(screen.backgroundFillChar));
  // Starting at row 4 leaves the title bar and the case line as they were.
  for (int row = 4; row <= lastRow; ++row) {
    Locate(row, 1);
    PrintText(fill);
  }
}

void TitleBar(const char* title, const ScreenPalette& c) {
  PrintBlanks(2, 3, 76, c.black, c.cyan);
  PrintAt(2, 4, title, c.black, c.cyan);
  // The label's seven characters fill columns 43-49, so the title from ShowScreenTitle follows it
  // directly at column 50.
  PrintAt(2, 43, kTitleItemLabel, c.black, c.cyan);
}

}  // namespace

void PrintBlanks(int row, int col, int count, int fg, int bg) {
  PrintAt(row, col, std::string(static_cast<size_t>(count), ' '), fg, bg);
}

void ClearStatusRows(int fgHelp, int bgHelp, int fgText, int bgText) {
  PrintBlanks(23, 4, 74, fgText, bgText);
  PrintBlanks(22, 4, 74, fgHelp, bgHelp);
}

void ClearStatusRows(const ScreenPalette& c) { ClearStatusRows(c.white, c.blue, c.black, c.white); }

void PaintScreenFrame(const HandOverRecord& screen, FrameForm form, const ScreenPalette& c) {
  const bool viewer = form == FrameForm::kReportViewer;
  MouseHide();
  FillBackground(screen, viewer ? 22 : plat::kRows);
  if (form != FrameForm::kPrintPath && !viewer) MouseShow();
  if (form == FrameForm::kMainProgram) TitleBar(kMainTitle, c);
  if (form == FrameForm::kCaseDeletion) TitleBar(kCaseDeletionTitle, c);
  DrawTextFrame(screen, 22, 3, 23, 78, kFrameStyleSingle, c.white, c.blue);
  switch (form) {
    case FrameForm::kDataInput:
      // 76 blanks from column 3 cover the whole inside of the box, to column 78; 74 from column 4
      // stop at 77. Row 23 therefore keeps a blue column at each side of its white bar.
      PrintBlanks(22, 3, 76, c.white, c.blue);
      PrintBlanks(23, 4, 74, c.black, c.white);
      break;
    case FrameForm::kReportViewer:
      PrintBlanks(22, 3, 76, c.white, c.blue);
      PrintBlanks(23, 3, 76, c.white, c.blue);
      break;
    default:
      PrintBlanks(22, 4, 74, c.white, c.blue);
      PrintBlanks(23, 4, 74, c.white, c.blue);
      break;
  }
}

void DrawTextFrame(const HandOverRecord& screen, int firstRow, int firstCol, int lastRow, int lastCol,
                   int style, int fg, int bg, int explode, int reserved, std::string_view title) {
  // Reversed corners must be turned away before the width becomes unsigned, where a negative one
  // would wrap to a huge length.
  if (style == kFrameStyleSingle && lastCol >= firstCol && lastRow >= firstRow) {
    // Background times 16 plus foreground: white on blue gives 1 * 16 + 7 = 23. The double modulo
    // also brings a negative background into 0-7, so -1 becomes 7.
    const int attr = (((bg % 8) + 8) % 8) * 16 + (fg & 15);
    const size_t n = static_cast<size_t>(lastCol - firstCol + 1);
    const std::string top = "\xDA" + std::string(n, '\xC4') + "\xBF";
    const std::string middle = "\xB3" + std::string(n, ' ') + "\xB3";
    const std::string bottom = "\xC0" + std::string(n, '\xC4') + "\xD9";
    // The border lies outside the given rectangle: rows 22-23 with columns 3-78 put it on rows 21
    // and 24 and columns 2 and 79.
    FastPrint(firstRow - 1, firstCol - 1, top, attr);
    for (int row = firstRow; row <= lastRow; ++row) FastPrint(row, firstCol - 1, middle, attr);
    FastPrint(lastRow + 1, firstCol - 1, bottom, attr);
  }
  SetColor(screen.screenForeground, screen.screenBackground);
}

void ShowCaseLine(const CaseHeaderRecord& header, int caseNumber) {
  const std::string memo = plat::PadRight(header.caseMemo, kCaseMemoHeldWidth);
  const std::string name = plat::PadRight(header.caseName, kCaseNameWidth);
  PrintBlanks(3, 1, plat::kCols, kBlack, kWhite);
  PrintAt(2, 1, "\xB0\xB0", kBlack, kWhite);
  PrintAt(2, 79, "\xB0\xB0", kBlack, kWhite);
  PrintAt(3, 47, "Memo: ", kBlack, kWhite);
  PrintAt(3, 1, "\xB1\xB1", kBlack, kWhite);
  PrintAt(3, 79, "\xB1\xB1", kBlack, kWhite);
  PrintAt(3, 10, plat::NumText(caseNumber), kBlack, kWhite);
  // These eight characters end at column 10, so they must follow the number: the # replaces the
  // first character printed there.
  PrintAt(3, 3, "  Case #", kBlack, kWhite);
  PrintAt(3, caseNumber == 10 ? 13 : 12, ": " + name, kBlack, kWhite);
  PrintAt(3, 53, memo, kBlack, kWhite);
}

void ShowWaitMark(const ScreenPalette& c) { PrintAt(22, 4, kWaitMark, c.black, c.red); }

void ShowScreenTitle(std::string_view title, const ScreenPalette& c) {
  // Clears columns 50-78 first, so a shorter title leaves nothing of the previous one.
  PrintBlanks(2, 50, 29, c.black, c.cyan);
  PrintAt(2, 50, title, c.black, c.cyan);
}
