// The pages of the education report: the summary over the children, and each
// child's school and analysis pages.
#include <algorithm>
#include <string>

#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "viewers/education/trakt5.h"

namespace {
using namespace report;

constexpr const char* kAmountPattern = "######## ";
constexpr const char* kRatePattern = "###.##% ";
constexpr const char* kShortRatePattern = "###.##%";
constexpr const char* kYearsPattern = "##";
constexpr int kNameWidth = 13;
// With five children the summary's last rule falls on this row: 2 * 5 + 10.
constexpr int kAreaBottomRow = 20;

// Summary table: the four figure columns and the lines between them.
constexpr int kFigureCols[4] = {23, 37, 51, 63};
// The lines stand in the gaps between fields. Amounts are nine cells wide, so the one at 23 ends
// at 31 and clears the line at 33; move both tables together.
constexpr int kColumnLines[4] = {20, 33, 47, 61};

constexpr ReportStep kSummaryHeads[] = {
    Text(6, 5, "                  Adjusted     Projected     Lump Sum     or Yearly"),
    Text(7, 5, "     Name        Total Cost   Over/-Short   To Fund Now    Deposit"),
};

constexpr ReportStep kSchoolPage[] = {
    Box(0, 67, 2, 7, VIEWER_WINDOW, WIN_FRAME_DOUBLE),
    Text(7, 8, "                   G(4) Age G(5)#  G(6) Cost G(7) Cost  Adjusted"),
    Text(8, 8, "G(3) School Name     Start  Years  Per Year  Inflation Total Cost"),
    Line(9, 0xCD, 7, 72),
    Text(9, 6, "\xCC"),
    Text(9, 73, "\xB9"),
};
constexpr int kSchoolLines[] = {26, 35, 41, 52, 62};

// The Blanks step follows the Line of row 14, since it clears a cell of that same rule.
constexpr ReportStep kAnalysisPage[] = {
    Box(2, 65, 2, 8),
    Text(7, 12, "G(8)  Current Education Fund:...................."),
    Text(10, 12, "G(9) Rate of Return:..."),
    Text(10, 44, "G(10) Tax Rate:...."),
    Text(11, 12, "Rate Applied to Education Fund & Calc Shortage:...."),
    Text(13, 6, "Start School   Add+Earnings Begin Balance Disbursed Ending Balance"),
    Line(14, 0xC4, 6, 71, At(20), At(33), At(47)),
    Blanks(14, 57, 1, ReportPaint::kScreen),
    Line(16, 0xC4, 6, 71),
};

}  // namespace

// Children stand two rows apart, which leaves a row between them for the rules of
// DrawSummaryFrame. Totals appear with two children or more; with one they would repeat its line,
// and with none the zero totals fill the first row.
void Trakt5Program::DrawSummaryPage() {
  SetColor(palette.black, palette.cyan);
  // Ends on column 59, where the heading's page counter starts with the same dash, so the two
  // join.
  PrintAt(2, 50, "Education-");
  DrawReportSteps(kSummaryHeads);

  const int n = childCount;
  auto figures = [this](int row, const int32_t (&values)[4]) {
    for (int i = 0; i < 4; ++i) ShowChildFigure(row, kFigureCols[i], kAmountPattern, values[i]);
  };
  for (int k = 1; k <= n; ++k) {
    const int row = 9 + 2 * (k - 1);
    SetScreenColors();
    PrintAt(row, 6, plat::PadRight(summary[SummaryField::childName(k)], kNameWidth));
    figures(row, {totalCosts[k], overShorts[k], lumpSumsNow[k], yearlyDeposits[k]});
  }
  const int32_t totals[4] = {columnTotals[0], columnTotals[1], columnTotals[2], columnTotals[3]};
  if (n >= 2) {
    SetScreenColors();
    PrintAt(2 * n + 9, 6, "Totals:......");
    figures(2 * n + 9, totals);
  } else if (n == 0) {
    figures(9, totals);
  }
  // The foot lies just below the last figures: three children have totals on row 15 and the foot
  // on 16, while none or one puts it on row 10.
  DrawSummaryFrame(n >= 2 ? 2 * n + 10 : 10);
}

// Rules are drawn first and the column lines over them, because the column loop puts the crossing
// characters on the rules; the other order would wipe them out.
void Trakt5Program::DrawSummaryFrame(int lastDoubleRow) {
  const int n = childCount;
  // For three children the double rules are rows 8, 14 and 16, the second parting the children
  // from the totals.
  auto isDouble = [&](int row) {
    return row == 8 || row == lastDoubleRow || (n >= 2 && row == 2 * n + 8);
  };
  // Even rows between children: 10 and 12 for three. Below the last child comes the double rule
  // instead.
  auto isSingle = [&](int row) { return n >= 2 && row >= 10 && row <= 2 * n + 6 && row % 2 == 0; };
  SetScreenColors();
  for (int row = 8; row <= lastDoubleRow; ++row) {
    if (!isDouble(row) && !isSingle(row)) continue;
    PrintAt(row, 5, std::string(69, static_cast<char>(isDouble(row) ? 0xCD : 0xC4)));
    // The report box's own corner stands at the foot of the area.
    if (row != kAreaBottomRow) PrintAt(row, 4, isDouble(row) ? "\xCC" : "\xC7");
  }
  for (int col : kColumnLines) {
    for (int row = 5; row <= lastDoubleRow; ++row) {
      const char* ch = "\xB3";
      if (row == lastDoubleRow) ch = "\xCF";
      else if (isDouble(row)) ch = "\xD8";
      else if (isSingle(row)) ch = "\xC5";
      PrintAt(row, col, ch);
    }
  }
}

// Works on child, which DrawPageBody has just loaded. The column lines come after the page steps
// so that their crossings replace cells of the rule on row 9.
void Trakt5Program::DrawSchoolPage() {
  DrawReportSteps(kSchoolPage);
  for (int col : kSchoolLines) {
    PrintAt(6, col, "\xD1");
    for (int row = 7; row <= 10; ++row) PrintAt(row, col, row == 9 ? "\xD8" : "\xB3");
    PrintAt(11, col, "\xCF");
  }
  SetPaint(ReportPaint::kValue);
  PrintAt(10, 8, plat::PadRight(child.schoolName, kNameWidth));
  SetScreenColors();
  ShowChildFigure(10, 29, " ## ", child.startAge);
  ShowChildFigure(10, 37, "## ", child.schoolYears);
  ShowChildFigure(10, 42, kAmountPattern, child.costPerYear);
  ShowChildFigure(10, 53, kRatePattern, child.costIncrease / 100.0);
  ShowChildFigure(10, 63, kAmountPattern, child.adjustedCost);
}

void Trakt5Program::DrawAnalysisPage() {
  DrawReportSteps(kAnalysisPage);
  const ChildReportValues& c = child;
  ShowChildFigure(7, 61, kAmountPattern, c.fundBalance);

  if (c.yearlyAddition == 0) {
    PrintAt(8, 12, "G(11) Indicated Not Planning to Add Yearly to This Account");
  } else {
    // Deposits run until school starts: school in 10 years and a first deposit in 2 gives 8.
    const int yearsAdding = c.yearsToSchool - c.yearsToYearlyAddition;
    PrintAt(8, 12, "G(11) Start in    Years Add Yearly for    Years:.");
    ShowChildFigure(8, 27, kYearsPattern, c.yearsToYearlyAddition);
    ShowChildFigure(8, 51, kYearsPattern, yearsAdding);
    ShowChildFigure(8, 61, kAmountPattern, c.yearlyAddition);
    // The singular is made by overwriting the plural's "s".
    if (c.yearsToYearlyAddition == 1) PrintAt(8, 34, " ");
    // Printing one cell early covers the "s" and leaves the old last dot standing. A span of 0 or
    // less also takes the singular, while the figure printed is yearsAdding as computed.
    if (std::max(1, yearsAdding) == 1) PrintAt(8, 58, ":.");
  }

  if (c.lumpSum == 0) {
    PrintAt(9, 12, "G(13) Indicated Not Planning to Add a Lump Sum to Account");
  } else {
    PrintAt(9, 12, "G(13) Lump-Sum Amount to Add in    Years:........");
    ShowChildFigure(9, 44, kYearsPattern, c.yearsToLumpSum);
    ShowChildFigure(9, 61, kAmountPattern, c.lumpSum);
    if (c.yearsToLumpSum == 1) PrintAt(9, 51, ":.");
  }

  ShowChildFigure(10, 35, kShortRatePattern, c.fundRate / 100.0);
  ShowChildFigure(10, 63, kShortRatePattern, c.taxRate / 100.0);
  ShowChildFigure(11, 63, kShortRatePattern, c.afterTaxRate / 100.0);

  PrintAt(15, 6, "in");
  ShowChildFigure(15, 8, "###", c.yearsToSchool);
  PrintAt(15, 11, " Years:");
  // From the second figure on, the row subtracts: the fund at school start less the disbursed cost
  // is the ending balance. The first figure is what the fund gains before school.
  ShowChildFigure(15, 24, kAmountPattern, static_cast<double>(c.growth));
  ShowChildFigure(15, 38, kAmountPattern, c.fundAtSchoolStart);
  ShowChildFigure(15, 48, kAmountPattern, c.adjustedCost);
  ShowChildFigure(15, 63, kAmountPattern, static_cast<double>(c.overShort));

  // Exactly 0 counts as enough, so the shortage line needs a real deficit.
  if (c.overShort >= 0) {
    PrintAt(17, 7, "Funding Indicated to Be Adequate - Monitor Situation Periodically");
    return;
  }
  const int k = ChildOfPage();
  // School that is already due gives 0 or less, which is shown as 1 year.
  const int years = std::max(1, c.yearsToSchool);
  PrintAt(17, 6, "Shortage: Add LumpSum Now:.");
  PrintAt(17, 41, " or Yearly:.");
  PrintAt(17, 62, " (   Years)");
  // The amounts stored with the child's results, not worked out again.
  ShowChildFigure(17, 32, kAmountPattern, lumpSumsNow[k]);
  ShowChildFigure(17, 52, kAmountPattern, yearlyDeposits[k]);
  ShowChildFigure(17, 64, kYearsPattern, years);
  // The bracket moves onto the "s", and the blank clears its old cell at column 72.
  if (years == 1) PrintAt(17, 71, ") ");
}
