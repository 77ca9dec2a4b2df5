// Budget, net-worth, economic, education, life-insurance and
// income-protection analyses, and the choice of a subject's analysis.
#include "engine/analysis_engine.h"
#include "engine/analysis_math.h"

namespace engine {

// Runs one subject's analysis on inputValues and results, both of which the caller must have
// filled first. An unknown code returns false before any result is touched. For a known code the
// subject's data flag is set after its analysis returns, and this includes education, whose
// analysis does nothing here.
bool AnalysisEngine::AnalyseSubject(int subjectCode) {
  switch (subjectCode) {
    case 1:
    case 2:
      AnalyseBudget();
      break;
    case 3:
      AnalyseNetWorth();
      break;
    case 4:
      AnalyseEconomic();
      break;
    case 5:
      AnalyseEducation();
      break;
    case 6:
      AnalyseRetirement();
      break;
    case 7:
      AnalyseLifeInsurance();
      break;
    case 8:
      AnalyseEstate();
      break;
    case 9:
      AnalyseIncomeProtection();
      break;
    default:
      return false;
  }
  // Subjects 1 and 2 share the budget's flag.
  int flagSubject = subjectCode == 2 ? 1 : subjectCode;
  results.master[MasterSlot::subjectDataFlagsBase + flagSubject] = 1;
  return true;
}

// Input: B(1)-B(3) in slots 1-3, C(1)-C(12) in slots 4-15.
void AnalysisEngine::AnalyseBudget() {
  const ValueRecord& in = inputValues;
  // C(k) lies k places after the three income slots, so C(1) is slot 4 and C(12) is slot 15.
  auto c = [&](int k) -> int64_t { return in[3 + k]; };
  ValueRecord& m = results.master;
  ValueRecord& f2 = results.file2;
  f2[Results2Slot::clientSalary] = in[1];
  f2[Results2Slot::spouseSalary] = in[2];
  f2[Results2Slot::otherIncome] = in[3];
  m[MasterSlot::totalMonthlyIncome] = SumOf({in[1], in[2], in[3]});
  // Savings and taxes are not expenses here.
  m[MasterSlot::totalMonthlyExpenses] = SumOf({c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(12)});
  m[MasterSlot::monthlySavings] = in[3 + 9];
  m[MasterSlot::monthlyTaxes] = SumOf({c(10), c(11)});
}

// Input: D(1)-D(10) as amount and rate pairs in slots 1-20, D(11)-D(18)
// amounts in slots 21-28, E(1)-E(6) in slots 29-34.
void AnalysisEngine::AnalyseNetWorth() {
  const ValueRecord& in = inputValues;
  // The first ten amounts sit in odd slots, each followed by its rate; the others are packed
  // without rates. D(3) is slot 5 with its rate in slot 6, D(11) is slot 21 and D(18) is slot 28.
  auto d = [&](int i) -> int64_t { return i <= 10 ? in[2 * i - 1] : in[i + 10]; };
  auto e = [&](int i) -> int64_t { return in[28 + i]; };
  // Sum of rate x amount over D(from)..D(to).
  auto weighted = [&](int from, int to) {
    double sum = 0;
    // Only D(1) to D(10) have a rate in slot 2i, so the range must stay within 1 to 10. Both
    // factors become doubles before the multiplication, so a large amount times its rate cannot
    // overflow an integer.
    for (int i = from; i <= to; ++i) sum += static_cast<double>(in[2 * i]) * static_cast<double>(in[2 * i - 1]);
    return sum;
  };
  // Keeps the divisions below defined. Only zero is replaced; a negative total passes through. A
  // group whose amounts are all 0 also has a weighted sum of 0, so its rate is 0 and the 1 put in
  // its place earns no income.
  auto atLeastOne = [](int64_t v) -> int64_t { return v == 0 ? 1 : v; };
  ValueRecord& m = results.master;
  ValueRecord& f2 = results.file2;
  ValueRecord& f3 = results.file3;

  m[MasterSlot::cashAssets] = SumOf({d(1), d(2), d(3)});
  m[MasterSlot::investmentAssets] = SumOf({d(4), d(5), d(6)});
  f2[Results2Slot::clientRetirementAccounts] = in[13];
  f2[Results2Slot::clientAnnuities] = in[15];
  f2[Results2Slot::clientRetirementAssets] = SumOf({d(7), d(8)});
  f2[Results2Slot::spouseRetirementAccounts] = in[17];
  f2[Results2Slot::spouseAnnuities] = in[19];
  // An excluded spouse counts as 0. This must be stored before the retirement total, the total
  // assets and the combined rate read it back.
  f2[Results2Slot::spouseRetirementAssets] = SpouseExcluded() ? 0 : SumOf({d(9), d(10)});
  m[MasterSlot::retirementAssets] = SumOf({f2[Results2Slot::clientRetirementAssets], f2[Results2Slot::spouseRetirementAssets]});
  m[MasterSlot::personalAssets] = SumOf({d(11), d(12), d(13), d(14), d(15)});
  m[MasterSlot::otherAssets] = SumOf({d(16), d(17), d(18)});
  f3[Results3Slot::mortgageDebt] = in[29];
  f2[Results2Slot::mortgageDebt] = in[29];
  f2[Results2Slot::bankLoanDebt] = in[31];
  m[MasterSlot::totalLiabilities] = SumOf({e(1), e(2), e(3), e(4), e(5), e(6)});
  m[MasterSlot::totalAssets] = SumOf({m[MasterSlot::investmentAssets], m[MasterSlot::cashAssets], f2[Results2Slot::clientRetirementAssets],
                           f2[Results2Slot::spouseRetirementAssets], m[MasterSlot::personalAssets], m[MasterSlot::otherAssets]});

  // Amount-weighted rates; an empty group weighs 1.
  int64_t cash = atLeastOne(m[MasterSlot::cashAssets]);
  int64_t investments = atLeastOne(m[MasterSlot::investmentAssets]);
  // For example, 1000 at rate 500 and 3000 at rate 300 give 1400000 / 4000 = 350.
  f3[Results3Slot::cashReturnRate] = Store(weighted(1, 3) / static_cast<double>(cash));
  f3[Results3Slot::investmentReturnRate] = Store(weighted(4, 6) / static_cast<double>(investments));
  int64_t clientPlans = atLeastOne(d(7) + d(8));
  double clientWeighted = weighted(7, 8);
  f3[Results3Slot::clientRetirementReturnRate] = Store(clientWeighted / static_cast<double>(clientPlans));
  int64_t spousePlans = 0;
  // Without the spouse the combined rate is the client's own. spousePlans stays 0, so whatever
  // spouse rate file 3 already holds adds nothing to the overall rate below.
  if (SpouseExcluded()) {
    f3[Results3Slot::retirementReturnRate] = f3[Results3Slot::clientRetirementReturnRate];
  } else {
    double spouseWeighted = weighted(9, 10);
    spousePlans = atLeastOne(f2[Results2Slot::spouseRetirementAssets]);
    f3[Results3Slot::spouseRetirementReturnRate] = Store(spouseWeighted / static_cast<double>(spousePlans));
    int64_t bothPlans = atLeastOne(int64_t{f2[Results2Slot::spouseRetirementAssets]} + f2[Results2Slot::clientRetirementAssets]);
    // The weighted sums are added before dividing, so the larger plans count for more: 30000 at
    // 600 and 10000 at 200 give 20000000 / 40000 = 500, not the plain mean of 400.
    f3[Results3Slot::retirementReturnRate] = Store((spouseWeighted + clientWeighted) / static_cast<double>(bothPlans));
  }

  // Rates are in hundredths of a percent, so amount times rate is divided by 10000 to get income:
  // 4000 at 350 earns 140.
  int64_t cashIncome = Round(static_cast<double>(cash) * f3[Results3Slot::cashReturnRate] / 10000.0);
  int64_t investmentIncome = Round(static_cast<double>(investments) * f3[Results3Slot::investmentReturnRate] / 10000.0);
  int64_t liquid = atLeastOne(investments + cash);
  // Turns income back into a rate. Cash of 4000 earning 140 and investments of 6000 earning 420
  // give 560 / 10000 * 10000 = 560.
  f3[Results3Slot::liquidReturnRate] = Store(static_cast<double>(cashIncome + investmentIncome) / static_cast<double>(liquid) * 10000.0);

  int64_t clientIncome = Round(static_cast<double>(clientPlans) * f3[Results3Slot::clientRetirementReturnRate] / 10000.0);
  int64_t spouseIncome = Round(static_cast<double>(spousePlans) * f3[Results3Slot::spouseRetirementReturnRate] / 10000.0);
  int64_t liquidIncome = Round(static_cast<double>(liquid) * f3[Results3Slot::liquidReturnRate] / 10000.0);
  // Uses the adjusted group totals, so with nothing entered and the spouse counted it is 4, while
  // all the incomes are 0 and the overall rate is 0.
  int64_t everything = atLeastOne(investments + cash + clientPlans + spousePlans);
  f3[Results3Slot::overallReturnRate] = Store(static_cast<double>(spouseIncome + clientIncome + liquidIncome) /
                                 static_cast<double>(everything) * 10000.0);
}

// Input: F(1)-F(3) rates, F(4) the emergency fund.
void AnalysisEngine::AnalyseEconomic() {
  ValueRecord& m = results.master;
  // The four values are copied as entered, without scaling.
  m[MasterSlot::returnRate] = inputValues[1];
  m[MasterSlot::inflationRate] = inputValues[2];
  m[MasterSlot::marginalTaxRate] = inputValues[3];
  m[MasterSlot::emergencyFund] = inputValues[4];
}

// The education input program computes and stores the funding figures itself.
void AnalysisEngine::AnalyseEducation() {}

// Input: I(1)-I(10) in slots 1-10 (the client dies), I(1)S-I(10)S in 11-20.
void AnalysisEngine::AnalyseLifeInsurance() {
  const ValueRecord& in = inputValues;
  ValueRecord& f1 = results.file1;
  // Fills six result slots in a row, starting at out, for one person; first is the input slot of
  // that person's item 1. Both persons' inputs have the same order, so one routine serves both.
  auto capitalNeeds = [&](int first, int out) {
    auto item = [&](int k) -> int64_t { return in[first + k - 1]; };
    f1[out] = in[first];
    f1[out + 1] = SumOf({item(2), item(3), item(4)});
    f1[out + 2] = in[first + 4];
    int64_t shortfall = item(1) - f1[out + 1];
    // A zero item 5 counts as a factor of 1. With 50000 desired and 30000 from items 2 to 4, a
    // factor of 10 stores 200000 and a factor of 0 stores 20000. A negative shortfall is kept.
    f1[out + 3] = Store(item(5) == 0 ? shortfall : item(5) * shortfall);
    f1[out + 4] = SumOf({item(6), item(7)});
    f1[out + 5] = SumOf({item(8), item(9), item(10)});
  };
  capitalNeeds(1, Results1Slot::lifeIncomeDesired);
  results.file2[Results2Slot::clientFinalExpenses] = in[6];
  results.master[MasterSlot::clientLifeInsurance] = SumOf({in[8], in[9]});
  // Returning here leaves the spouse's result slots as they were, rather than clearing them.
  if (SpouseExcluded()) return;
  capitalNeeds(11, Results1Slot::lifeIncomeDesired + Results1Slot::spouseBlockOffset);
  results.file2[Results2Slot::spouseFinalExpenses] = in[16];
  results.master[MasterSlot::spouseLifeInsurance] = SumOf({in[18], in[19]});
}

// Input: J(1)-J(9) in slots 1-9 (the client is disabled), J(1)S-J(9)S in 10-18.
void AnalysisEngine::AnalyseIncomeProtection() {
  const ValueRecord& in = inputValues;
  ValueRecord& f1 = results.file1;
  // Item 7 is left out of the sum in out + 2. It is stored by itself in file 2 after each call,
  // from slot 7 for the client and slot 16 for the spouse.
  auto disability = [&](int first, int out) {
    auto item = [&](int k) -> int64_t { return in[first + k - 1]; };
    f1[out] = in[first];
    f1[out + 1] = in[first + 5];
    f1[out + 2] = SumOf({item(2), item(3), item(4), item(5), item(8), item(9)});
  };
  disability(1, Results1Slot::disabilityIncomeDesired);
  results.file2[Results2Slot::clientDisabilityPlansIncome] = in[7];
  if (SpouseExcluded()) return;
  disability(10, Results1Slot::disabilityIncomeDesired + Results1Slot::spouseDisabilityOffset);
  results.file2[Results2Slot::spouseDisabilityPlansIncome] = in[16];
}

}  // namespace engine
