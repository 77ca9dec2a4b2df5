// Retirement: for the earlier and the later retirement date, today's desired
// income and the retirement incomes grown to the date, the special fund and
// the retirement plans projected, and from the monthly shortfall the capital
// needed, the lump sum now and the level yearly deposit.
#include <algorithm>

#include "common/rates.h"
#include "engine/analysis_engine.h"
#include "engine/analysis_math.h"

namespace engine {
namespace {

// A year count that drives a loop or a power stays within a lifetime.
constexpr int kMaxYears = 150;

int YearsBetween(int64_t age, int64_t retirementAge) {
  return static_cast<int>(std::clamp<int64_t>(retirementAge - age, 1, kMaxYears));
}

// round(amount x ra / 1000000), ra in percent x 10000.
int64_t YearlyYield(int64_t amount, int64_t ra) {
  return Round(static_cast<double>(amount) * static_cast<double>(ra) / 1000000.0);
}

struct DateResult {
  int32_t incomeDesired = 0, totalIncome = 0, capitalNeeded = 0, lumpSumNow = 0, yearlyDeposit = 0;
  int32_t salaryIncome = 0, benefitsIncome = 0, otherIncome = 0, specialFundIncome = 0, plansIncome = 0;
  int32_t specialFundValue = 0, plansValue = 0;
  int32_t qualifiedLumpSumNow = 0, qualifiedYearlyDeposit = 0;
};

// Where a date's items sit in the input record.
struct DateItems {
  int incomeDesired, salary, salaryRate, benefits, benefitsRate, other, otherRate;
  int plansBalance, plansAdd, plansRate, assetSale;
};
constexpr DateItems kFirstDateItems = {17, 18, 19, 20, 21, 22, 23, 14, 15, 16, 24};
constexpr DateItems kSecondDateItems = {30, 31, 32, 33, 34, 35, 36, 25, 26, 27, 37};
constexpr int kInflationItem = 2;

// Today's desired income and incomes grown to the date.
void GrowIncomes(DateResult& date, const ValueRecord& in, const DateItems& items, int years) {
  auto grown = [&](int amount, int rate) { return Store(in[amount] * GrowthAt(in[rate], years)); };
  date.incomeDesired = grown(items.incomeDesired, kInflationItem);
  date.salaryIncome = grown(items.salary, items.salaryRate);
  date.benefitsIncome = grown(items.benefits, items.benefitsRate);
  date.otherIncome = grown(items.other, items.otherRate);
}

// The special fund at the date: its deposits and its grown balance, and the
// monthly income their yearly yield gives.
void SetSpecialFund(DateResult& date, int64_t added, int64_t grown, int64_t ra) {
  date.specialFundValue = SumOf({added, grown});
  date.specialFundIncome = Store((YearlyYield(added, ra) + YearlyYield(grown, ra)) / 12.0);
}

// The retirement plans at the date, and the monthly income of their yield
// and of the assets sold at retirement.
void ProjectPlans(DateResult& date, const ValueRecord& in, const DateItems& items, int years, int64_t ra) {
  int64_t rate = in[items.plansRate];
  int64_t grown = Store(in[items.plansBalance] * GrowthAt(rate, years));
  int64_t added = Store(AccumulateYearlyDeposits(in[items.plansAdd], 100 * rate, years) - in[items.plansAdd]);
  date.plansValue = SumOf({added, grown});
  date.plansIncome =
      Store((YearlyYield(added, ra) + YearlyYield(grown, ra) + YearlyYield(in[items.assetSale], ra)) / 12.0);
}

void StoreDate(ValueRecord& slots, const RetirementDateSlots& at, const DateResult& r) {
  slots[at.retireIncomeDesired] = r.incomeDesired;
  slots[at.retireTotalIncome] = r.totalIncome;
  slots[at.retireCapitalNeeded] = r.capitalNeeded;
  slots[at.retireLumpSumNow] = r.lumpSumNow;
  slots[at.retireYearlyDeposit] = r.yearlyDeposit;
  slots[at.retireSalaryIncome] = r.salaryIncome;
  slots[at.retireBenefitsIncome] = r.benefitsIncome;
  slots[at.retireOtherIncome] = r.otherIncome;
  slots[at.retireSpecialFundIncome] = r.specialFundIncome;
  slots[at.retirePlansIncome] = r.plansIncome;
  slots[at.retireSpecialFundValue] = r.specialFundValue;
  slots[at.retirePlansValue] = r.plansValue;
}

// Lump sum now and level yearly deposit (made at the start of each year) that
// reach the capital in the given years at a yearly rate (a fraction). A rate
// of exactly 100 % (the stand-in for a zero rate) divides evenly instead.
struct Funding {
  int32_t lumpSumNow, yearlyDeposit;
};

Funding FundCapital(int32_t capital, bool evenly, double lumpRate, double depositRate, int years) {
  if (evenly) return {capital, Store(Quotient(capital, years))};
  double growth = GrowthFactor(lumpRate, years);
  double annuity = (GrowthFactor(depositRate, years) - 1.0) * (1.0 + depositRate);
  return {Store(Quotient(capital, growth)), Store(Quotient(static_cast<double>(capital) * depositRate, annuity))};
}

}  // namespace

int64_t AccumulateYearlyDeposits(int64_t deposit, int64_t rate, int years) {
  float factor = static_cast<float>(1.0 + static_cast<double>(rate) / 1000000.0);
  if (factor < 0.0f) factor = 0.0f;
  years = std::min(years, kMaxYears);
  int64_t value = deposit;
  for (int year = 1; year <= years; ++year)
    value = Store(static_cast<double>(value) * static_cast<double>(factor) + static_cast<double>(deposit));
  return value;
}

// Input: H(1)-H(37) in slots 1-37.
void AnalysisEngine::AnalyseRetirement() {
  const ValueRecord& in = inputValues;
  auto h = [&](int k) -> int64_t { return in[k]; };
  ValueRecord& f1 = results.file1;
  ValueRecord& f2 = results.file2;
  ValueRecord& f3 = results.file3;

  f2[Results2Slot::preRetirementReturnRate] = in[1];
  f2[Results2Slot::preRetirementInflation] = in[2];
  f2[Results2Slot::preRetirementTaxRate] = in[3];
  f1[Results1Slot::clientAge] = in[7];
  f1[Results1Slot::clientRetirementAge] = in[8];
  f1[Results1Slot::spouseAge] = in[9];
  f1[Results1Slot::spouseRetirementAge] = in[10];
  if (f1[Results1Slot::spouseAge] < 1) {
    f1[Results1Slot::spouseAge] = f1[Results1Slot::clientAge];
    f1[Results1Slot::spouseRetirementAge] = f1[Results1Slot::clientRetirementAge];
  }
  f1[Results1Slot::retireIncomeDesiredToday] = in[17];
  f1[Results1Slot::retireSalaryToday] = in[18];
  f2[Results2Slot::retireAssetSale] = in[24];

  // The earlier date first.
  int clientYears = YearsBetween(f1[Results1Slot::clientAge], f1[Results1Slot::clientRetirementAge]);
  int spouseYears = YearsBetween(f1[Results1Slot::spouseAge], f1[Results1Slot::spouseRetirementAge]);
  int firstYears = clientYears;
  int secondYears = SpouseExcluded() ? clientYears : spouseYears;
  if (!(secondYears > firstYears)) {
    firstYears = spouseYears;
    secondYears = clientYears;
  }
  if (SpouseExcluded()) firstYears = secondYears;
  // Without a second person there is one date, whatever ages are on file.
  f2[Results2Slot::twoRetirementDates] = firstYears != secondYears ? 1 : 0;

  int64_t ra = AfterTaxRateTimes10000(in[4], in[6]);

  // First date: the person who retires first (H(11)-H(24)).
  DateResult first;
  GrowIncomes(first, in, kFirstDateItems, firstYears);
  int32_t f1Rate = AfterTaxRateTimes10000(in[13], in[3]);
  f1[Results1Slot::firstFundAfterTaxRate] = f1Rate;
  SetSpecialFund(first, Store(AccumulateYearlyDeposits(h(12), f1Rate, firstYears) - h(12)),
                 Store(h(11) * GrowthFactor(f1Rate / 1000000.0, firstYears)), ra);
  ProjectPlans(first, in, kFirstDateItems, firstYears, ra);
  first.totalIncome = SumOf({first.benefitsIncome, first.salaryIncome, first.otherIncome,
                             first.specialFundIncome, first.plansIncome});

  // Second date: the person who retires second (H(25)-H(37)); the special
  // fund carries on from the first date, fed by the first date's yearly
  // surplus (a shortfall draws on it) and the second person's additions.
  f1[Results1Slot::secondIncomeDesiredToday] = in[30];
  f3[Results3Slot::firstSpecialFundValue] = first.specialFundValue;
  f3[Results3Slot::secondPlansBalance] = in[25];
  f2[Results2Slot::secondAssetSale] = in[37];
  int32_t f2Rate = AfterTaxRateTimes10000(in[29], in[3]);
  f1[Results1Slot::secondFundAfterTaxRate] = f2Rate;
  DateResult second;
  GrowIncomes(second, in, kSecondDateItems, secondYears);
  int gap = secondYears - firstYears;
  int64_t deposit = Store(12 * (int64_t{first.totalIncome} - first.incomeDesired) + h(28));
  SetSpecialFund(second, Store(AccumulateYearlyDeposits(deposit, f2Rate, gap) - deposit),
                 Store(first.specialFundValue * GrowthFactor(f2Rate / 1000000.0, gap)), ra);
  ProjectPlans(second, in, kSecondDateItems, secondYears, ra);
  second.totalIncome = SumOf({second.benefitsIncome, second.salaryIncome, second.otherIncome,
                              second.specialFundIncome, second.plansIncome, first.plansIncome});

  // After-tax rates in percent, held as singles; 0 stands for 100.
  float pre = static_cast<float>((1.0 - (h(3) / 100.0) / 100.0) * (h(1) / 100.0));
  float post = static_cast<float>((1.0 - (h(6) / 100.0) / 100.0) * (h(4) / 100.0));
  if (pre == 0.0f) pre = 100.0f;
  if (post == 0.0f) post = 100.0f;
  float i = static_cast<float>(pre / 100.0);
  // The before-tax rate in whole percent, for a tax-qualified account.
  int64_t q = Round(h(1) / 100.0);
  if (q < 1) q = 100;
  double j = static_cast<double>(q) / 100.0;

  auto capitalAndDeposits = [&](DateResult& date, int years) {
    int64_t monthlyShortfall = int64_t{date.incomeDesired} - date.totalIncome;
    date.capitalNeeded = Store(Quotient(12.0 * static_cast<double>(monthlyShortfall), post / 100.0));
    Funding regular = FundCapital(date.capitalNeeded, pre == 100.0f, pre / 100.0, i, years);
    date.lumpSumNow = regular.lumpSumNow;
    date.yearlyDeposit = regular.yearlyDeposit;
    Funding qualified = FundCapital(date.capitalNeeded, q == 100, j, j, years);
    date.qualifiedLumpSumNow = qualified.lumpSumNow;
    date.qualifiedYearlyDeposit = qualified.yearlyDeposit;
    if (monthlyShortfall < 1) {
      date.capitalNeeded = date.lumpSumNow = date.yearlyDeposit = 0;
      date.qualifiedLumpSumNow = date.qualifiedYearlyDeposit = 0;
    }
  };
  capitalAndDeposits(first, firstYears);
  capitalAndDeposits(second, secondYears);

  if (f2[Results2Slot::twoRetirementDates] == 0) {
    second.specialFundValue = second.specialFundIncome = 0;
    second.plansValue = second.plansIncome = 0;
    f3[Results3Slot::firstSpecialFundValue] = 0;
    f3[Results3Slot::secondPlansBalance] = 0;
  }

  StoreDate(f1, kFirstRetirementDate, first);
  StoreDate(f2, kSecondRetirementDate, second);
  f2[Results2Slot::retireQualifiedLumpSumNow1] = first.qualifiedLumpSumNow;
  f2[Results2Slot::retireQualifiedYearlyDeposit1] = first.qualifiedYearlyDeposit;
  f2[Results2Slot::retireQualifiedLumpSumNow2] = second.qualifiedLumpSumNow;
  f2[Results2Slot::retireQualifiedYearlyDeposit2] = second.qualifiedYearlyDeposit;
}

}  // namespace engine
