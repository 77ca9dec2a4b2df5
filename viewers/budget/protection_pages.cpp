// The three pages of the income protection report (the first person disabled).
#include <array>

#include "viewers/budget/report_pages.h"

namespace trakt9 {
namespace {
using namespace report;

// Describes the three pages of the income protection report as constant tables of drawing steps,
// with a header that is drawn before whichever page is shown. The first page sets the income
// sources against the income desired. The other two share one layout, filled at compile time from
// a small description of texts and value ids, and show what a group of assets could yield each
// month beside the amount the case entered.
constexpr ReportStep Amount(int row, int col, ValueId id) {
  return Value(row, col, id, kAmountPattern);
}

// The name goes on after the title text, which has blanks at that place: "   Disabled:" starts at
// column 5 and ends at 16, so the name begins at 18.
constexpr ReportStep kHeader[] = {
    Text(5, 5, "   Disabled:                                  Sources      Totals    ", kTitle),
    Name(5, 18, "", kTitle),
    Line(6, 0xC4, 8, 72),
};

// Rows 9 to 16 less the offset 7 are slots 2 to 9, the same slots ComputeReportTotals adds up, so
// the two ranges must change together. The caption for slot 5 is given before the rows that print
// it. The net is sources less desired income: 3000 against 3500 shows -500.
constexpr ReportStep kSourcesPage[] = {
    Text(7, 8, "Monthly Income Desired(If Disabled):................."),
    Box(2, 67, 4, 14),
    Text(8, 9, " Income Sources "),
    Line(16, 0xC4, 61, 70),
    Caption(5, "Other Salary Income:.........."),
    ItemRows(9, 16, 7),
    Text(17, 13, "            Sources Total Amount:................."),
    Text(19, 8, "Net Amount(Excess or -Deficiency):..................."),
    Amount(7, 61, kDisabilityIncomeDesired),
    Amount(17, 61, kProtectionSources),
    Amount(19, 61, kProtectionNet),
};

// Pages 2 and 3 detail one income source: two asset lines, their total, and
// the monthly income the total yields at the after-tax rate.
struct SourceDetail {
  const char *title, *firstLine, *secondLine, *totalLine;
  ValueId first, second, total, yield, entered;
};

// The array size must match the number of steps: one too many does not compile. Both asset lines
// stand in column 49 and the figures drawn from them in column 60.
constexpr std::array<ReportStep, 15> SourceDetailPage(const SourceDetail& d) {
  return {
      Box(1, 65, 4, 14),
      Text(8, 9, d.title),
      Text(10, 13, d.firstLine),
      Text(11, 13, d.secondLine),
      Line(12, 0xC4, 49, 69, At(59)),
      Text(13, 9, d.totalLine),
      Text(14, 9, "Amount Providing General After Tax Rate of:........"),
      Text(15, 9, "Would Provide a Monthly Income of:................."),
      Text(17, 9, "Indicated Monthly Income for Disability Purposes:.."),
      Amount(10, 49, d.first),
      Amount(11, 49, d.second),
      Amount(13, 60, d.total),
      Value(14, 60, kAfterTaxRate, kWideRatePattern),
      Amount(15, 60, d.yield),
      Amount(17, 60, d.entered),
  };
}

// The total is the sum of the two lines above it, and the yield is worked out from that sum.
constexpr auto kCashInvestmentPage = SourceDetailPage({
    " Cash & Investment Income ",
    "D(1)-D(3) Cash Items Value:......... ",
    "D(4)-D(6) Investment Items Value:... ",
    "Total Cash & Investments Indicated:................",
    kCashAssets,
    kInvestmentAssets,
    kCashAndInvestments,
    kCashAndInvestmentsYield,
    kDisabilityInvestmentIncome,  // what the case entered as J(6)
});

// The total here is a stored result of its own and is not added up from the two lines shown; the
// yield is based on that stored total.
constexpr auto kRetirementPlansPage = SourceDetailPage({
    " Retirement Plans Income ",
    "D(7) Personal Retirement Accounts:..",
    "D(8) Annuities/Pensions:............",
    "Total Retirement Plans Indicated:..................",
    kClientRetirementAccounts,
    kClientAnnuities,
    kClientRetirementAssets,
    kRetirementAssetsYield,
    kClientDisabilityPlansIncome,  // what the case entered as J(7)
});

// Page n is entry n - 1. The entries only refer to the step arrays, which therefore have to be
// constants of this namespace and not temporaries.
constexpr ReportPage kPages[] = {kSourcesPage, kCashInvestmentPage, kRetirementPlansPage};
}  // namespace

std::span<const ReportPage> ProtectionPages() { return kPages; }

ReportPage ProtectionHeader() { return kHeader; }

}  // namespace trakt9
