// Start-up, the installation test and the menu-state loop of the main program.
#include "main/vtalvo.h"

#include <vector>

#include "common/screen_frame.h"
#include "main/screen_text.h"
#include "platform/kit/kit.h"
#include "platform/session/runner.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace vtalvo {
namespace {

const std::vector<std::string> kInstallationAlertLines = {
    " ------------------------------------------|",
    " It is Indicated the TALVO Installation|",
    " SETUP Program was Not Used|",
    " to Install this Program.|",
    " We will Attempt to Accomplish this Now.|",
    " Contact Customer Service for Instructions|",
    " ------------------------------------------|",
};

}  // namespace

void VtalvoProgram::StartMainProgram() {
  // The display type only picks the black-and-white palette where the
  // terminal shows no colours (or NO_COLOR asks for none).
  monochrome = VideoDisplayType() == kMonochromeDisplay;
  pal = ScreenPaletteForDisplay(VideoDisplayType());
  handOver = LoadHandOver();
  // The main program always starts in its own colours, on case 1.
  handOver.spareInt4 = 0;
  handOver.screenForeground = DEFAULT_SCREEN_FOREGROUND;
  handOver.screenBackground = DEFAULT_SCREEN_BACKGROUND;
  handOver.backgroundFillChar = DEFAULT_FILL_CHAR;
  handOver.caseNumber = CASE_NUMBER_DEFAULT;
  caseOptions = ReadCaseOptionsRecord(handOver.caseNumber);
  CreateCaseHeaderIfMissing();
  caseHeader = ReadCaseHeader();
  summary = LoadSummaryResults(handOver.caseNumber);
  CheckInstallation();
}

void VtalvoProgram::CheckInstallation() {
  handOver.helpRequest = HELP_NONE;
  if (handOver.actionCode == ACTION_EXIT) {
    DispatchChoice();  // ends the session
    return;
  }
  if (handOver.setupMarker < SETUP_DONE) {
    SetColor(pal.black, pal.white);
    Beep();
    AlertBox(7, 9, kInstallationAlertLines, " Program Installation ERROR ", 1, 1,
             " Enter(Return) Key to Continue ", "", "", pal.black, pal.red, pal.brightWhite);
    handOver.actionCode = ACTION_RUN_SETUP;
    // setupMarker stays as it is: the catalogue run marks the case installed in
    // the save of its files, so a run cut short leaves the installation to do again.
    handOver.screenForeground = DEFAULT_SCREEN_FOREGROUND;
    handOver.screenBackground = DEFAULT_SCREEN_BACKGROUND;
    handOver.backgroundFillChar = DEFAULT_FILL_CHAR;
    SaveHandOver();
    StartProgram("TRAKt3");
  }
  // A session that ended between a data-input save and its recompute handed
  // back the recompute itself: it runs first, as the save would have run it.
  if (handOver.actionCode == ACTION_RECOMPUTE && plat::FirstProgramOfSession()) StartProgram("TRAKt3");
  RunMainLoop();
}

void VtalvoProgram::RunMainLoop() {
  PaintScreenFrame();
  ShowCaseLine();
  if (handOver.actionCode == ACTION_PRINT)
    menuState = MENU_STATE_PRINT_ACTION;
  else
    handOver.actionCode = ACTION_NONE;
  MouseReset();
  DefineMenuBar();
  DefineCaseWindow();
  for (;;) {
    MenuDrawBar();
    MouseShow();
    RunMenuStates();
    MouseHide();
    DispatchChoice();  // returns only after a case action finished here
  }
}

void VtalvoProgram::RunMenuStates() {
  leaveMenus = 0;
  while (leaveMenus != LEAVE_TRUE) {
    switch (menuState) {
      case MENU_STATE_SUMMARY: RunSummaryMenu(); break;
      case MENU_STATE_OPTIONS: RunOptionScreen(); break;
      case MENU_STATE_CASE_ACTION: RunCaseAction(); break;
      case MENU_STATE_PRINT_ACTION: RunPrintActionMenu(); break;
      default: menuState = MENU_STATE_SUMMARY; break;
    }
  }
}

TALVO_PROGRAM("VTALVO", VtalvoProgram);

}  // namespace vtalvo
