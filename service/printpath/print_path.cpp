/*
 * Runs the print path from loading the hand-over record to the switch to the next program. The
 * steps share handOver_, which is written back before the main program starts. Their order
 * matters: the case number selects the options record, whose printer type sets up pipeline_, which
 * the printer check and the print steps then use.
 */
#include <string>

#include "common/screen_frame.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "service/printpath/print_path_colors.h"
#include "service/printpath/trakt2.h"

namespace trakt2 {

void Trakt2Program::StartPrintPath() {
  WinDefine(1, 2, 77, 5, 20, "", 1, WIN_FRAME_DOUBLE);
  ReadCaseOptionsRecord();
  pipeline_.emplace(caseOptions_.printerType);
  // ShowGuideScreen does not return, so the lines below run for ACTION_PRINT only.
  if (handOver_.actionCode != ACTION_PRINT) ShowGuideScreen();
  CheckPrinterReady();
  RunPrintActionModule();
  // The module comes back either with this value set or without a job to print; the other jobs
  // have already switched programs.
  if (handOver_.printChoice == PRINT_SUMMARY_REPORT_RUN) PrintSummaryReport();
  ReturnToMainProgram(GUIDE_CHOICE_RETURN);
}

void Trakt2Program::ReadCaseOptionsRecord() {
  handOver_ = LoadHandOver();
  // Settled before the options are read, because the number selects their record.
  handOver_.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver_.caseNumber));
  caseOptions_ = ::ReadCaseOptionsRecord(handOver_.caseNumber);
}

void Trakt2Program::CheckPrinterReady() {
  // A failed check ends here, so no later step meets a printer that is not ready.
  if (!pipeline_->CheckPrinterReady(PrinterAlertForm{})) ReturnToMainProgram(GUIDE_CHOICE_RETURN);
}

void Trakt2Program::ReturnToMainProgram(int guideChoice) {
  PaintScreenFrame();
  MouseHide();
  DrawBox(20, 60, 8, 12, 1, WIN_FRAME_DOUBLE, kWhite, kBlue);
  ClearStatusRows(kWhite, kBlue, kBlack, kWhite);
  ShowScreenTitle("Selected Menu Option");
  ShowWaitMark();
  if (guideChoice == GUIDE_CHOICE_PRINT_FORM) {
    PrintAt(10, 30, " Starting Print Module ", kWhite, kBlue);
    PrintAt(2, 50, "Starting Print Module", kBlack, kCyan);
    PrintAt(23, 6, " Starting Print Forms Module ", kBlack, kWhite);
    // The rule changes handOver_, so it has to be applied before the record is written.
    ApplySwitchRule(*FindSwitchRule("TRAKT2", "print form"), handOver_);
    WriteHandOverRecord();
  } else {
    ApplySwitchRule(*FindSwitchRule("TRAKT2", "return"), handOver_);
    WriteHandOverRecord();
    PrintAt(10, 22, " Returning to Summary/Management Menu ", kWhite, kBlue);
    PrintAt(2, 50, "Return to Summary/Mgmt Menu  ", kBlack, kCyan);
    PrintAt(23, 6, " Returning to Program Summary Screen and Management Menu ", kBlack, kWhite);
  }
  StartProgram("VTALVO");
}

void Trakt2Program::WriteHandOverRecord() { WriteHandOverRecordBlankSpare(handOver_); }

void Trakt2Program::PaintScreenFrame() { ::PaintScreenFrame(handOver_, FrameForm::kPrintPath); }

TALVO_PROGRAM("TRAKT2", Trakt2Program);

}  // namespace trakt2
