// The case actions done inside the main program: Save This Case, Edit Case
// Name/Memo and Edit Your Name. The dispatcher writes the case header after.
#include <string>

#include "main/screen_text.h"
#include "main/vtalvo.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace vtalvo {
namespace {

// Carries out three case actions on screen: announcing a save, editing the case name and memo, and
// editing the user's first name. RunCaseAction draws the screen for the action in handOver and,
// for the two edits, loops over EditItem events until Enter confirms the last field or Esc
// cancels. Confirmed text goes into caseHeader, and the result is passed on through
// handOver.printChoice, leaveMenus and menuState. ShowCaseActionStatus redraws the help rows from
// currentItem, so that must be set before it is called.
constexpr int kNameField = 20;
constexpr int kMemoField = 21;
constexpr int kFirstNameField = 22;
constexpr int kCancelSpot = 32;

const char* const kEditKeyHelp =
    "    Enter Data (Use Arrows/Ins to Edit)-Then Enter(Return)=Select";

// An item other than the three entry fields gives an empty text, which leaves the description
// blank.
const char* FieldDescription(int item) {
  switch (item) {
    case kNameField:
      return "Enter/Edit Master Case Name (Up to 30 Charactors) Used in Reports";
    case kMemoField:
      return "Enter/Edit Master Case Memo (Up to 20 Charactors) for Internal Use";
    case kFirstNameField:
      return "Enter/Edit Your First Name (Up to 10 Charactors) for Report Use";
  }
  return "";
}

}  // namespace

// In a save, currentItem is not consulted, as that screen has no fields; both rows then show fixed
// texts.
void VtalvoProgram::ShowCaseActionStatus() {
  const bool save = handOver.actionCode == ACTION_SAVE_CASE;
  ClearStatusRows(pal.brightWhite, pal.blue, pal.black, pal.white);
  PrintAt(22, 6,
          save ? "    Automatic Action Item - Will Return to Summary/Management Menu "
               : kEditKeyHelp,
          pal.brightWhite, pal.blue);
  PrintAt(23, 6, save ? "Case Action Item Saving This Case Data" : FieldDescription(currentItem),
          pal.black, pal.white);
}

void VtalvoProgram::RunCaseAction() {
  const int action = handOver.actionCode;
  // Any other action code goes back to the summary before anything is drawn.
  if (action != ACTION_SAVE_CASE && action != ACTION_EDIT_CASE_NAME &&
      action != ACTION_EDIT_YOUR_NAME) {
    menuState = MENU_STATE_SUMMARY;
    return;
  }
  PrintBlanks(1, 1, 80, pal.black, pal.brown);
  WinSetColors(0, 7, 0, 7, 7, 7, 15, 0);

  if (action == ACTION_SAVE_CASE) {
    PrintBlanks(5, 64, 12, pal.white, pal.brown);
    PrintBlanks(5, 3, 9, pal.white, pal.brown);
    WinOpen(6);
    PrintBlanks(7, 44, 25, pal.brightWhite, pal.brown);
    PrintAt(7, 50, "SAVE CASE DATA", pal.brightWhite, pal.brown);
    WinDrawBox(6, 5, 23, 3, 6, 1);
    WinDrawBox(6, 4, 24, 7, 12, 1);
    static const struct {
      int row;
      const char* text;
    } kSaveNotes[] = {{9, "  Saving Data"},    {10, " for this Case"}, {13, "Note: Case also"},
                      {14, " Saved when You"}, {15, " Exit from the"}, {16, " Program Menu."}};
    for (const auto& note : kSaveNotes) PrintAt(note.row, 49, note.text, pal.black, pal.white);
    PrintAt(2, 50, "Case Action - Save This Case ", pal.black, pal.cyan);
    PrintAt(18, 44, "|   Saving Data - WAIT  |", pal.black, pal.red);
    handOver.printChoice = STATUS_CASE_SAVED;
    ShowCaseActionStatus();
    // Status and notes are drawn before the pause, so they can be read during it. No file is
    // written in this method; it just asks to leave the menus.
    Pause(2);
    leaveMenus = LEAVE_TRUE;
    return;
  }

  const bool caseName = action == ACTION_EDIT_CASE_NAME;
  if (caseName) {
    PrintAt(2, 50, "Edit Case Name and/or Memo    ", pal.black, pal.cyan);
    // The flag is stored as text. A new case starts with empty fields instead of the name and memo
    // held in the header.
    const bool newCase = plat::WholeFromText(caseHeader.newCaseFlag) == 1;
    const std::string name = newCase ? "" : plat::TrimRight(caseHeader.caseName);
    const std::string memo = newCase ? "" : plat::TrimRight(caseHeader.caseMemo);
    // Presets the pending name, so that confirming the memo without first pressing Enter on the
    // name keeps the one in the header.
    newCaseName = caseHeader.caseName;
    WinDefine(9, 3, 78, 2, 18, "", 0, 1);
    MouseHide();
    WinSetFieldColors(pal.white, pal.brown);
    WinDefineField(9, kCancelSpot, "[Esc=Cancel]", 4, 62, 12, 12, "", WIN_FIELD_SPOT);
    WinSetFieldColors(pal.brightWhite, pal.blue);
    // The field is one column wider than its limit of 30 characters, and that limit matches the
    // help text and the padding on saving. The memo and first name follow the same pattern with 20
    // and 10.
    WinDefineField(9, kNameField, name, 2, 11, 31, 30, "", WIN_FIELD_ANY);
    WinDefineField(9, kMemoField, memo, 2, 50, 21, 20, "", WIN_FIELD_ANY);
    PrintBlanks(5, 3, 9, pal.white, pal.brown);
    PrintAt(3, 13, "[", pal.brightWhite, pal.blue);
    PrintAt(3, 45, "]", pal.brightWhite, pal.blue);
    PrintAt(3, 52, "[", pal.brightWhite, pal.blue);
    PrintAt(3, 74, "]", pal.brightWhite, pal.blue);
    currentItem = kNameField;
    handOver.printChoice = STATUS_CASE_NAME_EDITED;
  } else {
    PrintAt(2, 50, "Edit Personal Case Items/FP   ", pal.black, pal.cyan);
    // Until a first name has been confirmed once, the field offers "Yourself".
    const std::string first = plat::WholeFromText(caseHeader.namesSetFlag) != 0
                                  ? plat::TrimRight(caseHeader.yourFirstName)
                                  : std::string("Yourself");
    WinDefine(8, 3, 42, 5, 18, "", 0, 1);
    MouseHide();
    WinSetFieldColors(pal.white, pal.brown);
    WinDefineField(8, kCancelSpot, "[Esc=Cancel]", 1, 62, 12, 12, "", WIN_FIELD_SPOT);
    WinSetFieldColors(pal.brightWhite, pal.blue);
    WinDefineField(8, kFirstNameField, first, 6, 48, 11, 10, "", WIN_FIELD_ANY);
    PrintBlanks(5, 3, 9, pal.white, pal.brown);
    PrintAt(10, 50, "[", pal.brightWhite, pal.blue);
    PrintAt(10, 62, "]", pal.brightWhite, pal.blue);
    currentItem = kFirstNameField;
    handOver.printChoice = STATUS_YOUR_NAME_EDITED;
  }

  MouseShow();
  ShowCaseActionStatus();
  MouseSetPos(3, 1);
  while (menuState == MENU_STATE_CASE_ACTION && leaveMenus != LEAVE_TRUE) {
    const ItemEvent ev = EditItem(currentItem);
    // Limits clicks to the fields of the current action; a click elsewhere changes no item and
    // makes no sound.
    const bool ownField = caseName ? (ev.item == kNameField || ev.item == kMemoField)
                                   : ev.item == kFirstNameField;
    // Tested ahead of the other keys, because the last branch would answer Esc with a beep.
    if (ev.Click(kCancelSpot) || ev.Key(WIN_KEY_ESC)) {
      ShowCaseLine();  // nothing of the header changed
      menuState = MENU_STATE_SUMMARY;
      return;
    }
    if (ev.kind == WIN_EVENT_CLICK && ownField) {
      currentItem = ev.item;
    } else if (ev.Key(WIN_KEY_ENTER)) {
      if (currentItem == kNameField) {
        // The name is held aside until the memo is confirmed, so Esc on the memo still leaves the
        // header as it was.
        newCaseName = WinFieldText(kNameField);
        currentItem = kMemoField;
      } else if (currentItem == kMemoField) {
        // Name and memo are stored together, padded to the fixed lengths 30 and 20. Clearing the
        // flag makes the next edit start from these texts.
        caseHeader.caseName = plat::PadRight(newCaseName, 30);
        caseHeader.caseMemo = plat::PadRight(WinFieldText(kMemoField), 20);
        caseHeader.newCaseFlag = plat::StrNum(0);
        leaveMenus = LEAVE_TRUE;
        return;
      } else {
        caseHeader.yourFirstName = plat::PadRight(WinFieldText(kFirstNameField), 10);
        // From now on the stored name is offered for editing in place of the default.
        caseHeader.namesSetFlag = plat::StrNum(1);
        leaveMenus = LEAVE_TRUE;
        ShowCaseLine();
        menuState = MENU_STATE_SUMMARY;
        return;
      }
    } else if (ev.kind == WIN_EVENT_KEY) {
      Beep();
    }
    // Redrawn after each event that stays in the loop, since currentItem may have moved and the
    // description depends on it.
    ShowCaseActionStatus();
  }
}

}  // namespace vtalvo
