// The dispatcher: turns the choice of the menus into a program switch, a case
// action finished here, or the end of the session.
#include <array>

#include "common/screen_frame.h"
#include "main/screen_text.h"
#include "main/vtalvo.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace vtalvo {
namespace {

// Programs by subject code 0 to 10; "" starts nothing.
constexpr std::array<const char*, 11> kViewProgram = {
    "TRAKt9", "TRAKt9", "TRAKt9", "TRAKt1", "TRAKt9", "TRAKt5",
    "TRAKt14", "TRAKt15", "TRAKt15", "TRAKt9", "TRAKt9"};
// Subjects 0 and 10 have no input program, though both have a view program. The two tables are
// indexed alike but differ in content: subject 8 is viewed with TRAKt15 and edited with TRAKt11.
constexpr std::array<const char*, 11> kInputProgram = {
    "", "TRAKt8", "TRAKt8", "TRAKt10", "TRAKt11", "TRAKt12",
    "TRAKt13", "TRAKt16", "TRAKt11", "TRAKt11", ""};

// A subject outside 0 to 10 falls back to TRAKt9, so the caller gets a startable name without
// testing it.
const char* ViewProgram(int subject) {
  return subject >= 0 && subject <= 10 ? kViewProgram[subject] : "TRAKt9";
}
// Unlike ViewProgram, a subject out of range gives the empty name, so the caller has to test the
// result before starting it.
const char* InputProgram(int subject) {
  return subject >= 0 && subject <= 10 ? kInputProgram[subject] : "";
}

// Pairs a print choice with its status line. A choice without a row, such as PRINT_SUMMARY_REPORT,
// leaves the status text as DispatchChoice cleared it.
struct PrintJobStatus {
  int printChoice;
  const char* status;
};
constexpr PrintJobStatus kPrintJobStatus[] = {
    {PRINT_CHECKUP_FORM, "Print TALVO Financial Check-Up Form"},
    {PRINT_ALL_DATAGUIDES, "Print All TALVO Subjects DataGuides"},
    {PRINT_TUTORIAL_CHECKLIST, "Print TALVO Tutorial Check-List Form"},
    {PRINT_SUBJECT_DATAGUIDE, "Print TALVO DataGuide for Selected Subject"},
};

}  // namespace

// Shows statusText and titleText as they stand, so a branch must set both before it calls this or
// before it falls through to the shared call near the end.
void VtalvoProgram::ShowDispatchStatus() {
  PrintAt(23, 6, statusText, pal.black, pal.white);
  ShowScreenTitle(titleText, pal);
}

// boxText starts at column 26 and the box ends at column 60, which leaves room for about 34
// characters, border not overwritten.
void VtalvoProgram::ShowActivatingBox() {
  DrawBox(20, 60, 8, 12, 1, 2, pal.white, pal.blue);
  PrintAt(10, 26, boxText, pal.white, pal.blue);
}

// Window 6 keeps clear of window 2 of the option screens and window 3, which the summary and the
// print menu share.
void VtalvoProgram::DefineCaseWindow() {
  WinDefine(6, 43, 69, 6, 19, "", 1, 2);
  WinSetAltMenu(1);
}

// The case actions are the one branch that returns to the menu loop. The others end in
// StartProgram or EndSession, or fall through to the program start at the bottom. Texts are
// cleared first so that a branch which sets only some of them shows nothing left from an earlier
// dispatch.
void VtalvoProgram::DispatchChoice() {
  statusText.clear();
  titleText.clear();
  boxText.clear();
  auto& action = handOver.actionCode;
  // The Printer button of the print menu changes the action code to ACTION_OPTIONS_PRINTER, and it
  // still holds that when OK is pressed afterwards. Turning it back here keeps the print job from
  // being lost. As action is a reference, the saved hand-over record changes too.
  if (action == ACTION_OPTIONS_PRINTER) action = ACTION_PRINT;

  // Clear what the last screen showed and show the wait mark.
  PrintBlanks(1, 1, 80, pal.black, pal.brown);
  // The print menu has its spots on row 6, the summary on row 5, so the strips to blank depend on
  // the action.
  if (action == ACTION_PRINT) {
    PrintBlanks(6, 54, 12, pal.white, pal.brown);
    PrintBlanks(6, 14, 9, pal.white, pal.brown);
  } else {
    PrintBlanks(5, 64, 12, pal.white, pal.brown);
    PrintBlanks(5, 3, 9, pal.white, pal.brown);
  }
  ClearStatusRows(pal);
  ShowWaitMark(pal);

  // Tested before the actions, so a help request wins over whatever action code is still set. No
  // return follows StartProgram here, so the code relies on control not coming back from it.
  if (handOver.helpRequest > HELP_REQUEST_STARTS_HELP) {
    statusText = titleText = boxText = "Activating Help Item Selected";
    ShowDispatchStatus();
    ShowActivatingBox();
    SaveHandOver();
    StartProgram("TRAKt7");
  }

  if (action == ACTION_INPUT_ALL || action == ACTION_EDIT_DATA || action == ACTION_VIEW_REPORT) {
    SaveHandOver();
    if (action == ACTION_VIEW_REPORT) {
      titleText = "Summary-View Analysis Details";
      boxText = " Activating View Summary Details";
      statusText = "Activating View Summary/Report Details Module";
      ShowDispatchStatus();
      ShowActivatingBox();
      StartProgram(ViewProgram(handOver.subjectCode));
    }
    titleText = "Summary-Input/Edit Data";
    boxText = "Activating Data Input/Edit Module";
    statusText = "Activating Summary Data Input/Edit Module";
    ShowDispatchStatus();
    ShowActivatingBox();
    // An empty name starts nothing here and falls through to the end, where the main program
    // begins again unless a print job is pending.
    std::string program = InputProgram(handOver.subjectCode);
    if (!program.empty()) StartProgram(program);
  } else if (action == ACTION_EXIT) {
    WriteCaseHeader();
    PrintAt(23, 29, "  Program Session Ended ", pal.black, pal.brown);
    // The choices are reset before the save. If ACTION_EXIT stayed in the record and were read
    // back, RunSummaryMenu would leave at once instead of showing the menu.
    handOver.printChoice = PRINT_NONE;
    handOver.actionCode = ACTION_NONE;
    handOver.spareNumber = 0;
    handOver.subjectCode = 0;
    SaveHandOver();
    EndSession(0);
  } else if (action == ACTION_DELETE_CASE_MENU) {
    statusText = "Activating Case Action Item Selected";
    titleText = "Case - Case Action Item";
    ShowDispatchStatus();
    // The menu's own code is exchanged for ACTION_DELETE_CASE before the save, so the record
    // handed to TRAKt6 carries the latter.
    action = ACTION_DELETE_CASE;
    SaveHandOver();
    StartProgram("TRAKt6");
  } else if (action == ACTION_GUIDE_TUTORIAL || action == ACTION_GUIDE_CHECKUP) {
    boxText = "Activating Guides Action Item";
    ShowActivatingBox();
    statusText = "Activating Guides Action Item Selected";
    titleText = "Guides-Guides Action Item";
    SaveHandOver();
  } else if (action == ACTION_SAVE_CASE || action == ACTION_EDIT_CASE_NAME ||
             action == ACTION_EDIT_YOUR_NAME) {
    titleText = "Case - Action Completed";
    statusText = "Returning Control to Program Summary & Management Menu";
    ShowDispatchStatus();
    Pause(1);
    WriteCaseHeader();
    // A saved case repaints the whole frame; the two edits need only the case line drawn again
    // below.
    if (action == ACTION_SAVE_CASE) PaintScreenFrame();
    ShowCaseLine();
    menuState = MENU_STATE_SUMMARY;
    return;  // back to the loop
  } else if (action == ACTION_PRINT) {
    titleText = "Continue Print Option";
    boxText = "Activating Print Action Module";
    for (const PrintJobStatus& job : kPrintJobStatus)
      if (job.printChoice == handOver.printChoice) statusText = job.status;
    SaveHandOver();
    ShowActivatingBox();
  }

  ShowDispatchStatus();
  // The guide actions are named here because they must reach TRAKt2 by their action code; other
  // print work is recognised by PrintJobPending, whatever the action code is.
  if (action == ACTION_GUIDE_TUTORIAL || action == ACTION_GUIDE_CHECKUP || PrintJobPending())
    StartProgram("TRAKt2");
  StartProgram("VTALVO");  // nothing to start: the main program begins again
}

}  // namespace vtalvo
