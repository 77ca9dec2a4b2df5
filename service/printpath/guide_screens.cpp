// The tutorial and check-list guide and the financial check-up guide: a
// scrolling list of text, then the choice between the summary menu and
// printing the matching form.
#include <string>
#include <vector>

#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "service/printpath/print_path_colors.h"
#include "service/printpath/trakt2.h"

namespace trakt2 {
namespace {

// Upper limit for a guide's text. The tutorial has 26 lines and the check-up 29, so both fit, and
// a longer text would be cut off at 30.
constexpr size_t kGuideListLines = 30;
constexpr const char* kSeparator = "--------------------------------------------------------------------";

// Each element is one row of the list, so long sentences are broken by hand and continued on an
// indented row.
const std::vector<std::string> kTutorialLines = {
    " ",
    "Review the outline below of how to use this program. Afterwards you",
    "can print the Check-List, which gives the details of each item;",
    "print it and use it until you are familiar with the program.",
    kSeparator,
    "1. Review the program management menus (Alt activates the menu bar)",
    "   and items of interest, or change desired items (US/Intl, name).",
    "2. Print the DataGuides of all subjects (Guides menu), or print each",
    "   single guide when you choose its planning subject.",
    "3. If printed, review and complete the DataGuide information, or",
    "   input each subject's data without the guide.",
    "4. At each subject choose to input its data. When completed, choose",
    "   the same subject and review the results at the View Analysis",
    "   Details option; edit and review again if necessary. Continue with",
    "   the next subject; when all are done, print the Summary Report and",
    "   review the Planning Check-Up (both options on the Guides menu).",
    "5. Monitor your situation and Edit as necessary.",
    kSeparator,
    "General Technical Comments:",
    "Using a mouse: place the mouse cursor between the [] or <> of an",
    "   item and click the left button to activate the item.",
    "Always exit the program with the Exit option, never by power off.",
    "More technical items are in the Help option's Technical Help Index.",
    kSeparator,
    "Above items answer most questions, Print Check-List for more details",
    "End",
};

// At 29 lines this text leaves room for one more before kGuideListLines has to grow.
const std::vector<std::string> kCheckUpLines = {
    " ",
    "Review the outline below of a periodic financial check-up, which",
    "should be done at least once a year to monitor your progress.",
    "For more specific planning suggestions towards the goals you have",
    "defined, the detailed two-page Financial Check-Up form can be",
    "printed after you leave this list.",
    kSeparator,
    "1. Allocate savings and investments to maximize their return.",
    "2. Review savings and investments against your future goals.",
    "3. Check the emergency fund amounts available.",
    "4. Reposition expenses and liabilities to minimize their cost.",
    "5. Make sure that no tax is over-withheld.",
    "6. Review premiums and coverage of auto, home and medical insurance.",
    "7. Review tax reduction strategies:",
    "              A. Savings & Investment Types.",
    "              B. Consider Part-time Business.",
    "              C. Reallocate Child's Education Accounts.",
    "              D. Tax-Advantaged Retirement Plan Accounts.",
    "8. Review premium, type and amount of life insurance coverage.",
    "9. Review the estate tax and the liquidity of the estate.",
    "10. Review premium, type and amount of disability insurance.",
    kSeparator,
    "The items above are a general overview only. Consult knowledgeable",
    "advisors before you implement the goals developed by the program;",
    "they can explain each item and suggest the actions to take, with",
    "the products and services that suit your situation.",
    "Repeat this check-up at least once a year.",
    kSeparator,
    "End",
};

// Everything that differs between the two guides. ShowGuideScreen holds the shared sequence, so
// another guide of the same kind needs a new row and a text, not a new method.
struct GuideTexts {
  // The key of the row: it is compared with the action code in the hand-over record.
  int actionCode;
  const char* screenTitle;
  const char* heading;
  const char* description;
  // Heads the second step, the choice between returning and printing; screenTitle heads the first.
  const char* menuTitle;
  const char* menuText;
  // Names the form in the action menu, as the last line of text above the buttons.
  const char* menuLastLine;
  // Points at the text and does not own it, so the vector must live as long as the table; both are
  // file-level constants.
  const std::vector<std::string>* lines;
};

// Action codes must differ between rows. The search runs through the whole table, so of two rows
// with the same code the later one would be used.
const GuideTexts kGuides[] = {
    {ACTION_GUIDE_TUTORIAL, "Guides-Tutorial/Check-List", "     Program Tutorial & Check-List",
     "Suggested How to Use this Program & Option to Print Check-List", "Print Check-List Option",
     "Option to Exit to Summary/Mgmt Menu or Print Program Check-List Form",
     "Print TALVO Program Check-List Form|", &kTutorialLines},
    {ACTION_GUIDE_CHECKUP, "Guides-Financial Check-Up", "     Financial Planning Check-Up",
     "Suggested Periodic Check-Up to Monitor Your Progress", "Print Check-Up Option",
     "Option to Exit to Summary/Mgmt Menu or Print Financial Check-Up Form",
     "Print TALVO Financial Check-Up Form|", &kCheckUpLines},
};

const std::string kEnterSymbol = "\x11\xC4\xD9";

}  // namespace

// Runs the guide in two steps, the scrolling text and then a menu with two choices, and ends by
// passing the choice to ReturnToMainProgram. Which guide is shown depends on handOver_.actionCode.
void Trakt2Program::ShowGuideScreen() {
  WinSetColors(kBlack, kWhite, kBlack, kWhite, kWhite, kWhite, kBrightWhite, kBlack);
  PaintScreenFrame();
  WinOpen(1);
  // The list starts as 30 empty strings and keeps that size, so a shorter text is followed by
  // blank rows: four after the tutorial, one after the check-up.
  std::vector<std::string> list(kGuideListLines);

  PrintBlanks(6, 3, 74, kBlack, kBrown);
  ClearStatusRows(kWhite, kBlue, kBlack, kWhite);
  // A general hint that stands until the guide is known; the one printed further down replaces it.
  PrintAt(22, 6, "PgDn/PgUp to View or Enter(Return)" + kEnterSymbol + "  =Return to Program Mgmt Menu",
          kBrightWhite, kBlue);
  MouseReset();
  MouseSetPos(18, 75);
  MouseShow();

  // Stays null when the action code belongs to neither guide.
  const GuideTexts* guide = nullptr;
  for (const GuideTexts& g : kGuides)
    if (g.actionCode == handOver_.actionCode) guide = &g;
  // The code below uses guide without testing it, so it relies on this call not coming back.
  if (guide == nullptr) ReturnToMainProgram(GUIDE_CHOICE_RETURN);

  ShowScreenTitle(guide->screenTitle);
  PrintAt(6, 20, guide->heading, kBrightWhite, kBrown);
  // Printed at the same position as the first hint, now telling the user that Enter leads to the
  // choice of leaving or printing.
  PrintAt(22, 6, "  PgDn/PgUp to View or Enter(Return)" + kEnterSymbol + "=Option to Exit or Print Form",
          kBrightWhite, kBlue);
  PrintAt(23, 6, guide->description, kBlack, kWhite);

  // Stops at the shorter of text and list, so neither vector is read or written past its end.
  for (size_t i = 0; i < guide->lines->size() && i < list.size(); ++i) list[i] = (*guide->lines)[i];
  // The date line belongs to the check-up alone; the tutorial has no date to show.
  if (handOver_.actionCode == ACTION_GUIDE_CHECKUP) ShowCheckUpDateLine();
  // The line chosen is not used: the list is only read.
  PickList(4, 75, 7, 19, list, "", 0, WIN_FRAME_SINGLE, kBlack, kWhite, kBlack, kCyan);

  // Clears the title field from column 50 before the new title goes in, so that no letters of a
  // longer first title stay visible.
  PrintBlanks(2, 50, 28, kBlack, kCyan);
  PrintAt(2, 50, guide->menuTitle, kBlack, kCyan);
  // Repainted once the list is closed, and before the status rows are written, so the frame does
  // not cover the new hints.
  PaintScreenFrame();
  ClearStatusRows(kWhite, kBlue, kBlack, kWhite);
  PrintAt(23, 6, guide->menuText, kBlack, kWhite);
  PrintAt(22, 20, "TAB to Choice Then Enter(Return)" + kEnterSymbol + "=Select ", kBrightWhite, kBlue);
  MouseSetPos(15, 18);
  MouseShow();
  // Built on each call because one line depends on the guide; the others are the same for both.
  const std::vector<std::string> lines = {
      " ", "You have the Option to Return to|", " ", "Summary/Management Menu or|", " ",
      guide->menuLastLine, " ",
  };
  // Button 1 is the menu and button 2 the form, in the order of the labels.
  int button = AlertBox(6, 13, lines, " Guides Action Menu ", 1, WIN_FRAME_DOUBLE, "Summary/Mgmt Menu",
                        "Print Form", "", kWhite, kBlue, kBrightWhite);
  // Only button 2 asks for the form. Any other result counts as a return, so nothing is printed
  // unless the user chose it.
  ReturnToMainProgram(button == 2 ? GUIDE_CHOICE_PRINT_FORM : GUIDE_CHOICE_RETURN);
}

// Blanks the whole field first, since the text printed over it can be shorter than the 65 columns.
// The date is padded to 12 characters, so an empty one shows as spaces after the label.
void Trakt2Program::ShowCheckUpDateLine() {
  PrintBlanks(3, 13, 65, kBlack, kWhite);
  PrintAt(3, 13,
          " Date Last Printed Financial Check-Up for This Case: " +
              plat::PadRight(caseOptions_.checkUpDate, 12),
          kBlack, kWhite);
}

}  // namespace trakt2
