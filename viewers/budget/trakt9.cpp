/*
 * Draws the budget, economic and income protection reports, choosing pages and totals by
 * handOver.subjectCode. DrawPageBody passes the current page's table of steps to DrawReportSteps,
 * ReportValue supplies figures by id, and DrawCustomStep makes the drawings with logic of their
 * own. ComputeReportTotals has to run before a page is drawn, because ReportValue and Share read
 * the totals it stores. The rate methods build on one another, from the stored percent x 100 up to
 * the break-even rate from which the tax tables start.
 */
#include "viewers/budget/trakt9.h"

#include "common/category_file.h"
#include "common/rates.h"
#include "platform/convert.h"
#include "platform/kit/screen.h"
#include "viewers/budget/report_pages.h"

using namespace trakt9;

namespace {

constexpr ReportSubject kSubjects[] = {
    {SUBJECT_BUDGET, " Income/Expense-Pg   of   Pgs", 5, 73, kBudgetInputFile,
     kBudgetCategoryFile},
    {SUBJECT_BUDGET_ALT, " Income/Expense-Pg   of   Pgs", 5, 73, kBudgetInputFile,
     kBudgetCategoryFile},
    {SUBJECT_ECONOMIC, " Gen Economic - Pg   of   Pgs", 4, 73, kEconomicInputFile,
     kNetWorthCategoryFile},
    {SUBJECT_INCOME_PROTECTION, " Income Protect-Pg   of   Pgs", 3, 73,
     kIncomeProtectionInputFile, kProtectionEstateCategoryFile},
};

constexpr const char* kBudgetTitleRow =
    " Income/Expense Analysis                 Monthly Amount % of Income  ";
constexpr ReportStep kBudgetHeadingRule[] = {
    report::Line(6, 0xC4, 6, 71, report::At(46), report::At(60))};
constexpr const char* kOtherSalaryCaption = "Other Salary Income:..........";
constexpr const char* kTableFiller = "%  ............";
constexpr float kLowRate = 0.00001f;

// Budget slots: B(1)-B(3) in slots 1-3, C(1)-C(12) in slots 4-15.
constexpr int SlotOfB(int n) { return n; }
constexpr int SlotOfC(int n) { return n + 3; }

}  // namespace

Trakt9Program::Trakt9Program()
    : ReportViewerModule({.subjects = kSubjects, .defineWideWindow = true}) {}

// Looks at the handed-over code, not at subject, so it can be true while subject is null;
// ShowReportHeading and DrawPageBody test subject themselves.
bool Trakt9Program::IsBudget() const {
  return handOver.subjectCode == SUBJECT_BUDGET || handOver.subjectCode == SUBJECT_BUDGET_ALT;
}

void Trakt9Program::ShowReportHeading() {
  ShowReportTitle();
  if (subject && IsBudget()) {
    SetPaint(ReportPaint::kTitle);
    PrintAt(5, 5, kBudgetTitleRow);
    SetPaint(ReportPaint::kValue);
    ShowPageNumber();
    for (const PageCaption& c : BudgetPageCaptions())
      if (c.page == currentPage) DrawReportSteps({&c.text, 1});
    DrawReportSteps(kBudgetHeadingRule);
  } else {
    SetPaint(ReportPaint::kValue);
    ShowPageNumber();
  }
  SetScreenColors();
}

// Sums run in 64 bits and are then limited to the 32-bit range, so large amounts stop at the limit
// instead of wrapping round.
void Trakt9Program::ComputeReportTotals() {
  const ValueRecord& v = inputValues;
  if (IsBudget()) {
    auto c = [&v](int n) { return static_cast<int64_t>(v[SlotOfC(n)]); };
    totalIncome = plat::SaturateInt32(static_cast<int64_t>(v[SlotOfB(1)]) + v[SlotOfB(2)] +
                                      v[SlotOfB(3)]);
    generalExpenses = plat::SaturateInt32(c(4) + c(5) + c(6) + c(7) + c(8) + c(12));
    // C(10) and C(11) stay out of this sum and form totalTaxes, so the net difference does not
    // subtract them.
    totalExpenses = plat::SaturateInt32(c(1) + c(2) + c(3) + generalExpenses);
    totalTaxes = plat::SaturateInt32(c(10) + c(11));
    // Divisor for Share. An income of 0 is replaced by 1 to avoid dividing by zero; an expense of
    // 500 then gives 50000 percent.
    percentBase = totalIncome != 0 ? totalIncome : 1;
  } else if (handOver.subjectCode == SUBJECT_INCOME_PROTECTION) {
    int64_t sum = 0;
    for (int k = 2; k <= 9; ++k) sum += v[k];
    protectionSources = plat::SaturateInt32(sum);
  }
}

void Trakt9Program::DrawPageBody() {
  if (!subject) return;
  std::span<const ReportPage> pages;
  if (IsBudget()) pages = BudgetPages();
  if (handOver.subjectCode == SUBJECT_ECONOMIC) pages = EconomicPages();
  if (handOver.subjectCode == SUBJECT_INCOME_PROTECTION) {
    pages = ProtectionPages();
    DrawReportSteps(ProtectionHeader());
  }
  // Pages count from 1, the span from 0: page 1 is pages[0]. Page 0, a page past the end and the
  // empty span of an unmatched code draw nothing here.
  if (currentPage >= 1 && currentPage <= static_cast<int>(pages.size()))
    DrawReportSteps(pages[currentPage - 1]);
}

// The slot 2 caption is replaced in itemCaptions itself, so this has to happen before the item
// rows that print it.
void Trakt9Program::RefreshStatusRows() {
  ClearStatusRows();
  if (IsBudget()) itemCaptions[2] = kOtherSalaryCaption;
}

// offset turns a screen row into a slot: row 9 with offset 6 prints slot 3. Rows that fall outside
// the slots are left untouched.
void Trakt9Program::PrintItemRows(int firstRow, int lastRow, int offset) {
  for (int row = firstRow; row <= lastRow; ++row) {
    const int k = row - offset;
    if (k < 1 || k > kValueSlotCount) continue;
    SetScreenColors();
    PrintAt(row, 10, itemCodes[k] + itemCaptions[k]);
    SetPaint(ReportPaint::kValue);
    PrintAt(row, 49, plat::FormatPattern(kAmountPattern, inputValues[k]));
    if (IsBudget()) PrintAt(row, 62, plat::FormatPattern(kSharePattern, Share(inputValues[k])));
    SetScreenColors();
  }
}

double Trakt9Program::Share(double amount) const { return amount / percentBase * 100.0; }

// Stored 725 becomes 7.25. Unlike inflation and tax, this rate has no lower limit.
float Trakt9Program::ReturnRate() const {
  return static_cast<float>(masterResults[MasterSlot::returnRate]) / 100.0f;
}

float Trakt9Program::InflationRateUsed() const {
  const float r2 = static_cast<float>(masterResults[MasterSlot::inflationRate]) / 100.0f;
  return r2 < 1.0f ? kLowRate : r2;
}

float Trakt9Program::TaxRateUsed() const {
  const float r3 = static_cast<float>(masterResults[MasterSlot::marginalTaxRate]) / 100.0f;
  return r3 < 1.0f ? kLowRate : r3;
}

// The part of a return left after tax: a tax of 28 percent gives 0.72.
float Trakt9Program::KeepFactor() const { return 1.0f - TaxRateUsed() / 100.0f; }

// A return of 7.25 percent taxed at 28 gives about 5.22. This feeds the yields; the rate printed
// on the page comes from ShownAfterTaxRate.
float Trakt9Program::AfterTaxPercent() const { return KeepFactor() * ReturnRate(); }

int32_t Trakt9Program::ShownAfterTaxRate() const {
  // A tax below 1 % stands for 0.00001 %, which leaves every whole rate as it is.
  const int32_t tax = masterResults[MasterSlot::marginalTaxRate];
  // The same limit in stored units: 99 is passed as 0, 100 as it is.
  return AfterTaxRate(masterResults[MasterSlot::returnRate], tax < 100 ? 0 : tax);
}

// The return before tax that just matches inflation once taxed: inflation of 3 with a tax of 28
// gives 3 / 0.72, about 4.17.
float Trakt9Program::BreakEvenRate() const { return InflationRateUsed() / KeepFactor(); }

double Trakt9Program::ReportValue(int id) {
  const ValueRecord& m = masterResults;
  auto rate = [](int32_t stored) { return stored / 100.0; };
  // A year's after-tax return spread over twelve months, as a whole number: 120000 at 5.22 percent
  // gives about 522.
  auto yield = [this](int64_t amount) {
    return static_cast<double>(plat::ToInt32(amount * (AfterTaxPercent() / 100.0) / 12.0));
  };
  const int64_t cashAndInvestments =
      static_cast<int64_t>(m[MasterSlot::cashAssets]) + m[MasterSlot::investmentAssets];
  const int64_t clientRetirementAssets = results2[Results2Slot::clientRetirementAssets];
  const int64_t netDifference = static_cast<int64_t>(totalIncome) - totalExpenses;
  const int32_t desired = results1[Results1Slot::disabilityIncomeDesired];

  switch (id) {
    case kHundred: return 100;
    case kTotalIncome: return totalIncome;
    case kTotalIncomeShare: return Share(totalIncome);
    case kTotalExpenses: return totalExpenses;
    case kTotalExpensesShare: return Share(totalExpenses);
    case kGeneralExpenses: return generalExpenses;
    case kGeneralExpensesShare: return Share(generalExpenses);
    case kTotalTaxes: return totalTaxes;
    case kTotalTaxesShare: return Share(totalTaxes);
    case kNetDifference: return static_cast<double>(netDifference);
    case kNetDifferenceShare: return Share(static_cast<double>(netDifference));

    case kCashAssets: return m[MasterSlot::cashAssets];
    case kInvestmentAssets: return m[MasterSlot::investmentAssets];
    case kClientRetirementAssets: return static_cast<double>(clientRetirementAssets);
    case kCashReturnRate: return rate(results3[Results3Slot::cashReturnRate]);
    case kInvestmentReturnRate: return rate(results3[Results3Slot::investmentReturnRate]);
    case kClientRetirementReturnRate:
      return rate(results3[Results3Slot::clientRetirementReturnRate]);
    // The second person's retirement assets are not in this total.
    case kAccountsTotal: return static_cast<double>(cashAndInvestments + clientRetirementAssets);
    case kOverallReturnRate: return rate(results3[Results3Slot::overallReturnRate]);
    case kBeforeTaxRate: return ReturnRate();
    // Gives the limited rate, while kMarginalTaxRate gives the stored one: a stored 50 is 0.00001
    // here and 0.5 there.
    case kTaxBracketUsed: return TaxRateUsed();
    case kAfterTaxRate: return ShownAfterTaxRate() / 100.0;
    case kTotalMonthlyExpenses: return m[MasterSlot::totalMonthlyExpenses];
    case kEmergencyGuideline:
      // Three months of expenses, multiplied in 64 bits because 800000000 a month would already
      // pass the 32-bit limit.
      return plat::SaturateInt32(3 * static_cast<int64_t>(m[MasterSlot::totalMonthlyExpenses]));
    case kEmergencyFund: return m[MasterSlot::emergencyFund];
    case kInflationRate: return rate(m[MasterSlot::inflationRate]);
    case kMarginalTaxRate: return rate(m[MasterSlot::marginalTaxRate]);
    // Goes through a whole number of hundredths, whereas the tax tables work from the rate as
    // computed.
    case kBreakEvenRate: return plat::ToInt32(BreakEvenRate() * 100.0f) / 100.0;

    case kDisabilityIncomeDesired: return desired;
    case kProtectionSources: return protectionSources;
    case kProtectionNet:
      return static_cast<double>(static_cast<int64_t>(protectionSources) - desired);
    case kCashAndInvestments: return static_cast<double>(cashAndInvestments);
    case kCashAndInvestmentsYield: return yield(cashAndInvestments);
    case kDisabilityInvestmentIncome: return results1[Results1Slot::disabilityInvestmentIncome];
    case kClientRetirementAccounts: return results2[Results2Slot::clientRetirementAccounts];
    case kClientAnnuities: return results2[Results2Slot::clientAnnuities];
    case kRetirementAssetsYield: return yield(clientRetirementAssets);
    case kClientDisabilityPlansIncome: return results2[Results2Slot::clientDisabilityPlansIncome];
    default: return 0;
  }
}

// Prints the rate before tax, after tax, and after tax less inflation; at the break-even rate the
// last is about 0. The caller's pattern formats the three alike.
void Trakt9Program::DrawTaxTableRow(int row, float beforeTax, const char* pattern) {
  const float afterTax = beforeTax * KeepFactor();
  SetScreenColors();
  PrintAt(row, 11, plat::FormatPattern(pattern, beforeTax));
  PrintAt(row, 18, kTableFiller);
  PrintAt(row, 34, plat::FormatPattern(pattern, afterTax));
  PrintAt(row, 41, kTableFiller);
  PrintAt(row, 58, plat::FormatPattern(pattern, afterTax - InflationRateUsed()));
  PrintAt(row, 65, "%");
}

void Trakt9Program::DrawCustomStep(int id) {
  const float breakEven = BreakEvenRate();
  switch (id) {
    case kRefreshStatusRows: RefreshStatusRows(); break;
    // From four points below the break-even rate up to it, in half points.
    case kTaxTable:
      // With a break-even rate of 4.17, rows 10 to 18 run from 0.17 to 4.17: i = 8 adds back the
      // four points.
      for (int i = 0; i <= 8; ++i)
        DrawTaxTableRow(10 + i, (breakEven - 4.0f) + static_cast<float>(i) / 2.0f, kRatePattern);
      break;
    case kTaxTableContinued:
      // Begins at the break-even rate again, so that rate closes one table and opens the other;
      // the seven rows end three points above it.
      for (int i = 0; i <= 6; ++i)
        DrawTaxTableRow(8 + i, breakEven + static_cast<float>(i) / 2.0f, kTableRatePattern);
      break;
    default: break;
  }
}

TALVO_PROGRAM("TRAKT9", Trakt9Program);
