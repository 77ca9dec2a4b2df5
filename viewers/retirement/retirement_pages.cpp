// The eight pages of the retirement report (the person who retires first).
#include "viewers/retirement/report_pages.h"

namespace trakt14 {
namespace {
using namespace report;

// The id is a plain int because the tables also pass InputAmount(k), which is not an enumerator.
// The pattern is nine columns wide, its last one a blank.
constexpr ReportStep Amount(int row, int col, int id) {
  return Value(row, col, id, kAmountPattern);
}
// Give it only ids for which ReportValue answers in percent. InputRate(13) turns a stored 725 into
// 7.25, while InputAmount(13) would hand over the raw 725.
constexpr ReportStep Rate(int row, int col, int id) { return Value(row, col, id, kRatePattern); }
constexpr ReportStep Years(int row, int col, int id) {
  return Value(row, col, id, kYearsPattern);
}
// The digit is fixed text and not taken from currentPage, so moving a page within kPages means
// changing its digit too. One column is enough for eight pages.
constexpr ReportStep PageDigit(const char* digit) { return Text(2, 66, digit, kValuePaint); }
// The title strip of pages 1 to 7.
constexpr ReportStep TitleStrip() { return Blanks(5, 5, 69, kTitle); }
// The title goes on top of the strip in the same row, two columns in from its start. TitleStrip()
// therefore stands before it in the tables; the other way round the blanks would wipe the title
// out.
constexpr ReportStep Title(const char* text) { return Text(5, 7, text, kTitle); }

// Page 3 uses this label three times, from column 10. Its dots run past column 60, where the
// amount begins, so the Amount steps come after the labels and overwrite the tail of the dots.
constexpr const char* kAdjustedAtRetirement =
    "Adjusted Amount at Retirement:.." "......" ".................";
constexpr const char* kLumpSumLabel = "Lump Sum Invest Now to Reach Goal:.................";
// This label and kLumpSumLabel have the same length. Drawn from column 10, their dots stop just
// before the amounts at column 61, so a change of wording has to keep the length.
constexpr const char* kYearlyAdditionsLabel = "or Yearly Additions to Reach Goal:.................";

// The custom step shows nothing itself. It fills the two after-tax rates that pages 4 to 7 read
// through ReportValue, and without it they would show the initial 0. No other page works them out.
constexpr ReportStep kYearsPage[] = {
    Custom(kComputeAfterTaxRates),
    TitleStrip(),
    Title("Years to Retire/Income Desired:"),
    PageDigit("1"),
    Box(2, 65, 3, 8),
    Box(2, 65, 9, 14),
    Line(6, 0xC4, 6, 72),
    Line(10, 0xC4, 46, 49),
    Text(13, 10, " Monthly Income "),
    Text(8, 19, "Desired Retirement Age:...."),
    Text(9, 19, "Current Age:..............."),
    Text(11, 19, "Years to Go to Retire:....."),
    Text(15, 10, "H(17) Desired as Current Amount:." "..." "................."),
    Text(16, 10, "H(2) Adjusted for Inflation:....." "....." "................."),
    Text(17, 10, "Income Desired as Future Amount:." "..." "................."),
    Years(8, 46, kRetirementAge),
    Years(9, 46, kCurrentAge),
    Years(11, 46, kYearsToRetire),
    Amount(15, 60, kIncomeDesiredToday),
    Rate(16, 60, kPreRetirementInflation),
    Amount(17, 60, kIncomeDesired),
};

// Row 7 comes from a custom step because its label is the caption of H(18), which is known only at
// run time; the other labels are fixed. Row 18 is row 13 less row 16, so it is negative when the
// income falls short.
constexpr ReportStep kFutureIncomePage[] = {
    TitleStrip(),
    Title("Adjusted Future Income Items:"),
    PageDigit("2"),
    Box(2, 65, 2, 10),
    Box(2, 65, 11, 15),
    Line(12, 0xC4, 49, 69, Cols(58, 60)),
    Line(17, 0xC4, 61, 69),
    Custom(kSalaryCaptionRow),
    Text(8, 10, "Government Provided Benefits:.." "........."),
    Text(9, 10, "Other Sources Benefits:........" "........."),
    Text(10, 10, "Retirement Fund:..............." "........."),
    Text(11, 10, "Qualified Plans & Assets Sale:." "........."),
    Text(13, 10, "Total Future Monthly Income Amts:" "..................."),
    Text(16, 10, "Income Desired as Future Amount:." "..................."),
    Text(18, 10, "Future Net Amount (Over/-Short):." "..................."),
    Amount(7, 49, kSalaryIncome),
    Amount(8, 49, kBenefitsIncome),
    Amount(9, 49, kOtherIncome),
    Amount(10, 49, kSpecialFundIncome),
    Amount(11, 49, kPlansIncome),
    Amount(13, 61, kTotalIncome),
    Amount(16, 61, kIncomeDesired),
    Amount(18, 61, kNetAmount),
};

// Three blocks of the same shape: an input amount, its rate and the resulting income. An item row
// shows item row - offset, so ItemRows(8, 9, -10) captions H(18) and H(19), and the values beside
// them must name the same items. Moving a block to other rows means changing its offset as well.
constexpr ReportStep kProjectedIncomePage[] = {
    TitleStrip(),
    Title("Projected Monthly Income:"),
    PageDigit("3"),
    Box(1, 65, 3, 7),
    Box(1, 65, 11, 15),
    Line(6, 0xC4, 6, 72),
    ItemRows(8, 9, -10),
    Text(10, 10, kAdjustedAtRetirement),
    ItemRows(12, 13, -8),
    Text(14, 10, kAdjustedAtRetirement),
    ItemRows(16, 17, -6),
    Text(18, 10, kAdjustedAtRetirement),
    Amount(8, 48, InputAmount(18)),
    Rate(9, 48, InputRate(19)),
    Amount(10, 60, kSalaryIncome),
    Amount(12, 48, InputAmount(20)),
    Rate(13, 48, InputRate(21)),
    Amount(14, 60, kBenefitsIncome),
    Amount(16, 48, InputAmount(22)),
    Rate(17, 48, InputRate(23)),
    Amount(18, 60, kOtherIncome),
};

// Rows 7 to 9 caption H(11) to H(13). Rows 10, 15 and 16 need a call each, since their items H(3),
// H(4) and H(6) don't follow on from the row above. Row 10 takes only its caption from H(3): the
// rate beside it is the one in the results, not InputRate(3).
constexpr ReportStep kSpecialFundPage[] = {
    TitleStrip(),
    Title("Taxable Retirement Accounts:"),
    PageDigit("4"),
    Box(1, 65, 2, 9),
    Box(1, 65, 10, 15),
    Text(6, 8, " Before Retired "),
    Text(14, 8, " Retired "),
    ItemRows(7, 9, -4),
    ItemRows(10, 10, 7),
    Text(11, 10, "Computation After Tax Rate Used:...." "..."),
    Text(12, 10, "Projected Balance at Retirement:." "....." "................."),
    ItemRows(15, 15, 11),
    ItemRows(16, 16, 10),
    Text(17, 10, "Computation After Tax Rate Used:...." "..."),
    Text(18, 10, "Monthly Income at Retirement:...." "....." "................."),
    Amount(7, 49, InputAmount(11)),
    Amount(8, 49, InputAmount(12)),
    Rate(9, 49, InputRate(13)),
    Rate(10, 49, kPreRetirementTaxRate),
    Rate(11, 49, kFundAfterTaxRate),
    Amount(12, 61, kSpecialFundValue),
    Rate(15, 49, InputRate(4)),
    Rate(16, 49, InputRate(6)),
    Rate(17, 49, kRetiredAfterTaxRate),
    Amount(18, 61, kSpecialFundIncome),
};

// Rows 7 to 9 caption H(14) to H(16). Row 14 is the sum of rows 10 and 13, added up in ReportValue
// and not stored. Rows 15 to 17 show the same retired rates as page 4, so a change to one page
// usually concerns the other.
constexpr ReportStep kPlansPage[] = {
    TitleStrip(),
    Title("Non-Taxed Qualified Accounts:"),
    PageDigit("5"),
    Box(1, 65, 2, 7),
    Box(1, 65, 8, 15),
    Text(6, 8, " Before Retired "),
    Text(12, 8, " Retired "),
    ItemRows(7, 9, -7),
    Text(10, 10, "Projected Balance at Retirement:." "...." "..................."),
    Text(13, 10, "Add Net Sale of Assets at Retirement:.............."),
    Text(14, 10, "Adjusted Balance at Retirement:...................."),
    ItemRows(15, 15, 11),
    ItemRows(16, 16, 10),
    Text(17, 10, "Computation After Tax Rate Used:...." "........."),
    Text(18, 10, "Monthly Income at Retirement:...." "...." "..................."),
    Amount(7, 49, InputAmount(14)),
    Amount(8, 49, InputAmount(15)),
    Rate(9, 49, InputRate(16)),
    Amount(10, 61, kPlansValue),
    Amount(13, 61, kAssetSale),
    Amount(14, 61, kAdjustedBalance),
    Rate(15, 49, InputRate(4)),
    Rate(16, 49, InputRate(6)),
    Rate(17, 49, kRetiredAfterTaxRate),
    Amount(18, 61, kPlansIncome),
};

// Offsets 8 and 7 make rows 12 and 13 show H(4) and H(6), the two inputs of the after-tax rate in
// row 14. The capital in row 11 is the same value that opens page 7.
constexpr ReportStep kFundingPage[] = {
    TitleStrip(),
    Title("Funding Requirements:"),
    PageDigit("6"),
    Box(2, 65, 2, 5),
    Box(2, 65, 6, 12),
    Text(7, 10, "Monthly Amount:"),
    Text(8, 10, "Future Net Amount (Over/-Short):." ".................."),
    Text(11, 10, "At Retirement Additional Required:........." "........."),
    ItemRows(12, 12, 8),
    ItemRows(13, 13, 7),
    Text(14, 10, "Computation After Tax Rate Used:...." "........."),
    Text(15, 10, "Total Future Monthly Income Amts:" ".................."),
    Amount(8, 61, kNetAmount),
    Amount(11, 61, kCapitalNeeded),
    Rate(12, 49, InputRate(4)),
    Rate(13, 49, InputRate(6)),
    Rate(14, 49, kRetiredAfterTaxRate),
    Amount(15, 61, kMonthlyShortfall),
};

// One capital need, funded in two ways: rows 10 to 12 at the before-tax rate H(1), rows 15 to 18
// at the after-tax rate. The page has no item rows; H(1) and H(3) are written into the labels, so
// a changed item caption doesn't show up here.
constexpr ReportStep kFundingContinuedPage[] = {
    TitleStrip(),
    Title("Funding Requirements (Cont):"),
    PageDigit("7"),
    Box(2, 65, 2, 4),
    Box(2, 65, 5, 9),
    Box(2, 65, 10, 15),
    Text(9, 10, " Non-Taxed Qualified Accounts "),
    Text(14, 10, " Taxable Funding Accounts "),
    Text(7, 10, "At Retirement Total Funds Required:................"),
    Text(10, 10, "Based on H(1) Before Tax Rate:........."),
    Text(11, 10, kLumpSumLabel),
    Text(12, 10, kYearlyAdditionsLabel),
    Text(15, 10, "H(3) Marginal Tax Rate:................"),
    Text(16, 10, "Based on After-Tax Rate of Return:....."),
    Text(17, 10, kLumpSumLabel),
    Text(18, 10, kYearlyAdditionsLabel),
    Amount(7, 61, kCapitalNeeded),
    Rate(10, 49, InputRate(1)),
    Amount(11, 61, kQualifiedLumpSumNow),
    Amount(12, 61, kQualifiedYearlyDeposit),
    Rate(15, 49, InputRate(3)),
    Rate(16, 49, kPreRetirementAfterTaxRate),
    Amount(17, 61, kLumpSumNow),
    Amount(18, 61, kYearlyDeposit),
};

// The rates sit inside running sentences, so texts and columns depend on each other. The first
// text fills columns 9 to 38, the nine-column rate 39 to 47, and the sentence goes on at 48. A
// longer wording or a wider kRatePattern would break the line. The table below is fixed text and
// doesn't depend on the client's figures.
constexpr ReportStep kTipsPage[] = {
    PageDigit("8"),
    Box(2, 65, 1, 5),
    Box(2, 65, 6, 15),
    Text(5, 10, " Financial Planning Tip ", kTip),
    Text(10, 10, " Financial Planning Tip ", kTip),
    Text(6, 9, "Client needs to earn more than"),
    Text(6, 48, "for taxable investments"),
    Text(7, 9, "and/or"),
    Text(7, 24, "for tax-free investments in order to keep ahead"),
    Text(8, 9, "of Taxes and Inflation while Retired."),
    Rate(6, 39, kTaxableRate),
    Rate(7, 15, InputRate(5)),
    Text(11, 12, "Average Years in Retirement from Life Expectancy Tables"),
    Text(12, 14, "Retirement Age    For Individual    Couple Same Age"),
    Text(13, 14, "--------------    --------------    ---------------"),
    Text(14, 14, "      55  .........  28 Years  .......  34 Years   ", kValuePaint),
    Text(15, 14, "      60  .........  24 Years  .......  30 Years   ", kValuePaint),
    Text(16, 14, "      65  .........  20 Years  .......  25 Years   ", kValuePaint),
    Text(17, 14, "      70  .........  16 Years  .......  21 Years   ", kValuePaint),
    Text(18, 14, "      75  .........  12 Years  .......  16 Years   ", kValuePaint),
};

// The position is the page number less one. The page digits and the cases of ItemRowStyleOfPage
// rely on this order.
constexpr ReportPage kPages[] = {kYearsPage,  kFutureIncomePage, kProjectedIncomePage,
                                 kSpecialFundPage, kPlansPage, kFundingPage,
                                 kFundingContinuedPage, kTipsPage};

// Column and dots are set per page, so all the ItemRows calls of one page share them.
constexpr ItemRowStyle kProjectedIncomeRows{8, "....."};
constexpr ItemRowStyle kSpecialFundRows{8, "..."};
constexpr ItemRowStyle kPlansRows{8, kNineDots};
// Starts at column 10 to line up with the fixed labels of page 6; the item rows of the other pages
// start two columns further left.
constexpr ItemRowStyle kFundingRows{10, kNineDots};
}  // namespace

// The span stays valid for the whole run, as it refers to constants of static storage.
std::span<const ReportPage> RetirementPages() { return kPages; }

ItemRowStyle ItemRowStyleOfPage(int page) {
  switch (page) {
    case 3: return kProjectedIncomeRows;
    case 4: return kSpecialFundRows;
    case 6: return kFundingRows;
    // Meant for page 5. Pages 1, 2, 7 and 8 end up here too, but they have no item rows, so the
    // style has no effect there. A new page with item rows needs a case unless this style suits
    // it.
    default: return kPlansRows;
  }
}

}  // namespace trakt14
