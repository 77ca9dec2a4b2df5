// TRAKT1: the net-worth report viewer, and the printer of the tutorial
// check-list and the financial check-up form.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "common/report_viewer_module.h"

class PrintPipeline;

namespace trakt1 {

inline constexpr const char* kAmountPattern = "######### ";
inline constexpr const char* kRatePattern = "###.##% ";
inline constexpr const char* kSharePattern = "####.##% ";
inline constexpr int kCheckUpDateWidth = 12;  // mm-dd-yyyy, blank-padded

// Values the pages show (ReportValue ids); each amount's share of the assets follows it.
enum ValueId {
  kCashAssets = 1,
  kCashAssetsShare,
  kCashReturnRate,
  kInvestmentAssets,
  kInvestmentAssetsShare,
  kInvestmentReturnRate,
  kClientRetirementAssets,
  kClientRetirementAssetsShare,
  kClientRetirementReturnRate,
  kRetirementAssets,
  kRetirementAssetsShare,
  kPersonalAssets,
  kPersonalAssetsShare,
  kTotalLiabilities,
  kTotalLiabilitiesShare,
  kTotalAssets,
  kTotalAssetsShare,
  kNetWorth,
  kNetWorthShare,
};

using ReportPage = std::span<const ReportStep>;
std::span<const ReportPage> NetWorthPages();

// The two forms, printed a page at a time.
void PrintTutorialPage(PrintPipeline& pipeline);
void PrintCheckUpPage(PrintPipeline& pipeline, int caseNumber, const std::string& checkUpDate);

}  // namespace trakt1

class Trakt1Program : public ReportViewerModule {
 public:
  Trakt1Program();

 protected:
  void AfterDataLoaded() override;
  void ShowReportHeading() override;
  void ComputeReportTotals() override;
  void DrawPageBody() override;
  void PrintItemRows(int firstRow, int lastRow, int offset) override;
  double ReportValue(int id) override;
  void BeforeReturnSwitch() override;

 private:
  void RunPrintJob();
  double Share(double amount) const;
  bool formJob = false;
  bool checkUpPrinted = false;
  // The assets total that every share divides by; 1 when there are no assets.
  int32_t assetsBase = 1;
};
