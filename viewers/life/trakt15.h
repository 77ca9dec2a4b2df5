// TRAKT15: the report viewer of the life-insurance capital needs and of the
// estate.
#pragma once
#include <cstdint>

#include "common/report_viewer_module.h"

class Trakt15Program : public ReportViewerModule {
 public:
  Trakt15Program();

 protected:
  void ShowReportHeading() override;
  void DrawPageBody() override;
  // The life-insurance item rows: code, caption and the entered amount, the
  // four monthly incomes as yearly amounts.
  void PrintItemRows(int firstRow, int lastRow, int offset) override;
  double ReportValue(int id) override;
  void DrawCustomStep(int id) override;

 private:
  bool IsLife() const;
  int64_t TotalShortfall() const;  // yearly, over the years of the shortfall
  int64_t CapitalDifference() const;
  int64_t ShownEstateTax() const;
};
