// The three pages of the capital-needs report (the first person deceased).
#include "viewers/life/report_pages.h"

namespace trakt15 {
namespace {
using namespace report;

constexpr ReportStep Amount(int row, int col, ValueId id) {
  return Value(row, col, id, kAmountPattern);
}

// Kept apart from the pages, which start at row 7 or below. The name step follows the title
// because it writes into the title's blank end: "Deceased:" stops at column 47 and the name starts
// at 49.
constexpr ReportStep kHeader[] = {
    Text(5, 5, " Capital Needs (Life Insurance) - Deceased:                          ", kTitle),
    Name(5, 49, "", kTitle),
    Line(6, 0xC4, 6, 72),
};

// Taking the last ItemRows argument as an offset from row to item, rows 9 to 11 less 7 are items 2
// to 4, and row 16 less 11 is item 5. Item 1 is the desired income on row 7.
constexpr ReportStep kShortfallPage[] = {
    Text(7, 8, "I(1) Yearly Income Desired:.........................."),
    Text(8, 9, "Income Sources"),
    SingleRule(8),
    ItemRows(9, 11, 7),
    SingleRule(12),
    Text(13, 8, "Total Yearly Sources:..................."),
    DoubleRule(14),
    Text(15, 8, "Yearly Preliminary Shortfall:..........."),
    ItemRows(16, 16, 11),
    Text(17, 8, "Total of Shortfall:......................"),
    DoubleRule(18),
    Text(19, 8, "Total Preliminary Shortfall:........................."),
    Text(2, 68, "1", kValuePaint),
    Amount(7, 61, kYearlyDesired),
    Amount(13, 47, kYearlySources),
    Amount(13, 61, kYearlySources),
    Amount(15, 47, kYearlyShortfall),
    Amount(15, 61, kYearlyShortfall),
    Amount(17, 47, kTotalShortfall),
    Amount(19, 61, kTotalShortfall),
};

// Opens with the total that closed the page before, under the same id. The items run on: rows 8
// and 9 less 2 are 6 and 7, rows 15 to 17 less 7 are 8 to 10. The text on row 17 must follow its
// ItemRows step, as it writes on a row that step covers.
constexpr ReportStep kCapitalPage[] = {
    Text(7, 8, "Total Preliminary Shortfall:........................."),
    SingleRule(8),
    ItemRows(8, 9, 2),
    Text(10, 8, "Total Adjustments/Expenses:.........................."),
    DoubleRule(11),
    Text(12, 8, "Total Shortfall + Adjustments/Expenses:.............."),
    DoubleRule(13),
    Text(14, 8, "Capital Amounts Available"),
    ItemRows(15, 17, 7),
    Text(17, 16, "Cash & Conversion Assets:......"),
    SingleRule(18),
    Text(19, 8, "Total Capital Amounts Available:..........."),
    Text(2, 68, "2", kValuePaint),
    Amount(7, 61, kTotalShortfall),
    Amount(10, 61, kLifeExpenses),
    Amount(12, 61, kShortfallAndExpenses),
    Amount(19, 47, kCapitalAvailable),
    Amount(19, 61, kCapitalAvailable),
};

// Repeats two totals of the second page by id and shows their difference. The custom step leaves
// rows 16 and 17 to one of the two tips below, so their wording can depend on the case.
constexpr ReportStep kDifferencePage[] = {
    Box(2, 64, 3, 9),
    Text(8, 10, "Total Capital Amount Available:....................."),
    Text(10, 10, "Total Shortfall + Adjustments/Expenses:............."),
    Line(11, 0xCD, 58, 67),
    Text(12, 10, "Difference to Consider for Possible Adjustment:....."),
    Box(1, 65, 11, 14),
    Blanks(15, 8, 63, kTip),
    Text(15, 9, "Financial Planning Tip", kTip),
    Custom(kCapitalTip),
    Text(2, 68, "3", kValuePaint),
    Amount(8, 58, kCapitalAvailable),
    Amount(10, 58, kShortfallAndExpenses),
    Amount(12, 58, kCapitalDifference),
};

// A name step prints its text and then the person's name, so the text ends with a blank.
constexpr ReportStep kDeficiencyTip[] = {
    Name(16, 9, "Indicated a Deficiency to Cover Capital Needs for ", ReportPaint::kScreen),
    Text(17, 9, "Suggest Review of Insurance Coverage for a Possible Increase."),
};
constexpr ReportStep kCoveredTip[] = {
    Name(16, 9, "Indicated Assumptions OK to Cover Capital Needs for ", ReportPaint::kScreen),
    Text(17, 9, "Suggest Review of Insurance Coverage for a Possible Decrease."),
};

// Must stay in this order, since the digits 1 to 3 on row 2 are fixed texts inside the pages.
constexpr ReportPage kPages[] = {kShortfallPage, kCapitalPage, kDifferencePage};
}  // namespace

std::span<const ReportPage> LifePages() { return kPages; }
ReportPage LifeHeader() { return kHeader; }
ReportPage DeficiencyTip() { return kDeficiencyTip; }
ReportPage CoveredTip() { return kCoveredTip; }

}  // namespace trakt15
