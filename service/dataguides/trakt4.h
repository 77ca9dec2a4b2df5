// TRAKT4, the DataGuide printer: prints the blank data-collection forms of
// all subjects (after the cover sheet the print path printed) or of one
// subject, page by page through the print pipeline, then returns to the
// main program.
#pragma once
#include <optional>
#include <span>
#include <string>

#include "common/category_file.h"
#include "common/handover.h"
#include "common/print_pipeline.h"
#include "common/screen_palette.h"
#include "platform/session/runner.h"
#include "service/dataguides/dataguide_pages.h"

namespace trakt4 {

// The job's own values; page number, page count and fill live in the
// pipeline's PrintJobState.
struct DataGuideJobState {
  int allGuidesJob = 0;
  int subjectDone = 0;
  std::string subjectTitle;
  std::string subjectTitlePrefix;
  std::string subjectTitleSuffix;
  std::string jobStatusText;
};

class Trakt4Program : public plat::Program {
 public:
  void Run() override { StartDataGuidePrinting(); }

  [[noreturn]] void StartDataGuidePrinting();
  void SetDataGuideSubject();
  [[noreturn]] void RunPrintJob();
  void PrintDataGuidePage();
  [[noreturn]] void ReturnFromDataGuides();
  void WriteHandOverRecord();

  // The page frame pieces.
  void PrintPageHeader();
  void PrintPageFooter();
  void PrintRuleLine();
  void PrintShortRuleLine();

 private:
  void ApplyDataGuideCaptions();
  void ShowStatusRows();
  std::string PageCounterText() const;
  void PrintGuideLines(std::span<const GuideLine> lines);
  void PrintEntryRow(int row, RowStyle style);
  void PrintChildBlock(int child);
  bool International() const { return IsInternationalAnalysis(caseOptions_.analysisType); }
  PrintPipeline& printer() { return *pipeline_; }

  HandOverRecord handOver_;
  CaseOptionsRecord caseOptions_;
  ScreenPalette colors_{};
  DataGuideJobState job_;
  CategoryRecord categories_;
  int child_ = 0;  // the education child block being printed
  std::optional<PrintPipeline> pipeline_;
};

}  // namespace trakt4
