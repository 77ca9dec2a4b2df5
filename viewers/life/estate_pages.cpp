// The three pages of the estate report: net worth, tax and liquidity.
#include "viewers/life/report_pages.h"

namespace trakt15 {
namespace {
using namespace report;

// A step carries the id of a figure, not the figure, which lets the page tables be compile-time
// constants for every case.
constexpr ReportStep Amount(int row, int col, int id) {
  return Value(row, col, id, kAmountPattern);
}
constexpr ReportStep HeadingRule() { return Line(6, 0xC4, 6, 72); }

// Single entries stand only in the column at 47, while totals are repeated at 61. The number in an
// ES label is the number given to InputValue, so ES(2) on row 8 takes InputValue(2); the rows
// don't follow that numbering, so match by label when moving one.
constexpr ReportStep kNetWorthPage[] = {
    Text(5, 5, " Estate Net Worth                           Amount        Amount     ", kTitle),
    HeadingRule(),
    Text(8, 10, "ES(2)  Liquid Assets Indicated:......"),
    Text(9, 10, "ES(3)  Other Assets Indicated:......."),
    SingleRule(10),
    Text(11, 10, "Total Estate Assets Value:..........."),
    DoubleRule(12),
    Text(13, 10, "ES(1) Total Final Expenses:.........."),
    Text(14, 10, "ES(4) Total Estate Liabilities:......"),
    SingleRule(15),
    Text(16, 10, "Total Estate Liabilities Value:......"),
    DoubleRule(17),
    Text(18, 10, "Preliminary Estate Net Worth:........"),
    DoubleRule(19),
    Text(2, 69, "1", kValuePaint),
    Amount(8, 47, InputValue(2)),
    Amount(9, 47, InputValue(3)),
    Amount(11, 47, kEstateAssets),
    Amount(11, 61, kEstateAssets),
    Amount(13, 47, InputValue(1)),
    Amount(14, 47, InputValue(4)),
    Amount(16, 47, kEstateLiabilities),
    Amount(16, 61, kEstateLiabilities),
    Amount(18, 47, kEstateNetWorth),
    Amount(18, 61, kEstateNetWorth),
};

// Rows 16 and 17 are left open here for the custom step, whose lines depend on how the tax is
// worked out. That step stands after the fixed texts because its lines may overwrite parts of rows
// 18 and 19, and before the amounts so that the tax due at column 61 is written last.
constexpr ReportStep kTaxPage[] = {
    Text(5, 5, " Estate Tax                                 Amount        Amount     ", kTitle),
    HeadingRule(),
    Text(7, 10, "Preliminary Estate Net Worth:........"),
    DoubleRule(8),
    Text(9, 10, "ES(5) Estate Qualified Trusts:......."),
    Text(10, 10, "ES(6) Estate Qualified Gifts:........"),
    SingleRule(11),
    Text(12, 10, "Total Estate Planning Items Value:...."),
    SingleRule(13),
    Text(14, 10, "Net Estate Value (Subject to Estate Tax):..............."),
    Line(15, 0xCD, 61, 70),
    SingleRule(18),
    Text(19, 10, "Net Aprox Estate Tax Due:.............."),
    Custom(kEstateTaxLines),
    Text(2, 69, "2", kValuePaint),
    Amount(7, 47, kEstateNetWorth),
    Amount(7, 61, kEstateNetWorth),
    Amount(9, 47, InputValue(5)),
    Amount(10, 47, InputValue(6)),
    Amount(12, 47, kPlanningItems),
    Amount(12, 61, kPlanningItems),
    Amount(14, 61, kTaxableEstate),
    Amount(19, 61, kShownEstateTax),
};

// Fills the open rows of the tax page and adds the tax due in the first amount column. The rate is
// written after its label, into the seven blanks between "(Rate:" and the closing bracket, columns
// 65 to 71.
constexpr ReportStep kUsTaxLines[] = {
    Text(16, 10, " Aprox Preliminary Estate Tax:........"),
    Text(16, 59, "(Rate:       )"),
    Text(17, 10, " Less Unified Credit Allowed Up To:..."),
    Amount(16, 47, kPreliminaryTax),
    Value(16, 65, kUsTaxRate, kUsRatePattern),
    Amount(17, 47, kUnifiedCredit),
    Amount(19, 47, kShownEstateTax),
};

// The case's own method: its name on row 17, and the tax due across the columns.
constexpr ReportStep MethodLine(const char* text) { return Text(17, 10, text); }
// Shared end of the method variants. They print no amount at column 47, so the rule on row 18 is
// blanked from 44 to 58 and the dots on row 19 run on to column 60, just before the amount at 61.
constexpr ReportStep kMethodTail[] = {
    Blanks(18, 44, 15, ReportPaint::kScreen),
    Text(19, 10, "Net Aprox Estate Tax Due:.........................."),
};
constexpr ReportStep kNoMethodLines[] = {
    MethodLine("Estate Tax Method: None (No Estate Tax Applicable)"), kMethodTail[0],
    kMethodTail[1]};
// The method text ends at column 55 and "Rate:.." follows at 56. The value comes last because it
// starts at 61, on top of the two dots.
constexpr ReportStep kPercentMethodLines[] = {
    MethodLine("Estate Tax Method: PerCentage of Estate Value:"),
    Text(17, 56, "Rate:.."),
    kMethodTail[0],
    kMethodTail[1],
    Value(17, 61, kMethodTaxRate, kMethodRatePattern),
};
constexpr ReportStep kFlatMethodLines[] = {
    MethodLine("Estate Tax Method: Flat Rate Amount of Estate Tax"), kMethodTail[0],
    kMethodTail[1]};
// For a method value outside the three known ones: the label stays without a name, but the tail is
// still drawn so that row 19 looks the same.
constexpr ReportStep kOtherMethodLines[] = {MethodLine("Estate Tax Method: "), kMethodTail[0],
                                            kMethodTail[1]};

// Sets the liquid items against what has to be paid. The estate tax on row 15 uses the same id as
// the tax due on the tax page, so the two pages can't show different amounts.
constexpr ReportStep kLiquidityPage[] = {
    Text(5, 5, " Estate Liquidity                           Amount        Amount     ", kTitle),
    HeadingRule(),
    Text(7, 8, "Estate Liquidity Items Available:"),
    Text(8, 10, "ES(2) Liquid Assets Indicated:......."),
    Text(9, 10, "ES(7) Conversion of Estate Assets:..."),
    SingleRule(10),
    Text(11, 8, "Total Estate Liquidity Items:.........."),
    DoubleRule(12),
    Text(13, 10, "ES(1) Final Expenses:................"),
    Text(14, 10, "ES(4) Estate Liabilities:............"),
    Text(15, 10, "Estimated Estate Tax:................"),
    SingleRule(16),
    Text(17, 8, "Total Estate Liabilities to Fund:......"),
    DoubleRule(18),
    Text(19, 8, "Liquid Estate (After Taxes & Expenses):"),
    Text(2, 69, "3", kValuePaint),
    Amount(8, 47, InputValue(2)),
    Amount(9, 47, InputValue(7)),
    Amount(11, 47, kEstateLiquidity),
    Amount(11, 61, kEstateLiquidity),
    Amount(13, 47, InputValue(1)),
    Amount(14, 47, InputValue(4)),
    Amount(15, 47, kShownEstateTax),
    Amount(17, 47, kLiabilitiesToFund),
    Amount(17, 61, kLiabilitiesToFund),
    // Negative: the estate lacks liquidity.
    Amount(19, 47, kLiquidEstate),
    Amount(19, 61, kLiquidEstate),
};

// The order matters: each page prints its own number as a fixed text on row 2, so moving a page
// here means changing that digit too.
constexpr ReportPage kPages[] = {kNetWorthPage, kTaxPage, kLiquidityPage};
}  // namespace

// The span points at constants that live as long as the program, so callers may keep it.
std::span<const ReportPage> EstatePages() { return kPages; }
ReportPage UsTaxLines() { return kUsTaxLines; }

// Picks the lines by the case's tax method. An unknown value falls to the default, so the result
// is never an empty page.
ReportPage MethodTaxLines(int method) {
  switch (method) {
    case ESTATE_METHOD_NONE: return kNoMethodLines;
    case ESTATE_METHOD_PERCENT: return kPercentMethodLines;
    case ESTATE_METHOD_FLAT: return kFlatMethodLines;
    default: return kOtherMethodLines;
  }
}

}  // namespace trakt15
