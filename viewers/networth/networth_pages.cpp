// The five pages of the net-worth report ("Assets/Liabilities Analysis").
#include "viewers/networth/trakt1.h"

namespace trakt1 {
namespace {
using namespace report;

// Boxes on columns 5-73 stand in the wide window 1; the others in window 4.
constexpr ReportStep WideBox(int top, int bottom) { return Box(4, 72, top - 4, bottom - 4, VIEWER_WIDE_WINDOW); }
// Rows are given as screen rows and passed on less 4: NarrowBox(7, 19) becomes rows 3 to 15 of its
// window.
constexpr ReportStep NarrowBox(int top, int bottom) { return Box(2, 67, top - 4, bottom - 4); }

// Figures of the pages with rates: amount, rate and share; of the others: amount and share.
constexpr ReportStep RateAmount(int row, ValueId id) { return Value(row, 44, id, kAmountPattern); }
// Columns 44, 55 and 64 are also used by PrintItemRows, which keeps totals under their items; a
// change belongs in both places.
constexpr ReportStep RateValue(int row, ValueId id) { return Value(row, 55, id, kRatePattern); }
constexpr ReportStep RateShare(int row, ValueId id) { return Value(row, 64, id, kSharePattern); }
// Columns 49 and 62 likewise match the item rows of the pages without rates.
constexpr ReportStep Amount(int row, ValueId id) { return Value(row, 49, id, kAmountPattern); }
constexpr ReportStep Share(int row, ValueId id) { return Value(row, 62, id, kSharePattern); }
// Columns 54 and 63 are also gaps in the rule under the column headings.
constexpr ReportStep RateDoubleRule(int row) {
  return Line(row, 0xCD, 44, 72, At(54), At(63));
}

// Rows 8-10 show items 1 to 3 and rows 14-16 items 4 to 6. The two boxes share row 13, so the tee
// characters at columns 5 and 73 come after both boxes to join their sides.
constexpr ReportStep kCashInvestmentPage[] = {
    WideBox(7, 13),
    WideBox(13, 19),
    Text(13, 5, "\xC3"),
    Text(13, 73, "\xB4"),
    ItemRows(8, 10, 7),
    RateDoubleRule(11),
    Text(12, 8, "Total Cash Assets:.................."),
    RateAmount(12, kCashAssets),
    RateValue(12, kCashReturnRate),
    RateShare(12, kCashAssetsShare),
    ItemRows(14, 16, 10),
    RateDoubleRule(17),
    Text(18, 8, "Total Investment Assets:............"),
    RateAmount(18, kInvestmentAssets),
    RateValue(18, kInvestmentReturnRate),
    RateShare(18, kInvestmentAssetsShare),
};

// Offset 2 makes rows 9 and 10 items 7 and 8. The total covers the client alone; the last page
// adds the spouse.
constexpr ReportStep kRetirementPage[] = {
    WideBox(8, 13),
    ItemRows(9, 10, 2),
    Line(11, 0xCD, 44, 72, At(43), At(54), At(63)),
    Name(12, 6, " ", ReportPaint::kValue),
    Text(12, 18, "Total Retirement Assets:.."),
    RateAmount(12, kClientRetirementAssets),
    RateValue(12, kClientRetirementReturnRate),
    RateShare(12, kClientRetirementAssetsShare),
};

// The negative offset continues the numbering: rows 9 to 16 are items 11 to 18.
constexpr ReportStep kPersonalPage[] = {
    NarrowBox(7, 19),
    ItemRows(9, 16, -2),
    DoubleRule(17),
    Text(18, 10, "Total Personal/Property Assets:........"),
    Amount(18, kPersonalAssets),
    Share(18, kPersonalAssetsShare),
};

// Rows 9 to 14 are items 19 to 24.
constexpr ReportStep kLiabilitiesPage[] = {
    NarrowBox(7, 17),
    ItemRows(9, 14, -10),
    DoubleRule(15),
    Text(16, 10, "Total Liabilities Owed:................"),
    Amount(16, kTotalLiabilities),
    Share(16, kTotalLiabilitiesShare),
};

// Has no item rows, only totals. Every share is a part of total assets, so liabilities of 50000
// against assets of 200000 show 25 and the net worth 75.
constexpr ReportStep kNetWorthPage[] = {
    NarrowBox(8, 19),
    Text(9, 10, "Total Cash Assets:....................."),
    Amount(9, kCashAssets),
    Share(9, kCashAssetsShare),
    Text(10, 10, "Total Investment Assets:..............."),
    Amount(10, kInvestmentAssets),
    Share(10, kInvestmentAssetsShare),
    Text(11, 10, "Total Retirement Assets:..............."),
    Amount(11, kRetirementAssets),
    Share(11, kRetirementAssetsShare),
    Text(12, 10, "Total Personal/Property Assets:........"),
    Amount(12, kPersonalAssets),
    Share(12, kPersonalAssetsShare),
    TotalRule(13),
    Text(14, 10, "Total Assets Owned:...................."),
    Amount(14, kTotalAssets),
    Share(14, kTotalAssetsShare),
    DoubleRule(15),
    Text(16, 10, "Total Liabilities Owed:................"),
    Amount(16, kTotalLiabilities),
    Share(16, kTotalLiabilitiesShare),
    DoubleRule(17),
    Text(18, 10, "Personal Net Worth:...................."),
    Amount(18, kNetWorth),
    Share(18, kNetWorthShare),
};

// The order is the page number. The first two must stay the pages with rates, because the viewer
// picks headings and item layout by page number.
constexpr ReportPage kPages[] = {kCashInvestmentPage, kRetirementPage, kPersonalPage,
                                 kLiabilitiesPage, kNetWorthPage};
}  // namespace

std::span<const ReportPage> NetWorthPages() { return kPages; }

}  // namespace trakt1
