// The two budget entry pages and page 2's Social Security assist.
#include <cmath>
#include <string>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/budget/budget_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"

namespace {

using namespace pc_colour;
// The item number counts within page 2 while the buffer number runs across both pages: page 2
// starts at buffer 11, so item 4 is buffer 11 + 4 - 1 = 14. Both constants must move together if a
// field is added before this one.
constexpr int kSocialSecurityItem = 4;   // C(11) on page 2
constexpr int kSocialSecurityBuffer = 14;

// Entry k - 1 of a page's table belongs to item k, so the tables must keep the order of the
// category rows.
struct FieldText {
  int labelCol;
  int noteCol;
  // The window's top is shared by the whole page, and the bottom is top + lines + 1, which leaves
  // a row above and below the text. On page 1, with top 18, one line gives 20 and four lines give
  // 23.
  int commentBottom;
  std::vector<std::string> comment;
};

// Page 1: B(1) to C(7); the labels of B(1) and B(2) are the page's own.
const FieldText kPage1[] = {
    {20, 33, 20, {" NOTE: Gross Amount before any Deductions."}},
    {20, 39, 20, {" NOTE: Gross Amount before any Deductions."}},
    {20, 32, 23,
     {" NOTE: All Other Income Items such as Rents, Royalties, etc. Also",
      "       All Monthly Interest & Dividends which could be available",
      "       (Include Reinvested Amounts). Do Not Include any Earnings",
      "       from Retirement or Pension Accounts (Unless Already Retired)"}},
    {20, 36, 20, {" Note: Food/Grocery items for use in the Home. "}},
    {20, 35, 21,
     {" Note: Rent/Mortgage, Utilities, Cable TV, Homeowners/Renters",
      "       Insurance, Repairs, etc. "}},
    {20, 42, 21,
     {" Note: Lease/Loan Amount, Gasoline, Oil, Repairs, Tolls, Parking,",
      "       Vehicle Insurance, etc. "}},
    {20, 37, 20, {" Note: Clothing Purchase, Cleaning, Personal Care Items, etc."}},
    {20, 40, 20, {" Note: Medical Care Deductibles, Insurance Premiums/CoPayments."}},
    {20, 40, 20, {" Note: All Loans/Credit Payments Not Included in C(2) & C(3) Above."}},
    {20, 44, 20, {" Note: All Premium Payments Not Included in C(2), C(3) & C(5) Above."}},
};
const char* const kPage1Labels[] = {"Salary Income ", "Other Salary Income"};

// Page 2: C(8) to C(12); C(11)'s comment is the assist in a US analysis.
const FieldText kPage2[] = {
    {20, 39, 17,
     {" NOTE: All Entertainment, Gifts, Charitable Contributions, etc.",
      "       Do Not Count Food Expenses entered in C(1)"}},
    {20, 39, 18,
     {" NOTE: All Monthly Amounts Saved or Invested. Include Amounts",
      "       for Any Retirement and/or Pension Accounts, but NOT any",
      "       Government Required Accounts such as Social Security, etc."}},
    {20, 32, 17,
     {" NOTE: All Monthly Amounts Paid for Income Taxes. Include Federal,",
      "       State and/or Local, If Appropriate."}},
    {20, 41, 17,
     {" NOTE: All Amounts of Any Other Type of Taxes which are Required",
      "       to be Paid."}},
    {20, 42, 17,
     {" NOTE: All Monthly Other Expenses such as Daycare, Alimony, Dues,",
      "       Subscriptions, etc."}},
};

// Builds what the two pages have in common. Item k takes both its edit buffer and its category row
// from firstRow + k - 1, so the two numberings cannot drift apart: page 1 (first row 1, ten items)
// covers 1 to 10, page 2 (first row 11, five items) covers 11 to 15. The texts array must hold at
// least count entries.
EntryPageLayout BudgetPageLayout(int page, int firstRow, const FieldText* texts, int count,
                             int commentTop) {
  EntryPageLayout layout;
  layout.page = page;
  layout.nextState = page == 1 ? 1 : 0;
  layout.priorState = page == 1 ? 0 : 1;
  // Item k sits on window row k + 3, so this is the row after the last item: 14 for ten items, 9
  // for five.
  layout.boxBottom = 4 + count;
  layout.headings = {{7, 14, " Line# "}, {7, 26, " Item (Monthly)"}, {7, 52, " Current "}};
  layout.firstCategoryRow = firstRow;
  layout.itemRows = count;
  layout.bracketCols = {51, 61};
  layout.inputModeWord = "Input Monthly";
  layout.editModeWord = " Edit Monthly";
  for (int k = 1; k <= count; ++k) {
    const FieldText& t = texts[k - 1];
    layout.fields.push_back({firstRow + k - 1, k + 3, 43, 9, 8, WIN_FIELD_WHOLE});
    layout.hints.push_back({"", 0, firstRow + k - 1, "", t.labelCol, t.noteCol});
    layout.comments.push_back({commentTop, t.commentBottom, t.comment});
  }
  return layout;
}

std::string Pattern(const char* pattern, int64_t value) {
  return plat::FormatPattern(pattern, static_cast<double>(value));
}

}  // namespace

int64_t SocialSecurityPart(int32_t salary) {
  // The rates are held in single precision, the products formed in double.
  const double medicareRate = static_cast<double>(0.0145f);
  const double socialSecurityRate = static_cast<double>(0.062f);
  // The single-precision rate lies just below 1.45%, which shows at exact halves: a salary of 3000
  // gives 43.499999 and rounds to 43, where 43.50 would round to 44. With 186 for Social Security
  // that salary's part is 229.
  int64_t medicare = plat::RoundHalfAway(salary * medicareRate);
  int64_t socialSecurity = plat::RoundHalfAway(salary * socialSecurityRate);
  if (socialSecurity > 4636) socialSecurity = 4636;
  return socialSecurity + medicare;
}

// Works from the edit buffers of page 1's two salaries, not from the stored record, so a salary
// just changed counts at once. Each person's part is rounded before the sum: 3000 and 2000 give
// 229 + 153 = 382.
SocialSecurityAssist Trakt8Program::ComputeAssist() const {
  SocialSecurityAssist a;
  a.b1 = ValueFromEntryText(editBuffers[1]);
  a.b2 = ValueFromEntryText(editBuffers[2]);
  a.person1Part = SocialSecurityPart(a.b1);
  a.person2Part = SocialSecurityPart(a.b2);
  a.computedTotal = a.person1Part + a.person2Part;
  return a;
}

void Trakt8Program::BudgetPage1() {
  EntryPageLayout layout = BudgetPageLayout(1, 1, kPage1, 10, 18);
  for (int k = 0; k < 2; ++k) {
    // Category row 0 takes these two items off the category captions, so that the page's own label
    // is used instead.
    layout.hints[k].categoryRow = 0;
    layout.hints[k].label = kPage1Labels[k];
  }
  const std::string name = plat::PadRight(caseOptions.firstNameForReports, 10);
  layout.drawExtras = [name] {
    PrintAt(8, 21, "Salary Income(           ):...", kBlack, kWhite);
    PrintAt(9, 21, "Other Salary Income:..........", kBlack, kWhite);
    // The name goes on after the caption of row 8, into the 11 blanks between its brackets
    // (columns 35 to 45): one space and a name padded to 10.
    PrintAt(8, 35, " " + name, kBlack, kCyan);
  };
  layout.drawHintExtras = [name](int item) {
    if (item == 1) PrintAt(23, 46, name + std::string(11, ' '), kBlack, kWhite);
  };
  RunEntryPage(*this, layout);
}

void Trakt8Program::BudgetPage2() {
  // The computed tax is placed as a first proposal only on this entry; on later visits the buffer
  // keeps what the user left there. It must be set before RunEntryPage shows the buffers.
  if (FirstInputAllEntry(2)) {
    editBuffers[kSocialSecurityBuffer] = EditBufferText(EntryTextFromWideValue(ComputeAssist().computedTotal));
  }
  EntryPageLayout layout = BudgetPageLayout(2, 11, kPage2, 5, 14);
  layout.note = " Current for This Analysis ";
  const bool us = !IsInternationalAnalysis(caseOptions.analysisType);
  // Empties the item's comment text and stretches its window to row 20, because DrawAssist fills
  // rows 14 to 20 itself. An international analysis keeps the text from kPage2.
  if (us) layout.comments[kSocialSecurityItem - 1] = {14, 20, {}};
  layout.drawCommentExtras = [this, us](int item) {
    if (item == kSocialSecurityItem && us) DrawAssist();
  };
  // Recomputed at each request, so the inserted amount follows the salaries as they now stand.
  // Other items of this page have no indicated value, and their buffers are left alone.
  layout.indicatedValue = [this](int item) {
    if (item == kSocialSecurityItem)
      editBuffers[kSocialSecurityBuffer] =
          EditBufferText(EntryTextFromWideValue(ComputeAssist().computedTotal));
  };
  layout.pageAfterLast = 3;
  RunEntryPage(*this, layout);
}

void Trakt8Program::DrawAssist() const {
  // Computed once, so that the salaries, the two parts and the total on the screen belong
  // together.
  const SocialSecurityAssist a = ComputeAssist();
  struct AssistText {
    int row;
    int col;
    std::string text;
    int fg;
    int bg;
  };
  // Drawn from column 65 to 71 on row 17, as the sum line between the two parts on rows 15 and 16
  // and the total on row 18.
  const std::string rule(7, '\xC4');
  const AssistText assistTexts[] = {
      {14, 6, "Data Input Assist - 1994 Social Security Tax @ 7.65%", 15, 5},
      {15, 5, "(Social Security=6.20%, Medicare=1.45%  For B(1) " + Pattern("########", a.b1) +
                  ":......", kBlack, kWhite},
      {16, 5, " on Taxable Income to $ 60600/Person.   For B(2) " + Pattern("########", a.b2) +
                  ":......", kBlack, kWhite},
      {17, 5, " + $60600, Add 1.45% Medicare on All)", kBlack, kWhite},
      {18, 5, "(Self-Employed=Double as % of Profits)", kBlack, kWhite},
      {18, 45, "Computed Total:..........", kBlack, kWhite},
      {17, 65, rule, kBlack, kWhite},
      {20, 44, "\xC1", kBlack, kWhite},
      {15, 44, "\xB3", kBlack, kWhite},
      {16, 44, "\xB3", kBlack, kWhite},
      {17, 44, "\xB3", kBlack, kWhite},
      {18, 44, "\xB3", kBlack, kWhite},
      {19, 44, "\xB3", kBlack, kWhite},
      {15, 66, Pattern("#####", a.person1Part), kBlack, kWhite},
      {16, 66, Pattern("#####", a.person2Part), kBlack, kWhite},
      {18, 66, Pattern("#####", a.computedTotal), kBlack, kWhite},
      {19, 48, "(F9=Insert This Amount)", kBlack, kWhite},
  };
  // The table order matters: the texts of rows 15 and 16 print a blank in column 44, and the
  // divider entries that follow must overwrite it.
  for (const AssistText& p : assistTexts) PrintAt(p.row, p.col, p.text, p.fg, p.bg);
}
