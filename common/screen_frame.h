// The screen frame every program with a screen draws: the background of fill
// characters, the status box of rows 22 and 23, the title bar and the case line.
#pragma once
#include <string_view>

#include "common/case_header.h"
#include "common/handover.h"
#include "common/screen_palette.h"

inline constexpr const char* kMainTitle = "TALVO-VEXO FINANCIAL & RETIREMENT PLAN";
inline constexpr const char* kCaseDeletionTitle = "TALVO-VEXO PERSONAL FINANCIAL PLANNER ";
inline constexpr const char* kTitleItemLabel = " Item: ";
inline constexpr const char* kWaitMark = "|  WAIT  |";
// The screen title of a program handing back to the summary.
inline constexpr const char* kReturnScreenTitle = "Return to Summary/Mgmt Menu";
inline constexpr int kFrameStyleSingle = 1;

// Which program's painter: they differ in the title bar, the status rows and the mouse.
enum class FrameForm {
  kMainProgram,   // title bar, rows 22-23 blanked white on blue from column 4
  kCaseDeletion,  // the same with the case deletion's title
  kDataInput,     // no title bar; row 22 white on blue from column 3, row 23 black on white
  kPrintPath,     // no title bar; rows 22-23 white on blue from column 4; the mouse stays hidden
  kHelp,          // as kPrintPath, the mouse shown again
  kReportViewer,  // background rows 4-22 only; rows 22-23 white on blue from column 3; mouse hidden
};

// count blanks from (row, col) in fg on bg.
void PrintBlanks(int row, int col, int count, int fg, int bg);
// The status box's rows from column 4: the key-help row 22 in fgHelp on bgHelp,
// the description row 23 in fgText on bgText; or white on blue and black on white.
void ClearStatusRows(int fgHelp, int bgHelp, int fgText, int bgText);
void ClearStatusRows(const ScreenPalette& palette);
// Background of backgroundFillChar in the screen colours, the status box, and what the form
// adds, in the palette's colours.
void PaintScreenFrame(const HandOverRecord& screen, FrameForm form = FrameForm::kMainProgram,
                      const ScreenPalette& palette = kColourPalette);
// Single-line frame (style 1) around rows firstRow-lastRow, columns firstCol-lastCol,
// the inside blanked in fg on (bg modulo 8); any other style draws nothing.
// explode, reserved and title are unused. The text colours end as the screen colours.
void DrawTextFrame(const HandOverRecord& screen, int firstRow, int firstCol, int lastRow, int lastCol,
                   int style, int fg, int bg, int explode = 0, int reserved = 0,
                   std::string_view title = "");
// Row 3: case number, name and memo; the shade marks at both ends of rows 2 and 3.
void ShowCaseLine(const CaseHeaderRecord& header, int caseNumber);
// "|  WAIT  |" black on red at row 22, column 4.
void ShowWaitMark(const ScreenPalette& palette = kColourPalette);
// The 29-column screen title at row 2, column 50, black on cyan.
void ShowScreenTitle(std::string_view title, const ScreenPalette& palette = kColourPalette);
