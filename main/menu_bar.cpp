// The pull-down menu bar of the summary screen and what its choices set.
#include <array>
#include <string>
#include <vector>

#include "main/vtalvo.h"
#include "platform/kit/kit.h"

namespace vtalvo {
namespace {

// One line of the bar. An entry whose text is "-" separates two groups but still takes an item
// number, which is why menu 2 has choices 1, 2, 4 and 6 and none for 3 and 5.
struct MenuEntry {
  int menu, item;  // item 0 is the menu's title
  const char* text;
  // Position of the highlighted letter in text, counted from 1 with leading blanks included. "
  // Edit Your Name" has 8, which is the Y, because the E is already taken by "  Edit Case
  // Name/Memo".
  int accessPos;
  const char* description;
};

// Keep the rows of a menu in item order without gaps. SetMenuDescriptions passes the descriptions
// by position alone, so a row out of place would show its text under another item. The menu and
// item numbers must also agree with kMenuChoices.
const MenuEntry kMenuBar[] = {
    {1, 0, "[ Case ]", 3, ""},
    {1, 1, "  Save This Case       ", 3,
     "Save Case Data Now (Note: Data Automatically Saved as Entered)"},
    {1, 2, "  Delete This Case     ", 3, "Delete All Information/Data for This Case"},
    {1, 3, "  Edit Case Name/Memo  ", 3, "Edit/Change Master Case Name and/or Memo Information"},
    {1, 4, "  Edit Your Name       ", 8,
     "Edit/Change Your Name Noted on this Summary above Life Insurance Item"},
    {2, 0, "[ Guides ]", 3, ""},
    {2, 1, " Tutorial Guide/Check-List     ", 2,
     "Program Use Tutorial & Option to Print Program Check-List"},
    {2, 2, " Print ALL Subjects DataGuides ", 8,
     "Print Analysis Data Guides for All Financial Planning Items"},
    {2, 3, "-", 0, ""},
    {2, 4, " Financial Planning Check-Up   ", 2,
     "Periodic Recommended Financial Planning Check-Up Review"},
    {2, 5, "-", 0, ""},
    {2, 6, " Print Summary/Overview Report ", 2,
     "Print Summary/Overview Report on All Financial Subject Items"},
    {3, 0, "[ Options ]", 3, ""},
    {3, 1, " ByPass Selected Subjects   ", 2,
     "Option to ByPass Selected Subjects Which are Not Applicable"},
    {3, 2, " Config: US/Intl-Type Analysis", 10,
     "Option to Select US or International Type Analysis"},
    {3, 3, " Printer Type & Settings    ", 2,
     "Option to Select Printer & Type of Printing(Available Before Each Print)"},
    {4, 0, "[ Exit ]", 4, ""},
    {4, 1, " Confirm Exit ", 11, "Exit Program - Any New Data Will Be Saved"},
    {5, 0, "            [ Help ]", 15, ""},
    {5, 1, " Main Index Menu......... F-10 ", 2,
     "Main Help Index Menu for Details of Subject Selection"},
    {5, 2, " Subject: Screen Item:...  F-1 ", 2,
     "Review General Comments Relative to This Screen Subject"},
    {5, 3, " Technical Help Index:. Ctrl+H ", 2,
     "Technical Help Index Menu for Details of Technical Subject Selection"},
};
// Must equal the highest menu number in kMenuBar. A menu beyond it would still be defined but
// would get no descriptions.
constexpr int kMenuCount = 5;

// Marks a code the choice leaves alone; as a consequence, no row can store -1 itself.
constexpr int kUnchanged = -1;
// Where control goes after a choice: kLeave ends the menus and hands over to the dispatcher, the
// others select the next menu state.
enum Next { kLeave, kCaseAction, kOptions, kPrintAction };

struct MenuChoiceCodes {
  int menu, item;
  int actionCode, printChoice, subjectCode, helpRequest;
  Next next;
};

// Choice 2,6, for example, sets the print action, the summary report and the overview subject,
// leaves the help request alone and goes on to the print menu. Titles and separators have no row.
const MenuChoiceCodes kMenuChoices[] = {
    {1, 1, ACTION_SAVE_CASE, kUnchanged, kUnchanged, kUnchanged, kCaseAction},
    {1, 2, ACTION_DELETE_CASE_MENU, kUnchanged, kUnchanged, kUnchanged, kLeave},
    {1, 3, ACTION_EDIT_CASE_NAME, kUnchanged, kUnchanged, kUnchanged, kCaseAction},
    {1, 4, ACTION_EDIT_YOUR_NAME, kUnchanged, kUnchanged, kUnchanged, kCaseAction},
    {2, 1, ACTION_GUIDE_TUTORIAL, PRINT_TUTORIAL_CHECKLIST, kUnchanged, kUnchanged, kLeave},
    {2, 2, ACTION_PRINT, PRINT_ALL_DATAGUIDES, kUnchanged, kUnchanged, kPrintAction},
    {2, 4, ACTION_GUIDE_CHECKUP, PRINT_CHECKUP_FORM, kUnchanged, kUnchanged, kLeave},
    {2, 6, ACTION_PRINT, PRINT_SUMMARY_REPORT, SUBJECT_OVERVIEW, kUnchanged, kPrintAction},
    {3, 1, ACTION_OPTIONS_BYPASS, kUnchanged, kUnchanged, kUnchanged, kOptions},
    {3, 2, ACTION_OPTIONS_ANALYSIS_TYPE, kUnchanged, kUnchanged, kUnchanged, kOptions},
    {3, 3, ACTION_OPTIONS_PRINTER, PRINT_NONE, kUnchanged, kUnchanged, kOptions},
    {4, 1, ACTION_EXIT, kUnchanged, kUnchanged, kUnchanged, kLeave},
    {5, 1, kUnchanged, kUnchanged, kUnchanged, HELP_MAIN_INDEX, kLeave},
    {5, 2, kUnchanged, kUnchanged, kUnchanged, HELP_SHOW_TOPIC, kLeave},
    {5, 3, kUnchanged, kUnchanged, kUnchanged, HELP_TECHNICAL_INDEX, kLeave},
};

// A template with a cast because the fields set through it need not share one type, while the
// table holds plain int.
template <class Field>
void SetUnlessUnchanged(Field& field, int value) {
  if (value != kUnchanged) field = static_cast<Field>(value);
}

}  // namespace

void VtalvoProgram::DefineMenuBar() {
  for (const MenuEntry& e : kMenuBar) MenuDefineItem(e.menu, e.item, 1, e.text, e.accessPos);
  MenuSetColors(monochrome ? kMonochromeMenuColours : kMenuColours);
  SetMenuDescriptions();
  MenuSetBeep(150, 1);
}

// Walks the table once per menu and collects the texts of its items, leaving out the title.
void VtalvoProgram::SetMenuDescriptions() {
  MenuSetPrompt("Choose Program Management Item Menu Desired");
  MenuSetDescriptionLine(23, 6, 72, 0, 7);
  for (int menu = 1; menu <= kMenuCount; ++menu) {
    std::vector<std::string> texts;
    // Separators add their empty description too. Menu 2 so passes six texts, and the fourth
    // belongs to item 4, the Check-Up.
    for (const MenuEntry& e : kMenuBar)
      if (e.menu == menu && e.item > 0) texts.push_back(e.description);
    MenuSetDescriptions(menu, texts);
  }
}

// Reads the choice left by MenuRun, so that must have run first. The first row that matches is
// applied; a result without a row, as when nothing was chosen, changes no field and the summary
// carries on.
void VtalvoProgram::HandleMenuBarChoice() {
  const int menu = MenuChoice(1);
  const int item = MenuChoice(2);
  for (const MenuChoiceCodes& c : kMenuChoices) {
    if (c.menu != menu || c.item != item) continue;
    SetUnlessUnchanged(handOver.actionCode, c.actionCode);
    SetUnlessUnchanged(handOver.printChoice, c.printChoice);
    SetUnlessUnchanged(handOver.subjectCode, c.subjectCode);
    SetUnlessUnchanged(handOver.helpRequest, c.helpRequest);
    // Marks the printer screen as opened from the bar, so that LeaveOptionScreen does not go back
    // to a print menu. The Printer button of the print menu leaves the flag at 1 for the opposite
    // reason.
    if (c.menu == 3 && c.item == 3) printActionActive = 0;
    switch (c.next) {
      case kLeave: leaveMenus = LEAVE_TRUE; break;
      case kCaseAction: menuState = MENU_STATE_CASE_ACTION; break;
      case kOptions: menuState = MENU_STATE_OPTIONS; break;
      case kPrintAction: menuState = MENU_STATE_PRINT_ACTION; break;
    }
    return;
  }
}

}  // namespace vtalvo
