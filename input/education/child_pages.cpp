// The two pages of one child: the child and school page (G(1) to G(7)) and
// the funding page (G(8) to G(14)). They share the event loop: the comment
// window and description of the current item, the menu, F9, and storing the
// field texts into the working texts after every event.
#include <functional>
#include <string>
#include <vector>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/education/education_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

using namespace pc_colour;
// Both pages have seven items, numbered 1 to 7 in the window calls and stored at index item - 1 in
// the tables. G(8) on the funding page is therefore item 1 of its window, and G(14) is item 7.
constexpr int kItems = 7;

// One input field of a page. Rows and columns count inside the window; on the screen the field
// lies 4 rows lower and 13 columns further right. G(1) at row 3, column 34 appears at row 7,
// column 47, right after the "[" that ends its label. The brackets and percent signs are printed
// at fixed screen positions, so moving a field means moving them too.
struct PageField {
  const char* label;
  int windowRow;
  int windowCol;
  int width;
  int maxLength;
  int filter;
};

// Labels at screen row windowRow + 4, column 17. The cost per year takes five characters,
// all that its record field holds, so the stored cost is the one computed.
const PageField kSchoolFields[kItems] = {
    {"G(1) Child's Name:...........[", 3, 34, 13, 12, WIN_FIELD_ANY},
    {"G(2) Current Age:............[", 4, 34, 3, 2, WIN_FIELD_DECIMAL},
    {"G(3) School Name:............[", 6, 34, 13, 12, WIN_FIELD_ANY},
    {"G(4) Age Start School:.......[", 8, 34, 3, 2, WIN_FIELD_DECIMAL},
    {"G(5) # Years To Attend:......[", 9, 34, 3, 2, WIN_FIELD_WHOLE},
    {"G(6) Cost per Year:..........[", 10, 34, 8, 5, WIN_FIELD_DECIMAL},
    {"G(7) School Cost Inflation:..[", 11, 34, 7, 6, WIN_FIELD_DECIMAL},
};
// Same order as kSchoolFields: the text for item k is at index k - 1.
const char* const kSchoolDescriptions[kItems] = {
    "Name ",
    "Current Age",
    "School Name",
    "Age Start to Attend This School",
    "Number of Years to Attend This School",
    "Cost of This School per Year at Todays Cost",
    "PerCent Cost Increase Per Year (Example: 5.5% as 5.5)"};

// Labels printed in window 2 at the field's row, column 4.
const PageField kFundFields[kItems] = {
    {"G(8)  Current Education Fund Balance:..", 6, 43, 9, 8, WIN_FIELD_WHOLE},
    {"G(9)  Before Tax Rate on Fund:.........", 7, 45, 6, 5, WIN_FIELD_DECIMAL},
    {"G(10) Marginal Tax Rate to Apply:......", 8, 45, 6, 5, WIN_FIELD_DECIMAL},
    {"G(11) Add Amount to Fund Yearly:.......", 9, 43, 9, 8, WIN_FIELD_WHOLE},
    {"G(12) Start Add in How Many Years:.....", 10, 43, 9, 8, WIN_FIELD_DECIMAL},
    {"G(13) Add Amount to Fund Lump-Sum:.....", 11, 43, 9, 8, WIN_FIELD_WHOLE},
    {"G(14) Add Lump-Sum in How Many Years:..", 12, 43, 9, 8, WIN_FIELD_DECIMAL},
};
// Same order as kFundFields, so a new field needs an entry at the same index in both tables and a
// larger kItems.
const char* const kFundDescriptions[kItems] = {
    "Current Balance of Funds Designated for Education Funding",
    "Before Tax Rate of Return This Account is Expected to Earn",
    "Marginal Tax Rate Applied to Earnings on This Account",
    "Amount You Expect to Add to This Account Yearly",
    "You Plan to Start Adding The Amount to Account in How Many Years ",
    "Amount You Expect to Add to This Account as a Lump-Sum",
    "How Many Years Until You Plan To Add This Lump-Sum Amount"};

const std::string kIndent = "      ";  // comment lines that start at column 12

// The two numbers of each layout enclose the text rows: 17 and 19 leave row 18 for one line, 16
// and 23 leave rows 17 to 22 for six. Adding a line means widening the pair by one. For item 7 the
// second line falls on row 19, where the page prints the inflation rate into the gap after
// "Indicated:..".
CommentLayout SchoolComment(int item, bool edit) {
  switch (item) {
    case 1: return {17, 19, {" Child's Name (Up to 12 Charactors)"}};
    case 2:
      return {16,
              23,
              {"NOTE: Current age of child or if contemplating providing for future",
               kIndent + "children, not yet born, use -#. (i.e If plan to have child in",
               kIndent + "2 years, use -2). You can also use less than whole years (i.e.",
               kIndent + "if child is 6 months, use .5). If you use decimals, the years",
               kIndent + "will be rounded to the next whole year, but the computations",
               kIndent + "will be accurate."}};
    case 3: return {17, 19, {"NOTE: Enter the Name of School (Up to 12 Charactors)"}};
    case 4:
      return {17,
              20,
              {"NOTE: Expected age child will start this School (If currently in",
               kIndent + "this School, use Age Now as Start Age also)."}};
    case 5: return {17, 19, {"NOTE: Enter number of years child will attend this School."}};
    case 6:
      return {17,
              20,
              {"NOTE: Estimated cost in TODAY'S AMOUNTS PER YEAR. Use Net Cost",
               kIndent + "     (Less any Grants or Scholarships anticipated)."}};
    default:
      return {17,
              20,
              {"NOTE: Annual Rate expected this school costs to increase. F(2) General",
               edit ? "      Rate Indicated:..        -F9=This Rate or Edit for Rate Desired."
                    : "      Rate Indicated:..        -Edit This Rate or Enter=This Rate.    "}};
  }
}

// Layouts follow the scheme of SchoolComment. Items 2 and 3 start at 16 and carry the "Indicated
// as" line second, so it lands on row 18, where the page's comment hook prints the rate. Moving
// that line or the top row means changing the row passed to ShowRate as well.
CommentLayout FundComment(int item, bool edit, bool usAnalysis) {
  // In an edit run the field holds the child's stored rate, so F9 is offered to fetch the
  // indicated one. A new child's field already opens with the indicated rate, and Enter is enough
  // to accept it.
  const std::string indicated =
      edit ? "       Indicated as:..         -F9=This Rate or Edit Other Desired"
           : "       Indicated as:..         -Enter=This Rate or Edit Rate Desired.";
  switch (item) {
    case 1:
      return {17,
              20,
              {"NOTE: Current Balance of Any Accounts Earmarked Specifically for",
               kIndent + "Education of this Child."}};
    case 2:
      return {16,
              20,
              {" NOTE: Before Tax Rate of Return at Economic Assumptions Module F(1)", indicated,
               " * Important: This Rate is also used to calculate Fund Requirements. *"}};
    case 3:
      return {16,
              21,
              {" NOTE: Marginal Tax Rate at the Economic Assumptions Module F(3) is", indicated,
               "       Rate to Apply to Education Fund. A Different Rate Could Apply",
               usAnalysis ? "       for Tax Advantaged (UGMA-Gift to Minors, etc) Type Accounts."
                          : "       for Tax Advantaged Education Accounts, If Applicable. "}};
    case 4:
      return {17,
              20,
              {"NOTE: Enter Amount You Anticipate Adding Yearly to the Education Fund",
               kIndent + "of this Child until Starting School."}};
    case 5:
      return {17,
              20,
              {"NOTE: Enter in How Many Years Until You Anticipate Starting to Add",
               kIndent + "the G(11) Amount to the Education Fund of this Child."}};
    case 6:
      return {17,
              20,
              {"NOTE: Enter Amount You Anticipate Adding as a Lump-Sum Amount to the",
               kIndent + "Education Fund of this Child before Starting School."}};
    default:
      return {17,
              20,
              {"NOTE: Enter in How Many Years Until You Anticipate You Will Add the",
               kIndent + "G(13) Lump-Sum Amount to the Education Fund of this Child."}};
  }
}

// A stored rate (percent x 100) as the decimal text a field opens with: 450 is "4.5".
std::string RateText(int32_t rate) { return plat::Trim(EntryTextFromRate(rate)); }

// Limits a text to the width of its working text; shorter texts pass unchanged and are not padded.
std::string Cut(const std::string& text, size_t width) {
  return text.size() > width ? text.substr(0, width) : text;
}

// Rates are stored as percent x 100, so 450 is divided to 4.5 before formatting. Column 28 is
// where the gap in the comment line begins, and the nine-character patterns fill it without
// reaching the hint behind it.
void ShowRate(int row, const char* pattern, int32_t rate) {
  PrintAt(row, 28, plat::FormatPattern(pattern, rate / 100.0), kBlack, kCyan);
}

// What differs between the two pages inside the shared event loop.
struct ChildPageHooks {
  // RunChildPage keeps running while entryPage equals this value, so a hook leaves the page by
  // assigning another one.
  int page;
  int window;
  const PageField* fields;
  // Returns a reference to the working text of item 1 to 7. DefineChildFields reads the opening
  // text of each field through it.
  std::function<std::string&(int item)> text;
  std::function<void()> statusLines;
  std::function<void(int item)> describe;
  std::function<void(int item)> comment;
  std::function<void()> copyTexts;   // the field texts into the working texts
  std::function<void()> afterEvent;  // after every event but Esc and F9
  std::function<bool(int item)> f9;  // puts an indicated value; false: beep
  // Called when the user moves on from item 7, with item already at 8. The hook stores the texts
  // itself and either sets the next item or changes the page.
  std::function<void(int& item)> pastLast;
  // Optional, and the only hook tested before its call. It may replace the item about to be
  // edited; the funding page uses it to hold the user on a year that is out of range.
  std::function<void(int& item)> beforeEdit;
};

}  // namespace

namespace {

// Loads all seven fields from the working texts. Run again after F9, it replaces what the window
// shows, so a new rate has to be in the working text before this call.
void DefineChildFields(const ChildPageHooks& h) {
  WinSetFieldColors(kBlack, kCyan);
  for (int k = 1; k <= kItems; ++k) {
    const PageField& f = h.fields[k - 1];
    WinDefineField(h.window, k, plat::TrimRight(h.text(k)), f.windowRow, f.windowCol, f.width,
                   f.maxLength, "", f.filter);
  }
}

void RunChildPage(Trakt12Program& p, const ChildPageHooks& h) {
  DefineChildFields(h);
  int item = 1;
  MouseShow();
  MouseSetPos(3, 1);
  // The texts are stored before the menu opens, because a menu choice may save the child and must
  // find what is on the screen. The status lines are redrawn afterwards, since the menu puts its
  // own key help there.
  auto runMenu = [&] {
    h.copyTexts();
    ShowMenuKeyHelp();
    MenuRun();
    p.HandleOptionsMenu();
    h.statusLines();
  };
  // Tested again after every event, because the menu and pastLast can change the page or end the
  // run in the middle of a pass.
  auto onPage = [&] { return p.entryPage == h.page && !p.leavePages; };
  while (onPage()) {
    // Moving back from item 1 gives 0 and wraps to 7. An item of 8 left by pastLast wraps to 1
    // first, and beforeEdit may then move it to the field in error.
    if (item > kItems) item = 1;
    if (item < 1) item = kItems;
    if (h.beforeEdit) h.beforeEdit(item);
    p.CloseCommentWindow();
    h.describe(item);
    h.comment(item);
    WinEditItem(item);
    bool tested = false;
    if (WinEvent(0) == WIN_EVENT_CLICK) {
      const int clicked = WinEvent(1);
      if (clicked == kEducationSpotItem) {
        // Leaves at once: the break skips afterEvent, so the last typed text is not stored and no
        // year test holds the user back.
        p.LeavePages(CHILD_MENU_EXIT_DISCARD);
        break;
      }
      if (clicked == WIN_ITEM_MENU_BAR)
        runMenu();
      else if (clicked >= 1 && clicked <= kItems)
        item = clicked;
    } else {
      const int key = WinEvent(2);
      if (key == WIN_KEY_ESC) {
        p.LeavePages(CHILD_MENU_EXIT_DISCARD);
        break;
      }
      if (key == WIN_KEY_ENTER || key == WIN_KEY_TAB || key == WIN_KEY_DOWN) {
        if (++item > kItems) {
          // pastLast has already stored and tested the texts. Marking the pass as tested keeps
          // afterEvent from running the same test again, which on the funding page would show the
          // error alert twice.
          h.pastLast(item);
          tested = true;
        }
      } else if (key == WIN_KEY_BACKTAB || key == WIN_KEY_UP) {
        --item;
      } else if (key == WIN_KEY_F9) {
        if (!h.f9(item)) Beep();
        // The fields are reloaded because f9 changes only the working text. The continue then
        // skips afterEvent, as fields and working texts already agree.
        DefineChildFields(h);
        continue;
      } else if (key == WIN_KEY_ALT) {
        runMenu();
      } else {
        Beep();
      }
    }
    // The page test matters after a menu choice: once another page is due, the field texts of this
    // window must no longer be copied over the working texts.
    if (!tested && onPage()) h.afterEvent();
  }
  MouseHide();
  WinClose(h.window);
}

void PageTitle(const Trakt12Program& p, const char* ending) {
  BlankColumns(6, 14, 66, kBrightWhite, kBrown);
  std::string mode = "Edit Child#";
  if (!p.EditRun()) {
    BlankColumns(1, 1, 80, kBlack, kBrown);
    mode = "Input All Child#";
  }
  PrintAt(6, 15, mode + plat::NumText(p.childSlot) + ending, kBrightWhite, kBrown);
}

// Menu entries (2, 1) and (2, 2) are set opposite to each other according to the page. An
// input-all run switches off (1, 1), (1, 3) and (1, 5), while in other runs (1, 3) is switched on
// only by the funding page and otherwise keeps its previous state.
void SetChildPageMenu(const Trakt12Program& p, int page) {
  MenuSetItemState(2, 1, page == kChildSchoolPage ? 1 : 0);
  MenuSetItemState(2, 2, page == kChildSchoolPage ? 0 : 1);
  if (p.InputAllRun()) {
    MenuSetItemState(1, 1, 0);
    MenuSetItemState(1, 3, 0);
    MenuSetItemState(1, 5, 0);
  } else {
    MenuSetItemState(1, 1, 1);
    MenuSetItemState(1, 5, 1);
    if (page == kFundingPage) MenuSetItemState(1, 3, 1);
  }
}

void DescribeChildItem(const std::string& mode, int modeCol, int textCol, const char* text) {
  BlankColumns(23, 4, 77, kBlack, kWhite);
  PrintAt(23, modeCol, mode, kBlack, kWhite);
  PrintAt(23, textCol, text, kBlack, kWhite);
}

// A child slot that holds no data (never entered, or cleared by the case deletion)
// opens with an empty name and age; a baby of a few months keeps its age below one.
bool ChildWithoutData(const ChildWorkingTexts& t) {
  // Both conditions are needed. An unnamed child aged .5 counts as data, and so does a named child
  // of age 0; name "0" with age "0" does not.
  const std::string name = plat::Trim(t.name);
  return plat::NumberFromText(t.age) == 0 && (name.empty() || name == "0");
}

}  // namespace

void Trakt12Program::ChildSchoolPage() {
  MenuDrawBar();
  if (childSlot == 0) childSlot = 1;
  SetChildPageMenu(*this, kChildSchoolPage);
  CloseCommentWindow();
  RepaintScreenFrame();
  WinSetColors(kBlack, kWhite, kBlack, kWhite, kBrightWhite, kBlue, kBlue, kCyan);
  WinOpen(1);
  auto statusLines = [this] { ShowPageKeyHelp(*this); };
  statusLines();
  PageTitle(*this, "Basic Information ");
  DefineCancelSpot();
  // The labels bypass the window and go straight to the screen, hence the row offset of 4 that
  // WinDefineField does not need.
  for (const PageField& f : kSchoolFields) PrintAt(f.windowRow + 4, 17, f.label, kBlack, kWhite);
  PrintAt(9, 13, "\xCC" + std::string(53, '\xCD') + "\xB9", kBlack, kWhite);
  PrintAt(11, 13, "\xC7" + std::string(53, '\xC4') + "\xB6", kBlack, kWhite);
  // Row and column of the closing bracket of each field, in item order. The column is the field's
  // screen column plus its width: G(2) starts at 47, is 3 wide and closes at 50. G(7) leaves one
  // more column for the percent sign.
  const std::pair<int, int> closing[] = {{7, 60},  {8, 50},  {10, 60}, {12, 50},
                                         {13, 50}, {14, 55}, {15, 55}};
  for (const auto& [row, col] : closing) PrintAt(row, col, "]", kBlack, kWhite);
  PrintAt(13, 51, "Years", kBlack, kWhite);
  PrintAt(15, 54, "%", kBlack, kCyan);

  // A new child opens empty once; coming back with Prior Page keeps what was typed.
  if (EnteringNewChild() && firstTimeFlag == 0) {
    // firstTimeFlag goes 0, 1, 2: nothing prepared, this page prepared, funding page prepared as
    // well. Returning here from the funding page finds 2, so the typed texts survive.
    working.name.clear();
    working.age.clear();
    working.schoolName.clear();
    working.startAge.clear();
    working.years.clear();
    working.cost.clear();
    working.costIncrease = RateText(inflationRate);
    firstTimeFlag = 1;
  } else if (ChildWithoutData(working)) {
    working.name.clear();
    working.age.clear();
  }

  // Pointers into working in the order of kSchoolFields. The widths below follow the same order,
  // and all three must change together.
  std::string* texts[kItems] = {&working.name,        &working.age,   &working.schoolName,
                                &working.startAge,    &working.years, &working.cost,
                                &working.costIncrease};
  const size_t widths[kItems] = {kChildNameWidth, kAgeWidth,  kChildNameWidth, kAgeWidth,
                                 kAgeWidth,       kCostWidth, kAgeWidth};
  ChildPageHooks h;
  h.page = kChildSchoolPage;
  h.window = 1;
  h.fields = kSchoolFields;
  h.text = [&](int k) -> std::string& { return *texts[k - 1]; };
  h.statusLines = statusLines;
  h.describe = [this](int item) {
    DescribeChildItem((EditRun() ? " Edit Child#" : "Input Child#") + plat::NumText(childSlot), 6,
                      21, kSchoolDescriptions[item - 1]);
  };
  h.comment = [this](int item) {
    ShowItemComment(*this, SchoolComment(item, EditRun()), 6, true);
    if (item == 7) ShowRate(19, "####.##% ", inflationRate);
  };
  // Besides the working texts this keeps the child's name, age and years in childrenSummary up to
  // date, which is where the selection screen reads the name for its list and the name and age of
  // a chosen child.
  h.copyTexts = [&] {
    for (int k = 1; k <= kItems; ++k) *texts[k - 1] = Cut(WinFieldText(k), widths[k - 1]);
    const int s = childSlot;
    childrenSummary[SummaryField::childName(s)] = working.name;
    childrenSummary[SummaryField::childAge(s)] = working.age;
    childrenSummary[SummaryField::childYears(s)] =
        EducationNumberText(plat::WholeFromText(working.years), 9);
  };
  // Copies the function object, so it has to come after copyTexts is assigned; an earlier copy
  // would be empty and throw when called.
  h.afterEvent = h.copyTexts;
  h.f9 = [this](int item) {
    if (item != 7) return false;
    working.costIncrease = RateText(inflationRate);
    return true;
  };
  // An edit run stays on this page and starts again at G(1); other runs go on to the funding page.
  h.pastLast = [this, &h](int& item) {
    h.copyTexts();
    if (!EditRun()) entryPage = kFundingPage;
    item = 1;
  };
  RunChildPage(*this, h);
}

void Trakt12Program::FundingPage() {
  if (childSlot == 0) childSlot = 1;
  SetChildPageMenu(*this, kFundingPage);
  // Holds the year that failed the last test: 14 for G(12), 15 for G(14), 0 for none. storeAndTest
  // sets it, beforeEdit turns it into an item, and statusLines shows the warning and clears it.
  int yearErrorFlag = 0;
  auto statusLines = [&] {
    ShowPageKeyHelp(*this);
    if (yearErrorFlag == 14 || yearErrorFlag == 15) {
      BlankColumns(22, 4, 78, kWhite, kBlue);
      PrintAt(22, 6, "You MUST Edit=\x11\xC4 to Year Within Authorized Range or Will Not Continue",
              kBrightWhite, kBlue);
      yearErrorFlag = 0;
    }
  };
  statusLines();
  if (commentWindowOpen) {
    CloseCommentWindow();
    RepaintScreenFrame();
  }
  WinSetColors(kBlack, kWhite, kBlack, kWhite, kBrightWhite, kBlue, kBlue, kCyan);
  WinOpen(2);
  WinDrawBox(2, 5, 51, 3, 5, WIN_FRAME_SINGLE);
  PageTitle(*this, "Data Information ");
  DefineCancelSpot();

  const int fg = handOver.screenForeground, bg = handOver.screenBackground;
  // Difference of start age and current age: starting at 5 with age 3 gives 2, and a child planned
  // in 2 years, entered as -2, gives 7. The 16-bit yearsToSchool gets a saturated copy, while the
  // limit below uses the full value.
  const int32_t years = plat::WholeFromText(working.startAge) - plat::WholeFromText(working.age);
  yearsToSchool = plat::SaturateInt16(years);
  // A child already past its start age is at school now: the years entries may be 0,
  // as the error alert asks, instead of failing whatever is entered.
  const int32_t yearsLimit = years < 0 ? 0 : years;
  PrintAt(8, 18, "Childs Name:..", fg, bg);
  PrintAt(8, 46, "Start in    Years", fg, bg);
  PrintAt(8, 32, plat::PadRight(working.name, kChildNameWidth), kBlack, kCyan);
  PrintAt(8, 54, plat::FormatPattern("###", yearsToSchool), kBlack, kCyan);
  // Blanks the final "s" of "Years" at column 62, so that one year reads "Year".
  if (yearsToSchool == 1) PrintAt(8, 62, " ", fg, bg);
  for (int row = 10; row <= 16; ++row) {
    PrintAt(row, 55, "[", fg, bg);
    PrintAt(row, 65, "]", fg, bg);
  }
  PrintAt(11, 56, "        %", kBlack, kCyan);
  PrintAt(12, 56, "        %", kBlack, kCyan);
  for (const PageField& f : kFundFields) WinPrint(2, f.windowRow, 4, f.label, WIN_ALIGN_LEFT);

  if (EnteringNewChild() && firstTimeFlag < 2) {
    // Clears all seven texts and then presets G(9) and G(10), which are fund[1] and fund[2], from
    // the economic assumptions. Setting the flag to 2 keeps a second visit from wiping the
    // entries.
    working.fund = {};
    working.fund[1] = RateText(returnRate);
    working.fund[2] = RateText(marginalTaxRate);
    firstTimeFlag = 2;
  }

  auto showYearError = [&] {
    BlankColumns(1, 1, 80, kBlack, kBrown);
    BlankColumns(22, 4, 78, kBrightWhite, kBlue);
    BlankColumns(23, 4, 77, kBlack, kWhite);
    PrintAt(23, 6, "Year Must be Less than      (Before Start School)", kBlack, kWhite);
    PrintAt(23, 29, plat::FormatPattern("##", yearsLimit), kBlack, kWhite);
    AlertBox(4, 2,
             {"", " ----------------------------------|", " Year Must be Between 0 and Year|",
              " Indicated Starting School or|", " Data Input Will Not Continue.|",
              " ----------------------------------|", ""},
             " Data Entry ERROR ", 1, WIN_FRAME_DOUBLE, " Enter(Return) Key to Continue ", "", "",
             kWhite, kBlue, kBrightWhite);
  };
  ChildPageHooks h;
  h.page = kFundingPage;
  h.window = 2;
  h.fields = kFundFields;
  h.text = [this](int k) -> std::string& { return working.fund[static_cast<size_t>(k - 1)]; };
  h.statusLines = statusLines;
  // The item is chosen before statusLines runs, because statusLines resets yearErrorFlag. The loop
  // has already wrapped the item by then, so the choice made here stands.
  h.beforeEdit = [&](int& item) {
    if (yearErrorFlag == 14) item = 5;
    if (yearErrorFlag == 15) item = 7;
    statusLines();
  };
  h.describe = [this](int item) {
    DescribeChildItem(InputAllRun() ? "Input" : " Edit", 6, 12, kFundDescriptions[item - 1]);
  };
  h.comment = [this](int item) {
    ShowItemComment(*this,
                    FundComment(item, EditRun(), !IsInternationalAnalysis(caseOptions.analysisType)),
                    6, true);
    if (item == 2) ShowRate(18, " ###.##% ", returnRate);
    if (item == 3) ShowRate(18, " ###.##% ", marginalTaxRate);
  };
  h.copyTexts = [&] {
    for (int k = 1; k <= kItems; ++k)
      working.fund[static_cast<size_t>(k - 1)] = Cut(WinFieldText(k), kFundTextWidth);
    // Used on the way into the menu: the texts are stored without a test, and a pending year error
    // is dropped so that it does not steer the next edit.
    yearErrorFlag = 0;
  };
  // True when both years are from 0 to the years to school.
  auto storeAndTest = [&] {
    for (int k = 1; k <= kItems; ++k)
      working.fund[static_cast<size_t>(k - 1)] = Cut(WinFieldText(k), kFundTextWidth);
    // Both ends are allowed. With 2 years to school, 0, 1 and 2 pass while -1 and 3 fail; for a
    // child already at school only 0 passes.
    auto outOfRange = [&](const std::string& text) {
      const int32_t y = plat::WholeFromText(text);
      return y < 0 || y > yearsLimit;
    };
    bool passed = true;
    if (outOfRange(working.fund[4])) {
      yearErrorFlag = 14;
      passed = false;
      showYearError();
    } else {
      MenuDrawBar();
    }
    if (outOfRange(working.fund[6])) {
      // If both years fail, two alerts appear and this value replaces 14, so G(14) is edited
      // first. G(12) is reported again by the next test.
      yearErrorFlag = 15;
      passed = false;
      showYearError();
    }
    return passed;
  };
  h.afterEvent = [&] { storeAndTest(); };
  h.f9 = [this](int item) {
    if (item == 2) working.fund[1] = RateText(returnRate);
    if (item == 3) working.fund[2] = RateText(marginalTaxRate);
    return item == 2 || item == 3;
  };
  h.pastLast = [&](int& item) {
    if (!storeAndTest()) return;  // the page stays, the offending item current
    item = 1;
    // An added child becomes an ordinary one for editing as soon as the user passes its last field
    // with valid years.
    if (handOver.actionCode == ACTION_ADD_CHILD) handOver.actionCode = ACTION_EDIT_DATA;
    if (!InputAllRun()) return;
    // The child is saved before childSlot moves on, since the working texts belong to the current
    // slot. The mode then returns to load, so that a later ProcessChildRecord does not write by
    // accident.
    childRecordMode() = CHILD_RECORD_SAVE_NEXT;
    ProcessChildRecord();
    childRecordMode() = CHILD_RECORD_LOAD;
    if (childSlot < educationChildCount) {
      ++childSlot;
      // Makes the next child's school page open with empty texts and its funding page with fresh
      // rates.
      firstTimeFlag = 0;
      entryPage = kChildSchoolPage;
      return;
    }
    ShowCompletionStatusRows("Input All Data for Number of Children Selected Completed");
    const int choice = AlertBox(
        5, 9,
        {" ", " -----------------------------------------|",
         " You Have Completed All Data Input for|", " Number of Children Selected|",
         " You May Exit to Summary/Mgmt Menu Saving|", " All Your Data Inputs or Review Your Data|",
         " for Possible Edit Option.|", " -----------------------------------------|", " "},
        " All Data Input Completed ", 1, WIN_FRAME_DOUBLE, "Exit Saving", "Edit Review", "", kWhite,
        kBlue, kBrightWhite);
    // Any other result leaves the user on this page at G(8), with the child already saved.
    if (choice == 1) {
      handOver.actionCode = ACTION_EDIT_DATA;
      LeavePages(CHILD_MENU_EXIT_SAVE);
    } else if (choice == 2) {
      MenuDrawBar();
      handOver.actionCode = ACTION_EDIT_DATA;
      entryPage = kChildSelectionPage;
      statusLines();
    }
  };
  RunChildPage(*this, h);
}
