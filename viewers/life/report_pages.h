// The page tables of the life-insurance capital-needs and estate reports, and
// the values and drawings they name.
#pragma once
#include <span>

#include "common/report_viewer_module.h"

namespace trakt15 {

inline constexpr const char* kAmountPattern = "######### ";
inline constexpr const char* kUsRatePattern = "###.##%";
inline constexpr const char* kMethodRatePattern = "#####.##% ";

// Values the pages show (ReportValue ids); InputValue(k) is input slot k.
enum ValueId {
  // life insurance, the first person deceased
  kYearlyDesired = 1,
  kYearlySources,
  kYearlyShortfall,
  kTotalShortfall,
  kLifeExpenses,
  kShortfallAndExpenses,
  kCapitalAvailable,
  kCapitalDifference,
  // estate
  kEstateAssets,
  kEstateLiabilities,
  kEstateNetWorth,
  kPlanningItems,
  kTaxableEstate,
  kPreliminaryTax,
  kUnifiedCredit,
  kUsTaxRate,
  kMethodTaxRate,
  kShownEstateTax,
  kEstateLiquidity,
  kLiabilitiesToFund,
  kLiquidEstate,
  kInputValueBase = 100,
};
constexpr int InputValue(int k) { return kInputValueBase + k; }

// Drawings of the viewer's own (DrawCustomStep ids).
enum CustomId {
  kCapitalTip = 1,    // the tip by the capital difference
  kEstateTaxLines,    // the tax lines by analysis type and method
};

// The rules under the reports' two columns of figures.
constexpr ReportStep SingleRule(int row) {
  return report::Line(row, 0xC4, 47, 70, report::Cols(57, 60));
}
constexpr ReportStep DoubleRule(int row) {
  return report::Line(row, 0xCD, 47, 70, report::Cols(57, 60));
}

using ReportPage = std::span<const ReportStep>;
std::span<const ReportPage> LifePages();
// Drawn first on every life-insurance page.
ReportPage LifeHeader();
std::span<const ReportPage> EstatePages();
// The tip lines of the life report's last page.
ReportPage DeficiencyTip();
ReportPage CoveredTip();
// The estate tax lines of the US schedule, and of the case's own method by ES(8).
ReportPage UsTaxLines();
ReportPage MethodTaxLines(int method);

}  // namespace trakt15
