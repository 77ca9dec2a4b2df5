// The page tables of the budget, economic assumptions and income protection
// reports, and the values and drawings they name.
#pragma once
#include <span>

#include "common/report_viewer_module.h"

namespace trakt9 {

inline constexpr const char* kAmountPattern = "######### ";
inline constexpr const char* kSharePattern = "####.##% ";
inline constexpr const char* kRatePattern = "###.##% ";
inline constexpr const char* kTableRatePattern = "###.##";
inline constexpr const char* kWideRatePattern = " ####.##% ";

// Values the pages show (ReportValue ids).
enum ValueId {
  // budget
  kHundred = 1,
  kTotalIncome,
  kTotalIncomeShare,
  kTotalExpenses,
  kTotalExpensesShare,
  kGeneralExpenses,
  kGeneralExpensesShare,
  kTotalTaxes,
  kTotalTaxesShare,
  kNetDifference,
  kNetDifferenceShare,
  // economic assumptions
  kCashAssets,
  kInvestmentAssets,
  kClientRetirementAssets,
  kCashReturnRate,
  kInvestmentReturnRate,
  kClientRetirementReturnRate,
  kAccountsTotal,
  kOverallReturnRate,
  kBeforeTaxRate,
  kTaxBracketUsed,
  kAfterTaxRate,
  kTotalMonthlyExpenses,
  kEmergencyGuideline,
  kEmergencyFund,
  kInflationRate,
  kMarginalTaxRate,
  kBreakEvenRate,
  // income protection
  kDisabilityIncomeDesired,
  kProtectionSources,
  kProtectionNet,
  kCashAndInvestments,
  kCashAndInvestmentsYield,
  kDisabilityInvestmentIncome,
  kClientRetirementAccounts,
  kClientAnnuities,
  kRetirementAssetsYield,
  kClientDisabilityPlansIncome,
};

// Drawings of the viewer's own (DrawCustomStep ids).
enum CustomId {
  kRefreshStatusRows = 1,
  kTaxTable,           // the first part of the taxes and inflation table
  kTaxTableContinued,  // its continuation from the break-even rate
};

using ReportPage = std::span<const ReportStep>;
std::span<const ReportPage> BudgetPages();
std::span<const ReportPage> EconomicPages();
std::span<const ReportPage> ProtectionPages();
// Drawn first on every income protection page.
ReportPage ProtectionHeader();
// The captions of the budget pages, drawn with the heading.
struct PageCaption {
  int page;
  ReportStep text;
};
std::span<const PageCaption> BudgetPageCaptions();

}  // namespace trakt9
