/*
 * Loads the education figures of a case and shows them as a summary page followed by two pages per
 * child. AfterDataLoaded fills the per-child arrays, the column totals and the page count that the
 * heading and pages rely on, so it has to run first. ShowReportHeading and DrawPageBody both
 * derive the child from currentPage. For a child page the record is converted into child, which
 * DrawSchoolPage and DrawAnalysisPage then print.
 */
#include "viewers/education/trakt5.h"

#include <algorithm>
#include <string>

#include "common/rates.h"
#include "platform/convert.h"
#include "platform/session/runner.h"
#include "platform/kit/screen.h"

namespace {

constexpr ReportSubject kSubjects[] = {
    {SUBJECT_EDUCATION, "Module - Education Funding ", 1, 0, nullptr, nullptr},
};
constexpr const char* kTitle = "Module - Education Funding ";
constexpr int kTitleWidth = 29;
constexpr int kCounterCol = 59;
constexpr int kNameWidth = 13;

}  // namespace

Trakt5Program::Trakt5Program()
    : ReportViewerModule({.subjects = kSubjects,
                          .loadsResults = false,
                          .monoMagentaWhite = true,
                          .categoriesPerPage = false}) {}

ChildReportValues ChildValuesFromRecord(const ChildEducationRecord& r, int32_t childAge) {
  namespace F = ChildField;
  auto whole = [&r](int k) { return EducationNumber(r[k]); };
  // Years and ages are held in 16 bits; rates as percent x 100, from the typed percent.
  auto years = [&r](int k) { return static_cast<int32_t>(plat::SaturateInt16(EducationNumber(r[k]))); };
  auto rate = [&r](int k) { return plat::RateTimes100FromText(r[k]); };
  ChildReportValues v;
  v.schoolName = r[F::schoolName];
  v.startAge = years(F::schoolStartAge);
  v.schoolYears = years(F::schoolYears);
  v.costPerYear = whole(F::schoolCostPerYear);
  v.costIncrease = rate(F::schoolCostInflation);
  v.fundBalance = whole(F::fundBalance);
  v.fundRate = rate(F::fundReturnRate);
  v.taxRate = rate(F::fundTaxRate);
  v.yearlyAddition = whole(F::yearlyAddition);
  v.yearsToYearlyAddition = years(F::yearsToYearlyAddition);
  v.lumpSum = whole(F::lumpSumAddition);
  v.yearsToLumpSum = years(F::yearsToLumpSum);
  v.adjustedCost = whole(F::adjustedCost);
  v.totalAdjustedCost = whole(F::totalAdjustedCost);
  v.fundAtSchoolStart = whole(F::fundAtSchoolStart);
  // Widened before subtracting, so that growth and overShort cannot wrap; a negative overShort is
  // a shortage.
  v.growth = static_cast<int64_t>(v.fundAtSchoolStart) - v.fundBalance;
  v.overShort = static_cast<int64_t>(v.fundAtSchoolStart) - v.adjustedCost;
  // Start age 18 and age 12 give 6. A child past the start age gives a negative number, which
  // DrawAnalysisPage raises to 1 for its shortage line.
  v.yearsToSchool = v.startAge - childAge;
  v.afterTaxRate = AfterTaxRate(v.fundRate, v.taxRate);
  return v;
}

void Trakt5Program::AfterDataLoaded() {
  // Keeps the count within the per-child arrays, which the heading and the pages index by child
  // number.
  childCount = std::clamp<int>(caseOptions.educationChildCount, 0, kMaxChildren);
  LoadChildrenSummary(childCount, handOver.caseNumber, summary);
  if (childCount != 0) {
    int64_t sums[4] = {};
    // Runs over the full set of slots, not just childCount, so the sums also take in what the
    // summary holds in the later ones.
    for (int slot = 1; slot <= kMaxChildren; ++slot) {
      childAges[slot] = EducationNumber(summary[SummaryField::childAge(slot)]);
      totalCosts[slot] = EducationNumber(summary[SummaryField::childTotalCost(slot)]);
      overShorts[slot] = EducationNumber(summary[SummaryField::childOverShort(slot)]);
      lumpSumsNow[slot] = EducationNumber(summary[SummaryField::childLumpSumNow(slot)]);
      yearlyDeposits[slot] = EducationNumber(summary[SummaryField::childYearlyDeposit(slot)]);
      sums[0] += totalCosts[slot];
      sums[1] += overShorts[slot];
      sums[2] += lumpSumsNow[slot];
      sums[3] += yearlyDeposits[slot];
    }
    for (int i = 0; i < 4; ++i) columnTotals[i] = plat::SaturateInt32(sums[i]);
  }
  // Two children make five pages; no children leave the summary alone.
  pageCount = static_cast<int16_t>(2 * childCount + 1);
  reportTitle = plat::PadRight(kTitle, kTitleWidth);
}

// Integer division pairs the pages: 2 and 3 belong to child 1, 4 and 5 to child 2. Page 1 gives 0,
// which is no child.
int Trakt5Program::ChildOfPage() const { return currentPage / 2; }

void Trakt5Program::ShowReportHeading() {
  ShowReportTitle();
  const int page = std::max<int>(1, currentPage);
  const int count = std::max<int>(1, pageCount);
  // Row 2 is not cleared between pages: the counter's place is blanked so that
  // a shorter counter leaves nothing of a longer one.
  SetColor(palette.black, palette.cyan);
  // Twenty cells, columns 59 to 78: the width is counted from a title that starts at column 50 and
  // is 29 wide.
  PrintAt(2, kCounterCol, std::string(50 + kTitleWidth - kCounterCol, ' '));
  PrintAt(2, kCounterCol,
          "-Page" + plat::NumText(page) + "of" + plat::NumText(count) + (count == 1 ? "Page" : "Pages"));

  SetPaint(ReportPaint::kTitle);
  // The row is blanked across first, as its text differs in length from page to page.
  PrintAt(5, 5, std::string(69, ' '));
  if (page == 1) {
    PrintAt(5, 9, "Education Funding Analysis for" + plat::NumText(childCount) +
                      (childCount == 1 ? "Child" : "Children"));
  } else {
    const int k = page / 2;
    const std::string name = plat::PadRight(summary[SummaryField::childName(k)], kNameWidth);
    PrintAt(5, 9, std::string(page % 2 == 0 ? "School Information on Child#"
                                            : "Analysis Information on Child#") +
                      plat::NumText(k) + "- " + name);
    PrintAt(5, 57, "Current Age: " + plat::NumText(childAges[k]));
  }
  SetScreenColors();
}

void Trakt5Program::DrawPageBody() {
  if (currentPage <= 1) {
    DrawSummaryPage();
    return;
  }
  // The summary's joints stand on the report box's frame, outside the cleared
  // area: its left edge and its foot are put back under a child page.
  SetScreenColors();
  for (int row = 5; row <= 19; ++row) PrintAt(row, 4, "\xBA");
  PrintAt(20, 5, std::string(69, '\xCD'));
  const int k = ChildOfPage();
  // Keeps a page number beyond the last child from reaching the record read and the age array; the
  // area then stays without a body.
  if (k < 1 || k > childCount) return;
  // Read again whenever a child page is drawn, so child matches the page on screen. The age comes
  // from the summary, not from this record.
  child = ChildValuesFromRecord(ReadChildRecord(k, handOver.caseNumber), childAges[k]);
  if (currentPage % 2 == 0) DrawSchoolPage();
  else DrawAnalysisPage();
}

// Goes back to screen colours, so captions printed after a figure need no paint of their own.
void Trakt5Program::ShowChildFigure(int row, int col, const char* pattern, double value) {
  SetPaint(ReportPaint::kValue);
  PrintAt(row, col, plat::FormatPattern(pattern, value));
  SetScreenColors();
}

TALVO_PROGRAM("TRAKT5", Trakt5Program);
