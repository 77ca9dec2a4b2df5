// The four pages of the economic assumptions report.
#include "viewers/budget/report_pages.h"

namespace trakt9 {
namespace {
using namespace report;

// Describes the four pages of the economic report as constant tables of drawing steps. Labels and
// lines are laid down first, and the amounts and rates, named by value ids, are then printed into
// the spaces left for them. The table of taxes and inflation is too long for one page and is drawn
// by two custom steps, the second going on from the break-even rate where the first ends.
constexpr ReportStep Rate(int row, int col, ValueId id) {
  return Value(row, col, id, kRatePattern);
}
constexpr ReportStep Amount(int row, int col, ValueId id) {
  return Value(row, col, id, kAmountPattern);
}

// Exactly 69 characters, the full width of the title bar, which is why the two pages that use it
// need no Blanks step first. A shorter text would leave part of the bar unpainted.
constexpr const char* kTaxesTitle =
    " Effects of Taxes & Inflation on Rates of Return & Interest Earnings ";
constexpr const char* kTableHeads =
    "BEFORE TAX EARNINGS    AFTER TAX EARNINGS    AFTER TAX & INFLATION";

// The bar is blanked over its full width before the short title goes on it. The total on row 14
// adds the three amounts above: 20000, 30000 and 50000 give 100000. The overall rate on row 18 is
// a stored result and is not worked out from the rates shown here.
constexpr ReportStep kIndicatedRatePage[] = {
    Blanks(5, 5, 69, kTitle),
    Text(5, 5, " Indicated Rate of Return ", kTitle),
    Text(7, 8, " Cash, Investment & Retirement Accounts    Amount      Rate"),
    Line(8, 0xC4, 7, 68, At(48), At(59)),
    Text(9, 9, "D(1)-D(3) Cash Items Value:............."),
    Text(10, 9, "D(4)-D(6) Investment Items Value:......."),
    Text(11, 9, "Your Combined Retirement Accounts:......"),
    Amount(9, 49, kCashAssets),
    Amount(10, 49, kInvestmentAssets),
    Amount(11, 49, kClientRetirementAssets),
    Rate(9, 61, kCashReturnRate),
    Rate(10, 61, kInvestmentReturnRate),
    Rate(11, 61, kClientRetirementReturnRate),
    Line(13, 0xCD, 49, 58),
    Text(14, 8, " Total Cash, Investments & Retirement:...."),
    Box(1, 65, 2, 11),
    Box(1, 65, 13, 15),
    Text(17, 8, " Current Rate Calculation "),
    Text(18, 9, "Rate of Return Indicated by Above Information:......"),
    Amount(14, 49, kAccountsTotal),
    Rate(18, 61, kOverallReturnRate),
};

// The bracket on row 9 is the rate the calculations use, so a stored tax below 1 % appears as
// 0.00. The guideline is three times the monthly expenses, 2500 giving 7500, and stands above the
// amount the case specified for comparison.
constexpr ReportStep kReturnEmergencyPage[] = {
    Box(1, 65, 2, 9),
    Blanks(5, 5, 69, kTitle),
    Text(5, 5, " Rate of Return/Emergency Fund ", kTitle),
    Text(6, 8, " Basis for General Rate of Return Calculations "),
    Text(8, 9, "F(1) Assumed Before Tax Rate of Return:..."),
    Text(9, 9, "F(3) Assumed Marginal Tax Bracket:........"),
    Line(10, 0xC4, 50, 69, Cols(59, 60)),
    Line(12, 0xCD, 61, 69),
    Text(11, 9, "After Tax Rate Used in Program Calculations:........."),
    Rate(8, 50, kBeforeTaxRate),
    Rate(9, 50, kTaxBracketUsed),
    Rate(11, 61, kAfterTaxRate),
    Box(1, 65, 10, 15),
    Text(14, 8, " Emergency Fund Calculations "),
    Text(15, 9, "Total of Monthly Expenses Indicated:...."),
    Line(16, 0xC4, 49, 69, At(59)),
    Text(17, 9, "Emergency Fund Guideline Amount (3 Mo Expenses)...."),
    Text(18, 9, "F(4) Specified Emergency Fund Requirements:........"),
    Amount(15, 49, kTotalMonthlyExpenses),
    Amount(17, 60, kEmergencyGuideline),
    Amount(18, 60, kEmergencyFund),
};

// The tax rate here is shown as stored, even below 1 %, where the table under it works with the
// substitute rate. The table fills rows 10 to 18, which leaves row 19 for the note.
constexpr ReportStep kTaxesInflationPage[] = {
    Text(5, 5, kTaxesTitle, kTitle),
    Text(6, 13, " F(2) Assumed Annual Inflation Rate:......."),
    Text(7, 13, " F(3) Assumed Marginal Tax Bracket:........"),
    Text(8, 7, kTableHeads),
    Line(9, 0xC4, 6, 71, Cols(25, 28), Cols(47, 50)),
    Custom(kTaxTable),
    Text(19, 6, " (Continued on Next Page)"),
    Rate(6, 56, kInflationRate),
    Rate(7, 56, kMarginalTaxRate),
};

// The table takes rows 8 to 14, so the tip has to start at row 15. The sentence on row 17 has two
// gaps of nine blanks, at columns 12 and 51, and the eight-character rates are printed into them;
// they must follow the text or it would wipe them out. Rewording the sentence means moving both
// columns.
constexpr ReportStep kTaxesContinuedPage[] = {
    Text(5, 5, kTaxesTitle, kTitle),
    Text(6, 7, kTableHeads),
    Line(7, 0xC4, 6, 71, Cols(25, 28), Cols(47, 50)),
    Box(0, 66, 11, 15),
    Blanks(15, 7, 65, kTip),
    Text(15, 8, "Financial Planning Tip", kTip),
    Text(16, 8, "     The above illustration demonstrates the need to earn more"),
    Text(17, 8, "than         for taxable investments and/or         for tax-free"),
    Text(18, 8, "investments in order to keep ahead of taxes and inflation."),
    Custom(kTaxTableContinued),
    Rate(17, 12, kBreakEvenRate),
    Rate(17, 51, kInflationRate),
};

// Page n is entry n - 1. The two tax pages have to stay next to each other and in this order,
// since the first says that it continues.
constexpr ReportPage kPages[] = {kIndicatedRatePage, kReturnEmergencyPage, kTaxesInflationPage,
                                 kTaxesContinuedPage};
}  // namespace

std::span<const ReportPage> EconomicPages() { return kPages; }

}  // namespace trakt9
