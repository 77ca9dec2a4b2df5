#include "input/education/education_input.h"

#include <algorithm>

#include "common/handover.h"
#include "common/screen_palette.h"
#include "platform/kit/kit.h"
#include "platform/session/services.h"

namespace {

const DataInputParams kEducationParameters = {
    .title = "Analysis-Education Funding",
    .categoryFile = "",
    .inputFile = "",
    .editBufferCount = 0,
    .pageCount = 2,
    .lastPage = 2,
    .completionLine = "",
    .saveSwitch = "VTALVO",
    .inputPrompt = "Choose Data Input Module Item Menu Desired",
    .editPrompt = "Choose Data Edit Module Item Menu Desired",
    .saveDescription = " Exit Module Saving any New/Changed Data",
    .discardDescription = " Exit Module NOT Saving any New/Changed Data",
    .firstScreenHelpEnding = " or Use Alt Key for Options Menu",
    .pageInputHelpEnding = " or Esc=Cancel All Input",
    .pageEditHelpEnding = " Then Use Alt=Menu Options",
    .commentTitle = "Data Input Comments ",
};

}  // namespace

void DefineCancelSpot() {
  WinSetFieldColors(pc_colour::kWhite, pc_colour::kBrown);
  WinDefineField(2, kEducationSpotItem, "[Esc=Cancel]", 2, 42, 12, 12, "", WIN_FIELD_SPOT);
}

Trakt12Program::Trakt12Program() : DataInputModule(kEducationParameters) {}

void Trakt12Program::ProgramStartSteps() {
  educationChildCount = std::clamp<int>(caseOptions.educationChildCount, 0, kMaxChildren);
  startChildCount = educationChildCount;
  LoadChildrenSummary(educationChildCount, handOver.caseNumber, childrenSummary);
  if (educationChildCount != 0)
    childSlot = BackupChildRecords(educationChildCount, handOver.caseNumber);
  undoSlotCount = educationChildCount;
}

// A slot beyond those copied at start is copied before this run first writes it, so
// that leaving without saving puts it back too.
void Trakt12Program::KeepUndoCopies(int slot) {
  while (undoSlotCount < slot && undoSlotCount < kMaxChildren)
    BackupChildRecord(++undoSlotCount, handOver.caseNumber);
}

void Trakt12Program::ProcessChildRecord() {
  if (childSlot == 0) childSlot = 1;
  if (childSlot < 1 || childSlot > kMaxChildren) return;
  if (childRecordMode() == CHILD_RECORD_LOAD) {
    LoadWorkingTexts(ReadChildRecord(childSlot, handOver.caseNumber), working);
    return;
  }
  const EducationFunding funding = ComputeEducationFunding(working);
  yearsToSchool = static_cast<int16_t>(funding.yearsToSchool);
  SetSummaryResults(childrenSummary, childSlot, funding);
  KeepUndoCopies(childSlot);
  WriteChildRecord(childSlot, handOver.caseNumber, ChildRecordFromTexts(working, funding));
}

// ---- menus ----

void Trakt12Program::BuildOptionsMenu() {
  struct Entry {
    int menu;
    int item;
    const char* text;
    int access;
  };
  static const Entry kEntries[] = {
      {1, 0, "[ Options ]", 3},
      {1, 1, " Select Child", 2},
      {1, 2, "-", 2},
      {1, 3, " Add Child", 2},
      {1, 4, "-", 2},
      {1, 5, " Delete Child", 2},
      {2, 0, "[ Continue/Exit ]", 13},
      {2, 1, " Next Page - Data Items", 2},
      {2, 2, " Prior Page - School Items", 2},
      {2, 3, "-", 2},
      {2, 4, " Exit-Save New Data ", 3},
      {2, 5, "-", 2},
      {2, 6, " Exit-Do Not Save New Data ", 2},
  };
  for (const Entry& e : kEntries) MenuDefineItem(e.menu, e.item, 1, e.text, e.access);
  MenuSetColors(VideoDisplayType() == kMonochromeDisplay ? kMonochromeMenuColours : kMenuColours);
  MenuSetPrompt(InputAllRun() ? params.inputPrompt : params.editPrompt);
  MenuSetDescriptionLine(23, 6, 70, pc_colour::kBlack, pc_colour::kWhite);
  MenuSetDescriptions(1, {" Select Child for Input/Edit of Information ", "",
                          " Add Another Child for Education Analysis", "",
                          " Delete All This Existing Childs Information"});
  MenuSetDescriptions(2, {" Next Page for Funding Data Information",
                          " Prior Page for Basic & School Data Information", "",
                          " Exit Module Saving any New/Changed Data", "",
                          " Exit Module NOT Saving any New/Changed Data"});
}

// The child action is recorded after the current child is saved; the child
// selection screen carries it out.
void Trakt12Program::HandleOptionsMenu() {
  const int menu = MenuChoice(1);
  const int item = MenuChoice(2);
  if (menu == 1 && (item == 1 || item == 3 || item == 5)) {
    SaveChildInHand();
    if (item == 3) childMenuAction = CHILD_MENU_ADD;
    if (item == 5) childMenuAction = CHILD_MENU_DELETE;
    entryPage = kChildSelectionPage;
  } else if (menu == 2 && item == 1) {
    entryPage = kFundingPage;
  } else if (menu == 2 && item == 2) {
    entryPage = kChildSchoolPage;
  } else if (menu == 2 && (item == 4 || item == 6)) {
    SaveChildInHand();
    LeavePages(item == 4 ? CHILD_MENU_EXIT_SAVE : CHILD_MENU_EXIT_DISCARD);
  }
}

// A menu choice saves the current child, but never empty texts over a stored child
// that this run has not loaded (the selection screen before any child was chosen).
void Trakt12Program::SaveChildInHand() {
  childRecordMode() = CHILD_RECORD_SAVE;
  if (childInHand) ProcessChildRecord();
}

void Trakt12Program::LeavePages(int action) {
  childMenuAction = action;
  // An input-all run left before its completion keeps no children: nothing is saved.
  saveOnExit = action == CHILD_MENU_EXIT_SAVE && !InputAllRun() ? 1 : 0;
  leavePages = true;
}

// ---- frame ----

void Trakt12Program::DefineInputWindows() {
  WinDefine(1, 13, 67, 5, 16, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(2, 13, 67, 5, 18, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(3, 13, 67, 5, 11, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(4, 13, 67, 5, 18, "", 1, WIN_FRAME_DOUBLE);
  WinSetAltMenu(1);
}

bool Trakt12Program::RunPage(int page) {
  switch (page) {
    case kChildSchoolPage: ChildSchoolPage(); return true;
    case kFundingPage: FundingPage(); return true;
    case kChildSelectionPage: ChildSelectionScreen(); return true;
    default: return false;
  }
}

// Both exits write the control records and return to the main program; only a
// saving exit writes the summary and totals. Everything the run wrote lands
// here together.
void Trakt12Program::LeaveProgram() {
  // An input-all run left before its completion keeps no children.
  if (InputAllRun()) educationChildCount = 0;
  if (saveOnExit != 1) {
    // The undo copies hold every slot as it was at start, and the summary file still
    // describes the children of the start: go back to that count too, so that a
    // discarded delete or add does not leave a child moved, lost or without its
    // summary line.
    RestoreChildRecords(undoSlotCount, handOver.caseNumber);
    if (!InputAllRun()) educationChildCount = startChildCount;
  }
  caseOptions.educationChildCount = static_cast<int16_t>(educationChildCount);
  SaveControlRecords();
  SaveEducationSummary(childrenSummary, childMenuAction == CHILD_MENU_EXIT_SAVE,
                       educationChildCount, handOver.caseNumber);
  runSave_.Commit();
  StartProgram("VTALVO");
}

TALVO_PROGRAM("TRAKT12", Trakt12Program);
