// The Summary and Management Menu: every subject's button and summary
// amounts, the ByPass offer and the Input/Print DataGuide choice.
#include <string>
#include <vector>

#include "common/screen_frame.h"
#include "main/screen_text.h"
#include "main/vtalvo.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace vtalvo {
namespace {

constexpr int kWindow = 3;
// Higher than the largest button number, 8, so a click on the help spot cannot select a subject.
constexpr int kHelpSpot = 11;

// One subject button. The number the user works with is its place among the buttons shown, not its
// place in the table.
struct SummaryButton {
  int subject;
  const char* caption;
  // Counted within the window, whose top is screen row 4: window row 3 is screen row 6, where the
  // label that continues the button's line is printed. Move a button and its label together.
  int winRow, winCol;
  const char* description;
  // Normally 6. The Net Worth text has 73 characters and starts at 5, so that it ends at column
  // 77, the last one ShowSummaryDescription blanks.
  int descriptionCol;
};

// In the order of the buttons with every subject shown.
const SummaryButton kButtons[] = {
    {SUBJECT_BUDGET, "[Budget]", 3, 4, "Income & Expenses to Determine Your Budget Status", 6},
    {SUBJECT_NET_WORTH, "[Net Worth]", 3, 45,
     "Assets (What You Own) & Liabilities (What You Owe) to Determine Net Worth", 5},
    {SUBJECT_ECONOMIC, "[Economic Assumptions]", 4, 4,
     "Rates of Return, Inflation, Taxes & Emergency Fund Assumptions", 6},
    {SUBJECT_LIFE_INSURANCE, "[Life Insurance]", 9, 4,
     "Status of Life Insurance (Capital Needs) Requirements", 6},
    {SUBJECT_ESTATE, "[Estate Preservation]", 10, 4,
     "Status of Estate for Taxes and Liquidity (Cash Status)", 6},
    {SUBJECT_INCOME_PROTECTION, "[Income Protection]", 11, 4,
     "Status of Income Protection in Case of Disability", 6},
    {SUBJECT_RETIREMENT, "[Retirement Plan]", 13, 4, "Funding Requirement for a Secure Retirement",
     6},
    {SUBJECT_EDUCATION, "[Education Funding]", 16, 4,
     "Funding Requirements for Education of Children/Grand-Children", 6},
};
// These two indexes must follow their rows if kButtons is reordered, and so must the fixed list 0
// to 5 in ButtonsFor.
constexpr int kRetirementButton = 6;  // index into kButtons
constexpr int kEducationButton = 7;

// The buttons shown under each bypass option (1 to 4), as indexes into kButtons.
std::vector<int> ButtonsFor(int bypassOption) {
  // The first six subjects cannot be bypassed. With none bypassed the list has eight buttons, with
  // one bypassed seven, with both six. Button 7 is therefore Retirement, or Education when
  // Retirement is bypassed.
  std::vector<int> shown = {0, 1, 2, 3, 4, 5};
  if (bypassOption == BYPASS_NONE || bypassOption == BYPASS_EDUCATION)
    shown.push_back(kRetirementButton);
  if (bypassOption == BYPASS_NONE || bypassOption == BYPASS_RETIREMENT)
    shown.push_back(kEducationButton);
  return shown;
}

// Which parts of the layout a bypass option shows.
enum LayoutPart { kAlways, kRetirementRows, kRuleBelowRetirement, kEducationRows };

// Uses the same tests as ButtonsFor, so a subject's button, labels and amounts appear and vanish
// together. A change to one must be made in the other.
bool PartShown(LayoutPart part, int bypassOption) {
  switch (part) {
    case kAlways: return true;
    case kRetirementRows: return bypassOption == BYPASS_NONE || bypassOption == BYPASS_EDUCATION;
    // The rule on row 18 goes only when both subjects below row 15 are gone.
    case kRuleBelowRetirement: return bypassOption != BYPASS_BOTH;
    case kEducationRows: return bypassOption == BYPASS_NONE || bypassOption == BYPASS_RETIREMENT;
  }
  return false;
}

// A horizontal line on the screen with both end columns included.
struct Rule {
  int row, firstCol, lastCol;
  LayoutPart part;
};
const Rule kRules[] = {
    {9, 5, 74, kAlways},
    {11, 50, 60, kAlways},
    {15, 5, 74, kAlways},
    {18, 5, 74, kRuleBelowRetirement},
};

// Fixed text placed by screen row and column, unlike the buttons, which are placed within the
// window.
struct Label {
  int row, col;
  const char* text;
  LayoutPart part;
};
const Label kLabels[] = {
    {6, 13, ":(Over/-Short):....... ", kAlways},
    {6, 57, ":....... ", kAlways},
    {7, 27, ":Breakeven: Tax-Free:.. ", kAlways},
    {7, 57, " Taxable:.. ", kAlways},
    {8, 27, " Emergency Fund Requirements:..........", kAlways},
    {12, 6, " Life Insurance: Capital Change Indicated:...", kAlways},
    {13, 6, " Estate Preservation: Estate Liquidity:......", kAlways},
    {14, 6, " Income Protection: Over or -Short:..........", kAlways},
    {15, 42, " Tax-Qualified Acct", kRetirementRows},
    {15, 63, "Regular Acct ", kRetirementRows},
    {16, 6, " Retirement Plan:   Lump-Sum Amount Now:.....", kRetirementRows},
    {17, 25, " or Yearly Deposit Reqd:..", kRetirementRows},
    {19, 6, " Education Funding: Lump-Sum Amount Now:.....", kEducationRows},
    {20, 25, " or Yearly Deposit Reqd:..", kEducationRows},
};

// Indexes the values array in DrawSummaryLayout, so the two must keep the same order.
enum AmountValue {
  kMonthlyOverShort,
  kNetWorth,
  kEmergencyFund,
  kLifeCapitalClient,
  kEstateLiquidity,
  kDisabilityClient,
  kRetireQualifiedLumpSum1,
  kRetireLumpSum1,
  kRetireQualifiedDeposit1,
  kRetireDeposit1,
  kEducationLumpSum,
  kEducationDeposit,
};

// Where one amount is printed, and the subject whose missing data covers it.
struct Amount {
  int row, col;
  AmountValue value;
  int subject;  // whose "Data Reqd" mark covers it
  // One column left of the amount. The mark has 11 characters and the amount 10, so for the budget
  // the mark fills columns 33 to 43 over an amount in 34 to 43.
  int markCol;
  LayoutPart part;
};
// A subject may own several amounts: Retirement has four, and without its data each gets a mark.
const Amount kAmounts[] = {
    {6, 34, kMonthlyOverShort, SUBJECT_BUDGET, 33, kAlways},
    {6, 65, kNetWorth, SUBJECT_NET_WORTH, 64, kAlways},
    {8, 65, kEmergencyFund, SUBJECT_ECONOMIC, 64, kAlways},
    {12, 51, kLifeCapitalClient, SUBJECT_LIFE_INSURANCE, 50, kAlways},
    {13, 51, kEstateLiquidity, SUBJECT_ESTATE, 50, kAlways},
    {14, 51, kDisabilityClient, SUBJECT_INCOME_PROTECTION, 50, kAlways},
    {16, 51, kRetireQualifiedLumpSum1, SUBJECT_RETIREMENT, 50, kRetirementRows},
    {16, 65, kRetireLumpSum1, SUBJECT_RETIREMENT, 64, kRetirementRows},
    {17, 51, kRetireQualifiedDeposit1, SUBJECT_RETIREMENT, 50, kRetirementRows},
    {17, 65, kRetireDeposit1, SUBJECT_RETIREMENT, 64, kRetirementRows},
    {19, 51, kEducationLumpSum, SUBJECT_EDUCATION, 50, kEducationRows},
    {20, 51, kEducationDeposit, SUBJECT_EDUCATION, 50, kEducationRows},
};

const std::vector<std::string> kByPassAlertLines = {
    " ----------------------------------|", " If the Highlighted Subject|",
    " Does Not Apply to Your Situation|",    " You may Elect to ByPass This Item.|",
    " ----------------------------------|",
};

const std::vector<std::string> kInputPrintAlertLines = {
    " -------------------------------------------|",
    " Option to Input All Subject Data|",
    " or Print Analysis Data Guide.|",
    " If You are Not Familiar with Financial.|",
    " Planning, Suggest Print & Review DataGuide.|",
    " -------------------------------------------|",
};

}  // namespace

// Gives 8, 7 or 6 by the bypass option. Callers ask again after each event because the option can
// change in between.
int VtalvoProgram::SummaryButtonCount() const {
  return static_cast<int>(ButtonsFor(caseOptions.bypassOption).size());
}

// Buttons count from 1. A number outside those shown gives the budget instead of reading past the
// list.
int VtalvoProgram::SummaryButtonSubject(int button) const {
  std::vector<int> shown = ButtonsFor(caseOptions.bypassOption);
  if (button < 1 || button > static_cast<int>(shown.size())) return SUBJECT_BUDGET;
  return kButtons[shown[button - 1]].subject;
}

// Finds the button to start on, so the user comes back to the subject last worked with. The
// alternative budget code counts as the budget. A subject that is bypassed or has no button gives
// button 1.
int VtalvoProgram::SummaryFirstButton() const {
  int subject = handOver.subjectCode == SUBJECT_BUDGET_ALT ? SUBJECT_BUDGET : handOver.subjectCode;
  std::vector<int> shown = ButtonsFor(caseOptions.bypassOption);
  for (size_t i = 0; i < shown.size(); ++i)
    if (kButtons[shown[i]].subject == subject) return static_cast<int>(i) + 1;
  return 1;
}

// Draws from the back to the front: rules, labels, amounts, then the marks for missing data. The
// marks must come last because they cover amounts already printed.
void VtalvoProgram::DrawSummaryLayout() {
  const int bypass = caseOptions.bypassOption;
  for (const Rule& rule : kRules)
    if (PartShown(rule.part, bypass))
      PrintAt(rule.row, rule.firstCol, std::string(rule.lastCol - rule.firstCol + 1, '\xc4'),
              pal.black, pal.white);
  for (const Label& label : kLabels)
    if (PartShown(label.part, bypass)) PrintAt(label.row, label.col, label.text, pal.black, pal.white);
  // The blank and the ten padded characters fill columns 50 to 60, exactly above the short rule on
  // row 11.
  PrintAt(10, 50, " " + plat::PadRight(ReportFirstName(), 10), pal.white, pal.blue);

  // The summary record keeps its amounts as text, so they are converted here for formatting.
  auto number = [](const std::string& text) { return plat::NumberFromText(text); };
  // In the order of AmountValue. An entry out of place would print under the wrong label without
  // any error.
  const double values[] = {
      number(summary.summaryMonthlyOverShort),        number(summary.summaryNetWorth),
      number(summary.summaryEmergencyFund),           number(summary.summaryLifeCapitalClient),
      number(summary.summaryEstateLiquidity),         number(summary.summaryDisabilityClient),
      number(summary.summaryRetireQualifiedLumpSum1), number(summary.summaryRetireLumpSum1),
      number(summary.summaryRetireQualifiedDeposit1), number(summary.summaryRetireDeposit1),
      number(summary.summaryEducationLumpSum),        number(summary.summaryEducationDeposit),
  };
  for (const Amount& amount : kAmounts) {
    if (!PartShown(amount.part, bypass)) continue;
    PrintAt(amount.row, amount.col,
            plat::FormatPattern(" #########", values[amount.value]),
            pal.black, pal.cyan);
    // Covers the amount just printed, so a subject without data does not show a figure that looks
    // like a result.
    if (!SummaryButtonHasData(amount.subject))
      PrintAt(amount.row, amount.markCol, "-Data Reqd-", pal.black, pal.green);
  }

  // Breakeven rates, in single precision; a tax rate of 100 % has no taxable breakeven.
  const float taxFree = static_cast<float>(number(summary.summaryInflationRate)) / 100.0f;
  // The rates are stored in hundredths of a percent. Inflation 500 gives 5.00 tax-free; tax rate
  // 2500 leaves an untaxed share of 0.75, and 5.00 / 0.75 makes the taxable breakeven 6.67.
  const float untaxed = 1.0f - (static_cast<float>(number(summary.summaryTaxRate)) / 100.0f) / 100.0f;
  PrintAt(7, 49, plat::FormatPattern("####.##%", taxFree), pal.black, pal.cyan);
  // Dividing is done only for a share above zero. Otherwise asterisks of the same width, eight
  // characters, take the place of the number.
  PrintAt(7, 67,
          untaxed > 0.0f ? plat::FormatPattern("####.##%", taxFree / untaxed)
                         : std::string("*******%"),
          pal.black, pal.cyan);
  // Both breakevens rest on the economic assumptions and so are covered together when those are
  // missing.
  if (!SummaryButtonHasData(SUBJECT_ECONOMIC)) {
    PrintAt(7, 48, "Data Reqd", pal.black, pal.green);
    PrintAt(7, 66, "Data Reqd", pal.black, pal.green);
  }
}

// Defines every shown button again with one highlighted. currentItem may be one step outside the
// range after an arrow key; it is wrapped here for drawing only, and RunSummaryMenu corrects the
// field itself at its next pass.
void VtalvoProgram::DrawSummaryButtons() {
  const int count = SummaryButtonCount();
  int highlighted = currentItem > count ? 1 : currentItem < 1 ? count : currentItem;
  std::vector<int> shown = ButtonsFor(caseOptions.bypassOption);
  for (int i = 0; i < count; ++i) {
    const SummaryButton& b = kButtons[shown[i]];
    WinDefineControl(kWindow, i + 1, b.caption, b.winRow, b.winCol, WIN_CONTROL_CHOICE,
                     i + 1 == highlighted ? 1 : 0);
  }
}

// Blanks the row first because the alerts and the menu bar write other help there.
void VtalvoProgram::ShowSummaryKeyHelp() {
  PrintBlanks(22, 4, 75, pal.white, pal.blue);
  PrintAt(22, 5,
          std::string("Tab/Arrow") + kUpDownGlyph + "to Choice, " + "Enter(Return) " + kEnterGlyph +
              "=Select" + " or Use Alt=Management Menu",
          pal.brightWhite, pal.blue);
}

// The old text is blanked before the range test, so an item out of range leaves the row empty.
void VtalvoProgram::ShowSummaryDescription() {
  PrintBlanks(23, 4, 74, pal.black, pal.white);
  std::vector<int> shown = ButtonsFor(caseOptions.bypassOption);
  if (currentItem < 1 || currentItem > static_cast<int>(shown.size())) return;
  const SummaryButton& b = kButtons[shown[currentItem - 1]];
  PrintAt(23, b.descriptionCol, b.description, pal.black, pal.white);
}

// Draws the complete screen and chooses the starting button. It is called on entry and after each
// use of the menu bar; moving between buttons redraws only those.
void VtalvoProgram::DrawSummaryScreen() {
  MouseReset();
  MouseShow();
  // Codes from the options record are corrected before they choose anything.
  if (caseOptions.bypassOption < BYPASS_NONE || caseOptions.bypassOption > BYPASS_BOTH)
    caseOptions.bypassOption = BYPASS_NONE;
  if (caseOptions.analysisType != ANALYSIS_US && caseOptions.analysisType != ANALYSIS_INTERNATIONAL)
    caseOptions.analysisType = ANALYSIS_US;
  // Has to follow the corrections above: a bypass option outside its range matches no test in
  // ButtonsFor and would hide both Retirement and Education.
  const int firstButton = SummaryFirstButton();

  WinDefine(kWindow, 2, 77, 4, 21, "", 1, 2);
  WinSetColors(pal.black, pal.white, pal.white, pal.blue, pal.white, pal.black, pal.brightWhite,
               pal.black);
  WinOpen(kWindow);
  MouseHide();
  for (int row = 5; row <= 20; ++row) PrintBlanks(row, 3, 74, pal.black, pal.white);
  DrawSummaryLayout();
  ShowSummaryKeyHelp();
  ShowScreenTitle("Summary and Management Menu", pal);

  PrintBlanks(5, 3, 74, pal.brightWhite, pal.brown);
  WinSetFieldColors(pal.white, pal.brown);
  WinDefineField(kWindow, kHelpSpot, "[F1=Help]", 2, 1, 9, 9, "", WIN_FIELD_SPOT);
  PrintBlanks(5, 65, 12, pal.white, pal.brown);
  // The two headings differ in length, so the longer one starts a column earlier.
  if (caseOptions.analysisType == ANALYSIS_INTERNATIONAL)
    PrintAt(5, 13, "Intl-Analysis Summary-Last Access/Saved: " + caseHeader.lastAccessDate,
            pal.brightWhite, pal.brown);
  else
    PrintAt(5, 14, "US-Analysis Summary-Last Access/Saved: " + caseHeader.lastAccessDate,
            pal.brightWhite, pal.brown);

  // Set before DrawSummaryButtons, which takes the highlight from it.
  currentItem = firstButton;
  DrawSummaryButtons();
  handOver.helpTopic = HELP_CONTEXT_SUMMARY;
  WinSetHotKey(1, "h");
  MouseShow();
}

// Undoes what ShowAlertKeyHelp did to row 5 and the key help after an alert is cancelled. The
// description row is not touched, since the event loop rewrites it on its next pass.
void VtalvoProgram::RestoreSummarySpots() {
  PrintAt(5, 3, "[F1=Help]", pal.white, pal.brown);
  PrintBlanks(5, 65, 12, pal.white, pal.brown);
  ShowSummaryKeyHelp();  // the alert's key help would stay otherwise
}

// The ByPass description runs to column 80, over the status box's right edge and the
// background; once its alert is closed the edge is put back, so no "ect" is left there.
void VtalvoProgram::RestoreStatusFrameEdge() {
  PrintBlanks(23, 78, 1, pal.white, pal.blue);
  PrintAt(23, 79, "\xB3", pal.white, pal.blue);
  PrintAt(23, 80, std::string(1, static_cast<char>(handOver.backgroundFillChar)),
          handOver.screenForeground, handOver.screenBackground);
}

// Prepares the rows around an alert and is called before AlertBox. The menu bar on row 1 is
// blanked too, so a cancelled alert must be followed by MenuDrawBar as well as
// RestoreSummarySpots.
void VtalvoProgram::ShowAlertKeyHelp(const char* description) {
  PrintBlanks(1, 1, 80, pal.white, pal.brown);
  PrintBlanks(5, 3, 9, pal.white, pal.brown);
  PrintAt(5, 65, " Esc=Cancel ", pal.white, pal.brown);
  ClearStatusRows(pal);
  PrintAt(22, 21, std::string("TAB to Choice Then Enter(Return)") + kEnterGlyph + "=Select ",
          pal.brightWhite, pal.blue);
  PrintAt(23, 6, description, pal.black, pal.white);
}

// Acts on the button in currentItem. True means RunSummaryMenu must return, as the state or
// leaveMenus now names the next step; false means the user cancelled and the screen, put back in
// order, stays.
bool VtalvoProgram::SelectSummaryButton() {
  const int subject = SummaryButtonSubject(currentItem);
  auto& bypass = caseOptions.bypassOption;
  // The bypass is offered for Retirement or Education, the buttons from 7 on, and only while there
  // are neither retirement data nor children entered. Once either exists, the button goes straight
  // to the steps below.
  if (currentItem >= 7 && bypass != BYPASS_BOTH && !SummaryButtonHasData(SUBJECT_RETIREMENT) &&
      caseOptions.educationChildCount <= 0) {
    ShowAlertKeyHelp(
        "Option to Continue to Input/Data Guide Option or ByPass Highlighted Subject");
    MouseSetPos(19, 33);
    Beep();
    int choice = AlertBox(12, 28, kByPassAlertLines, " ByPass Subject Option ", 1, 2,
                          " Continue ", " ByPass ", "", pal.white, pal.blue, pal.brightWhite);
    RestoreStatusFrameEdge();
    // Cancelled: the bypass option and the subject code are unchanged.
    if (choice == 0) {
      MenuDrawBar();
      RestoreSummarySpots();
      return false;
    }
    // Bypassing the second of the two subjects gives BYPASS_BOTH instead of replacing the first.
    // With Education already bypassed, choosing Retirement leads to both. " Continue " falls
    // through to the input or print choice.
    if (choice == 2) {
      if (subject == SUBJECT_RETIREMENT)
        bypass = bypass == BYPASS_EDUCATION ? BYPASS_BOTH : BYPASS_RETIREMENT;
      else
        bypass = bypass == BYPASS_RETIREMENT ? BYPASS_BOTH : BYPASS_EDUCATION;
      // The subject just bypassed has no button any more, so the redrawn summary starts on button
      // 1.
      handOver.subjectCode = subject;
      menuState = MENU_STATE_SUMMARY;
      return true;
    }
  }

  // Stored before the branches because the option menu, the print menu and the dispatcher read the
  // subject from here.
  handOver.subjectCode = subject;
  // A subject with data gets the menu to view, edit or print; one without goes on to the shorter
  // choice below, as there is nothing to view yet.
  if (SummaryButtonHasData(subject)) {
    handOver.actionCode = ACTION_SUBJECT_MENU;
    menuState = MENU_STATE_OPTIONS;
    return true;
  }

  ShowAlertKeyHelp("Option to Directly Input Subject Data or Print Analysis DataGuide");
  MouseSetPos(20, 33);
  Beep();
  // Cleared before the question, so cancelling leaves no earlier action pending.
  handOver.actionCode = ACTION_NONE;
  int choice = AlertBox(12, 28, kInputPrintAlertLines, " Input/Print DataGuide Option ", 1, 2,
                        "Input Data", "Print DataGuide", "", pal.white, pal.blue, pal.brightWhite);
  // Ends the menus; the dispatcher then starts the input program for the subject stored above.
  if (choice == 1) {
    handOver.actionCode = ACTION_INPUT_ALL;
    leaveMenus = LEAVE_TRUE;
    return true;
  }
  if (choice == 2) {
    // RunPrintActionMenu accepts a first entry only with this action code.
    handOver.actionCode = ACTION_PRINT;
    handOver.printChoice = PRINT_SUBJECT_DATAGUIDE;
    menuState = MENU_STATE_PRINT_ACTION;
    return true;
  }
  MenuDrawBar();
  RestoreSummarySpots();
  return false;
}

// Runs the pull-down menus once. The two spots on row 5 change because F1 is not offered while the
// bar is open and Esc is.
void VtalvoProgram::RunSummaryMenuBar() {
  PrintBlanks(5, 3, 9, pal.white, pal.brown);
  PrintAt(5, 65, "[Esc=Cancel]", pal.white, pal.brown);
  PrintBlanks(22, 4, 75, pal.white, pal.blue);
  PrintAt(22, 6,
          std::string("HighLighted Letter or Arrows to Choice - Then Enter(Return)") + kEnterGlyph +
              "=Select ",
          pal.brightWhite, pal.blue);
  // MenuRun must come first, as HandleMenuBarChoice reads its result. Any change of state is
  // noticed later, by the test at the top of the event loop.
  MenuRun();
  HandleMenuBarChoice();
  ShowSummaryKeyHelp();
}

// The outer loop draws the whole screen, the inner one handles events and redraws only the
// buttons. It returns when another menu state or the dispatcher is to take over.
void VtalvoProgram::RunSummaryMenu() {
  if (handOver.actionCode == ACTION_EXIT) {
    leaveMenus = LEAVE_TRUE;  // an exit still pending goes to the dispatcher, never round again
    return;
  }
  MenuDrawBar();
  // Makes the next visit to the print menu count as a new one, so its test of the action code
  // applies again.
  printActionActive = 0;
  for (;;) {
    DrawSummaryScreen();
    for (bool redraw = false; !redraw;) {
      MouseSetPos(3, 1);
      // Tested before each read, so a choice from the menu bar takes effect without waiting for
      // another key.
      if (menuState != MENU_STATE_SUMMARY || leaveMenus == LEAVE_TRUE) return;
      const int count = SummaryButtonCount();
      // Brings a step past either end round to the other: with eight buttons 9 becomes 1 and 0
      // becomes 8. Done before the item is used for the description and the event read.
      if (currentItem > count) currentItem = 1;
      if (currentItem < 1) currentItem = count;
      ShowSummaryDescription();

      const ItemEvent ev = EditItem(currentItem);
      if (ev.kind == WIN_EVENT_CLICK && ev.item >= 1 && ev.item <= count) {
        // The click moves the selection first because SelectSummaryButton works on currentItem.
        currentItem = ev.item;
        if (SelectSummaryButton()) return;
        MenuDrawBar();
      } else if (ev.Click(WIN_ITEM_MENU_BAR) || ev.Key(WIN_KEY_ALT)) {
        RunSummaryMenuBar();
        // The pull-down menus have drawn over the summary, so the screen is built again; continue
        // skips the button redraw, which would be wasted.
        redraw = true;
        continue;
      } else if (ev.Click(kHelpSpot) || ev.Key(WIN_KEY_F1)) {
        // The spot stands for F1 where the terminal keeps F1 for itself.
        handOver.helpRequest = HELP_SHOW_TOPIC;
        // The help request goes to the dispatcher, which looks at it before any action.
        leaveMenus = LEAVE_TRUE;
        return;
      } else if (ev.kind == WIN_EVENT_KEY) {
        switch (ev.key) {
          case WIN_KEY_ENTER:
            // A cancelled choice comes back false and leaves the switch, so the buttons are
            // redrawn with the same one highlighted.
            if (SelectSummaryButton()) return;
            break;
          case WIN_KEY_TAB:
          // The step may leave the range by one; DrawSummaryButtons and the top of the loop both
          // wrap it.
          case WIN_KEY_DOWN: ++currentItem; break;
          case WIN_KEY_BACKTAB:
          case WIN_KEY_UP: --currentItem; break;
          default: Beep(); break;
        }
      }
      DrawSummaryButtons();
    }
  }
}

}  // namespace vtalvo
