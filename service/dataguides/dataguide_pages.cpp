/*
 * Holds the text of the fill-in guides as constant tables and finds a subject or a page in them by
 * code. A page body is an array of small instructions, such as a text line, a row range or a block
 * for children, to be carried out in array order. Lines for the US and the international wording
 * stand side by side in one array, so the choice between them falls to whoever prints the page. A
 * caller can take the page count and category file from the subject and then ask for each page by
 * number, from 1. The tables never change, so pointers and spans into them stay valid.
 */
#include "service/dataguides/dataguide_pages.h"

#include "common/category_file.h"

namespace trakt4 {
namespace {

// ---- the pieces a body is written in ----
constexpr GuideLine L(const char* text) { return {GuideOp::kText, text}; }
// A blank line is a text instruction like any other, so it can be wrapped in Us or Intl where the
// space belongs to one wording only. The tax-rate part of the economic page does this: its
// international text brings three blanks of its own, which must not appear beside the US table.
constexpr GuideLine E() { return L(""); }
// The column goes into the same numeric place that holds a count, a first row or a caption's row
// in the other helpers, so the number can be read only together with the op. The pages use it for
// the Amount heading and the underscores below it, both at column 42, ahead of rows in the amount
// style.
constexpr GuideLine At(int col, const char* text) { return {GuideOp::kAt, text, col}; }
// The count is written by hand and does not follow the heading: "B(1-3) Income Items:" has 20
// characters and gets U(20). The leading blank of a heading goes into the indent, so " D(11-15)
// Personal/Property Assets:", 35 characters with its blank, gets U(34, 1). Nothing checks the
// number, so a reworded heading has to be counted again.
constexpr GuideLine U(int count, int indent = 0) { return {GuideOp::kUnderscores, "", count, indent}; }
// Neither rule carries a width, so that is left to the code that prints them. On the pages a full
// rule closes a section, while the short one often parts the rows to fill in from their notes.
constexpr GuideLine Rule() { return {GuideOp::kRule}; }
constexpr GuideLine ShortRule() { return {GuideOp::kShortRule}; }
// Both ends are included: Rows(1, 3) covers three rows and Rows(7, 7) just one. The numbers are
// rows of the subject's category file, not the item numbers printed in the notes. The two differ
// where a section does not begin at row 1: expense item C(1), for example, is row 4 of the budget
// file.
constexpr GuideLine Rows(int first, int last, RowStyle style = RowStyle::kPlain) {
  // The values are filled in by position. The empty text only keeps its place, so that first and
  // last land in the numeric fields behind it.
  return {GuideOp::kRows, "", first, last, style};
}
// Ties a text of the guide's own to one row number. It stands before the Rows line whose range
// covers that row: Caption(2) ahead of Rows(1, 6), and Caption(10) ahead of Rows(8, 10). Keep that
// order, since a printer that works through the array in sequence would otherwise meet the row
// first.
constexpr GuideLine Caption(int row, const char* text) { return {GuideOp::kCaption, text, row}; }
// Stands for the lines of kChildBlock, repeated for each child from first to last, both included.
// The block is thus written once, and a change to it reaches both education pages.
constexpr GuideLine Children(int first, int last) { return {GuideOp::kChildren, "", first, last}; }
// Takes the line by value, marks the copy and returns it, so it can wrap what any helper gives:
// text, a blank, a rule or a row range. The estate page marks row ranges this way: Us(Rows(21,
// 27)) asks for seven rows and Intl(Rows(21, 29)) for nine. A line that is not wrapped keeps the
// default wording of GuideLine and serves both kinds of reader.
constexpr GuideLine Us(GuideLine line) {
  line.wording = Wording::kUs;
  return line;
}
// One field holds the mark, so a line has a single wording, and if both helpers were nested the
// outer one would win. Where a passage exists in both wordings, the US lines come first and the
// international ones follow directly. The two need not be equally long, and a passage may have one
// wording alone: the suggested amount for I(6) is marked Us and has no counterpart.
constexpr GuideLine Intl(GuideLine line) {
  line.wording = Wording::kInternational;
  return line;
}
// Short names keep the Rows lines narrow in the tables below. This one goes with asset rows 1 to
// 8, which are printed under the two headings Amount and Rate.
constexpr RowStyle kRate = RowStyle::kRate;
// Used for the life insurance and disability rows, whose pages set a single Amount heading. The
// budget, retirement and estate rows, and the assets and liabilities from row 11 on, take the
// plain default.
constexpr RowStyle kAmount = RowStyle::kAmount;

// ---- Income and expenses ----
constexpr GuideLine kBudgetPage1[] = {
    L("B(1-3) Income Items:"), U(20), E(),
    L("  Enter the monthly income received by you and your spouse.  Use the gross"),
    L("  earnings before income taxes and other deductions, from all sources, taxable"),
    L("  or not.  Where records are not available, use your best estimates or"),
    L("  projections of the amounts.                 (Note: All figures are Monthly)"),
    E(),
    Rows(1, 3),
    ShortRule(),
    L("      Note: B(1)-(2) Gross Amount before any Deductions."),
    L("            B(3) All Other Income such as Rents and Royalties, the Monthly"),
    L("                 Interest and Dividends (include amounts reinvested).  Do not"),
    L("                 include earnings from Retirement or Pension Accounts unless"),
    L("                 you are already retired."),
    Rule(),
    L("C(1-3) Expense Items:"), U(21), E(),
    L("  Enter your monthly living expenses.  Where records are not available, use"),
    L("  your best estimates.  All figures are Monthly."),
    E(),
    L("  Household/Transportation Expenses:"), E(),
    Rows(4, 6),
    ShortRule(),
    L("      Note: C(1) Food and Groceries for use in the Home."),
    L("            C(2) Rent or Mortgage Payment, Utilities, Cable, Home or Renter's"),
    L("                 Insurance and Repairs."),
    L("            C(3) Vehicle Lease or Loan Payments, Fuel, Repairs, Tolls, Parking"),
    L("                 and Vehicle Insurance."),
    Rule(),
};

// Items C(4) to C(12) are rows 7 to 15 of the category file. Rows 1 to 3 hold the income items
// B(1) to B(3) and rows 4 to 6 hold C(1) to C(3), both printed on page 1, so item C(n) is row n +
// 3. Only this arithmetic ties the range to the notes: a row added to the file in between shifts
// the range here and the item numbers in the text. C(11) takes two lines in either wording, so the
// page has the same length in both.
constexpr GuideLine kBudgetPage2[] = {
    L("C(4-12) Expense Items Continued:"), U(32), E(),
    L("  Other Expenses:"), E(),
    Rows(7, 15),
    ShortRule(),
    L("      Note: All Figures are Monthly."), E(),
    L("            C(4) Clothing, Cleaning and Personal Care."),
    L("            C(5) Medical Deductibles, Premiums and Co-Payments."),
    L("            C(6) Loan and Credit Payments not included in C(2) or C(3)."),
    L("            C(7) Insurance Premiums not included in C(2), C(3) or C(5)."),
    L("            C(8) Entertainment, Gifts and Contributions (do not include the"),
    L("                 Food entered in C(1))."),
    L("            C(9) Monthly Amounts Saved or Invested, including Retirement and"),
    L("                 Pension Accounts, but not the Accounts that the Government"),
    L("                 requires (deducted from your pay by law)."),
    L("            C(10) Income Taxes: Federal, State and Local Income Taxes"),
    L("                  withheld or paid."),
    Us(L("            C(11) Social Security Taxes are computed by the Program and")),
    Us(L("                  the computed amount may be used.")),
    Intl(L("            C(11) Other Government Taxes, Local or National, that are")),
    Intl(L("                  not already entered above.")),
    L("            C(12) Miscellaneous Expenses such as Daycare, Alimony, Dues"),
    L("                  and Subscriptions."),
    Rule(),
};

// ---- Assets and liabilities ----
constexpr GuideLine kRateNote[] = {
    L("      Note: Rate means the Total Return (Interest, Dividends and Appreciation)"),
    L("            earned each year.  If it is not known, enter an estimate."),
};

// Blanks at the end of a text line are part of the page. The last line of the D(6) note has 76
// characters and then 10 blanks, 86 in all. A printed line holds 80, so the blanks alone spill
// over and take up a second line. Trimming them, as an editor may do on its own outside of quotes,
// would move what follows up by one line. Rows 1 to 6 are split in two ranges because the
// Investments heading stands between rows 3 and 4.
constexpr GuideLine kAssetsPage1[] = {
    L("D(1-6) Assets (What You Own):"), U(29), E(),
    L("  Enter the current market value of the items you own, without regard to any"),
    L("  debts owed on them.  Combine the assets of you, your spouse and those held"),
    L("  jointly, except the Retirement and Pension items, which are entered apart."),
    L("  Where exact values are not known, use reasonable estimates made by you or"),
    L("  your advisers.  A value is what the item would bring if it were sold"),
    L("  today."),
    E(),
    Rule(),
    L(" D(1-6) Cash & Investment Assets:                     Amount      Rate"),
    L(" ________________________________                  ____________  ______"),
    E(),
    L("   Cash Balances (All Accounts):"), E(),
    Rows(1, 3, kRate),
    L("   Investments (Market Value):"), E(),
    Rows(4, 6, kRate),
    ShortRule(),
    kRateNote[0], kRateNote[1],
    L("            D(1) Balance of all Checking Accounts."),
    L("            D(2) Savings Accounts, Money Market Accounts and Certificates of"),
    L("                 Deposit."),
    L("            D(3) Other Cash Items such as Cash on Hand or the Cash Value of"),
    L("                 Life Insurance Policies."),
    L("            D(4) Stocks, Bonds, Savings Bonds, Unit Investment Trusts and"),
    L("                 Real Estate Investment Trusts (Market Value of all the"),
    L("                 Holdings)."),
    L("            D(5) Mutual Fund Accounts (Market Value)."),
    L("            D(6) Limited Partnerships, Rental or Investment Real Estate and"),
    // 86 columns: it runs on to a second printed line.
    L("                 Collectibles held as Investments (Market Value less Costs).          "),
    Rule(),
};

// D(9) and D(10) keep their numbers but are not asked for: the range stops at row 8, a text line
// stands in for the two, and the next range begins at row 11. Widening the first range to 10 would
// name them twice. The two lines of kRateNote are listed one by one, as an array cannot be spliced
// into another's initialiser, so a third line added to that note would have to be named both here
// and on page 1.
constexpr GuideLine kAssetsPage2[] = {
    L(" D(7-10) Retirement/Pension Assets:                   Amount      Rate"),
    L(" __________________________________                ____________  ______"),
    E(),
    L("   Your Retirement/Pension (Market Cash Value):"), E(),
    Rows(7, 8, kRate),
    L("         D(9) & D(10) Not Applicable for This Analysis."), E(),
    ShortRule(),
    kRateNote[0], kRateNote[1],
    L("            D(1) Balance of all Checking Accounts."),
    Us(L("            D(7) Personal Retirement Accounts such as IRA, SEP, Keogh, 401K,")),
    Us(L("                 403B(TSA) at their Liquidated Value.")),
    Intl(L("            D(7) Any Accounts for Retirement with Tax Benefits, at their")),
    Intl(L("                 Liquidated Value.")),
    L("            D(8) Liquidated Value of Annuities and the Cash Value of"),
    L("                 Pensions."),
    Rule(),
    L(" D(11-15) Personal/Property Assets:"), U(34, 1), E(),
    Rows(11, 15),
    ShortRule(),
    L("      Note: D(11) Home and Second Homes (Market Value).  Investment Property"),
    L("                  belongs in D(6)."),
    L("            D(12) Household Furnishings at their present Value (what they"),
    L("                  would bring if sold)."),
    L("            D(13) Motor Vehicles (Market Value), including the Leased"),
    L("                  Vehicles."),
    L("            D(14) Jewelry, Art and Antiques that are not held as an"),
    L("                  Investment (Appraised or Estimated Value)."),
    L("            D(15) Other Personal Property such as Boats, Equipment and"),
    L("                  Collections not held as Investments."),
    Rule(),
};

// The page crosses from assets to liabilities inside one category file. D(16) to D(18) are rows 16
// to 18, so item and row agree, but the E items start again at 1 while the rows run on: E(1) is
// row 19 and E(6) is row 24, hence E(n) is row n + 18. Mentions of other items, such as D(13) in
// the note on E(2), are plain text and have to be changed by hand if the items are renumbered.
constexpr GuideLine kAssetsPage3[] = {
    L(" D(16-18) Miscellaneous Assets:"), U(30, 1), E(),
    Rows(16, 18),
    ShortRule(),
    L("      Note: D(16) Debts Owed to You that are likely to be Collected"),
    L("                  (Notes or Loans Receivable)."),
    L("            D(17) Business Interests (your share of the Value).  Business"),
    L("                  Debts belong in E(5)."),
    L("            D(18) All Other Assets not entered above (Market or Estimated"),
    L("                  Value)."),
    Rule(),
    L("E(1-6) Liabilities (What You Owe):"), U(34), E(),
    L("  Enter the unpaid balances of all the debts owed by you and your spouse."),
    L("  Approximate figures may be used where the exact balances are not known."),
    E(),
    Rows(19, 24),
    ShortRule(),
    L("      Note: E(1) Mortgages on your Home and other Real Estate, also on the"),
    L("                 Properties entered in D(6)."),
    L("            E(2) Vehicle Loans and the Buy-Out Price of the Leased Vehicles"),
    L("                 entered in D(13)."),
    L("            E(3) Bank and other Installment Loans."),
    L("            E(4) Charge Card and Credit Card Balances."),
    L("            E(5) Business Liabilities (your share of the Debts of the"),
    L("                 Business entered in D(17))."),
    L("            E(6) All Other Debts and Loans not entered above (Personal"),
    L("                 Loans, Taxes Owed)."),
    Rule(),
};

// ---- Economic assumptions ----
constexpr GuideLine kEconomicPage[] = {
    L("F(1-4) Economic Assumptions:"), U(28), E(),
    L("  Rate of Return on Investments:"), E(),
    L("  Enter the average yearly rate of return that your taxable investments can"),
    L("  earn until retirement.  If you have no preference, use 8 % as a long-term"),
    L("  average rate."),
    E(),
    L("         F (1) Your Assumed Before-Tax Yield Rate: ........ ________ %"),
    Rule(),
    L("  Increase in Prices (Inflation Rate):"), E(),
    L("  Enter the average yearly rate of inflation that you expect until retirement."),
    L("  It is usually about 3 % less than the yield rate.  If you have no"),
    L("  preference, use 5 %."),
    E(),
    L("         F (2) Your Assumed Annual Inflation Rate: ........ ________ %"),
    Rule(),
    L("  Income Tax (Marginal) Rate:"), E(),
    L("  Enter the rate of tax you pay on the next increment of your income.  Use"),
    L("  the table below to find your bracket.  If you have no preference, use"),
    L("  25 %."),
    ShortRule(),
    L("            MARGINAL TAX RATES-FEDERAL ONLY (Add your State Bracket)"),
    L("      (based on taxable income after adjustments, deductions & exemptions)"),
    ShortRule(),
    Us(L("      Single:   up to  22,100 = 15%  Married Joint: up to  36,900 = 15%")),
    Us(L("               22,100- 53,500 = 28%                36,900- 89,150 = 28%")),
    Us(L("               53,500-115,000 = 31%                89,150-140,000 = 31%")),
    Us(L("              115,000-250,000 = 36%               140,000-250,000 = 36%")),
    Us(L("                over $250,000 = 39.6%               over $250,000 = 39.6%")),
    Intl(E()),
    // 81 columns: its last blank runs on to a second printed line.
    Intl(L("  Enter the rate of tax that applies to your earned income or, where the country ")),
    Intl(L("  has no income tax, the rate of tax on your investment income.")),
    Intl(E()), Intl(E()),
    ShortRule(),
    L("         F (3) Your Assumed Marginal Tax Rate: ............ ________ %"),
    Rule(),
    L("  Emergency Fund Requirements Desired:"), E(),
    L("  Enter the funds you want to keep available for unforeseen expenses."),
    L("  Available credit may be counted toward this amount.  Guidelines suggest"),
    L("  keeping at least 3 months of living expenses.  The monthly expenses are"),
    L("  computed automatically in the program from your Budget data."),
    E(),
    L("         F (4) Emergency Fund Requirements: ............... ___________ "),
    Rule(),
};

// ---- Education funding ----
constexpr GuideLine kChildBlock[] = {
    {GuideOp::kChildHeading, ": G(1) Child's Name:.. ______________     G(2) Current Age:.. ____"},
    E(),
    L("     G(3) Name of School: _______________   G(4) Age Start School:... ____"),
    L("     G(5) Attend for # Years: ____    G(6) Todays Cost PerYear:.. ________"),
    L("     G(7) Yearly Cost Inflation Expected for School:................ ____%"),
    ShortRule(),
    L("     G(8)  Current Balance in Accounts Designated for Education:. ________"),
    L("     G(9)  Before Tax Rate:..... ____%    G(10) Marginal Tax Rate:.. ____%"),
    L("     G(11) Add Yearly To Fund:.. ________ G(12) Start in # of Years:. ____"),
    L("     G(13) Add LumpSum to Fund:. ________ G(14) Add in # of Years:... ____"),
    Rule(),
};

// The last entry is a single instruction but stands for three whole blocks. kChildBlock has eleven
// entries, so with the five before Children the page comes to 5 + 33 = 38. A line added to the
// block therefore lengthens this page by three and the next by two, which matters when the page
// has to fit its sheet.
constexpr GuideLine kEducationPage1[] = {
    L("G(0-14). Education Funding Analysis (See Notes on Page 2):"), U(58), E(),
    L("  Enter information for children/grand-children for whom you are planning to"),
    L("  provide funds to attend school.  G(0) Number of Children (1 to 5):.. _____"),
    Rule(),
    Children(1, 3),
};

// Children 4 and 5 complete the five that G(0) on page 1 allows. The limit in that text and the
// two ranges are separate constants, so a new limit has to be entered in both places. The notes
// come after the last block because the heading on page 1 sends the reader to page 2 for them. In
// the note on G(3) the escaped quotes take two characters each in the source but one on paper, so
// that line looks wider here than it prints.
constexpr GuideLine kEducationPage2[] = {
    Children(4, 5),
    L("      Note: G(1)  The Name of the Child must begin with a letter."),
    L("            G(2)  The Current Age of the Child; enter a negative age for a"),
    L("                  child not yet born.  Fractions of a year are allowed and"),
    L("                  are rounded up to the next whole year."),
    L("            G(3)  The Name of the School, or an indicator such as \"Several\""),
    L("                  when the child will attend more than one school."),
    L("            G(4)  The Age at which the Child will start School; it may not"),
    L("                  be below the Current Age."),
    L("            G(5)  The Number of Years the Child will attend the School."),
    L("            G(6)  The Cost per Year in today's amounts (tuition, fees, room,"),
    L("                  board and books), net of Grants and Scholarships."),
    L("            G(7)  The Yearly Increase expected of the School's Costs."),
    L("            G(8)  The Balance of the Funds set aside for the Child's"),
    L("                  Education."),
    L("            G(9)  The Before-Tax Rate of Return expected on the Fund."),
    L("            G(10) The Marginal Tax Rate that applies to the Fund's"),
    L("                  earnings."),
    L("            G(11) The Amount to be Added to the Fund each Year."),
    L("            G(12) In how many Years the Yearly Additions will start"),
    L("                  (0 = now)."),
    L("            G(13) A Lump Sum to be Added to the Fund."),
    L("            G(14) In how many Years the Lump Sum will be Added"),
    L("                  (0 = now)."),
    L("            Enter the information of each child separately."),
    Rule(),
};

// ---- Retirement planning ----
constexpr GuideLine kRetirementPage1[] = {
    L("H(1-10) Retirement Planning:"), U(28), E(),
    L("Enter the Information below regarding your retirement plans. "),
    Rule(),
    Rows(1, 6),
    ShortRule(),
    L("      Note: The Rates entered in the Economic Assumptions Analysis are shown"),
    L("            on the input screen for reference and may be adjusted here."),
    L("            (Rates are entered as Percentages, such as 8 for 8 %.)"),
    L("            H(1) Before-Tax Rate of Return expected before Retirement."),
    L("            H(2) Inflation Rate expected before Retirement."),
    L("            H(3) Marginal Tax Rate expected before Retirement."),
    L("            H(4) Before-Tax Rate of Return expected after Retirement."),
    L("            H(5) Inflation Rate expected after Retirement."),
    L("            H(6) Marginal Tax Rate expected after Retirement."),
    Rule(),
    Rows(7, 8),
    L("        H(9) & H(10) Not Applicable for This Analysis."), E(),
    ShortRule(),
    L("      Note: H(7) Your Current Age."),
    L("            H(8) The Age at which you want to Retire; it may not be below"),
    L("                 your Current Age."),
    L("           H(9) & H(10) Not Applicable."),
    Rule(),
};

// In the retirement file the item number is the row number: H(1) to H(8) are on page 1, H(11) to
// H(19) here and H(20) to H(24) on page 3, while rows 9 and 10 are in no range. The rows here are
// cut into 11 to 16 and 17 to 19 so that each group is followed at once by its own notes. If a row
// moves from one group to the other, its note has to move along with it.
constexpr GuideLine kRetirementPage2[] = {
    L("H(11-19) Retirement Planning (Continued):"), U(40), E(),
    Rule(),
    Rows(11, 16),
    ShortRule(),
    L("      Note: H(11) Savings and Investments outside of the Retirement Plans"),
    L("                  that are set aside for Retirement."),
    L("            H(12) & H(15) Yearly Additions to the Fund or to the Plans,"),
    L("                  and the planned yearly increases of the additions"),
    L("                  (enter the first year's amount)."),
    L("            H(13) & H(16) Before-Tax Rate of Return expected on the Fund"),
    L("                  or the Plans, plus the planned yearly increases of"),
    L("                  the additions."),
    L("            H(14) Balance of all Tax-Qualified Retirement Plans, such as"),
    Us(L("                  Annuities, IRA, SEP, Keogh, 401K, 403B(TSA).")),
    Intl(L("                  include any account not previously entered.")),
    Rule(),
    Rows(17, 19),
    ShortRule(),
    L("      Note: H(17) Monthly Income wanted in Retirement, in today's amounts"),
    L("                  (before taxes)."),
    L("            H(18) Monthly Income from a Business or Part-Time Work during"),
    L("                  Retirement."),
    L("            H(19) Yearly Percentage Increase expected of the Income"),
    L("                  entered in H(18)."),
    Rule(),
};

// The note on H(20) shows how far the wordings can differ in length: nine US entries, with a small
// table of benefits, against two international ones, so the page is seven entries shorter in the
// second. The two blanks around the table are marked Us as well. Left unmarked, they would open
// gaps in the international text, where there is no table to set apart.
constexpr GuideLine kRetirementPage3[] = {
    L("H(20-24) Retirement Planning (Continued):"), U(41), E(),
    Rule(),
    Rows(20, 24),
    ShortRule(),
    Us(L("      Note: H(20) Monthly Social Security Amount you expect to receive at")),
    Us(L("                  Retirement, in today's amounts.  The Social Security")),
    Us(L("                  Administration's telephone service gives an estimate.")),
    Us(E()),
    Us(L("                  Estimated Monthly Benefits:    Low    Average    High")),
    Us(L("                  ___________________________    ___    _______    ____")),
    Us(L("                  Worker Only:                   750     1025      1125")),
    Us(L("                  Worker & Spouse:              1125     1550      1700")),
    Us(E()),
    Intl(L("      Note: H(20) Monthly Government-Provided Benefits you expect to")),
    Intl(L("                  receive at Retirement, in today's amounts.")),
    L("            H(21) Yearly Percentage Increase expected of the Benefits"),
    L("                  entered in H(20)."),
    L("            H(22) Monthly Defined-Benefit Pensions you expect to receive"),
    L("                  at Retirement."),
    L("            H(23) Yearly Percentage Increase expected of the Pensions"),
    L("                  entered in H(22)."),
    L("            H(24) Proceeds expected from the Sale of Excess Assets at"),
    L("                  Retirement (such as a Home you will no longer need),"),
    L("                  net of the costs and taxes of the sale."),
    Rule(),
};

// ---- Life insurance (capital needs) ----
constexpr GuideLine kLifePage1[] = {
    L("I(1-6) Life Insurance (Capital Needs) Planning:"), U(47), E(),
    L("Enter the Information below regarding the situation if you become deceased."),
    L("Assumed being deceased now."),
    Rule(),
    At(42, "     Amount    "), At(42, " ______________ "), E(),
    Caption(2, "Surviving Persons Income:....."),
    Rows(1, 6, kAmount),
    ShortRule(),
    L("      Note: I(1) Monthly Income your Survivors would need: at least 80 % of"),
    L("                 your current monthly living expenses.  The amount is"),
    L("                 computed by the program from your Budget data."),
    E(),
    L("            I(2) Other Income B(2) that would continue, or the Support of"),
    L("                 your Survivors by other persons, each month after your"),
    L("                 death."),
    E(),
    Us(L("            I(3) Social Security Survivor Benefits: about $ 600 a month")),
    Us(L("                 for each minor child under age 18.  Ask the Social")),
    Us(L("                 Security Administration for an estimate of the")),
    Us(L("                 benefits of your family.")),
    Intl(L("            I(3) Government Death and Survivor Benefits paid each")),
    Intl(L("                 month to your survivors.  Ask the agency that pays")),
    Intl(L("                 them for an estimate.")),
    E(),
    L("            I(4) Other Income B(3) that would continue after your death"),
    L("                 (monthly)."),
    E(),
    L("            I(5) Number of Years of Support wanted for your Survivors,"),
    L("                 typically 7 to 18 years, or until the youngest child"),
    L("                 finishes college.  Enter the number of years of the"),
    L("                 support."),
    E(),
    L("            I(6) Final Expenses (Funeral, Legal and Medical Costs) to be"),
    L("                 paid at death."),
    Us(L("                 (Experts Suggest $ 10000 is a good Estimate)")),
    Rule(),
};

// Row 7 has a range of its own because its long note must follow before the assets of rows 8 to 10
// begin. The Amount heading is set once, above row 7, and is not repeated for the later rows. The
// dashed list in the note names figures from other analyses as plain text; no instruction here
// fetches them, so the list has to be kept in step with the input screen by hand.
constexpr GuideLine kLifePage2[] = {
    L("I(7-10) Life Insurance (Capital Needs) Planning (Continued):"), U(60), E(),
    L("Enter the Information below regarding the situation if you become deceased."),
    L("Assumed being deceased now. "),
    Rule(),
    At(42, "     Amount        "), At(42, " ______________ "), E(),
    Rows(7, 7, kAmount),
    ShortRule(),
    L("      Note: I(7) Emergency Fund and Other Debts to be paid if you become"),
    L("                 deceased.  The amounts of the other analyses are shown on"),
    L("                 the input screen for reference:"),
    L("                   - the Adjusted Emergency Fund (Economic Assumptions),"),
    L("                   - the Education Fund and Lump-Sum Shortage (Education),"),
    L("                   - the Mortgage Balances (Net Worth), and"),
    L("                   - the Other Debts to be paid off if deceased."),
    L("                 Enter the total you want to be paid at your death."),
    ShortRule(),
    E(),
    Caption(10, "Cash & Conversion Assets:....."),
    Rows(8, 10, kAmount),
    ShortRule(),
    L("      Note: I(8) Personal Life Insurance on your life for which you pay the"),
    L("                 premium (Face Amount)."),
    L("            I(9) Other Life Insurance such as Group Insurance through your"),
    L("                 Employer.  Do not include Illness or Accident policies"),
    L("                 (such as Accidental Death)."),
    L("            I(10) Cash, Investments and Retirement Accounts of the"),
    L("                  deceased, and the Excess Assets that would be"),
    L("                  converted to Cash."),
    Rule(),
};

// ---- Estate preservation ----
constexpr GuideLine kEstatePage[] = {
    Us(L("ES(1-7) Estate Preservation Planning:")),
    Intl(L("ES(1-9) Estate Preservation Planning:")),
    U(37), E(),
    L("Enter the Information below regarding the situation if you (and spouse"),
    L("both) become deceased. Assumed being deceased now."),
    Rule(),
    Us(Rows(21, 27)),
    Intl(Rows(21, 29)),
    ShortRule(),
    Us(L("      Note: Married Persons: no Estate Tax is due at the first death")),
    Us(L("            because of the Unlimited Marital Deduction.  Planning is")),
    Us(L("            still needed before the first death, because the Estate Tax")),
    Us(L("            at the second death can be large.  The figures below assume")),
    Us(L("            that both of you are deceased.  Consult an Estate Planning")),
    Us(L("            Professional for the arrangements that fit your situation")),
    Us(L("            before the first death.")),
    Us(ShortRule()),
    L("      Note: ES(1-4) Amounts of the other analyses are shown on the input"),
    L("                    screen for reference and may be used."),
    L("            ES(1) Final Expenses if both of you are deceased (Funeral,"),
    L("                  Legal and Medical Costs, Estate Settlement Costs)."),
    L("            ES(2) Liquid Assets (Cash and Investments) plus the net amount"),
    L("                  of the Life Insurance paid to the Estate."),
    L("            ES(3) Market Value of all Other Assets (Real Estate, Personal"),
    L("                  Property, Business Interests)."),
    L("            ES(4) All Liabilities to be paid by the Estate (Mortgages,"),
    L("                  Loans and other Debts)."),
    L("            ES(5) Assets owned by a Trust, which are not part of the"),
    L("                  Estate (Market Value of all the Qualified Estate"),
    L("                  Trusts)."),
    Us(L("                  Include the accounts held for a child's education.")),
    L("            ES(6) Qualified Gifts and Bequests designated to Charities or"),
    L("                  to other qualified recipients."),
    L("            ES(7) Non-Cash Assets that would be converted to Cash to pay"),
    L("                  the Estate Costs and Taxes."),
    Intl(L("            ES(8) Method of Computation of the Estate Taxes:")),
    Intl(L("                  * 0 if Estate Taxes are Not Applicable")),
    Intl(L("                  * 1 for Percentage of Value Method ")),
    Intl(L("                  * 2 for Flat Amount of Tax Method ")),
    Intl(L("            ES(9) The Percentage Rate (Method 1) or the Total Amount")),
    Intl(L("                  of the Tax (Method 2).")),
    Rule(),
};

// ---- Income protection (disability) ----
constexpr GuideLine kProtectionPage[] = {
    L("J(1-9) Income Protection (Disability) Planning:"), U(47), E(),
    L("Enter the Information below regarding situation if you become disabled "),
    L("Assumed being disabled now. "),
    Rule(),
    At(42, "     Amount        "), At(42, " ______________ "), E(),
    Rows(1, 4, kAmount),
    // The guide asks for other earned income where the file's row 5 names the spouse's.
    L("     J(5)  Other Earned Income:..........  ____________"), E(),
    Rows(6, 9, kAmount),
    ShortRule(),
    L("      Note: J(1-9) All Data Figures are Monthly."),
    L("            J(1) Desired Monthly Income if disabled: at least 80 % of your"),
    L("                 current income.  The amount is computed by the program."),
    L("            J(2) Personal Disability Insurance for which you pay the premium."),
    Us(L("            J(3) Benefits from Social Security if you become disabled.")),
    Intl(L("            J(3) Benefits from Government Benefit Programs if disabled.")),
    L("            J(4) Disability Insurance for which you do not pay the premium."),
    L("            J(5) A Secondary Source of Earned Income, such as the earnings"),
    L("                 of your spouse, that would continue."),
    L("            J(6) Income from Savings and Investments, computed by the"),
    L("                 program from your Asset and Economic data."),
    L("            J(7) Income from Retirement Programs, computed by the program"),
    L("                 from your Retirement data."),
    L("            J(8) Monthly Reduction of Expenses because of the disability"),
    L("                 (such as the costs of going to work)."),
    L("            J(9) Other Income B(3) or Business Income that would continue"),
    L("                 while you are disabled."),
    Rule(),
};

// An entry gives the code, the page number from 1, a flag that is 1 on the last page of its code
// and 0 before that, and the body. Code and page number together are the key and must stay unique,
// because the search returns the first match. Code 21 has no entry, as FindDataGuidePage turns it
// into 22. To add a page to a subject, append its entry, move the 1 to it and raise the page count
// in kSubjects.
const DataGuidePage kPages[] = {
    {22, 1, 0, kBudgetPage1},     {22, 2, 1, kBudgetPage2},     {23, 1, 0, kAssetsPage1},
    {23, 2, 0, kAssetsPage2},     {23, 3, 1, kAssetsPage3},     {24, 1, 1, kEconomicPage},
    {25, 1, 0, kEducationPage1},  {25, 2, 1, kEducationPage2},  {26, 1, 0, kRetirementPage1},
    {26, 2, 0, kRetirementPage2}, {26, 3, 1, kRetirementPage3}, {27, 1, 0, kLifePage1},
    {27, 2, 1, kLifePage2},       {28, 1, 1, kEstatePage},      {29, 1, 1, kProtectionPage},
};

// The number after the title is the count of the subject's pages in kPages. The last one is the
// place of its first page among all fifteen, from 1: code 22 starts at 1 with 2 pages, so 23
// starts at 3, and with its 3 pages 24 starts at 6. One more page in a subject thus raises the
// last number of those after it. Code 24 names the budget file although its page has no Rows line.
// Codes 28 and 29 share a file, with the estate rows starting at 21 and the disability rows at 1.
const DataGuideSubject kSubjects[] = {
    {21, "Income/Expense Analysis ", 2, kBudgetCategoryFile, 1},
    {22, "Income/Expense Analysis ", 2, kBudgetCategoryFile, 1},
    {23, "Assets/Liabilities Analysis ", 3, kNetWorthCategoryFile, 3},
    {24, "Economic Assumptions/Impact ", 1, kBudgetCategoryFile, 6},
    {25, "Education Funding Analysis ", 2, kEducationCategoryFile, 7},
    {26, "Retirement Planning ", 3, kRetirementCategoryFile, 9},
    {27, "Life Insurance (Capital Needs) ", 2, kLifeInsuranceCategoryFile, 12},
    {28, "Estate Preservation ", 1, kProtectionEstateCategoryFile, 14},
    {29, "Disability Income Protection ", 1, kProtectionEstateCategoryFile, 15},
};

}  // namespace

// Gives access to the block that a Children instruction stands for, as the array itself is local
// to this unit. The same lines serve for any child: the text of the first one begins with ":
// G(1)", so whoever prints it has to supply what goes before the colon. The span views a constant
// array and can be kept.
std::span<const GuideLine> ChildBlockLines() { return kChildBlock; }

// Gives null for a code that is not in the table, so the result has to be tested before use. Codes
// 21 and 22 each have an entry, so unlike in the page search the code is not replaced, and the
// entry found carries the code that was asked for.
const DataGuideSubject* FindDataGuideSubject(int code) {
  for (const DataGuideSubject& s : kSubjects)
    if (s.code == code) return &s;
  return nullptr;
}

// Gives null for an unknown code and for a page number outside the subject, 0 included: (24, 2)
// finds nothing, as code 24 has one page. A call with (21, 2) searches for (22, 2) and finds
// kBudgetPage2. The entry then carries code 22, so a caller that still needs 21, for instance to
// look up the subject, must keep its own copy.
const DataGuidePage* FindDataGuidePage(int code, int pageNumber) {
  if (code == 21) code = 22;  // both budget codes print the one guide
  for (const DataGuidePage& p : kPages)
    if (p.code == code && p.pageNumber == pageNumber) return &p;
  return nullptr;
}

}  // namespace trakt4
