// The shared record and frame routines on the main program's state.
#include "common/screen_frame.h"
#include "main/vtalvo.h"
#include "platform/convert.h"

namespace vtalvo {

// Hands the program's own records to shared free functions. The leading :: is needed where a
// member has the same name, because a plain call would find the member itself and not the shared
// function.
void VtalvoProgram::SaveHandOver() { ::SaveHandOver(handOver, caseOptions, caseHeader); }

void VtalvoProgram::WriteCaseHeader() { ::WriteCaseHeader(caseHeader, handOver.actionCode); }

void VtalvoProgram::PaintScreenFrame() { ::PaintScreenFrame(handOver, FrameForm::kMainProgram, pal); }

void VtalvoProgram::ShowCaseLine() { ::ShowCaseLine(caseHeader, handOver.caseNumber); }

bool VtalvoProgram::PrintJobPending() const { return ::PrintJobPending(handOver.printChoice); }

// The stored first name is used only when NamesSetFlagValue is not 0.
std::string VtalvoProgram::ReportFirstName() const {
  return NamesSetFlagValue(caseHeader) != 0 ? caseHeader.yourFirstName : std::string("Yourself");
}

bool VtalvoProgram::SummaryButtonHasData(int subject) const {
  return SummarySubjectHasData(summary, caseOptions, subject);
}

}  // namespace vtalvo
