// The three net-worth entry pages: amounts with rates, other assets, liabilities.
#include <string>
#include <vector>

#include "common/entry_page.h"
#include "input/networth/networth_input.h"
#include "platform/kit.h"
#include "platform/screen.h"

namespace {

constexpr int kBlack = 0, kWhite = 7;

using Lines = std::vector<std::string>;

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

constexpr int kCommentTop = 18, kCommentBottom = 21;

void BlankArea(int top, int bottom, int first, int last) {
  for (int row = top; row <= bottom; ++row)
    PrintAt(row, first, std::string(last - first + 1, ' '), kBlack, kWhite);
}

// Pages 2 and 3: one amount per row, drawn into page 1's window.
EntryPageSpec AmountPageSpec(int page, const char* itemHeading, int firstRow, int firstBuffer,
                             const RowText* rows, int count, int labelCol) {
  EntryPageSpec spec;
  spec.page = page;
  spec.repaintOnCommentClose = false;
  spec.openWindow = false;
  spec.boxBottom = 4 + count;
  spec.headings = {{7, 14, " Line# "}, {7, 26, itemHeading}, {7, 52, " Current "}};
  spec.firstCategoryRow = firstRow;
  spec.itemRows = count;
  spec.bracketCols = {51, 61};
  spec.commentShadow = false;
  for (int k = 1; k <= count; ++k) {
    spec.fields.push_back({firstBuffer + k - 1, k + 3, 43, 9, 8, WIN_FIELD_WHOLE});
    spec.hints.push_back({"", 0, firstRow + k - 1, "", labelCol, rows[k - 1].noteCol});
    spec.comments.push_back({kCommentTop, kCommentBottom, rows[k - 1].comment});
  }
  return spec;
}

}  // namespace

void Trakt10Program::NetWorthPage1() {
  EntryPageSpec spec;
  spec.page = 1;
  spec.nextState = 1;
  spec.priorState = 0;
  spec.repaintOnCommentClose = false;
  spec.boxBottom = 12;
  spec.headings = {{7, 14, " Line# "},
                   {7, 26, " Item (Value)"},
                   {7, 44, " Current Amount "},
                   {7, 61, " Rate% "}};
  spec.firstCategoryRow = 1;
  spec.itemRows = 8;
  spec.bracketCols = {50, 60, 61, 68};
  spec.inputModeWord = "Input Total";
  spec.editModeWord = " Edit Total";
  spec.commentCol = 5;
  spec.commentShadow = false;
  const bool us = caseOptions.analysisType < ANALYSIS_INTERNATIONAL;
  for (int r = 1; r <= 8; ++r) {
    const RowText& t = kPage1[r - 1];
    spec.fields.push_back({2 * r - 1, r + 3, 42, 9, 8, WIN_FIELD_WHOLE});
    spec.fields.push_back({2 * r, r + 3, 53, 6, 5, WIN_FIELD_DECIMAL});
    spec.hints.push_back({"Amount", 18, r, "", 25, t.noteCol});
    spec.hints.push_back({"Return", 18, r, "", 25, t.noteCol});
    const Lines& amountComment = (r == 7 && !us) ? kRetirementInternational : t.comment;
    spec.comments.push_back({kCommentTop, kCommentBottom, amountComment});
    spec.comments.push_back({kCommentTop, kCommentBottom, kRateComment});
  }
  RunEntryPage(*this, spec);
}

void Trakt10Program::NetWorthPage2() {
  EntryPageSpec spec = AmountPageSpec(2, " Item (Value)", 11, 21, kPage2, 8, 25);
  spec.nextState = 1;
  spec.priorState = 1;
  spec.inputModeWord = "Input Market Value";
  spec.editModeWord = " Edit Market Value";
  spec.drawExtras = [] {
    BlankArea(8, 15, 62, 68);  // page 1's rate column
    BlankArea(17, 18, 11, 70);
  };
  RunEntryPage(*this, spec);
}

void Trakt10Program::NetWorthPage3() {
  EntryPageSpec spec = AmountPageSpec(3, " Item (Amount)", 19, 29, kPage3, 6, 19);
  spec.nextState = 0;
  spec.priorState = -1;
  spec.inputModeWord = "Input Amount";
  spec.editModeWord = " Edit Amount";
  spec.drawExtras = [] { BlankArea(15, 18, 11, 70); };
  spec.completionMarkAfterLast = true;
  spec.pageAfterLast = 2;
  RunEntryPage(*this, spec);
}
