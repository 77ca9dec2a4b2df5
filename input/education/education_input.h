// TRAKT12: the education funding input. Up to five children, each with a
// child and school page and a funding page, chosen on the child selection
// screen. It computes every child's funding itself when the user leaves the
// child, and always hands back to the main program.
#pragma once
#include <cstdint>

#include "common/data_input_module.h"
#include "common/education_files.h"
#include "input/education/education_funding.h"
#include "platform/files/record_file.h"

// childRecordMode: what ProcessChildRecord does.
inline constexpr int CHILD_RECORD_LOAD = 0;
inline constexpr int CHILD_RECORD_SAVE = 1;
inline constexpr int CHILD_RECORD_SAVE_NEXT = 3;

// childMenuAction: the last child action or exit chosen.
inline constexpr int CHILD_MENU_NONE = 0;
inline constexpr int CHILD_MENU_ADD = 55;
inline constexpr int CHILD_MENU_DELETE = 66;
inline constexpr int CHILD_MENU_EXIT_SAVE = 67;
inline constexpr int CHILD_MENU_EXIT_DISCARD = 68;

// The pages the page loop runs.
inline constexpr int kChildSchoolPage = 1;
inline constexpr int kFundingPage = 2;
inline constexpr int kChildSelectionPage = 3;

// The "[Esc=Cancel]" spot of every screen (item 40, in window 2).
inline constexpr int kEducationSpotItem = 40;
void DefineCancelSpot();

class Trakt12Program : public DataInputModule {
 public:
  Trakt12Program();

  // ---- program-wide state ----
  int educationChildCount = 0;
  int childSlot = 0;
  int childMenuAction = CHILD_MENU_NONE;
  ChildWorkingTexts working;
  ChildrenSummaryRecord childrenSummary;
  int16_t yearsToSchool = 0;
  // 0 on entering the child screen or the next child of an input-all run; 1 once the
  // child and school page has cleared an added child's texts; 2 once the funding page has.
  int firstTimeFlag = 0;
  // The working texts belong to a child of this run (loaded or being entered), so a
  // menu choice may save them; false before any child is chosen and after a deletion.
  bool childInHand = false;
  // The child count as read at start, the one a discarding exit goes back to.
  int startChildCount = 0;
  // Slots 1 to this hold undo copies taken before this run wrote them: the children
  // of the start and every slot written since (an added child, an input-all child).
  int undoSlotCount = 0;

  // The mode of ProcessChildRecord travels in the hand-over record's printChoice.
  int16_t& childRecordMode() { return handOver.printChoice; }
  bool InputAllRun() const { return handOver.actionCode == ACTION_INPUT_ALL; }
  bool EditRun() const { return handOver.actionCode == ACTION_EDIT_DATA; }
  // The pages open a child of an input-all run or an added child empty.
  bool EnteringNewChild() const {
    return InputAllRun() || handOver.actionCode == ACTION_ADD_CHILD;
  }

  // Loads the current child's record into the working texts (mode 0), or computes
  // its funding, writes its record and sets its results in the summary (modes 1, 3).
  void ProcessChildRecord();

  void BuildOptionsMenu() override;
  void DefineInputWindows() override;
  void HandleOptionsMenu();
  void ChildSelectionScreen();
  void ChildSchoolPage();
  void FundingPage();
  // Ends the page loop with the exit (or discard) chosen.
  void LeavePages(int action);

 protected:
  void ProgramStartSteps() override;
  void LoadInput() override {}
  void SaveInput() override {}
  bool RunPage(int page) override;
  int DefaultPage() const override { return kChildSelectionPage; }
  void LeaveProgram() override;

 private:
  // Every write of the run (child records, undo copies, summary, totals, control
  // records) is held here and lands at the exit as one save: a run that dies
  // before it leaves the case as it was, and the totals never disagree with the
  // children.
  plat::SaveBatch runSave_;

  void SaveChildInHand();
  void KeepUndoCopies(int slot);
  void AddChild();
  void DeleteChild();
  void ClearSlot(int slot);
};
