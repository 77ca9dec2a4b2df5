// TRAKT14: the report viewer of the retirement plan.
#pragma once
#include <cstdint>

#include "common/report_viewer_module.h"

class Trakt14Program : public ReportViewerModule {
 public:
  Trakt14Program();

 protected:
  void ShowReportHeading() override;
  void DrawPageBody() override;
  void PrintItemRows(int firstRow, int lastRow, int offset) override;
  double ReportValue(int id) override;
  void DrawCustomStep(int id) override;

 private:
  void ComputeAfterTaxRates();
  double TaxableRate() const;

  // Hundredths of a percent.
  int32_t preRetirementAfterTaxRate = 0;
  int32_t retiredAfterTaxRate = 0;
};
