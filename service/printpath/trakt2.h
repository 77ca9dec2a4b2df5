// TRAKT2, the print path: checks the printer, shows the Print Action Module,
// prints the DataGuide cover sheet and the Summary Financial Analysis report,
// hands form and DataGuide jobs on to their printers, and shows the tutorial
// and check-up guide screens. Every road ends in a program switch.
#pragma once
#include <optional>
#include <string>

#include "common/handover.h"
#include "common/print_pipeline.h"
#include "platform/session/runner.h"

namespace trakt2 {

inline constexpr int GUIDE_CHOICE_RETURN = 0;
inline constexpr int GUIDE_CHOICE_PRINT_FORM = 14;

// The values of one run of the Print Action Module.
struct PrintActionState {
  int pageNumber = 0;
  int pageCount = 0;
  int coverSheetPending = 0;
  std::string jobTitle;
  std::string stepTitle;
  std::string analysisText;
  std::string statusText;
};

// The report's values, read from the result files and the education totals.
struct SummaryReportValues {
  int32_t totalMonthlyIncome = 0, totalMonthlyExpenses = 0;
  int32_t inflationRate = 0, marginalTaxRate = 0, emergencyFund = 0;
  int32_t totalAssets = 0, totalLiabilities = 0;
  int32_t estateLiabilities = 0, estateTaxDue = 0, estateLiquidity = 0;
  int32_t lifeShortfallTotal = 0, lifeExpenses = 0, lifeCapitalAvailable = 0;
  int32_t disabilityIncomeDesired = 0, disabilityIncomeSources = 0;
  int32_t retireLumpSumNow = 0, retireYearlyDeposit = 0;
  int32_t retireQualifiedLumpSumNow = 0, retireQualifiedYearlyDeposit = 0;
  int32_t educationLumpSumNow = 0, educationYearlyDeposit = 0;
};

class Trakt2Program : public plat::Program {
 public:
  void Run() override { StartPrintPath(); }

  [[noreturn]] void StartPrintPath();
  void ReadCaseOptionsRecord();
  void CheckPrinterReady();
  void RunPrintActionModule();
  [[noreturn]] void PrintSummaryReport();
  [[noreturn]] void ShowGuideScreen();
  [[noreturn]] void ReturnToMainProgram(int guideChoice);
  void WriteHandOverRecord();
  void PaintScreenFrame();

 private:
  // Print Action Module pieces.
  void DrawPrintActionScreen();
  void ShowStatusRows();
  void ShowStepTitle();
  void SetJobTexts();
  bool WaitForPrintGo();
  // The status of a printing step, then the printer type's start line.
  void BeginPrintingStep(const char* stepTitle, const char* statusText);
  void PrintCoverSheet();
  void StartSummaryReport();

  // Summary report pieces.
  void LoadSummaryReportValues();
  void PrintSummaryLines(const std::string& caseName);

  // Guide screen pieces.
  void ShowCheckUpDateLine();

  HandOverRecord handOver_;
  CaseOptionsRecord caseOptions_;
  PrintActionState action_;
  SummaryReportValues report_;
  std::optional<PrintPipeline> pipeline_;
};

}  // namespace trakt2
