// Estate: totals, liquidity, the US schedule and the case's own method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/result_fixture.h"

namespace {

using engine_test::ExpectOnlyChanged;
using engine_test::Inputs;
using engine_test::SeededResults;
using engine_test::SlotValue;
using M = engine_test::File;

// The analysis starts from seeded results, so a slot it does not write keeps its seed and can be
// told from one that was set.
engine::ResultValues RunEstate(const ValueRecord& in, int analysisType) {
  return engine_test::AnalyseSeeded(8, in, 0, analysisType);
}

TEST(EstateAnalysis, HouseholdByTheUsScheduleSetsOnlyEstateSlots) {
  // ES(1)-ES(9): taxable 1,300,000 - 25,000 - 50,000 - 165,000 = 1,060,000,
  // tax 345,800 + 41 % of 60,000 = 370,400.
  ValueRecord in = Inputs({15000, 400000, 900000, 150000, 50000, 25000, 60000, 2, 500});
  // These three types use the same schedule, so the own-method entries 2 and 500 at the end of the
  // inputs have no effect.
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    ExpectOnlyChanged(RunEstate(in, type), SeededResults(),
                      {{M::kMaster, 22, 15000}, {M::kMaster, 20, 1300000}, {M::kMaster, 21, 165000},
                       {M::kMaster, 40, 75000}, {M::kMaster, 23, 1060000}, {M::kMaster, 28, 460000},
                       {M::kMaster, 30, 41}, {M::kMaster, 24, 370400}, {M::kMaster, 25, 192800},
                       {M::kMaster, 27, 177600}, {M::kMaster, 15, 177600}, {M::kMaster, 38, 1}});
  }
}

TEST(EstateAnalysis, UsScheduleBrackets) {
  struct Row {
    int32_t taxable, tax, rate, due;
  };
  // Amounts are rounded: 18 % of 9,999 is 1,799.82 and gives 1,800, while 18 % of 1 gives 0. The
  // next bracket starts at exactly 10,000. The amount due is the tax less 192,800 but not below 0,
  // so 600,000 owes nothing and 1,000,000 owes 345,800 - 192,800 = 153,000.
  const Row rows[] = {
      {600000, 192800, 37, 0},       {1000000, 345800, 41, 153000}, {9999, 1800, 18, 0},
      {10000, 1800, 20, 0},          {1, 0, 18, 0},                 {3000000, 1290800, 55, 1098000},
      {4000000, 1840800, 55, 1648000}, {0, 0, 0, 0},                {-5000, 0, 0, 0},
      {2147483647, 1180756831, 55, 1180564031},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.taxable);
    // The whole taxable estate as liquid assets (or, when negative, as liabilities).
    ValueRecord in = r.taxable >= 0 ? Inputs({0, r.taxable}) : Inputs({0, 0, 0, -r.taxable});
    engine::ResultValues out = RunEstate(in, 1);
    // A negative taxable estate is stored as it is; the tax and the rate are what become 0.
    EXPECT_EQ(out.master[23], r.taxable);
    EXPECT_EQ(out.master[24], r.tax);
    EXPECT_EQ(out.master[30], r.rate);
    EXPECT_EQ(out.master[25], 192800);
    EXPECT_EQ(out.master[27], r.due);
    EXPECT_EQ(out.master[15], r.due);
  }
}

TEST(EstateAnalysis, OwnMethodOfTheInternationalAnalysis) {
  struct Row {
    std::string name;
    ValueRecord in;
    int32_t tax, due;
    int32_t rate;  // -1: left as it was
  };
  // The percentage is in hundredths: 1000 means 10 %, so 200,000 gives 20,000. A flat amount
  // applies whatever the size of the estate, here 35,000 on 5,000. A negative estate gives a
  // negative tax of -10,000, but the amount due stops at 0.
  const Row rows[] = {
      {"percent of the taxable estate", Inputs({0, 200000, 0, 0, 0, 0, 0, 1, 1000}), 20000, 20000, 1000},
      {"flat amount", Inputs({0, 5000, 0, 0, 0, 0, 0, 2, 35000}), 35000, 35000, -1},
      {"no method", Inputs({0, 900000, 0, 0, 0, 0, 0, 0, 1500}), 0, 0, -1},
      {"unknown method", Inputs({0, 900000, 0, 0, 0, 0, 0, 7, 1500}), 0, 0, -1},
      {"negative taxable estate", Inputs({0, 0, 0, 100000, 0, 0, 0, 1, 1000}), -10000, 0, 1000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    engine::ResultValues out = RunEstate(r.in, 3);
    EXPECT_EQ(out.master[29], r.in[8]);
    // No credit applies with this analysis type, so a positive tax is due in full.
    EXPECT_EQ(out.master[25], 0);
    EXPECT_EQ(out.master[26], 0);
    EXPECT_EQ(out.master[24], r.tax);
    EXPECT_EQ(out.master[27], r.due);
    EXPECT_EQ(out.master[15], r.due);
    // For the rows marked -1 the expected rate is the seed, which proves that the slot was not
    // written.
    EXPECT_EQ(out.master[30], r.rate >= 0 ? r.rate : SeededResults().master[30]);
  }
}

TEST(EstateAnalysis, NoDataGivesZerosAndTheCredit) {
  // The credit is stored even when there is no tax to set it against, and the amount due stays at
  // 0 rather than falling to -192,800.
  ExpectOnlyChanged(RunEstate(ValueRecord{}, 1), SeededResults(),
                    {{M::kMaster, 22, 0}, {M::kMaster, 20, 0}, {M::kMaster, 21, 0}, {M::kMaster, 40, 0},
                     {M::kMaster, 23, 0}, {M::kMaster, 28, 0}, {M::kMaster, 30, 0}, {M::kMaster, 24, 0},
                     {M::kMaster, 25, 192800}, {M::kMaster, 27, 0}, {M::kMaster, 15, 0}, {M::kMaster, 38, 1}});
}

}  // namespace
