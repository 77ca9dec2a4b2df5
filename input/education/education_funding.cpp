#include "input/education/education_funding.h"

#include <algorithm>
#include <cmath>

#include "common/rates.h"
#include "platform/convert.h"

namespace {

constexpr double kRateScale = 10000.0;  // percent x 100

int32_t Whole(const std::string& text) { return plat::WholeFromText(text); }
int32_t Rate(const std::string& text) { return plat::RateTimes100FromText(text); }
int32_t Round(double v) { return plat::ToInt32(v); }

std::string Cut(const std::string& text, size_t width) {
  return text.size() > width ? text.substr(0, width) : text;
}

}  // namespace

EducationFunding ComputeEducationFunding(const ChildWorkingTexts& t) {
  EducationFunding f;
  const int32_t age = Whole(t.age);
  const int32_t start = Whole(t.startAge);
  const int32_t cost = Whole(t.cost);
  const int32_t years = Whole(t.years);
  const int32_t inflation = Rate(t.costIncrease);

  // At least one year, so every power and division below is defined; at most the loop bound.
  int64_t n = int64_t{start} - age;
  n = std::clamp<int64_t>(n, 1, kMaxFundingYears);
  f.yearsToSchool = static_cast<int32_t>(n);

  const int32_t costToday = plat::SaturateInt32(int64_t{years} * cost);
  // A fall of 100 % or more a year leaves no cost, rather than one whose sign
  // flips from year to year.
  const double costGrowth = std::max(0.0, 1.0 + inflation / kRateScale);
  f.adjustedCost = Round(costToday * std::pow(costGrowth, static_cast<double>(n)));

  const int32_t balance = Whole(t.fund[0]);
  const int32_t rate = Rate(t.fund[1]);
  const int32_t tax = Rate(t.fund[2]);
  int32_t a = AfterTaxRate(rate, tax);
  if (a < 1) a = 1;  // the fund always grows, so the deposit's divisor is never zero
  f.afterTaxFundRate = a;
  const double g = 1.0 + a / kRateScale;
  const double gn = std::pow(g, static_cast<double>(n));
  f.grownBalance = Round(balance * gn);

  const int32_t addition = Whole(t.fund[3]);
  const int32_t addStart = Whole(t.fund[4]);
  const int64_t m = n - addStart - 1;
  if (m < 2) {
    // One amount grown over m + 1 years (discounted when that is negative).
    f.additions = Round(addition * std::pow(g, static_cast<double>(m + 1)));
  } else {
    // m + 1 additions, each year's value rounded, grown at the single-precision factor.
    const double gs = static_cast<float>(g);
    int32_t additions = addition;
    const int64_t loops = std::min<int64_t>(m, kMaxFundingYears);
    for (int64_t i = 0; i < loops; ++i) additions = Round(additions * gs + addition);
    f.additions = additions;
  }

  const int32_t lump = Whole(t.fund[5]);
  const int32_t lumpYears = Whole(t.fund[6]);
  int64_t q = n - lumpYears;
  if (q < 0) q = 0;
  f.grownLump = Round(lump * std::pow(g, static_cast<double>(q)));

  f.fundAtSchoolStart = plat::SaturateInt32(int64_t{f.grownLump} + f.grownBalance + f.additions);
  f.totalAdjustedCost = f.adjustedCost;
  f.overShort = plat::SaturateInt32(int64_t{f.fundAtSchoolStart} - f.totalAdjustedCost);
  if (f.overShort < 0) {
    const double shortfall = -static_cast<double>(f.overShort);
    f.lumpSumNow = Round(shortfall / gn);
    f.yearlyDeposit = Round((shortfall * a) / ((gn * kRateScale - kRateScale) * g));
  }
  return f;
}

ChildEducationRecord ChildRecordFromTexts(const ChildWorkingTexts& t, const EducationFunding& f) {
  ChildEducationRecord r;
  r[ChildField::schoolName] = t.schoolName;
  r[ChildField::schoolStartAge] = t.startAge;
  r[ChildField::schoolYears] = t.years;
  r[ChildField::schoolCostPerYear] = t.cost;
  r[ChildField::schoolCostInflation] = t.costIncrease;
  for (int k = 0; k < 7; ++k) r[ChildField::fundBalance + k] = t.fund[static_cast<size_t>(k)];
  r[ChildField::adjustedCost] = EducationNumberText(f.adjustedCost, 9);
  r[ChildField::totalAdjustedCost] = EducationNumberText(f.totalAdjustedCost, 9);
  r[ChildField::fundAtSchoolStart] = EducationNumberText(f.fundAtSchoolStart, 9);
  return r;
}

void LoadWorkingTexts(const ChildEducationRecord& r, ChildWorkingTexts& t) {
  t.schoolName = Cut(r[ChildField::schoolName], kChildNameWidth);
  t.startAge = Cut(r[ChildField::schoolStartAge], kAgeWidth);
  t.years = Cut(r[ChildField::schoolYears], kAgeWidth);
  t.cost = Cut(r[ChildField::schoolCostPerYear], kCostWidth);
  t.costIncrease = Cut(r[ChildField::schoolCostInflation], kAgeWidth);
  for (int k = 0; k < 7; ++k) {
    std::string& text = t.fund[static_cast<size_t>(k)];
    text = Cut(r[ChildField::fundBalance + k], kFundTextWidth);
    // An empty field, not "0", so the funding page can offer its suggested rates. Only a
    // true zero: a rate of .4 rounds to 0 but must survive a reload.
    if (plat::NumberFromText(text) == 0) text.clear();
  }
}

void SetSummaryResults(ChildrenSummaryRecord& summary, int s, const EducationFunding& f) {
  summary[SummaryField::childSchoolCount(s)] = EducationNumberText(1, 9);
  summary[SummaryField::childTotalCost(s)] = EducationNumberText(f.totalAdjustedCost, 9);
  summary[SummaryField::childOverShort(s)] = EducationNumberText(f.overShort, 9);
  summary[SummaryField::childLumpSumNow(s)] = EducationNumberText(f.lumpSumNow, 9);
  summary[SummaryField::childYearlyDeposit(s)] = EducationNumberText(f.yearlyDeposit, 9);
}
