// The child selection screen: the number of children of a new analysis, or
// the list of children to choose from; it carries out "Add Child" and
// "Delete Child" after the menu has saved the current child.
#include <string>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/education/education_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

using namespace pc_colour;
// Item numbers of the two forms of this screen: the count field is item 1, and child k is item 10
// + k - 1, so five children use 10 to 14. The gap lets one number tell the event loop which form
// it came from.
constexpr int kCountItem = 1;
constexpr int kFirstChildItem = 10;

// A count of 0 means the number of children has not been entered yet, and both lines then describe
// the count field instead of the list.
void SelectionStatusLines(const Trakt12Program& p) {
  BlankColumns(22, 4, 78, kWhite, kBlue);
  if (p.educationChildCount == 0)
    PrintAt(22, 9, "Enter #Children, (Edit=\x11\xC4), Enter\x11\xC4\xD9=OK or Esc=Cancel All Input",
            kBrightWhite, kBlue);
  else
    PrintAt(22, 8, "Tab/Arrow\x12to Choice, Then Enter\x11\xC4\xD9=Select or Alt=Data Options Menu",
            kBrightWhite, kBlue);
  BlankColumns(23, 4, 77, kBlack, kWhite);
  const char* text = p.educationChildCount == 0
                         ? "Enter Number of Children Planned for this Analysis (1 to 5)"
                     : p.EditRun() ? "Choose Child Desired for Edit of Information"
                                   : "Choose Child Desired for Input of All Information";
  PrintAt(23, 6, text, kBlack, kWhite);
}

// The entries (1, 1) and (1, 3) need at least one child. The two page entries, (2, 1) and (2, 2),
// are off here and are set again by SetChildPageMenu when a child page opens.
void SetSelectionMenu(int childCount) {
  const int withChildren = childCount > 0 ? 1 : 0;
  MenuSetItemState(1, 1, withChildren);
  MenuSetItemState(1, 3, withChildren);
  MenuSetItemState(1, 5, 0);
  MenuSetItemState(2, 1, 0);
  MenuSetItemState(2, 2, 0);
  MenuSetItemState(2, 4, 1);
  MenuSetItemState(2, 6, 1);
}

const std::vector<std::string> kNoChildrenLines = {
    " --------------------------------------|", " You Have Selected 0 Children|",
    " If You Do Not Plan for Any Children|",    " Education, Suggest ByPass Education|",
    " Module at Program Managment Menu.|",      " Exit this Module to Accomplish.|",
    " --------------------------------------|"};
const std::vector<std::string> kTooManyChildrenLines = {
    " --------------------------------------|", " You Have Selected More Children|",
    " Than Allowed for This Module|",           " You Must Use Only Between 1 and 5|",
    " Children. You May Delete a Child to|",    " Make Room for Other Children.|",
    " --------------------------------------|"};

}  // namespace

void Trakt12Program::ChildSelectionScreen() {
  if (childSlot == 0) childSlot = 1;
  // ClearSlot leaves the mode at save. Without this step a later ProcessChildRecord that relies on
  // the mode could write the working texts where a load is meant.
  if (childRecordMode() == CHILD_RECORD_SAVE) childRecordMode() = CHILD_RECORD_LOAD;
  if (handOver.actionCode == ACTION_ADD_CHILD) handOver.actionCode = ACTION_EDIT_DATA;
  // The next new child is to open with empty texts, whatever the pages did for the previous one.
  firstTimeFlag = 0;
  if (commentWindowOpen) {
    CloseCommentWindow();
    RepaintScreenFrame();
  }
  SetSelectionMenu(educationChildCount);
  // A menu choice of add or delete only sets childMenuAction and lets the screen be entered again;
  // the work is done here, before anything is drawn. AddChild and DeleteChild both reset the
  // action, otherwise the next entry would repeat it.
  if (childMenuAction == CHILD_MENU_ADD) {
    AddChild();
    return;
  }
  if (childMenuAction == CHILD_MENU_DELETE) {
    DeleteChild();
    return;
  }

  int currentItem = kCountItem;
  // Draws one of two forms according to educationChildCount and makes its first item current. It
  // is called again after a rejected count.
  auto draw = [&] {
    WinSetColors(kBlack, kWhite, kBlack, kWhite, kBrightWhite, kBlue, kBlue, kCyan);
    if (educationChildCount == 0) {
      WinOpen(3);
      WinDrawBox(3, 5, 51, 4, 6, WIN_FRAME_SINGLE);
      BlankColumns(1, 1, 80, kBrightWhite, kBrown);
      BlankColumns(6, 14, 66, kBrightWhite, kBrown);
      PrintAt(6, 15, "Initial SetUp - Number of Children", kBrightWhite, kBrown);
      DefineCancelSpot();
      WinPrint(3, 5, 7, "G(0) Number of Children (1 to 5):.....", WIN_ALIGN_LEFT);
      WinSetFieldColors(kBlack, kCyan);
      WinDefineField(3, kCountItem, "", 5, 46, 3, 2, "", WIN_FIELD_WHOLE);
      currentItem = kCountItem;
    } else {
      WinSetColors(kBlack, kWhite, kBlack, kWhite, kWhite, kWhite, kBrightWhite, kBlack);
      WinOpen(4);
      BlankColumns(6, 14, 66, kBrightWhite, kBrown);
      PrintAt(6, 15, "Select Child Action Menu", kBrightWhite, kBrown);
      DefineCancelSpot();
      for (int k = 1; k <= educationChildCount; ++k) {
        // Boxes are two rows apart and three rows high, so neighbours share a border: child 1
        // covers rows 3 to 5, child 2 rows 5 to 7. From the second child on, the joints of the
        // shared border are printed over it, 4 rows lower in screen rows.
        const int top = 3 + 2 * (k - 1);
        WinDrawBox(4, 5, 51, top, top + 2, WIN_FRAME_SINGLE);
        if (k > 1) {
          PrintAt(top + 4, 17, "\xC3", kBlack, kWhite);
          PrintAt(top + 4, 63, "\xB4", kBlack, kWhite);
        }
        PrintAt(8 + 2 * (k - 1), 25,
                "Child#" + std::to_string(k) + ":..... " +
                    plat::PadRight(childrenSummary[SummaryField::childName(k)], kChildNameWidth),
                kBlack, kWhite);
        WinDefineControl(4, kFirstChildItem + k - 1, "[->]", top + 1, 6, WIN_CONTROL_CHOICE,
                         k == 1 ? 1 : 0);
      }
      currentItem = kFirstChildItem;
      MouseShow();
      MouseSetPos(3, 1);
    }
    SelectionStatusLines(*this);
  };
  // Moves the mark and wraps at both ends: with three children 13 becomes 10 and 9 becomes 12. The
  // old item is switched off before the new one is switched on; with a single child both are the
  // same item, and the reverse order would leave it unmarked.
  auto highlight = [&](int item) {
    const int last = kFirstChildItem + educationChildCount - 1;
    if (item > last) item = kFirstChildItem;
    if (item < kFirstChildItem) item = last;
    WinDefineControl(4, currentItem, "[->]", 4 + 2 * (currentItem - kFirstChildItem), 6,
                     WIN_CONTROL_CHOICE, 0);
    WinDefineControl(4, item, "[->]", 4 + 2 * (item - kFirstChildItem), 6, WIN_CONTROL_CHOICE, 1);
    currentItem = item;
  };
  // Turns the item back into a slot, so item 12 is child 3, and loads its record. Name and age are
  // taken from childrenSummary, which the school page updates along with its working texts.
  auto selectChild = [&](int item) {
    childSlot = item - kFirstChildItem + 1;
    entryPage = kChildSchoolPage;
    working.name = childrenSummary[SummaryField::childName(childSlot)];
    working.age = childrenSummary[SummaryField::childAge(childSlot)];
    childRecordMode() = CHILD_RECORD_LOAD;
    ProcessChildRecord();
    childInHand = true;
  };
  // With no children the range is empty, so the result is false for every item and the key
  // branches for the list cannot be taken.
  auto isChildItem = [&](int item) {
    return item >= kFirstChildItem && item < kFirstChildItem + educationChildCount;
  };

  // The menu works only with children; true when it chose a child action to carry out.
  auto runMenu = [&] {
    if (educationChildCount == 0) return false;
    ShowMenuKeyHelp();
    MenuRun();
    HandleOptionsMenu();
    SelectionStatusLines(*this);
    return childMenuAction == CHILD_MENU_ADD || childMenuAction == CHILD_MENU_DELETE;
  };

  draw();
  while (entryPage == kChildSelectionPage && !leavePages) {
    if (educationChildCount == 0) currentItem = kCountItem;
    WinEditItem(currentItem);
    const int eventClass = WinEvent(0);
    if (eventClass == WIN_EVENT_CLICK) {
      const int item = WinEvent(1);
      if (item == kEducationSpotItem) {
        LeavePages(CHILD_MENU_EXIT_DISCARD);
        return;
      }
      if (item == WIN_ITEM_MENU_BAR) {
        // Returning with entryPage unchanged lets the next entry carry out the add or delete.
        // Other menu choices are noticed by the loop condition.
        if (runMenu()) return;
      } else if (isChildItem(item)) {
        selectChild(item);
        return;
      }
      // Items of other screens stay defined; a click on one chooses nothing here.
      continue;
    }
    const int key = WinEvent(2);
    if (key == WIN_KEY_ESC) {
      LeavePages(CHILD_MENU_EXIT_DISCARD);
      return;
    }
    if (key == WIN_KEY_ALT) {
      if (runMenu()) return;
    } else if (key == WIN_KEY_ENTER && isChildItem(currentItem)) {
      selectChild(currentItem);
      return;
    } else if (key == WIN_KEY_ENTER && currentItem == kCountItem) {
      const int count = plat::WholeFromText(WinFieldText(kCountItem));
      // The count is stored before it is checked; the error path below sets it back to 0, so that
      // draw offers the count field again instead of a list.
      educationChildCount = count;
      if (count > 0) childSlot = 1;
      if (count >= 1 && count <= kMaxChildren) {
        // The run starts with child 1 on the school page. No record is loaded here, as the slots
        // of a new analysis are still to be filled.
        SetSelectionMenu(educationChildCount);
        entryPage = kChildSchoolPage;
        childInHand = true;
        return;
      }
      BlankColumns(1, 1, 80, kBlack, kBrown);
      BlankColumns(22, 4, 78, kWhite, kBlue);
      BlankColumns(23, 4, 77, kBlack, kWhite);
      PrintAt(23, 6, "Option Selected is in Error Relative to This Module", kBlack, kWhite);
      Beep();
      // A count of 0 gets its own text, which suggests bypassing the module; a count of 7, for
      // example, gets the one about the limit of five.
      AlertBox(5, 16, count == 0 ? kNoChildrenLines : kTooManyChildrenLines,
               " Data Entry ERROR Detected ", 1, WIN_FRAME_SINGLE,
               " Enter(Return) Key to Continue ", "", "", kBlack, kRed, kBrightWhite);
      educationChildCount = 0;
      MenuDrawBar();
      // Restores the count window and the status lines that the error display has overwritten.
      draw();
    } else if ((key == WIN_KEY_TAB || key == WIN_KEY_DOWN) && isChildItem(currentItem)) {
      highlight(currentItem + 1);
    } else if ((key == WIN_KEY_BACKTAB || key == WIN_KEY_UP) && isChildItem(currentItem)) {
      highlight(currentItem - 1);
    } else {
      Beep();
    }
  }
}

void Trakt12Program::AddChild() {
  handOver.actionCode = ACTION_ADD_CHILD;
  // Remembered before the count grows. Adding to four children makes five, and a test made after
  // that would take the new child for a refused one.
  const bool full = educationChildCount >= kMaxChildren;
  if (full) {
    Beep();
    CloseCommentWindow();
    BlankColumns(1, 1, 80, kBlack, kBrown);
    BlankColumns(22, 4, 78, kWhite, kBlue);
    BlankColumns(23, 4, 77, kBlack, kWhite);
    PrintAt(23, 6, "Add a Child to Analysis Error Indicated", kBlack, kWhite);
    AlertBox(
        5, 16,
        {" ", " ---------------------------------------|", " Only Up to 5 Children are Allowed|",
         " for This Analysis.|", " You Must Delete a Child to Add One.|",
         " ---------------------------------------|", " "},
        " Add Child ERROR ", 1, WIN_FRAME_DOUBLE, " Enter(Return) Key to Continue ", "", "", kBlack,
        kWhite, kBrightWhite);
  }
  RepaintScreenFrame();
  // Cleared before the page changes, or the next visit to the selection screen would add yet
  // another child.
  childMenuAction = CHILD_MENU_NONE;
  MenuDrawBar();
  SelectionStatusLines(*this);
  // The new child takes the slot after the last one, which works because DeleteChild keeps the
  // used slots together at the low end. When the analysis is full, the count stays and the last
  // child is opened.
  if (educationChildCount < kMaxChildren) ++educationChildCount;
  childSlot = educationChildCount;
  childRecordMode() = CHILD_RECORD_LOAD;
  ProcessChildRecord();
  if (full) {
    // No sixth slot: the last child opens for editing with its own data, rather
    // than as an added child whose cleared texts would overwrite it.
    handOver.actionCode = ACTION_EDIT_DATA;
    working.name = childrenSummary[SummaryField::childName(childSlot)];
    working.age = childrenSummary[SummaryField::childAge(childSlot)];
  }
  childInHand = true;
  entryPage = kChildSchoolPage;
}

// Empties a slot by saving blank working texts to it. As a side effect childSlot points to the
// slot, working is blank and the record mode is left at save, so a caller that still needs any of
// these has to keep or reset them itself.
void Trakt12Program::ClearSlot(int slot) {
  childrenSummary[SummaryField::childName(slot)].clear();
  childrenSummary[SummaryField::childAge(slot)].clear();
  childrenSummary[SummaryField::childYears(slot)].clear();
  working = ChildWorkingTexts{};
  childSlot = slot;
  childRecordMode() = CHILD_RECORD_SAVE;
  ProcessChildRecord();
}

void Trakt12Program::DeleteChild() {
  // Kept in a local, because ClearSlot and the move below both change childSlot.
  const int s = childSlot;
  DrawBox(6, 65, 5, 17, 1, WIN_FRAME_DOUBLE, kRed, kWhite);
  DrawBox(11, 60, 6, 8, 0, WIN_FRAME_SINGLE, kRed, kWhite);
  BlankColumns(7, 12, 59, kBlack, kRed);
  PrintAt(7, 23, "Child#   :..... " + childrenSummary[SummaryField::childName(s)], kBlack, kRed);
  PrintAt(7, 29, plat::StrNum(s), kBlack, kRed);
  BlankColumns(1, 1, 80, kBlack, kBrown);
  BlankColumns(22, 4, 78, kWhite, kBlue);
  PrintAt(22, 22, " Tab to Choice, Then Enter\x11\xC4\xD9=Select", kBrightWhite, kBlue);
  BlankColumns(23, 4, 77, kBlack, kWhite);
  PrintAt(23, 6, "Delete All Information for This Child", kBlack, kWhite);
  Beep();
  const int choice =
      AlertBox(9, 9,
               {" ----------------------------------------|",
                " You Have Selected to Delete All Data|", " for This Child. Are You Sure?|",
                " ----------------------------------------|", " NOTE: If Deleted, Last Child Data|",
                " will be Moved to This Space.|", " ----------------------------------------|"},
               " Delete Data Warning ", 0, WIN_FRAME_DOUBLE, " Cancel Delete ", " Delete Data ", "",
               kBlack, kRed, kBrightWhite);
  RepaintScreenFrame();
  childMenuAction = CHILD_MENU_NONE;
  // Only the second button deletes. Any other result leaves the records and the count as they
  // were.
  if (choice != 2) {
    SelectionStatusLines(*this);
    MenuDrawBar();
    return;  // the page loop draws the screen again
  }
  DrawBox(21, 50, 10, 14, 1, WIN_FRAME_DOUBLE, kRed, kWhite);
  BlankColumns(12, 24, 41, kBlack, kRed);
  PrintAt(12, 26, "Deleteing Data-WAIT  ", kBlack, kRed);

  // With three children and child 1 deleted, slot 1 is emptied, child 3 is loaded and saved into
  // slot 1, and slot 3 is emptied; child 2 keeps its number. Deleting the last child needs only
  // this call.
  ClearSlot(s);
  const int last = educationChildCount;
  if (s < last) {
    // The last child moves into the freed slot, so the children stay in the lowest slots.
    childSlot = last;
    childRecordMode() = CHILD_RECORD_LOAD;
    ProcessChildRecord();
    // The slot is switched back between load and save: the record is read from the last slot and
    // written to the freed one.
    childSlot = s;
    childrenSummary[SummaryField::childName(s)] = childrenSummary[SummaryField::childName(last)];
    childrenSummary[SummaryField::childAge(s)] = childrenSummary[SummaryField::childAge(last)];
    childrenSummary[SummaryField::childYears(s)] = childrenSummary[SummaryField::childYears(last)];
    // Set after the load and before the save, so that the moved record is written with the name
    // and age just copied in childrenSummary.
    working.name = childrenSummary[SummaryField::childName(s)];
    working.age = childrenSummary[SummaryField::childAge(s)];
    childRecordMode() = CHILD_RECORD_SAVE;
    ProcessChildRecord();
    ClearSlot(last);
    ProcessChildRecord();
  }
  childRecordMode() = CHILD_RECORD_LOAD;
  childMenuAction = CHILD_MENU_NONE;
  // The count stays at 1 when the only child is deleted, since 0 would bring back the prompt for
  // the number of children. The list then shows one child with an empty name.
  educationChildCount = educationChildCount > 1 ? educationChildCount - 1 : 1;
  childInHand = false;
  Pause(1);
  MenuDrawBar();
  SelectionStatusLines(*this);
}
