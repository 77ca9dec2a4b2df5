// The report viewers' common program: control records and data loaded once,
// the frame around a paged report area with its scroll bar and hot spots, the
// page key loop, and the return to the main program. A viewer supplies its
// subjects, its page heading, its totals and its pages; pages are tables of
// drawing steps.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/handover.h"
#include "common/screen_palette.h"
#include "common/value_record.h"
#include "platform/session/runner.h"

// Hot spots of the viewer's kit window 4.
inline constexpr int VIEWER_WINDOW = 4;
inline constexpr int VIEWER_WIDE_WINDOW = 1;
inline constexpr int VIEWER_SPOT_RETURN = 11;
inline constexpr int VIEWER_SPOT_PAGE_UP = 23;
inline constexpr int VIEWER_SPOT_PAGE_DOWN = 24;
// The key loop waits on an item no screen defines, so that only keys and hot
// spots end the wait, whatever the page number.
inline constexpr int VIEWER_WAIT_ITEM = 0;

inline constexpr const char* kViewerTitleRowText = "View Report Data Details";

// One subject a viewer shows.
struct ReportSubject {
  int subjectCode;
  const char* reportTitle;   // row 2 from column 50
  int pageCount;
  int pageCountColumn;       // where the count goes on row 2 at start; 0: not written
  const char* inputFile;     // nullptr: none
  const char* categoryFile;  // nullptr: none
};

// A kit window a viewer defines for its own use besides window 4 (never opened).
struct ReportWindow {
  int win = 0;  // 0: none
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct ReportViewerParameters {
  std::span<const ReportSubject> subjects;
  bool defineWideWindow = false;   // kit window 1 as well as window 4
  bool loadsResults = true;        // the four result files at start
  bool monoMagentaWhite = false;   // the monochrome set with magenta 7 (kMonochromePalette)
  bool categoriesPerPage = true;   // else the category file is read once at start
  ReportWindow ownWindow{};
};

// What a drawing step paints in.
enum class ReportPaint { kScreen, kValue, kTitle, kTip };

enum class ReportStepKind {
  kBox,         // box in window id (0: window 4), frame style ch (0: single):
                // col = left, toCol = right, row = top, toRow = bottom
  kText,        // text at (row, col)
  kBlanks,      // toCol - col + 1 blanks from (row, col)
  kLine,        // character ch on columns col..toCol, blanks on the gaps
  kTotalRule,   // the viewer's total rule on row
  kDoubleRule,  // the double form of the total rule
  kWideRule,    // the wide rule on row
  kItemRows,    // the viewer's item rows: rows row..toRow, item = row - id
  kValue,       // value id at (row, col) in the pattern
  kName,        // text, then the first name for reports (10 characters)
  kCaption,     // item caption id becomes text
  kCustom,      // the viewer's own drawing number id
};

struct ReportGap {
  int from = 0, to = -1;
};

struct ReportStep {
  ReportStepKind kind;
  int row = 0, col = 0, toRow = 0, toCol = 0;
  int id = 0;
  const char* text = "";
  ReportPaint paint = ReportPaint::kScreen;
  int ch = 0;
  std::array<ReportGap, 3> gaps{};
};

namespace report {
inline constexpr ReportPaint kTitle = ReportPaint::kTitle;
inline constexpr ReportPaint kTip = ReportPaint::kTip;
inline constexpr ReportPaint kValuePaint = ReportPaint::kValue;

constexpr ReportStep Box(int left, int right, int top, int bottom, int window = VIEWER_WINDOW,
                         int style = 0) {
  return {.kind = ReportStepKind::kBox, .row = top, .col = left, .toRow = bottom, .toCol = right,
          .id = window, .ch = style};
}
constexpr ReportStep Text(int row, int col, const char* text,
                          ReportPaint paint = ReportPaint::kScreen) {
  return {.kind = ReportStepKind::kText, .row = row, .col = col, .text = text, .paint = paint};
}
constexpr ReportStep Blanks(int row, int col, int count, ReportPaint paint) {
  return {.kind = ReportStepKind::kBlanks, .row = row, .col = col, .toCol = col + count - 1,
          .paint = paint};
}
constexpr ReportStep Line(int row, int ch, int from, int to, ReportGap g1 = {},
                          ReportGap g2 = {}, ReportGap g3 = {}) {
  return {.kind = ReportStepKind::kLine, .row = row, .col = from, .toCol = to, .ch = ch,
          .gaps = {g1, g2, g3}};
}
constexpr ReportGap At(int col) { return {col, col}; }
constexpr ReportGap Cols(int from, int to) { return {from, to}; }
constexpr ReportStep TotalRule(int row) { return {.kind = ReportStepKind::kTotalRule, .row = row}; }
constexpr ReportStep DoubleRule(int row) {
  return {.kind = ReportStepKind::kDoubleRule, .row = row};
}
constexpr ReportStep WideRule(int row) { return {.kind = ReportStepKind::kWideRule, .row = row}; }
constexpr ReportStep ItemRows(int first, int last, int offset) {
  return {.kind = ReportStepKind::kItemRows, .row = first, .toRow = last, .id = offset};
}
constexpr ReportStep Value(int row, int col, int id, const char* pattern) {
  return {.kind = ReportStepKind::kValue, .row = row, .col = col, .id = id, .text = pattern,
          .paint = ReportPaint::kValue};
}
constexpr ReportStep Name(int row, int col, const char* prefix, ReportPaint paint) {
  return {.kind = ReportStepKind::kName, .row = row, .col = col, .text = prefix, .paint = paint};
}
constexpr ReportStep Caption(int item, const char* text) {
  return {.kind = ReportStepKind::kCaption, .id = item, .text = text};
}
constexpr ReportStep Custom(int id) { return {.kind = ReportStepKind::kCustom, .id = id}; }
}  // namespace report

class ReportViewerModule : public plat::Program {
 public:
  explicit ReportViewerModule(const ReportViewerParameters& parameters);
  void Run() override { StartReportViewer(); }

 protected:
  // ---- the template's operations ----
  void StartReportViewer();
  [[noreturn]] virtual void ReturnToSummaryMenu();
  // What a viewer adds to its return once the exit screen is up: records written back.
  virtual void BeforeReturnSwitch() {}
  void ResetPageNumber();
  void RefreshViewerFrame();
  void ClearStatusRows();
  void ShowViewerPrompt();
  void ClearReportArea();
  void DrawScrollBar();
  void ShowReportTitle();
  void ShowPageNumber();
  void ShowPageOfPages();
  [[noreturn]] void RunViewerLoop();
  void DrawReportPage();
  virtual void DrawTotalRule(int row);
  void DrawDoubleRule(int row);
  void DrawWideRule(int row);
  void LoadReportCategories();
  void LoadReportData();
  void LoadMasterValues();

  // ---- what a viewer adds ----
  // After the records and data are loaded, before anything is painted.
  virtual void AfterDataLoaded() {}
  virtual void ShowReportHeading() {}
  virtual void ComputeReportTotals() {}
  virtual void DrawPageBody() = 0;
  // The status-row refresh of a page; viewers may relabel captions after clearing.
  virtual void RefreshStatusRows() { ClearStatusRows(); }
  virtual void PrintItemRows(int firstRow, int lastRow, int offset) {}
  virtual double ReportValue(int id) { return 0; }
  virtual void DrawCustomStep(int id) {}

  // Draws a page's table of steps in order.
  void DrawReportSteps(std::span<const ReportStep> steps);
  void SetPaint(ReportPaint paint);
  void SetScreenColors();
  std::string FirstNameForReports() const;

  // ---- viewer state ----
  ReportViewerParameters parameters_;
  ScreenPalette palette{};
  HandOverRecord handOver;
  CaseOptionsRecord caseOptions;
  const ReportSubject* subject = nullptr;  // nullptr: a subject this viewer has no report of
  int16_t currentPage = 1;
  int16_t pageCount = 1;
  std::string reportTitle;
  std::array<std::string, kValueSlotCount + 1> itemCodes;     // 1..40
  std::array<std::string, kValueSlotCount + 1> itemCaptions;  // 1..40
  ValueRecord inputValues;
  ValueRecord masterResults, results1, results2, results3;
};
