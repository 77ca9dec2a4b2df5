// TRAKT9: the report viewer of the budget, economic assumptions and income
// protection subjects.
#pragma once
#include <cstdint>

#include "common/report_viewer_module.h"

class Trakt9Program : public ReportViewerModule {
 public:
  Trakt9Program();

 protected:
  void ShowReportHeading() override;
  void ComputeReportTotals() override;
  void DrawPageBody() override;
  void RefreshStatusRows() override;
  void PrintItemRows(int firstRow, int lastRow, int offset) override;
  double ReportValue(int id) override;
  void DrawCustomStep(int id) override;

 private:
  bool IsBudget() const;
  double Share(double amount) const;
  // Working rates in percent, held in single precision; a rate below 1 % is 0.00001 %.
  float ReturnRate() const;
  float InflationRateUsed() const;
  float TaxRateUsed() const;
  float KeepFactor() const;
  float AfterTaxPercent() const;
  // The after-tax rate as shown, in percent x 100, formed exactly.
  int32_t ShownAfterTaxRate() const;
  float BreakEvenRate() const;
  void DrawTaxTableRow(int row, float beforeTax, const char* pattern);

  // Totals of the budget and of the income protection sources.
  int32_t totalIncome = 0;
  int32_t generalExpenses = 0;
  int32_t totalExpenses = 0;
  int32_t totalTaxes = 0;
  int32_t percentBase = 1;
  int32_t protectionSources = 0;
};
