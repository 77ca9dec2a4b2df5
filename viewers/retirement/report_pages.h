// The page tables of the retirement report, and the values and drawings they name.
#pragma once
#include <span>

#include "common/report_viewer_module.h"

namespace trakt14 {

inline constexpr const char* kAmountPattern = "######## ";
inline constexpr const char* kYearsPattern = "### ";
inline constexpr const char* kRatePattern = "####.##% ";
inline constexpr const char* kNineDots = ".........";

// Values the pages show (ReportValue ids); InputAmount(k) is H(k) as stored,
// InputRate(k) the rate H(k) in percent.
enum ValueId {
  kRetirementAge = 1,
  kCurrentAge,
  kYearsToRetire,
  kIncomeDesiredToday,
  kPreRetirementInflation,
  kIncomeDesired,
  kSalaryIncome,
  kBenefitsIncome,
  kOtherIncome,
  kSpecialFundIncome,
  kPlansIncome,
  kTotalIncome,
  kNetAmount,
  kPreRetirementTaxRate,
  kFundAfterTaxRate,
  kSpecialFundValue,
  kRetiredAfterTaxRate,
  kPlansValue,
  kAssetSale,
  kAdjustedBalance,
  kCapitalNeeded,
  kMonthlyShortfall,
  kQualifiedLumpSumNow,
  kQualifiedYearlyDeposit,
  kPreRetirementAfterTaxRate,
  kLumpSumNow,
  kYearlyDeposit,
  kTaxableRate,
  kInputAmountBase = 100,
  kInputRateBase = 200,
};
constexpr int InputAmount(int k) { return kInputAmountBase + k; }
constexpr int InputRate(int k) { return kInputRateBase + k; }

// Drawings of the viewer's own (DrawCustomStep ids).
enum CustomId {
  kComputeAfterTaxRates = 1,
  kSalaryCaptionRow,  // caption H(18) as a row label
};

// Where a page writes its item rows (code and caption, then dots).
struct ItemRowStyle {
  int col;
  const char* dots;
};

using ReportPage = std::span<const ReportStep>;
std::span<const ReportPage> RetirementPages();
ItemRowStyle ItemRowStyleOfPage(int page);

}  // namespace trakt14
