// The Financial Subject Option Menu and the ByPass, US/International and
// printer option screens: one small choice window each.
#include <string>
#include <vector>

#include "common/screen_frame.h"
#include "main/screen_text.h"
#include "main/vtalvo.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace vtalvo {
namespace {

constexpr int kWindow = 2;
// Must stay outside the entry numbers, which run from 10 to 17 on the longest screen, or a click
// on Cancel would be taken for an entry.
constexpr int kCancelSpot = 24;
// Entries are numbered from 10 up. ApplyOptionEntry counts on this when it subtracts 9 to get a
// setting that starts at 1.
constexpr int kFirstEntry = 10;

struct OptionEntry {
  const char* caption;
  const char* description;
};

// Layout and entries of one choice window. The rows count within the window, not on the screen.
struct OptionScreen {
  int actionCode;
  const char* title;
  const char* heading;  // empty: the subject's name
  int headingCol;
  // The box must enclose the entries: the printer box runs from row 3 to 12, and its eight entries
  // fill rows 4 to 11. A new entry needs boxBottom moved down as well.
  int boxTop, boxBottom, firstRow;
  std::vector<OptionEntry> entries;
};

// The place of an entry in its list is its meaning, since the item number is turned straight into
// the stored setting. Reordering the printer entries would change what a saved printerType stands
// for.
const OptionScreen kScreens[] = {
    {ACTION_SUBJECT_MENU, "Financial Subject Option Menu", "", 43, 3, 7, 4,
     {{"[ View Analysis Details  ]", "View the Details of This Financial Planning Analysis"},
      {"[ Edit/Input Data        ]", "Edit or Input Data Items for this Analysis"},
      {"[ Print Subject DataGuide]", "Print the DataGuide for This Planning Subject"}}},
    {ACTION_OPTIONS_ANALYSIS_TYPE, "Options - Configuration", " Configuration Options", 45, 4, 7,
     5,
     {{"[US-Basic Analysis       ]", "Use US Type Planning Categories in Basic Analysis"},
      {"[Intl-Basic Analysis     ]",
       "Use International Type Planning Categories in Basic Analysis"}}},
    {ACTION_OPTIONS_BYPASS, "Options - Subjects ByPass ", "  ByPass Subjects Menu", 45, 3, 8, 4,
     {{"[ NONE-Use All Subjects  ]", "Use All Subjects for This Financial Planning Analysis"},
      {"[ ByPass Education Only  ]", "ByPass Education Planning Analysis as Not Applicable"},
      {"[ ByPass Retirement Only ]", "ByPass Retirement Planning Analysis as Not Applicable"},
      {"[ Education & Retirement ]",
       "ByPass Both Education & Retirement Analysis as Not Applicable"}}},
    {ACTION_OPTIONS_PRINTER, "Options-Printer Configuration", " Printer Configuration", 45, 3,
     12, 4,
     {{"[ Laser-Stop Between Pgs ]", "Laser Printer (60 lines/page) Print Stopping Between Pages"},
      {"[ Laser-Continuous       ]",
       "Laser Printer (60 lines/page) Print Not Stopping Between Pages"},
      {"[ Dot-Matrix-Draft-SBP   ]",
       "Dot-Matrix Printer (66 lines/pg) Draft Print Stopping Between Pages"},
      {"[ Dot-Matrix-Draft-Cont  ]",
       "Dot-Matrix Printer (66 lines/pg) Draft Print Not Stopping Between Pages"},
      {"[ Dot-Matrix-Final-SBP   ]",
       "Dot-Matrix Printer (66 lines/pg) Final Print Stopping Between Pages"},
      {"[ Dot-Matrix-Final-Cont  ]",
       "Dot-Matrix Printer (66 lines/pg) Final Print Not Stopping Between Pages"},
      {"[ Daisy Wheel-SBP        ]",
       "Daisy-Wheel Printer (66 lines/pg) Final Print Stopping Between Pages"},
      {"[ Daisy Wheel-Continuous ]",
       "Daisy-Wheel Printer (66 lines/pg) Final Print Not Stopping Between Pages"}}},
};

// The subject option menu's heading by subject code 0 to 9.
const char* const kSubjectHeadings[] = {
    "",
    "   Income/Expense Analysis",
    "   Income/Expense Analysis",
    " Assets/Liabilities Analysis",
    " Economic Assumptions/Impact",
    " Education Funding Analysis",
    "    Retirement Planning ",
    " Life Insurance (Cap Needs)",
    "    Estate Preservation",
    "Disability Income Protection",
};

// Returns a pointer into the constant table, valid for the whole run, or nullptr when the action
// has no option screen.
const OptionScreen* ScreenFor(int actionCode) {
  for (const OptionScreen& s : kScreens)
    if (s.actionCode == actionCode) return &s;
  return nullptr;
}

}  // namespace

// Goes back to the print menu when a job is waiting or that menu was open, otherwise to the
// summary with the bar redrawn. It reads the print choice, so a chosen entry must be applied
// before this is called.
void VtalvoProgram::LeaveOptionScreen() {
  if (PrintJobPending() || printActionActive == 1) {
    menuState = MENU_STATE_PRINT_ACTION;
  } else {
    MenuDrawBar();
    menuState = MENU_STATE_SUMMARY;
  }
}

// Stores the entry picked, by the action that opened the screen. View and edit end the menus at
// once; the printing entry and the settings leave the next state to LeaveOptionScreen.
void VtalvoProgram::ApplyOptionEntry(int item) {
  switch (handOver.actionCode) {
    case ACTION_SUBJECT_MENU:
      if (item == 10) {
        handOver.actionCode = ACTION_VIEW_REPORT;
        leaveMenus = LEAVE_TRUE;
      } else if (item == 11) {
        handOver.actionCode = ACTION_EDIT_DATA;
        leaveMenus = LEAVE_TRUE;
      } else {
        // The third entry sets the action as well as the job, because RunPrintActionMenu turns
        // back to the summary on a first entry without ACTION_PRINT.
        handOver.actionCode = ACTION_PRINT;
        handOver.printChoice = PRINT_SUBJECT_DATAGUIDE;
      }
      break;
    case ACTION_OPTIONS_PRINTER:
      // Entry 10 gives printer type 1 and entry 17 gives type 8, the range of the print menu's two
      // printer tables.
      caseOptions.printerType = item - 9;
      // The change is noted in printChoice only when no job is waiting; otherwise the note would
      // overwrite the job the user is about to print.
      if (!PrintJobPending()) handOver.printChoice = STATUS_PRINTER_CHANGED;
      break;
    case ACTION_OPTIONS_ANALYSIS_TYPE:
      handOver.printChoice = STATUS_ANALYSIS_TYPE_CHANGED;
      caseOptions.analysisType = item == 10 ? ANALYSIS_US : ANALYSIS_INTERNATIONAL;
      break;
    case ACTION_OPTIONS_BYPASS:
      handOver.printChoice = STATUS_BYPASS_CHANGED;
      // Entry 10 gives 1, all subjects used, and entry 13 gives 4, both subjects bypassed.
      caseOptions.bypassOption = item - 9;
      break;
  }
}

// Draws the window for the current action code, then reads events until an entry is chosen, the
// user cancels or the menu state changes. The choice is applied after the loop, so a click and the
// Enter key share one path.
void VtalvoProgram::RunOptionScreen() {
  const OptionScreen* screen = ScreenFor(handOver.actionCode);
  if (screen == nullptr) {  // no option screen for this code
    menuState = MENU_STATE_SUMMARY;
    return;
  }
  // With the three entries of the subject menu this is 12; moving and clicking are bounded by it.
  const int lastEntry = kFirstEntry + static_cast<int>(screen->entries.size()) - 1;

  PrintBlanks(1, 1, 80, pal.black, pal.brown);
  WinSetHotKey(1, "h");
  WinClearItems();
  WinDefine(kWindow, 40, 73, 7, 20, "", 1, 2);
  WinSetColors(pal.black, pal.white, pal.black, pal.white, pal.white, pal.white, pal.brightWhite,
               pal.black);
  MouseHide();
  WinOpen(kWindow);

  WinDrawBox(kWindow, 3, 32, screen->boxTop, screen->boxBottom, 1);
  // The first entry is drawn highlighted, in step with currentItem below. The toggles in the loop
  // depend on the two agreeing.
  for (int i = 0; i < static_cast<int>(screen->entries.size()); ++i)
    WinDefineControl(kWindow, kFirstEntry + i, screen->entries[i].caption, screen->firstRow + i, 5,
                     WIN_CONTROL_ENTRY, i == 0 ? 1 : 0);
  currentItem = kFirstEntry;
  // The action code doubles as the help topic, so help asked from here is about this screen.
  handOver.helpTopic = handOver.actionCode;

  PrintBlanks(8, 41, 32, pal.brightWhite, pal.brown);
  PrintBlanks(19, 41, 32, pal.brightWhite, pal.brown);
  // This window starts at row 7, so the heading row of the screen beneath stays visible. Its spots
  // no longer respond and are blanked: on row 6 for the print menu, on row 5 for the summary.
  if (printActionActive == 1) {
    PrintBlanks(6, 56, 12, pal.brightWhite, pal.brown);
  } else if (PrintJobPending()) {
    PrintBlanks(5, 3, 9, pal.brightWhite, pal.brown);
  } else {
    PrintBlanks(5, 65, 12, pal.brightWhite, pal.brown);
    PrintBlanks(5, 3, 9, pal.brightWhite, pal.brown);
  }

  std::string heading = screen->heading;
  // Only the subject menu has no heading of its own. A subject outside 1 to 9, such as the
  // overview, gets an empty heading instead of reading past the table.
  if (heading.empty()) {
    int s = handOver.subjectCode;
    heading = s >= 1 && s <= 9 ? kSubjectHeadings[s] : "";
  }
  PrintAt(8, screen->headingCol, heading, pal.brightWhite, pal.brown);
  WinSetFieldColors(pal.white, pal.brown);
  ShowScreenTitle(screen->title, pal);
  // Row 13 of a window whose top is row 7 is screen row 19, the strip that is blanked again on the
  // way out.
  WinDefineField(kWindow, kCancelSpot, "[Esc=Cancel]", 13, 2, 12, 12, "", WIN_FIELD_SPOT);
  WinSetAltMenu(1);
  MouseHide();

  int chosen = 0;  // the entry chosen; 0 for none
  bool done = false;
  while (!done && menuState == MENU_STATE_OPTIONS && leaveMenus != LEAVE_TRUE) {
    ClearStatusRows(pal);
    PrintAt(23, 6, screen->entries[currentItem - kFirstEntry].description, pal.black, pal.white);
    PrintAt(22, 18, std::string("Arrow") + kUpDownGlyph, pal.brightWhite, pal.blue);
    PrintAt(22, 25, std::string("to Choice Then Enter(Return)") + kEnterGlyph + "=Select ",
            pal.brightWhite, pal.blue);
    MouseReset();
    MouseSetPos(19, 41);
    MouseShow();

    const ItemEvent ev = EditItem(currentItem);
    const int item = ev.item;
    const int key = ev.key;
    // A click outside the entries and the cancel spot matches neither test, and the loop simply
    // reads the next event.
    if (ev.kind == WIN_EVENT_CLICK) {
      if (item >= kFirstEntry && item <= lastEntry) {
        chosen = item;
        done = true;
      } else if (item == kCancelSpot) {
        // Ends the loop with chosen still 0, so nothing is applied.
        done = true;
      }
    } else if (key == WIN_KEY_ENTER) {
      chosen = currentItem;
      done = true;
    } else if (key == WIN_KEY_UP || key == WIN_KEY_DOWN) {
      // Takes the highlight off the old entry before moving and puts it on the new one afterwards;
      // both calls are needed to keep a single entry lit. Moving wraps round: up from entry 10 on
      // the printer screen goes to 17.
      WinToggleControl(currentItem);
      if (key == WIN_KEY_UP)
        currentItem = currentItem == kFirstEntry ? lastEntry : currentItem - 1;
      else
        currentItem = currentItem == lastEntry ? kFirstEntry : currentItem + 1;
      WinToggleControl(currentItem);
    } else if (key == WIN_KEY_ESC) {
      // Esc skips ApplyOptionEntry, so the options and the print choice stay as they were.
      LeaveOptionScreen();
      PrintBlanks(19, 42, 12, pal.white, pal.brown);
      return;
    }
  }
  // The loop also ends when the menu state or leaveMenus changed without a choice; there is then
  // nothing to apply and the new state must not be overwritten.
  if (!done) return;

  PrintBlanks(19, 42, 12, pal.white, pal.brown);
  // Applied before LeaveOptionScreen, which decides where to go from the print choice this may
  // set.
  if (chosen != 0) ApplyOptionEntry(chosen);
  MouseHide();
  PrintBlanks(19, 41, 32, pal.white, pal.brown);
  LeaveOptionScreen();
}

}  // namespace vtalvo
