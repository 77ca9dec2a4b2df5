// Retirement: both retirement dates, the incomes grown to them, the special
// fund and the plans, capital needed, lump sums and yearly deposits. The
// expected figures are worked from the rules step by step, with the after-tax
// rates (5.76 % and 5.6 % here) and the deposit growth factor as singles.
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
// Short names for the four records keep the change tables below readable. The seeds run from 1001
// in the master record to 4040 in the third file, so a slot written to the wrong record stands
// out.
constexpr auto MA = engine_test::File::kMaster;
constexpr auto F1 = engine_test::File::kFile1;
constexpr auto F2 = engine_test::File::kFile2;
constexpr auto F3 = engine_test::File::kFile3;

// H(1)-H(6) rates, H(7)-H(10) ages, H(11)-H(24) first date, H(25)-H(37) second date.
const ValueRecord couple = Inputs({800, 300, 2800, 700, 300, 2000, 45, 65, 50, 62,
                                   40000, 3000, 700, 150000, 6000, 750, 5000, 500, 200, 1800, 250, 600, 0, 20000,
                                   90000, 4000, 700, 2000, 650, 6000, 0, 0, 1400, 250, 300, 0, 10000});
// Spouse ages of 0 make the client's dates count for both, and with slots 25-37 left empty there
// is no second date to plan for.
const ValueRecord single = Inputs({800, 300, 2800, 700, 300, 2000, 45, 65, 0, 0,
                                   25000, 2400, 800, 120000, 5000, 800, 4000, 0, 0, 1600, 300, 500, 0, 0});
// Even an empty record makes the analysis store its zeros and set its flag.
const ValueRecord none;
// Five years at 3 % turn the desired 3000 into 3478. Less 1000 of income that is 2478 a month or
// 29,736 a year, and at 5.6 % this takes 531,000 of capital. Without a return before retirement
// the lump sum is the same 531,000, and the yearly deposit is a fifth of it, 106,200.
const ValueRecord zeroReturn = Inputs({0, 300, 2800, 700, 300, 2000, 60, 65, 0, 0,
                                       0, 0, 0, 0, 0, 0, 3000, 0, 0, 1000, 0, 0, 0, 0});
// A span of 0 years counts as one: 3000 grows to 3090, and the gap of 2090 a month needs 447,857.
// One year's growth brings the lump sum down to 423,465 at 5.76 % after tax, or 414,682 at the
// untaxed 8 %; with a single year the deposit equals the lump sum.
const ValueRecord atAge = Inputs({800, 300, 2800, 700, 300, 2000, 65, 65, 0, 0,
                                  0, 0, 0, 0, 0, 0, 3000, 0, 0, 1000, 0, 0, 0, 0});
// The desired 1000 grows to 1806 in 20 years but the income is 3000. The negative gap is stored as
// a capital need of 0, not as a surplus.
const ValueRecord surplus = Inputs({800, 300, 2800, 700, 300, 2000, 45, 65, 0, 0,
                                    0, 0, 0, 0, 0, 0, 1000, 0, 0, 3000, 0, 0, 0, 0});

// The changes must list every slot the analysis writes, those set to 0 included: each seed is
// nonzero, so a zero left out of the list would fail against it.
struct Case {
  std::string name;
  int secondPersonExcluded;
  ValueRecord inputs;
  std::vector<SlotValue> changes;
};

// Runs subject 6 over seeded results, so the record it returns can go straight to
// ExpectOnlyChanged.
engine::ResultValues RunRetirement(const ValueRecord& in, int secondPersonExcluded = 0) {
  return engine_test::AnalyseSeeded(6, in, secondPersonExcluded);
}

// In the first case the spouse retires in 12 years and the client in 20, so the first desired
// income is 5000 x 1.03^12 = 7129. The incomes in slots 30-34 add up to 6541, and the gap of 588 a
// month needs 588 x 12 / 0.056 = 126,000. With the second person excluded the same record uses 20
// years for both dates, and 5000 becomes 9031.
TEST(RetirementAnalysis, WorkedCases) {
  const std::vector<Case> cases = {
      {"two dates, the spouse retiring first", 0, couple,
       {{F1, 19, 45}, {F1, 20, 65}, {F1, 21, 50}, {F1, 22, 62}, {F1, 23, 5000}, {F1, 24, 500},
        {F1, 25, 7129}, {F1, 26, 6541}, {F1, 27, 126000}, {F1, 28, 64345}, {F1, 29, 7162}, {F1, 30, 634},
        {F1, 31, 2421}, {F1, 32, 600}, {F1, 33, 571}, {F1, 34, 2315}, {F1, 35, 122437}, {F1, 36, 476102},
        {F1, 37, 50400}, {F1, 38, 46800}, {F1, 39, 6000}, {F2, 19, 800}, {F2, 20, 300}, {F2, 21, 2800},
        {F2, 22, 0}, {F2, 23, 20000}, {F2, 24, 1}, {F2, 25, 10837}, {F2, 26, 7991}, {F2, 27, 609857},
        {F2, 28, 198975}, {F2, 29, 16085}, {F2, 30, 2294}, {F2, 31, 300}, {F2, 32, 591}, {F2, 33, 2491},
        {F2, 34, 126566}, {F2, 35, 523733}, {F2, 36, 50036}, {F2, 37, 6148}, {F2, 38, 130844},
        {F2, 39, 12340}, {F2, 40, 10000}, {F3, 8, 122437}, {F3, 9, 90000}, {MA, 36, 1}}},
      {"the same record without a second person", 1, couple,
       {{F1, 19, 45}, {F1, 20, 65}, {F1, 21, 50}, {F1, 22, 62}, {F1, 23, 5000}, {F1, 24, 500},
        {F1, 25, 9031}, {F1, 26, 9650}, {F1, 27, 0}, {F1, 28, 0}, {F1, 29, 0}, {F1, 30, 743}, {F1, 31, 2950},
        {F1, 32, 600}, {F1, 33, 987}, {F1, 34, 4370}, {F1, 35, 211584}, {F1, 36, 916496}, {F1, 37, 50400},
        {F1, 38, 46800}, {F1, 39, 6000}, {F2, 19, 800}, {F2, 20, 300}, {F2, 21, 2800}, {F2, 22, 0},
        {F2, 23, 20000}, {F2, 24, 0}, {F2, 25, 10837}, {F2, 26, 10442}, {F2, 27, 84643}, {F2, 28, 27616},
        {F2, 29, 2232}, {F2, 30, 2294}, {F2, 31, 300}, {F2, 32, 0}, {F2, 33, 0}, {F2, 34, 0}, {F2, 35, 0},
        {F2, 36, 0}, {F2, 37, 0}, {F2, 38, 18160}, {F2, 39, 1713}, {F2, 40, 10000}, {F3, 8, 0}, {F3, 9, 0},
        {MA, 36, 1}}},
      {"one date, spouse age 0", 0, single,
       {{F1, 19, 45}, {F1, 20, 65}, {F1, 21, 45}, {F1, 22, 65}, {F1, 23, 4000}, {F1, 24, 0}, {F1, 25, 7224},
        {F1, 26, 7935}, {F1, 27, 0}, {F1, 28, 0}, {F1, 29, 0}, {F1, 30, 0}, {F1, 31, 2890}, {F1, 32, 500},
        {F1, 33, 782}, {F1, 34, 3763}, {F1, 35, 167622}, {F1, 36, 806431}, {F1, 37, 57600}, {F1, 38, 0},
        {F1, 39, 0}, {F2, 19, 800}, {F2, 20, 300}, {F2, 21, 2800}, {F2, 22, 0}, {F2, 23, 0}, {F2, 24, 0},
        {F2, 25, 0}, {F2, 26, 4545}, {F2, 27, 0}, {F2, 28, 0}, {F2, 29, 0}, {F2, 30, 0}, {F2, 31, 0},
        {F2, 32, 0}, {F2, 33, 0}, {F2, 34, 0}, {F2, 35, 0}, {F2, 36, 0}, {F2, 37, 0}, {F2, 38, 0},
        {F2, 39, 0}, {F2, 40, 0}, {F3, 8, 0}, {F3, 9, 0}, {MA, 36, 1}}},
      {"no data", 0, none,
       {{F1, 19, 0}, {F1, 20, 0}, {F1, 21, 0}, {F1, 22, 0}, {F1, 23, 0}, {F1, 24, 0}, {F1, 25, 0},
        {F1, 26, 0}, {F1, 27, 0}, {F1, 28, 0}, {F1, 29, 0}, {F1, 30, 0}, {F1, 31, 0}, {F1, 32, 0},
        {F1, 33, 0}, {F1, 34, 0}, {F1, 35, 0}, {F1, 36, 0}, {F1, 37, 0}, {F1, 38, 0}, {F1, 39, 0},
        {F2, 19, 0}, {F2, 20, 0}, {F2, 21, 0}, {F2, 22, 0}, {F2, 23, 0}, {F2, 24, 0}, {F2, 25, 0},
        {F2, 26, 0}, {F2, 27, 0}, {F2, 28, 0}, {F2, 29, 0}, {F2, 30, 0}, {F2, 31, 0}, {F2, 32, 0},
        {F2, 33, 0}, {F2, 34, 0}, {F2, 35, 0}, {F2, 36, 0}, {F2, 37, 0}, {F2, 38, 0}, {F2, 39, 0},
        {F2, 40, 0}, {F3, 8, 0}, {F3, 9, 0}, {MA, 36, 1}}},
      {"zero return: lump sum is the capital", 0, zeroReturn,
       {{F1, 19, 60}, {F1, 20, 65}, {F1, 21, 60}, {F1, 22, 65}, {F1, 23, 3000}, {F1, 24, 0}, {F1, 25, 3478},
        {F1, 26, 1000}, {F1, 27, 531000}, {F1, 28, 531000}, {F1, 29, 106200}, {F1, 30, 0}, {F1, 31, 1000},
        {F1, 32, 0}, {F1, 33, 0}, {F1, 34, 0}, {F1, 35, 0}, {F1, 36, 0}, {F1, 37, 0}, {F1, 38, 0},
        {F1, 39, 0}, {F2, 19, 0}, {F2, 20, 300}, {F2, 21, 2800}, {F2, 22, 0}, {F2, 23, 0}, {F2, 24, 0},
        {F2, 25, 0}, {F2, 26, 0}, {F2, 27, 0}, {F2, 28, 0}, {F2, 29, 0}, {F2, 30, 0}, {F2, 31, 0},
        {F2, 32, 0}, {F2, 33, 0}, {F2, 34, 0}, {F2, 35, 0}, {F2, 36, 531000}, {F2, 37, 106200}, {F2, 38, 0},
        {F2, 39, 0}, {F2, 40, 0}, {F3, 8, 0}, {F3, 9, 0}, {MA, 36, 1}}},
      {"already at retirement age: one year", 0, atAge,
       {{F1, 19, 65}, {F1, 20, 65}, {F1, 21, 65}, {F1, 22, 65}, {F1, 23, 3000}, {F1, 24, 0}, {F1, 25, 3090},
        {F1, 26, 1000}, {F1, 27, 447857}, {F1, 28, 423465}, {F1, 29, 423465}, {F1, 30, 0}, {F1, 31, 1000},
        {F1, 32, 0}, {F1, 33, 0}, {F1, 34, 0}, {F1, 35, 0}, {F1, 36, 0}, {F1, 37, 0}, {F1, 38, 0},
        {F1, 39, 0}, {F2, 19, 800}, {F2, 20, 300}, {F2, 21, 2800}, {F2, 22, 0}, {F2, 23, 0}, {F2, 24, 0},
        {F2, 25, 0}, {F2, 26, 0}, {F2, 27, 0}, {F2, 28, 0}, {F2, 29, 0}, {F2, 30, 0}, {F2, 31, 0},
        {F2, 32, 0}, {F2, 33, 0}, {F2, 34, 0}, {F2, 35, 0}, {F2, 36, 414682}, {F2, 37, 414682}, {F2, 38, 0},
        {F2, 39, 0}, {F2, 40, 0}, {F3, 8, 0}, {F3, 9, 0}, {MA, 36, 1}}},
      {"income above the desire: nothing to fund", 0, surplus,
       {{F1, 19, 45}, {F1, 20, 65}, {F1, 21, 45}, {F1, 22, 65}, {F1, 23, 1000}, {F1, 24, 0}, {F1, 25, 1806},
        {F1, 26, 3000}, {F1, 27, 0}, {F1, 28, 0}, {F1, 29, 0}, {F1, 30, 0}, {F1, 31, 3000}, {F1, 32, 0},
        {F1, 33, 0}, {F1, 34, 0}, {F1, 35, 0}, {F1, 36, 0}, {F1, 37, 0}, {F1, 38, 0}, {F1, 39, 0},
        {F2, 19, 800}, {F2, 20, 300}, {F2, 21, 2800}, {F2, 22, 0}, {F2, 23, 0}, {F2, 24, 0}, {F2, 25, 0},
        {F2, 26, 0}, {F2, 27, 0}, {F2, 28, 0}, {F2, 29, 0}, {F2, 30, 0}, {F2, 31, 0}, {F2, 32, 0},
        {F2, 33, 0}, {F2, 34, 0}, {F2, 35, 0}, {F2, 36, 0}, {F2, 37, 0}, {F2, 38, 0}, {F2, 39, 0},
        {F2, 40, 0}, {F3, 8, 0}, {F3, 9, 0}, {MA, 36, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The exclusion flag is passed separately from the inputs, which lets one record serve two
    // cases.
    ExpectOnlyChanged(RunRetirement(c.inputs, c.secondPersonExcluded), SeededResults(), c.changes);
  }
}

// With a 100 % inflation rate the desired income doubles every year, so
// slot 25 of each date shows 2 to the power of its year count.
TEST(RetirementAnalysis, RetirementDatesAndYearCounts) {
  // firstDesired and secondDesired are powers of two whose exponents are the years to each date;
  // twoDates is 1 only where those year counts differ.
  struct Row {
    std::string name;
    int32_t clientAge, clientRetire, spouseAge, spouseRetire;
    int secondPersonExcluded;
    int32_t firstDesired, secondDesired, twoDates;
  };
  // In the second row the spouse has 10 years to go and the client 25, so the dates are ordered by
  // years left and not by person. Spans of 0 and -10 years both count as one, which makes them the
  // same date.
  const Row rows[] = {
      {"spouse age 0 takes the client's", 45, 65, 0, 0, 0, 1 << 20, 1 << 20, 0},
      {"the spouse's earlier date comes first", 40, 65, 50, 60, 0, 1 << 10, 1 << 25, 1},
      {"the client's earlier date comes first", 55, 60, 40, 65, 0, 1 << 5, 1 << 25, 1},
      {"both on the same date", 45, 65, 50, 70, 0, 1 << 20, 1 << 20, 0},
      {"already retired counts one year", 65, 65, 70, 60, 0, 2, 2, 0},
      {"no second person: the client's date twice", 40, 65, 50, 60, 1, 1 << 25, 1 << 25, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ValueRecord in;
    // Rates are in hundredths of a percent, so 10000 is 100 %.
    in[2] = 10000;
    in[7] = r.clientAge;
    in[8] = r.clientRetire;
    in[9] = r.spouseAge;
    in[10] = r.spouseRetire;
    // A desired income of 1 at the first date, and in slot 30 at the second, leaves the bare
    // growth factor in the result. The largest, 2 to the power of 25, still fits 32 bits.
    in[17] = 1;
    in[30] = 1;
    engine::ResultValues out = RunRetirement(in, r.secondPersonExcluded);
    EXPECT_EQ(out.file1[25], r.firstDesired);
    EXPECT_EQ(out.file2[25], r.secondDesired);
    EXPECT_EQ(out.file2[24], r.twoDates);
  }
}

TEST(RetirementAnalysis, AbsurdAgesAndRatesGiveDefinedResults) {
  // An age span of four billion years is cut to 150: 1000 x 1.01^150.
  ValueRecord longSpan = Inputs({0, 100, 0, 0, 0, 0, -2000000000, 2000000000});
  // The desired income is the starting amount; the rate of 100 in slot 2 is the 1 % it grows by.
  longSpan[17] = 1000;
  EXPECT_EQ(RunRetirement(longSpan).file1[25], 4448);

  // Growth beyond 32 bits saturates.
  ValueRecord steep = longSpan;
  // At 20 % a year, 150 years multiply the 1000 by about 7.5 x 10^11, far beyond INT_MAX.
  steep[2] = 2000;
  EXPECT_EQ(RunRetirement(steep).file1[25], INT_MAX);

  // A rate of -100 % or less loses everything, with no sign flipping from year to year.
  for (int32_t rate : {-10000, -15000, -25000}) {
    SCOPED_TRACE(rate);
    // Three years is an odd count, so a rate of -150 %, taken as a factor of -0.5, would leave a
    // negative result; a factor held at 0 gives 0.
    ValueRecord in = Inputs({800, rate, 0, 700, 0, 0, 60, 63});
    in[11] = 50000;   // special fund balance
    in[12] = 1000;    // yearly addition
    in[13] = rate;    // its rate of return
    in[17] = 3000;
    engine::ResultValues out = RunRetirement(in);
    EXPECT_EQ(out.file1[25], 0);  // desired income
    // The yearly 1000 is lost along with the balance. An addition made after the last year's
    // growth would leave 1000 here.
    EXPECT_EQ(out.file1[35], 0);  // special fund value
    EXPECT_EQ(out.file1[27], 0);  // capital needed: no shortfall
  }

  // A pre-retirement return of -100 % leaves a zero growth base: the regular
  // lump sum and deposit divide by 0 and give 0; the qualified rate (below 1 %)
  // is taken as 100 %, so its lump sum is the capital, spread evenly.
  ValueRecord lost = Inputs({-10000, 0, 0, 700, 0, 0, 45, 65});
  // Inflation is 0, so this is still 2000 a month after 20 years, or 24,000 a year.
  lost[17] = 2000;
  engine::ResultValues out = RunRetirement(lost);
  EXPECT_EQ(out.file1[27], 342857);  // 24,000 / 0.07
  EXPECT_EQ(out.file1[28], 0);
  EXPECT_EQ(out.file1[29], 0);
  EXPECT_EQ(out.file2[36], 342857);
  // 342,857 over the 20 years from 45 to 65 is 17,142.85, rounded up.
  EXPECT_EQ(out.file2[37], 17143);
}

// The funds' after-tax rates in percent x 10000: 1.75 % at 6.9 % tax is 16292.5, a tie
// that rounds up; 1.05 % at 22.9 % is 8095.5.
TEST(RetirementAnalysis, FundAfterTaxRateTiesRoundUp) {
  ValueRecord in = Inputs({800, 300, 690, 700, 300, 2000, 45, 65});
  // The first fund's rate: 1.75 % less 6.9 % of it is 1.62925 %.
  in[13] = 175;
  in[29] = 105;
  engine::ResultValues out = RunRetirement(in);
  EXPECT_EQ(out.file1[37], 16293);
  // Only the tax rate changes. It makes the second fund's 1.05 % the tie, 1.05 x 0.771 = 0.80955
  // %, so this time slot 38 is the one checked.
  in[3] = 2290;
  out = RunRetirement(in);
  EXPECT_EQ(out.file1[38], 8096);
}

TEST(AccumulateYearlyDeposits, EachYearRoundedWithASingleFactor) {
  struct Row {
    int64_t deposit, rate;
    int years;
    int64_t value;
  };
  // Rates are in percent x 10000, so 60000 is 6 %. The value starts as one deposit; each year it
  // grows, is rounded and takes another: 206 x 1.06 = 218.36 becomes 218, plus 100 is 318. Hence 4
  // years at 0 % give five deposits, and 0 or -5 years just the first. With the factor held at 0
  // only the latest deposit remains. The last row expects 100,000 years to be cut to 150.
  const Row rows[] = {
      {100, 60000, 3, 437},  // 100 -> 206 -> 318 -> 437
      {100, 60000, 0, 100},  {100, 60000, -5, 100}, {1000, 0, 4, 5000},
      {-500, 100000, 2, -1655},  // a yearly shortfall accumulates as a debt
      {1000, -2000000, 3, 1000},  // the factor cannot go below 0
      {100, 60000, 100000, engine::AccumulateYearlyDeposits(100, 60000, 150)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.years);
    EXPECT_EQ(engine::AccumulateYearlyDeposits(r.deposit, r.rate, r.years), r.value);
  }
}

}  // namespace
