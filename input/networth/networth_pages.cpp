// The three net-worth entry pages: amounts with rates, other assets, liabilities.
#include <string>
#include <vector>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/networth/networth_input.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"

namespace {

using namespace pc_colour;

using Lines = std::vector<std::string>;

// Lays out and runs the three screens on which assets and liabilities are typed. Each page method
// fills an EntryPageLayout from a table of comment texts and passes it, with the program object,
// to RunEntryPage. Page 1 alternates amount and rate fields, while pages 2 and 3 share
// AmountPageLayout. The fields, hints and comments of a layout are parallel lists, so entry n of
// each describes the same item. Pages 2 and 3 open no window of their own, so page 1 has to have
// run first, and they blank what an earlier page left on the screen.
struct RowText {
  int noteCol;
  Lines comment;
};

// Page 1: D(1) to D(8), the comment of each amount; D(7)'s depends on the analysis.
const RowText kPage1[] = {
    {42, {" NOTE: Average Balance of Checking(Draft) Accounts.", ""}},
    {47,
     {" NOTE: Market Value of Savings Accounts, Money Market Accounts and",
      "       Certificates of Deposit."}},
    {41,
     {" NOTE: Value of Any Other Cash (Buried in Yard, Under Matress, etc.)", "       :-)"}},
    {37,
     {"NOTE: Market Value of Individual Stocks & Bonds. Include Savings Bonds,",
      "      Unit Investment Trusts (UIT), Real Estate Inv Trusts (REIT), etc."}},
    {45, {" NOTE: Market Value Balance of all Mutual Fund Accounts.", ""}},
    {42,
     {" NOTE: Other Investments Include Any Limited Partnerships, Real Estate",
      "       (Rental or Investment), Investment Collectibles, etc.          "}},
    {49,
     {" NOTE: Personal Retirement Accounts Include IRA, SEP, Keogh, 401K,",
      "       403B(TSA), etc. at Liquidated Value."}},
    {50,
     {" NOTE: Liquidated Value of Retirement Annuities (Personal or Employer)",
      "       and Cash Liquidated Value of Employer Pension Plans."}},
};
// Replaces the D(7) text of kPage1 in an international analysis and drops plan names such as IRA
// and 401K. It has two lines like the text it replaces, so the same comment box fits both.
const Lines kRetirementInternational = {
    " NOTE: Personal Retirement Accounts Include Any Accounts Specifically",
    "       for Retirement with Tax Benefits, at Liquidated Value."};
const Lines kRateComment = {
    "NOTE: Rate of Return on this Item. Include Average Interest, Dividends,",
    "      +/- any Anticipated Appreciation. If Unknown, use Estimate."};

// Page 2: D(11) to D(18).
const RowText kPage2[] = {
    {42,
     {"NOTE: Value of Home or any Vacation or Second Homes. Investment/Rental",
      "      Property Belong in Category D(6) Other Investments."}},
    {46,
     {"NOTE: Market Value of all Home Furnishings and Other Home Items such",
      "      as Appliances, Pools, Spas, etc. Not considered in Home Value."}},
    {39,
     {"NOTE: Market Value of any Vehicles Owned to Include Market Value of",
      "      any Vehicles which are Leased."}},
    {45,
     {"NOTE: Market Value of Jewelry, any Art Works or Antiques which You Do",
      "      NOT Consider as an Investment."}},
    {48,
     {"NOTE: Include All Other Personal Property Such as Boats, Computers,",
      "      Hobby Equipment, etc. (Not Used in Business)"}},
    {42,
     {"NOTE: Include Amount of All Debts Owed to You which you feel there is",
      "      a Reasonable Chance to Collect."}},
    {43,
     {"NOTE: Market Value of All Business Interests (Cash, Receivables,",
      "      Equipment, etc.) Business Debts belong in Category E(5)."}},
    {41,
     {"NOTE: Value of All Other Assets Owned which are Not Included in",
      "      Another Category."}},
};

// Page 3: E(1) to E(6).
const RowText kPage3[] = {
    {40,
     {"NOTE: Mortgage Amount on Home or any Vacation or Second Homes. Include",
      "      Mortgages on Investment D(6) Property, if appropriate."}},
    {38,
     {"NOTE: Amount of Loans on all Vehicles. Include the BuyOut Price of any",
      "      Leased Vehicles."}},
    {41, {"NOTE: Amount of any Non-Vehicle and Business Installment Loans.", ""}},
    {43, {"NOTE: Amount of any Charge Account or Credit Card Account Balances.", ""}},
    {33,
     {"NOTE: Amount of All Business Related Liabilities (Payroll, Payables,",
      "      Equipment Loans, etc.)."}},
    {36,
     {"NOTE: Amount of All Other Liabilities Owed which are Not Included in",
      "      Another Category."}},
};

// The box spans four rows, and each comment shown in it has two lines, which leaves one row each
// for the top and bottom edges. A one-line note carries an empty second string to keep that count.
constexpr int kCommentTop = 18, kCommentBottom = 21;

void BlankArea(int top, int bottom, int first, int last) {
  for (int row = top; row <= bottom; ++row) BlankColumns(row, first, last, kBlack, kWhite);
}

// Pages 2 and 3: one amount per row, drawn into page 1's window.
EntryPageLayout AmountPageLayout(int page, const char* itemHeading, int firstRow, int firstBuffer,
                             const RowText* rows, int count, int labelCol) {
  EntryPageLayout layout;
  layout.page = page;
  layout.repaintOnCommentClose = false;
  layout.openWindow = false;
  // The first item sits on window row 4 and the last on count + 3, so the box closes on the row
  // after: 8 items end on row 11 with the bottom at 12, 6 items on row 9 with the bottom at 10.
  layout.boxBottom = 4 + count;
  layout.headings = {{7, 14, " Line# "}, {7, 26, itemHeading}, {7, 52, " Current "}};
  layout.firstCategoryRow = firstRow;
  layout.itemRows = count;
  layout.bracketCols = {51, 61};
  layout.commentShadow = false;
  // The table must hold at least count entries, as the index is not checked. On page 2, k = 3
  // gives buffer 23, window row 6 and category row 13, which is D(13).
  for (int k = 1; k <= count; ++k) {
    layout.fields.push_back({firstBuffer + k - 1, k + 3, 43, 9, 8, WIN_FIELD_WHOLE});
    layout.hints.push_back({"", 0, firstRow + k - 1, "", labelCol, rows[k - 1].noteCol});
    layout.comments.push_back({kCommentTop, kCommentBottom, rows[k - 1].comment});
  }
  return layout;
}

}  // namespace

// Covers buffers 1 to 16. Slots 17 to 20, for D(9) and D(10), have no field on any of the three
// pages.
void Trakt10Program::NetWorthPage1() {
  EntryPageLayout layout;
  layout.page = 1;
  layout.nextState = 1;
  layout.priorState = 0;
  layout.repaintOnCommentClose = false;
  layout.boxBottom = 12;
  layout.headings = {{7, 14, " Line# "},
                   {7, 26, " Item (Value)"},
                   {7, 44, " Current Amount "},
                   {7, 61, " Rate% "}};
  layout.firstCategoryRow = 1;
  layout.itemRows = 8;
  // Two bracket pairs: 50 and 60 enclose nine columns for the amount, 61 and 68 enclose six for
  // the rate, which are the field widths used below.
  layout.bracketCols = {50, 60, 61, 68};
  layout.inputModeWord = "Input Total";
  layout.editModeWord = " Edit Total";
  layout.commentCol = 5;
  layout.commentShadow = false;
  const bool us = !IsInternationalAnalysis(caseOptions.analysisType);
  // Each row puts its amount in an odd buffer and its rate in the next even one: r = 3 gives
  // buffers 5 and 6, both on window row 6. This pairing must agree with SlotIsRate, which takes
  // the even slots up to 20 as rates.
  for (int r = 1; r <= 8; ++r) {
    const RowText& t = kPage1[r - 1];
    layout.fields.push_back({2 * r - 1, r + 3, 42, 9, 8, WIN_FIELD_WHOLE});
    layout.fields.push_back({2 * r, r + 3, 53, 6, 5, WIN_FIELD_DECIMAL});
    layout.hints.push_back({"Amount", 18, r, "", 25, t.noteCol});
    layout.hints.push_back({"Return", 18, r, "", 25, t.noteCol});
    const Lines& amountComment = (r == 7 && !us) ? kRetirementInternational : t.comment;
    layout.comments.push_back({kCommentTop, kCommentBottom, amountComment});
    layout.comments.push_back({kCommentTop, kCommentBottom, kRateComment});
  }
  RunEntryPage(*this, layout);
}

void Trakt10Program::NetWorthPage2() {
  EntryPageLayout layout = AmountPageLayout(2, " Item (Value)", 11, 21, kPage2, 8, 25);
  layout.nextState = 1;
  layout.priorState = 1;
  layout.inputModeWord = "Input Market Value";
  layout.editModeWord = " Edit Market Value";
  // Page 2 has no second field, so page 1's rates would stay visible. Clearing starts at column 62
  // because column 61 now holds the closing bracket of the amount.
  layout.drawExtras = [] {
    BlankArea(8, 15, 62, 68);  // page 1's rate column
    BlankArea(17, 18, 11, 70);
  };
  RunEntryPage(*this, layout);
}

void Trakt10Program::NetWorthPage3() {
  EntryPageLayout layout = AmountPageLayout(3, " Item (Amount)", 19, 29, kPage3, 6, 19);
  layout.nextState = 0;
  layout.priorState = -1;
  layout.inputModeWord = "Input Amount";
  layout.editModeWord = " Edit Amount";
  // With six items the box closes two rows higher than on page 2, so the lower end of the longer
  // box has to be wiped.
  layout.drawExtras = [] { BlankArea(15, 18, 11, 70); };
  layout.completionMarkAfterLast = true;
  layout.pageAfterLast = 2;
  RunEntryPage(*this, layout);
}
