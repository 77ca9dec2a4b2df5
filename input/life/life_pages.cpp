// The two life-insurance entry pages: the survivors' monthly incomes, then the
// amounts to fund and the capital available.
#include <string>
#include <vector>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/life/life_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"

namespace {

using namespace pc_colour;
// Both item tables must hold exactly this many entries, because LifePageLayout reads items[0] to
// items[4] without checking a length.
constexpr int kItemsPerPage = 5;

// Placeholders in the comment lines, filled in when a page is entered.
constexpr const char* kKeyMark = "{key}";
// The text put in for this mark is padded to 10 places and so is longer than the mark itself;
// allow for that width when editing a line that holds it.
constexpr const char* kNameMark = "{name}";

// One entry per item, matched to its field by position alone. The first comment line lands on row
// commentTop + 1 and the rows need commentBottom - commentTop - 1 lines: 14 and 18 take three.
struct ItemText {
  const char* hint;  // nullptr: the caption up to its colon
  int commentTop;
  int commentBottom;
  // May hold {key} and {name} marks, which LifePageLayout replaces. An empty list gives a comment
  // without lines until the page supplies them.
  std::vector<std::string> comment;
};

// I(3)'s comment depends on the type of analysis; its lines are chosen at page entry.
const ItemText kPage1[] = {
    {nullptr, 14, 18,
     {"NOTE: Financial Planning Guidelines Suggest Coverage of at least 80%",
      "      of Current Living Expenses. 80% of Current Monthly Expenses are",
      "      Indicated as:..        -Edit Amount or {key} Amount."}},
    {"Monthly Salary Income, if Deceased, Provided by Survivor", 14, 17,
     {" NOTE: Monthly Survivor Salary Income which would be Available.",
      "       Enter Applicable Amount."}},
    {nullptr, 14, 18, {}},
    {"Other Monthly Income, if Deceased, which would Continue.", 14, 17,
     {" NOTE: Other Monthly Income such as rents, royalties, etc.",
      "       B(3) Indicated Income:         -Edit Amount or {key}."}},
    {nullptr, 14, 18,
     {" NOTE: Enter the Number of Years to Provide for Survivor Income",
      "       Coverage (typically 7 to 18) or the number of years it",
      "       takes for your youngest child to get through college. "}},
};
// Three lines, like the government text below, since either one has to fill the rows 14 to 18 set
// for I(3) in kPage1.
const std::vector<std::string> kSocialSecurityBenefits = {
    " NOTE: Monthly Amount of Social Security Survivor Benefits.",
    "       This Benefit is Approximately $ 600 per Month for each",
    "       Minor Child Under Age 18."};
const std::vector<std::string> kGovernmentBenefits = {
    " NOTE: Monthly Amount of any Government Provided Disability",
    "       Benefits Available. You Should Ascertain If any Benefits",
    "       are Available, If so, the Amount & Qualifications."};

// LifePage2 prints figures over the dotted lines of the second and fifth entries at fixed rows and
// columns, so moving or rewording those lines means changing its coordinates too. The {key} marks
// stand after the figures, so a longer key text does not shift them.
const ItemText kPage2[] = {
    {nullptr, 14, 17,
     {" NOTE: Total Amount of Final Expenses (Funeral Costs, Legal Fees,",
      "       Medical Expenses, etc.) Anticipated, If Deceased= {name}"}},
    {"Desired Items To Fund (Emergency Fund, Education, Debts, etc.)", 13, 20,
     {" NOTE: Desired Amount to Provide Funding, If Deceased= {name}",
      "       F(4) Indicated Emergency Fund:.......",
      "       Educ Fund Indicated Lump Sum Reqd:...",
      "       E(1) Indicated Mortgages:............",
      "       Total Other Debts Indicated:.........",
      "       Total Indicated as:..        -Edit Amount or {key}"}},
    {nullptr, 14, 17,
     {" NOTE: Total Amount of Death Benefit on Life Insurance Policies",
      "       Where Premium is Paid by {name}"}},
    {nullptr, 14, 18,
     {" NOTE: Total Amount of Death Benefit on Life Insurance Policies",
      "       on any Other Policies. Usually it is not a good idea to ",
      "       include any specific illness or accident policies."}},
    {"Cash Items & Conversion of Assets to Cash", 14, 20,
     {" NOTE: Total of Cash, Investments, Retirement Accounts of {name}",
      "       if converted to Cash and other items which would be converted",
      "       to Cash (Excess Assets), if Deceased. Total D(1)-(6) Cash &",
      "       Investments:...          + D(7)-(8) Amounts:...",
      "       Total Indicated as:..        -Edit Amount or {key}"}},
};

// A caption without a colon comes back whole, because find then gives npos and substr runs to the
// end.
std::string CaptionBeforeColon(const std::string& caption) {
  return caption.substr(0, caption.find(':'));
}

void Cyan(int row, int col, const std::string& text) { PrintAt(row, col, text, kBlack, kCyan); }

// What both pages share: heading, box, rows, fields, hints and comments.
EntryPageLayout LifePageLayout(const Trakt16Program& p, int page, const ItemText* items,
                                      const std::string& hintKey) {
  EntryPageLayout layout;
  layout.page = page;
  layout.nextState = page == 1 ? 1 : 0;
  layout.priorState = page == 1 ? 0 : 1;
  layout.repaintOnCommentClose = false;  // page 2 draws into page 1's window
  layout.openWindow = page == 1;
  layout.boxTop = 3;
  layout.boxBottom = 9;
  layout.headings = {{7, 14, " Line# "}, {7, 50, " Current Data "}};
  // Page 1 starts at 1 and page 2 at (2 - 1) * 5 + 1 = 6.
  layout.firstCategoryRow = (page - 1) * kItemsPerPage + 1;
  layout.itemRows = kItemsPerPage;
  layout.captionGap = 1;
  layout.bracketCols = page == 1 ? std::vector<int>{51, 61} : std::vector<int>{51};
  layout.inputModeWord = "Input ";
  layout.editModeWord = " Edit ";
  layout.note = "";
  const std::string name = plat::PadRight(p.caseOptions.firstNameForReports, 10);
  for (int k = 1; k <= kItemsPerPage; ++k) {
    const ItemText& item = items[k - 1];
    // The item's number across both pages, which picks its caption and matches its edit buffer:
    // item 2 of page 2 gives 6 + 2 - 1 = 7, the buffer LifePage2 fills for it.
    const int row = layout.firstCategoryRow + k - 1;
    // k + 3 puts the five fields on rows 4 to 8, between the box edges at 3 and 9.
    layout.fields.push_back({row, k + 3, 43, 9, 8, WIN_FIELD_WHOLE});
    const std::string label = item.hint ? item.hint : CaptionBeforeColon(p.itemCaptions[row]);
    layout.hints.push_back({"", 0, 0, label, 12, 12});
    CommentLayout comment{item.commentTop, item.commentBottom, {}};
    for (const std::string& line : item.comment)
      comment.lines.push_back(ReplaceMarks(ReplaceMarks(line, kKeyMark, hintKey), kNameMark, name));
    layout.comments.push_back(comment);
  }
  // The name is captured by value because the function has returned by the time the page draws.
  layout.drawExtras = [name] { Cyan(7, 24, " Deceased: " + name); };
  return layout;
}

}  // namespace

void Trakt16Program::LifePage1() {
  std::string hintKey = "F9=Indicated";
  // Only items 1, 2 and 4 have an indicated value; buffers 3 and 5 are left alone. Outside this
  // branch no buffer is prefilled, so existing entries stay and the hint names F9 instead of
  // Enter.
  if (FirstInputAllEntry(1)) {
    hintKey = "Enter=Indicated";
    editBuffers[1] = EditBufferText(indicated.survivorIncome);
    editBuffers[2] = EditBufferText(indicated.survivorSalary);
    editBuffers[4] = EditBufferText(indicated.otherIncome);
    prefillStage = 1;
  }
  EntryPageLayout layout = LifePageLayout(*this, 1, kPage1, hintKey);
  // Index 2 is item 3, as the list counts from 0. These lines are assigned after the marks were
  // replaced, so a {key} or {name} written in them would show as it stands.
  layout.comments[2].lines = !IsInternationalAnalysis(caseOptions.analysisType)
                                 ? kSocialSecurityBenefits
                                 : kGovernmentBenefits;
  // Copied out first, since the next assignment replaces the shared drawing that prints the
  // deceased's name; the new one calls this copy last.
  const auto deceased = layout.drawExtras;
  layout.drawExtras = [deceased] {
    for (int row = 8; row <= 12; ++row) PrintAt(row, 19, " ", kBlack, kWhite);
    PrintAt(17, 20, " ", kBlack, kWhite);
    PrintAt(9, 22, "Salary Income of Survivor:...", kBlack, kWhite);
    deceased();
  };
  // Items count from 1 here. Each row is commentTop plus the line's place in the comment: item 1
  // uses its third line, 14 + 3 = 17, and item 4 its second, 14 + 2 = 16.
  layout.drawCommentExtras = [this](int item) {
    // The stored text is 9 characters, but the comment leaves only eight blanks before "-Edit", so
    // the value is formatted again to eight places.
    if (item == 1)
      Cyan(17, 27, plat::FormatPattern("########", ValueFromEntryText(indicated.survivorIncome)));
    if (item == 4) Cyan(16, 35, indicated.otherIncome);
  };
  // On this page the item number is also the buffer number. Items 3 and 5 give nullptr and keep
  // what their buffers hold.
  layout.indicatedValue = [this](int item) {
    const std::string* text = item == 1   ? &indicated.survivorIncome
                              : item == 2 ? &indicated.survivorSalary
                              : item == 4 ? &indicated.otherIncome
                                          : nullptr;
    if (text) editBuffers[item] = EditBufferText(*text);
  };
  RunEntryPage(*this, layout);
}

void Trakt16Program::LifePage2() {
  // The key text carries its own full stop here, because the page 2 comments end right after
  // {key}.
  std::string hintKey = "F9=Indicated.";
  if (FirstInputAllEntry(2)) {
    hintKey = "Enter=Indicated.";
    editBuffers[7] = EditBufferText(indicated.fundingTotal);
    editBuffers[10] = EditBufferText(indicated.cashAndConversion);
    prefillStage = 2;
  }
  EntryPageLayout layout = LifePageLayout(*this, 2, kPage2, hintKey);
  layout.drawCommentExtras = [this](int item) {
    // The comment starts below row 13, so its second to fifth lines, rows 15 to 18, take the four
    // parts and row 19 their total.
    if (item == 2) {
      Cyan(15, 50, indicated.emergencyFund);
      Cyan(16, 50, indicated.educationLumpSum);
      Cyan(17, 50, indicated.mortgages);
      Cyan(18, 50, indicated.otherDebts);
      Cyan(19, 33, indicated.fundingTotal);
    }
    // The fourth line, row 18, holds both parts side by side, and row 19 their total.
    if (item == 5) {
      Cyan(18, 28, indicated.cashAndInvestments);
      Cyan(18, 60, indicated.retirementAssets);
      Cyan(19, 33, indicated.cashAndConversion);
    }
  };
  // Items still count from 1 on this page while its buffers start at 6, so item 2 fills buffer 7
  // and item 5 buffer 10; the other items have no indicated value.
  layout.indicatedValue = [this](int item) {
    if (item == 2) editBuffers[7] = EditBufferText(indicated.fundingTotal);
    if (item == 5) editBuffers[10] = EditBufferText(indicated.cashAndConversion);
  };
  // Input-all: past the last field the completion dialog follows.
  layout.pageAfterLast = 4;
  layout.completionMarkAfterLast = true;
  RunEntryPage(*this, layout);
}
