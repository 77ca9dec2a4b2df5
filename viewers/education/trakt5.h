// TRAKT5: the education report viewer: a summary page over the children, and
// a school page and an analysis page for each child.
#pragma once
#include <array>
#include <cstdint>

#include "common/education_files.h"
#include "common/report_viewer_module.h"

// What a child page shows of the child's record, with the display arithmetic.
struct ChildReportValues {
  std::string schoolName;
  int32_t startAge = 0, schoolYears = 0, costPerYear = 0, costIncrease = 0;  // rates x 100
  int32_t fundBalance = 0, fundRate = 0, taxRate = 0;
  int32_t yearlyAddition = 0, yearsToYearlyAddition = 0;
  int32_t lumpSum = 0, yearsToLumpSum = 0;
  int32_t adjustedCost = 0, totalAdjustedCost = 0, fundAtSchoolStart = 0;
  // Derived.
  int64_t growth = 0, overShort = 0;
  int32_t yearsToSchool = 0, afterTaxRate = 0;
};
ChildReportValues ChildValuesFromRecord(const ChildEducationRecord& record, int32_t childAge);

class Trakt5Program : public ReportViewerModule {
 public:
  Trakt5Program();

 protected:
  void AfterDataLoaded() override;
  void ShowReportHeading() override;
  void DrawPageBody() override;

 private:
  int ChildOfPage() const;
  void DrawSummaryPage();
  void DrawSummaryFrame(int lastDoubleRow);
  void DrawSchoolPage();
  void DrawAnalysisPage();
  void ShowChildFigure(int row, int col, const char* pattern, double value);

  int childCount = 0;
  ChildrenSummaryRecord summary;
  // Per child slot 1-5 (element 0 unused).
  std::array<int32_t, kMaxChildren + 1> childAges{}, totalCosts{}, overShorts{}, lumpSumsNow{},
      yearlyDeposits{};
  std::array<int32_t, 4> columnTotals{};
  ChildReportValues child;
};
