// Budget, net worth, economic assumptions, education, life insurance and
// income protection: worked cases checked slot by slot against seeded records.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/engine/result_fixture.h"

namespace {

using engine_test::ExpectOnlyChanged;
using engine_test::Inputs;
using engine_test::SeededResults;
using engine_test::SlotValue;
using M = engine_test::File;

// The subject number selects the analysis, so one table can mix subjects. The changes have to
// include slots set to 0 and the subject's flag, because the seed holds another value there.
struct Case {
  std::string name;
  int subject;
  int secondPersonExcluded;
  ValueRecord inputs;
  std::vector<SlotValue> changes;
};

// Each case starts from newly seeded results, so no case depends on the ones before it.
void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectOnlyChanged(engine_test::AnalyseSeeded(c.subject, c.inputs, c.secondPersonExcluded), SeededResults(),
                      c.changes);
  }
}

// Items C(1)-C(8) and C(12) are expenses, C(9) is savings, C(10) and C(11) are taxes. For the
// household that makes 4100 + 100 = 4200, then 500, then 900 + 520 = 1420.
TEST(BudgetAnalysis, IncomeExpensesSavingsAndTaxes) {
  // B(1)-B(3), then C(1)-C(12).
  ValueRecord household = Inputs({4200, 2500, 300, 650, 1800, 420, 200, 150, 380, 260, 240, 500, 900, 520, 100});
  // Equal items show how many go into each sum; the household's differing amounts show which ones.
  ValueRecord even = Inputs({3000, 1000, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  // Pushes the sums past both ends of the 32-bit range: two INT_MIN expenses stop at INT_MIN, and
  // INT_MAX + 1 in taxes stops at INT_MAX. The lone 7 for savings and the third income of 5 must
  // come through unchanged.
  ValueRecord huge = Inputs({INT_MAX, INT_MAX, 5, INT_MIN, INT_MIN, 0, 0, 0, 0, 0, 0, 7, INT_MAX, 1, 0});
  // The three incomes are stored singly in vmas2.dat as well as summed in the master record.
  // Subject 2 passes the same flag slot as subject 1.
  auto changes = [](int32_t s1, int32_t s2, int32_t s3, int32_t income, int32_t expenses, int32_t savings,
                    int32_t taxes, int flagSlot) {
    return std::vector<SlotValue>{{M::kFile2, 1, s1},        {M::kFile2, 2, s2},      {M::kFile2, 3, s3},
                                  {M::kMaster, 10, income},  {M::kMaster, 1, expenses}, {M::kMaster, 16, savings},
                                  {M::kMaster, 12, taxes},   {M::kMaster, flagSlot, 1}};
  };
  RunCases({
      {"household", 1, 0, household, changes(4200, 2500, 300, 7000, 4200, 500, 1420, 31)},
      {"even items", 1, 0, even, changes(3000, 1000, 0, 4000, 900, 100, 200, 31)},
      {"subject 2 is the budget", 2, 0, even, changes(3000, 1000, 0, 4000, 900, 100, 200, 31)},
      {"no data", 1, 1, ValueRecord{}, changes(0, 0, 0, 0, 0, 0, 0, 31)},
      {"sums saturate", 1, 0, huge, changes(INT_MAX, INT_MAX, 5, INT_MAX, INT_MIN, 7, INT_MAX, 31)},
  });
}

// Net-worth input: D(1)-D(10) as amount, rate pairs; D(11)-D(18); E(1)-E(6).
ValueRecord NetWorthInputs(std::vector<std::pair<int32_t, int32_t>> d, std::vector<int32_t> rest = {},
                           std::vector<int32_t> debts = {}) {
  ValueRecord in;
  for (size_t i = 0; i < d.size(); ++i) {
    // Pair i, counted from 0, fills slots 2i + 1 and 2i + 2, so ten pairs end at slot 20, just
    // before the single amounts. A shorter list leaves its remaining slots as they were.
    in[static_cast<int>(2 * i + 1)] = d[i].first;
    in[static_cast<int>(2 * i + 2)] = d[i].second;
  }
  for (size_t i = 0; i < rest.size(); ++i) in[static_cast<int>(21 + i)] = rest[i];
  for (size_t i = 0; i < debts.size(); ++i) in[static_cast<int>(29 + i)] = debts[i];
  return in;
}

// The cases fill this by position, so a field added or moved here shifts every expected row. Rates
// are in hundredths of a percent: 328 is 3.28 %.
struct NetWorthExpect {
  int32_t cash, investments, clientAccounts, clientAnnuities, clientPlans, spouseAccounts, spouseAnnuities,
      spousePlans, retirement, personal, other, mortgage, bank, liabilities, total;
  int32_t cashRate, investmentRate, retirementRate, clientRate, liquidRate, overallRate;
  int32_t spouseRate;  // -1: left as it was
};

std::vector<SlotValue> NetWorthChanges(const NetWorthExpect& x) {
  // The mortgage is expected in two records, slot 10 of vmas3.dat and slot 15 of vmas2.dat. The
  // total is the sum of the assets with no debts taken off: 12,500 + 50,000 + 140,000 + 295,000 +
  // 12,000 = 509,500 for the household.
  std::vector<SlotValue> v = {
      {M::kMaster, 8, x.cash},          {M::kMaster, 9, x.investments},   {M::kFile2, 9, x.clientAccounts},
      {M::kFile2, 10, x.clientAnnuities}, {M::kFile2, 5, x.clientPlans},  {M::kFile2, 12, x.spouseAccounts},
      {M::kFile2, 13, x.spouseAnnuities}, {M::kFile2, 6, x.spousePlans},  {M::kMaster, 17, x.retirement},
      {M::kMaster, 18, x.personal},     {M::kMaster, 19, x.other},        {M::kFile3, 10, x.mortgage},
      {M::kFile2, 15, x.mortgage},      {M::kFile2, 16, x.bank},          {M::kMaster, 7, x.liabilities},
      {M::kMaster, 6, x.total},         {M::kFile3, 1, x.cashRate},       {M::kFile3, 2, x.investmentRate},
      {M::kFile3, 3, x.retirementRate}, {M::kFile3, 4, x.clientRate},     {M::kFile3, 6, x.liquidRate},
      {M::kFile3, 7, x.overallRate},    {M::kMaster, 33, 1}};
  // With -1 the slot stays off the list and must keep its seed, 4005. That is the case when there
  // is no second person, whereas a present spouse without plans gets a rate of 0.
  if (x.spouseRate >= 0) v.push_back({M::kFile3, 5, x.spouseRate});
  return v;
}

TEST(NetWorthAnalysis, TotalsAndWeightedRates) {
  ValueRecord household = NetWorthInputs(
      {{2000, 50}, {10000, 400}, {500, 0}, {30000, 700}, {20000, 600}, {0, 0}, {80000, 650}, {20000, 500},
       {40000, 600}, {0, 0}},
      {250000, 15000, 22000, 5000, 3000, 0, 10000, 2000}, {180000, 12000, 5000, 3000, 0, 1000});
  // (1000 x 500 + 3000 x 200) / 4000 = 275. The amounts are large enough to hide the weight of the
  // empty groups: 110 / 4003 still rounds to 275.
  ValueRecord twoCash = NetWorthInputs({{1000, 500}, {3000, 200}});
  // Small enough for that weight to show: 50 / 1003 rounds to 499, where 50 / 1000 would be 500.
  ValueRecord oneCash = NetWorthInputs({{1000, 500}});
  // The ninth pair is the spouse's accounts. With the spouse excluded the 5000 is still stored as
  // the accounts' amount but is left out of the spouse's plans, the retirement sum and the total.
  ValueRecord spouseOnly = NetWorthInputs({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {5000, 0}});
  // The product is 5 x 10^10, more than twenty times what 32 bits hold.
  ValueRecord bigCash = NetWorthInputs({{50000000, 1000}});
  // An amount of 1 equals the weight an empty group is given, so this is the boundary between the
  // two.
  ValueRecord unitCash = NetWorthInputs({{1, 0}});
  // Both amounts are personal property. Their sum stops at INT_MAX, and the total built on it
  // stays there too.
  ValueRecord saturating = NetWorthInputs({}, {INT_MAX, INT_MAX, 0, 0, 0, 0, 0, 0});
  RunCases({
      // Cash 4,100,000 / 12,500 = 328; investments 33,000,000 / 50,000 = 660;
      // client plans 620, spouse 600, both 86,000,000 / 140,000 = 614;
      // liquid 3,710 / 62,500 = 593.6; overall (2,400 + 6,200 + 3,713) / 202,500 = 608.0.
      {"household", 3, 0, household,
       NetWorthChanges({12500, 50000, 80000, 20000, 100000, 40000, 0, 40000, 140000, 295000, 12000, 180000, 5000,
                        201000, 509500, 328, 660, 614, 620, 594, 608, 600})},
      // Without a second person: the spouse's plans count for nothing; overall 9,913 / 162,500.
      {"household, no second person", 3, 1, household,
       NetWorthChanges({12500, 50000, 80000, 20000, 100000, 40000, 0, 0, 100000, 295000, 12000, 180000, 5000,
                        201000, 469500, 328, 660, 620, 620, 594, 610, -1})},
      {"two cash items", 3, 0, twoCash,
       NetWorthChanges({4000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4000, 275, 0, 0, 0, 275, 275, 0})},
      // The empty groups weigh 1 each: 50 / 1003 and 50 / 1002.
      {"one cash item", 3, 0, oneCash,
       NetWorthChanges({1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 500, 0, 0, 0, 500, 499, 0})},
      {"one cash item, no second person", 3, 1, oneCash,
       NetWorthChanges({1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 500, 0, 0, 0, 500, 499, -1})},
      {"spouse accounts without a second person", 3, 1, spouseOnly,
       NetWorthChanges({0, 0, 0, 0, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1})},
      {"no data", 3, 0, ValueRecord{},
       NetWorthChanges({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"cash of exactly 1", 3, 0, unitCash,
       NetWorthChanges({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})},
      // 50,000,000 x 1000 does not overflow.
      {"large amount", 3, 0, bigCash,
       NetWorthChanges({50000000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50000000, 1000, 0, 0, 0, 1000, 1000, 0})},
      {"sums saturate", 3, 0, saturating,
       NetWorthChanges({0, 0, 0, 0, 0, 0, 0, 0, 0, INT_MAX, 0, 0, 0, 0, INT_MAX, 0, 0, 0, 0, 0, 0, 0})},
  });
}

// Slots 5 and 6 of the first input, 77 and 88, must not be copied anywhere. Education is given
// numbers as well, yet only its flag may change.
TEST(EconomicAndEducationAnalyses, StoreAssumptionsAndFlags) {
  RunCases({
      {"assumptions", 4, 0, Inputs({800, 300, 2800, 15000, 77, 88}),
       {{M::kMaster, 2, 800}, {M::kMaster, 3, 300}, {M::kMaster, 4, 2800}, {M::kMaster, 5, 15000},
        {M::kMaster, 34, 1}}},
      {"no assumptions", 4, 0, ValueRecord{},
       {{M::kMaster, 2, 0}, {M::kMaster, 3, 0}, {M::kMaster, 4, 0}, {M::kMaster, 5, 0}, {M::kMaster, 34, 1}}},
      {"education sets its flag only", 5, 0, Inputs({1, 2, 3, 4, 5}), {{M::kMaster, 35, 1}}},
  });
}

// Covers six consecutive slots of vmas1.dat, from 1 for the client and from 7 for the spouse. The
// list must hold at least six values, as its length is not checked.
std::vector<SlotValue> LifeCase(int first, std::vector<int32_t> six) {
  std::vector<SlotValue> v;
  for (int i = 0; i < 6; ++i) v.push_back({M::kFile1, first + i, six[static_cast<size_t>(i)]});
  return v;
}

std::vector<SlotValue> Join(std::vector<std::vector<SlotValue>> parts) {
  std::vector<SlotValue> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(LifeInsuranceAnalysis, ClientAndSpouseCapitalNeeds) {
  // The client wants 4000 and has 1500 + 500, so 2000 is short, times 10 years is 20,000. Then
  // 15,000 + 25,000 = 40,000, and 250,000 + 100,000 = 350,000, which with 30,000 more is 380,000.
  // The spouse's figures follow the same pattern from slot 11 on.
  ValueRecord household = Inputs({4000, 1500, 500, 0, 10, 15000, 25000, 250000, 100000, 30000,
                                  3000, 2500, 800, 200, 0, 12000, 5000, 200, 0, 1000});
  // With 0 years the shortfall is stored unmultiplied, 2000 and not 0.
  ValueRecord noYears = Inputs({4000, 1500, 500, 0, 0});
  // 100,000,000 x 100 is 10^10, beyond 32 bits.
  ValueRecord huge = Inputs({100000000, 0, 0, 0, 100});
  // The client's values outside the six slots, shared by the cases with and without a spouse. The
  // flag belongs here because it is set in both.
  auto clientSide = std::vector<SlotValue>{{M::kFile2, 17, 15000}, {M::kMaster, 13, 350000}, {M::kMaster, 37, 1}};
  RunCases({
      {"household", 7, 0, household,
       Join({LifeCase(1, {4000, 2000, 10, 20000, 40000, 380000}), clientSide,
             // The spouse's sources exceed the need: a surplus of 500 a month.
             LifeCase(7, {3000, 3500, 0, -500, 17000, 1200}), {{M::kFile2, 18, 12000}, {M::kMaster, 14, 200}}})},
      {"no second person", 7, 1, household,
       Join({LifeCase(1, {4000, 2000, 10, 20000, 40000, 380000}), clientSide})},
      {"no shortfall years", 7, 1, noYears,
       Join({LifeCase(1, {4000, 2000, 0, 2000, 0, 0}),
             {{M::kFile2, 17, 0}, {M::kMaster, 13, 0}, {M::kMaster, 37, 1}}})},
      {"shortfall total saturates", 7, 1, huge,
       Join({LifeCase(1, {100000000, 0, 100, INT_MAX, 0, 0}),
             {{M::kFile2, 17, 0}, {M::kMaster, 13, 0}, {M::kMaster, 37, 1}}})},
      {"no data", 7, 0, ValueRecord{},
       Join({LifeCase(1, {0, 0, 0, 0, 0, 0}), LifeCase(7, {0, 0, 0, 0, 0, 0}),
             {{M::kFile2, 17, 0}, {M::kMaster, 13, 0}, {M::kFile2, 18, 0}, {M::kMaster, 14, 0},
              {M::kMaster, 37, 1}}})},
  });
}

TEST(IncomeProtectionAnalysis, ClientAndSpouseDisabled) {
  // Slots 1-9 are the client's, 10-18 the spouse's, in the same order. The sixth and seventh of
  // each are stored by themselves; the second to fifth, eighth and ninth are summed: 500 + 400 +
  // 50 = 950, and 300 + 200 + 100 + 1800 + 150 + 25 = 2575.
  ValueRecord household = Inputs({3000, 500, 400, 0, 0, 100, 200, 0, 50,
                                  2500, 300, 200, 100, 1800, 50, 75, 150, 25});
  // Also the complete list for the case without a second person, where the spouse's four slots
  // must keep their seeds.
  std::vector<SlotValue> client = {{M::kFile1, 13, 3000}, {M::kFile1, 14, 100}, {M::kFile1, 15, 950},
                                   {M::kFile2, 7, 200}, {M::kMaster, 39, 1}};
  RunCases({
      {"household", 9, 0, household,
       Join({client, {{M::kFile1, 16, 2500}, {M::kFile1, 17, 50}, {M::kFile1, 18, 2575}, {M::kFile2, 8, 75}}})},
      {"no second person", 9, 1, household, client},
      {"no data", 9, 0, ValueRecord{},
       {{M::kFile1, 13, 0}, {M::kFile1, 14, 0}, {M::kFile1, 15, 0}, {M::kFile2, 7, 0}, {M::kFile1, 16, 0},
        {M::kFile1, 17, 0}, {M::kFile1, 18, 0}, {M::kFile2, 8, 0}, {M::kMaster, 39, 1}}},
  });
}

TEST(SubjectDispatch, UnknownSubjectChangesNothing) {
  for (int subject : {0, 10, 11, 25, -1}) {
    // The engine is set up by hand because AnalyseSeeded expects the subject to be accepted, while
    // here the call has to return false.
    engine::AnalysisEngine e;
    e.results = SeededResults();
    e.inputValues = Inputs({1, 2, 3});
    EXPECT_FALSE(e.AnalyseSubject(subject)) << subject;
    // Compares the whole result records, so a single slot or flag written before the subject is
    // refused would show.
    EXPECT_EQ(e.results, SeededResults()) << subject;
  }
}

}  // namespace
