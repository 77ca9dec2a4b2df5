// The five pages of the budget report ("Income/Expense Analysis").
#include "viewers/budget/report_pages.h"

namespace trakt9 {
namespace {
using namespace report;

// Describes the five budget pages as constant tables of drawing steps, which the viewer takes in
// order, so a later step may print over an earlier one. Item rows name budget slots through an
// offset, slot = row - offset, while totals and shares are named by value ids that the program
// works out when it draws. The captions that belong to the heading are kept in a list of their
// own, keyed by page number.
constexpr ReportStep TipBar(int row) { return Blanks(row, 11, 58, kTip); }
// Goes after TipBar for the same row, which would otherwise blank the title out.
constexpr ReportStep TipTitle(int row) {
  return Text(row, 12, "Financial Planning Tip", kTip);
}
// Columns 49 and 62 are those PrintItemRows uses for amounts and shares, so totals line up under
// their items.
constexpr ReportStep Amount(int row, ValueId id) { return Value(row, 49, id, kAmountPattern); }
constexpr ReportStep Share(int row, ValueId id) { return Value(row, 62, id, kSharePattern); }

// The status step comes first because it sets the caption of slot 2, which ItemRows then prints on
// row 11. Row 10 is built in layers: the item row, the salary text over its caption, and last the
// name at column 29, right after the ten characters of "Salary of " that start at column 19.
constexpr ReportStep kIncomePage[] = {
    Custom(kRefreshStatusRows),
    Box(2, 67, 4, 12),
    Text(8, 9, " Income "),
    ItemRows(10, 12, 9),
    Text(10, 19, "Salary of            :....."),
    TotalRule(13),
    Text(14, 10, "Total Monthly Income:.................."),
    Amount(14, kTotalIncome),
    Share(14, kHundred),
    DoubleRule(15),
    Name(10, 29, " ", kValuePaint),
};

// One item stands in each box: row 9 - 5 is slot 4, C(1); row 12 - 7 is slot 5, C(2); row 18 - 12
// is slot 6, C(3).
constexpr ReportStep kHousingPage[] = {
    Box(2, 67, 4, 6),
    ItemRows(9, 9, 5),
    Box(2, 67, 7, 9),
    ItemRows(12, 12, 7),
    Box(4, 63, 9, 12),
    TipBar(13),
    TipTitle(13),
    Text(14, 11, "  General Lending Institution Guidelines suggest Housing- "),
    Text(15, 11, "  Related Expenses be less than 28% of Total Income.      "),
    Box(2, 67, 13, 15),
    ItemRows(18, 18, 12),
};

// Rows 9 to 13 show slots 7 to 11, C(4) to C(8). Row 14 takes the offset -1 to reach slot 15,
// C(12), past the savings and tax slots. These six are the items summed in generalExpenses.
constexpr ReportStep kGeneralPage[] = {
    Box(2, 67, 3, 14),
    ItemRows(9, 13, 2),
    ItemRows(14, 14, -1),
    TotalRule(15),
    Text(16, 10, "Total of General Expenses Indicated:..."),
    Amount(16, kGeneralExpenses),
    Share(16, kGeneralExpensesShare),
    TotalRule(17),
    Line(20, 0xCD, 8, 70),
};

// Row 8 + 4 is slot 12, C(9); rows 13 and 14 are slots of the same number, C(10) and C(11), the
// two that make up the tax total.
constexpr ReportStep kSavingsTaxesPage[] = {
    Box(2, 67, 3, 5),
    ItemRows(8, 8, -4),
    Box(4, 63, 5, 7),
    TipBar(9),
    TipTitle(9),
    Text(10, 11, "  Savings/Investments should be at least 10% of Income    "),
    Box(2, 67, 8, 13),
    ItemRows(13, 14, 0),
    TotalRule(15),
    Text(16, 10, "Total of Taxes Indicated:.............."),
    Amount(16, kTotalTaxes),
    Share(16, kTotalTaxesShare),
    Box(4, 63, 13, 16),
    TipBar(17),
    TipTitle(17),
    Text(18, 11, "  Taxes are Amount and PerCent of Total Income. Marginal  "),
    Text(19, 11, "  Tax Rate is Different (See Economic Assumptions Module)."),
};

// The income share is computed here, unlike the fixed 100 on the first page, so it shows 0 when
// there is no income. Income of 4000 and expenses of 4200 give a net of -200 and -5 %.
constexpr ReportStep kOverShortPage[] = {
    Box(2, 67, 4, 15),
    Text(10, 10, "Total of Monthly Income Indicated:....."),
    Text(11, 10, "Total of Monthly Expenses Indicated:..."),
    TotalRule(12),
    Text(13, 10, "Net Difference (Overage/-Shortage):...."),
    DoubleRule(14),
    Amount(10, kTotalIncome),
    Share(10, kTotalIncomeShare),
    Amount(11, kTotalExpenses),
    Share(11, kTotalExpensesShare),
    Amount(13, kNetDifference),
    Share(13, kNetDifferenceShare),
    Box(4, 63, 11, 14),
    TipBar(15),
    TipTitle(15),
    Text(16, 11, "  General Guidelines suggest being within 10% of knowing"),
    Text(17, 11, "  Your Amount of Expenses relative to Your Income.      "),
    Line(20, 0xCD, 8, 70),
};

// The order here is the page number: page n is entry n - 1. The length has to agree with the page
// count in the program's subject table, and moving a page means renumbering its captions.
constexpr ReportPage kPages[] = {kIncomePage, kHousingPage, kGeneralPage, kSavingsTaxesPage,
                                 kOverShortPage};

// Captions the heading puts over the box borders.
constexpr PageCaption kCaptions[] = {
    {1, Text(8, 9, " Income Items ")},
    {2, Text(7, 7, " Expenses/Food/Housing/Transportation Expenses:")},
    {3, Text(7, 9, " General Expenses ")},
    {4, Text(7, 9, " Savings/Investments ")},
    {4, Text(12, 9, " Taxes ")},
    {5, Text(8, 9, " Total Income-Expenses = Budget +/- ")},
};
}  // namespace

std::span<const ReportPage> BudgetPages() { return kPages; }

std::span<const PageCaption> BudgetPageCaptions() { return kCaptions; }

}  // namespace trakt9
