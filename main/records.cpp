// The main program's records: the control records, the case header and the
// summary values, read once at start-up and held as the program's state.
#include "common/screen_frame.h"
#include "main/vtalvo.h"
#include "platform/convert.h"

namespace vtalvo {

void VtalvoProgram::LoadControlRecords() {
  handOver = LoadHandOver();
  // The main program always starts in its own colours, on case 1.
  handOver.spareInt4 = 0;
  handOver.screenForeground = DEFAULT_SCREEN_FOREGROUND;
  handOver.screenBackground = DEFAULT_SCREEN_BACKGROUND;
  handOver.backgroundFillChar = DEFAULT_FILL_CHAR;
  handOver.caseNumber = CASE_NUMBER_DEFAULT;
  caseOptions = ReadCaseOptionsRecord(handOver.caseNumber);
  FieldCaseHeader();
  caseHeader = ReadCaseHeader();
  summary = LoadSummaryResults(handOver.caseNumber);
}

void VtalvoProgram::SaveHandOver() { ::SaveHandOver(handOver, caseOptions, caseHeader); }

void VtalvoProgram::WriteCaseHeader() { ::WriteCaseHeader(caseHeader, handOver.actionCode); }

void VtalvoProgram::PaintScreenFrame() { ::PaintScreenFrame(handOver); }

void VtalvoProgram::ShowCaseLine() { ::ShowCaseLine(caseHeader, handOver.caseNumber); }

bool VtalvoProgram::PrintJobPending() const { return ::PrintJobPending(handOver.printChoice); }

std::string VtalvoProgram::ReportFirstName() const {
  return NamesSetFlagValue(caseHeader) != 0 ? caseHeader.yourFirstName : std::string("Yourself");
}

bool VtalvoProgram::SummaryButtonHasData(int subject) const {
  return SummarySubjectHasData(summary, caseOptions, subject);
}

}  // namespace vtalvo
