// The Print Action Menu: confirms a print job, its subject and the printer
// settings before the job is handed to the print path.
#include <string>

#include "common/screen_frame.h"
#include "main/screen_text.h"
#include "main/vtalvo.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace vtalvo {
namespace {

// The summary uses window 3 too and defines it afresh each time it is drawn, so this menu need not
// restore it.
constexpr int kWindow = 3;
// The buttons are numbered 1 to 3 without gaps because Tab adds one and the descriptions are
// indexed by button minus 1.
constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kPrinterButton = 3;
constexpr int kCancelSpot = 24;

// The texts that differ from job to job; the rest of the menu is the same for each.
struct PrintJobTexts {
  int printChoice;
  const char* title;
  const char* action;
  const char* kind;
  const char* okDescription;
  const char* analysis;  // nullptr: the subject's name
};

// The data guide of one subject and the summary report have no fixed analysis text and take the
// name of the current subject.
const PrintJobTexts kJobs[] = {
    {PRINT_CHECKUP_FORM, "Guides-Financial Check-Up", " Print Financial Check-Up", "Forms",
     "Print Financial Review Check-Up Form Using Printer Settings Indicated",
     " N/A-Financial Check-Up"},
    {PRINT_ALL_DATAGUIDES, "Guides-Print All DataGuides", " Print All Subject Data Guides ",
     "Forms", "Print All Subjects Data Guides Using Printer Settings Indicated", " All Subjects"},
    {PRINT_TUTORIAL_CHECKLIST, "Guides-Print Tutorial Ck-List", " Print Tutorial Check-List",
     "Forms", "Print TALVO Program Tutorial Check-List Form", " N/A-Tutorial Check-List"},
    {PRINT_SUBJECT_DATAGUIDE, "Subject - Subject Data Guide", " Print Selected Subject Data Guide",
     "Forms", "Print This Subject Data Guide Using Printer Settings Indicated", nullptr},
    {PRINT_SUMMARY_REPORT, "Guides-Print Summary Report", " Print Summary Data Report", "Report",
     "Print Summary/Overview Report Using Printer Settings Indicated", nullptr},
};
// Stands in for an unknown print choice. Its texts are empty strings and not nullptr, so the lines
// below can be built from them without a test.
const PrintJobTexts kNoJob = {0, "", "", "", "", ""};

// By subject code 0 to 10.
const char* const kSubjectNames[] = {
    "",
    " Income/Expense Analysis",
    " Income/Expense Analysis",
    " Assets/Liabilities Analysis",
    " Economic Assumptions/Impact",
    " Education Funding Analysis",
    " Retirement Planning ",
    " Life Insurance ( Cap Needs)",
    " Estate Preservation",
    " Disability Income Protection",
    " Overview Summary",
};

// By printer type 1 to 8.
const char* const kPrinterNames[] = {
    "Laser Printer",      "Laser Printer",      "Dot-Matrix Printer",  "Dot-Matrix Printer",
    "Dot-Matrix Printer", "Dot-Matrix Printer", "Daisy Wheel Printer", "Daisy Wheel Printer",
};
// Runs parallel to kPrinterNames, one entry per printer type. Type 3 is a Dot-Matrix Printer with
// draft quality that stops between pages; type 5 is the same printer with letter quality.
const char* const kPrintQualities[] = {
    "Letter Quality-Stop Between Pages", "Letter Quality-Continuous",
    "Draft Quality-Stop Between Pages",  "Draft Quality-Continuous",
    "Letter Quality-Stop Between Pages", "Letter Quality-Continuous",
    "Letter Quality-Stop Between Pages", "Letter Quality-Continuous",
};

// The reference points into constant tables, so it stays valid for as long as the menu holds it.
const PrintJobTexts& JobTexts(int printChoice) {
  for (const PrintJobTexts& job : kJobs)
    if (job.printChoice == printChoice) return job;
  return kNoJob;
}

}  // namespace

// Shows the job, its subject and the printer, then waits for OK, Cancel or Printer. OK ends the
// menus and leaves the job to the dispatcher; nothing is printed here.
void VtalvoProgram::RunPrintActionMenu() {
  // On return from the printer screen the flag is still 1 while the action code is
  // ACTION_OPTIONS_PRINTER. The flag lets that return through, where testing the action alone
  // would send the user back to the summary.
  if (printActionActive != 1) {
    if (handOver.actionCode == ACTION_PRINT) {
      printActionActive = 1;
    } else {
      handOver.actionCode = ACTION_NONE;
      printActionActive = 0;
      menuState = MENU_STATE_SUMMARY;
      return;
    }
  }

  PaintScreenFrame();
  PrintBlanks(1, 1, 80, pal.black, pal.brown);
  WinClearItems();
  WinDefine(kWindow, 13, 69, 5, 20, "", 1, 2);
  WinSetColors(pal.black, pal.white, pal.black, pal.white, pal.white, pal.white, pal.brightWhite,
               pal.black);
  MouseHide();
  // This window covers columns 13 to 69, less than the 2 to 77 of the summary. Rows 4 to 20 are
  // filled with the background character across the full width so that no summary text shows
  // beside it.
  const std::string fill(80, static_cast<char>(handOver.backgroundFillChar));
  for (int row = 4; row <= 20; ++row)
    PrintAt(row, 1, fill, handOver.screenForeground, handOver.screenBackground);
  WinOpen(kWindow);

  PrintBlanks(6, 14, 55, pal.brightWhite, pal.brown);
  WinDrawSeparator(kWindow, 3, 2, 205);
  WinDrawSeparator(kWindow, 14, 2, 205);
  WinDrawBox(kWindow, 4, 41, 10, 13, 1);
  PrintAt(14, 18, " Printer ", pal.brightWhite, pal.brown);
  // A printer type outside its table is the first type.
  if (caseOptions.printerType < 1 || caseOptions.printerType > 8) caseOptions.printerType = 1;
  PrintBlanks(15, 17, 36, pal.white, pal.blue);
  PrintBlanks(16, 17, 36, pal.white, pal.blue);
  // Types count from 1 and the tables from 0. The correction just above keeps both indexes within
  // 0 to 7.
  PrintAt(15, 19, kPrinterNames[caseOptions.printerType - 1], pal.white, pal.blue);
  PrintAt(16, 19, kPrintQualities[caseOptions.printerType - 1], pal.white, pal.blue);

  // OK is drawn highlighted, which must agree with currentItem set below.
  WinDefineControl(kWindow, kOkButton, "[   OK   ]", 15, 5, WIN_CONTROL_CHOICE, 1);
  WinDefineControl(kWindow, kCancelButton, "[ Cancel ]", 15, 17, WIN_CONTROL_CHOICE, 0);
  WinDefineControl(kWindow, kPrinterButton, "[ Printer ]", 15, 43, WIN_CONTROL_CHOICE, 0);
  WinSetFieldColors(pal.white, pal.brown);
  WinDefineField(kWindow, kCancelSpot, "[Esc=Cancel]", 2, 43, 12, 12, "", WIN_FIELD_SPOT);
  currentItem = kOkButton;

  const PrintJobTexts& job = JobTexts(handOver.printChoice);
  const int subject = handOver.subjectCode;
  // For the summary report nullptr leads to the subject table, where subject 10 gives " Overview
  // Summary". A subject out of range gives an empty name.
  const std::string analysis =
      job.analysis != nullptr ? job.analysis
                              : (subject >= 0 && subject <= 10 ? kSubjectNames[subject] : "");
  ShowScreenTitle(job.title, pal);
  PrintAt(6, 32, std::string(job.kind) + " Action Menu ", pal.brightWhite, pal.brown);
  WinDrawBox(kWindow, 4, 54, 4, 9, 1);
  for (int row = 9; row <= 12; ++row) PrintBlanks(row, 17, 49, pal.black, pal.cyan);
  PrintAt(10, 18, std::string("Action:... ") + job.action, pal.black, pal.cyan);
  PrintAt(11, 18, "Analysis:. " + analysis, pal.black, pal.cyan);

  // In the order of the button numbers: OK, Cancel, Printer.
  const char* const descriptions[] = {job.okDescription,
                                      "Do Not Print - Return to Program Summary & Management Menu",
                                      "Option To Change Indicated Printer Settings"};
  while (menuState == MENU_STATE_PRINT_ACTION && leaveMenus != LEAVE_TRUE) {
    ClearStatusRows(pal);
    PrintAt(23, 6, descriptions[currentItem - 1], pal.black, pal.white);
    PrintAt(22, 21, std::string("TAB to Choice Then Enter(Return)") + kEnterGlyph + "=Select ",
            pal.brightWhite, pal.blue);
    MouseReset();
    MouseSetPos(19, 16);
    MouseShow();

    const ItemEvent ev = EditItem(currentItem);
    // Reduces a click and the Enter key to one item number, with 0 for any other event, so each
    // button is handled in one place.
    const int chosen =
        ev.kind == WIN_EVENT_CLICK ? ev.item : ev.Key(WIN_KEY_ENTER) ? currentItem : 0;
    // Breaks out to the tidying below instead of returning. That sets the summary state, but
    // leaveMenus is already set and takes control on to the dispatcher.
    if (chosen == kOkButton) {
      leaveMenus = LEAVE_TRUE;
      break;
    }
    if (chosen == kCancelButton || chosen == kCancelSpot) {
      MenuDrawBar();
      menuState = MENU_STATE_SUMMARY;
      return;
    }
    // printActionActive is left at 1 on purpose, so that LeaveOptionScreen comes back to this menu
    // once the printer is chosen.
    if (chosen == kPrinterButton) {
      handOver.actionCode = ACTION_OPTIONS_PRINTER;
      menuState = MENU_STATE_OPTIONS;
      PrintBlanks(19, 14, 54, pal.black, pal.white);
      return;
    }
    if (ev.Key(WIN_KEY_ESC)) {
      MenuDrawBar();
      menuState = MENU_STATE_SUMMARY;
      break;
    }
    // Tab only moves forward, from Printer round to OK. The highlight is taken off before the move
    // and set after it.
    if (ev.Key(WIN_KEY_TAB)) {
      WinToggleControl(currentItem);
      currentItem = currentItem == kPrinterButton ? kOkButton : currentItem + 1;
      WinToggleControl(currentItem);
    }
  }

  // Reached after OK and Esc; Cancel and Printer have returned before this.
  MouseHide();
  PrintBlanks(6, 56, 12, pal.white, pal.brown);
  PrintBlanks(19, 14, 55, pal.black, pal.white);
  MenuDrawBar();
  menuState = MENU_STATE_SUMMARY;
}

}  // namespace vtalvo
