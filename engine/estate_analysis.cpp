// Estate totals, liquidity and tax: by the US federal schedule with its
// unified credit, or by the case's own method for the international analysis.
#include "engine/analysis_engine.h"
#include "engine/analysis_math.h"

#include "common/handover.h"

namespace engine {
namespace {

// One step of the schedule: the tax is base plus the rate on what exceeds from. Each base is the
// tax accumulated below it: 10000 at 18 % gives 1800, and a further 10000 at 20 % gives 3800.
struct EstateBracket {
  int64_t from;
  int rate;    // whole percent
  float factor;  // the rate as the schedule holds it, a single
  int64_t base;
};

// Must stay in ascending order of from, as the search keeps the last row that matches.
constexpr EstateBracket kUsSchedule[] = {
    {0, 18, 0.18f, 0},
    {10000, 20, 0.20f, 1800},
    {20000, 22, 0.22f, 3800},
    {40000, 24, 0.24f, 8200},
    {60000, 26, 0.26f, 13000},
    {80000, 28, 0.28f, 18200},
    {100000, 30, 0.30f, 23800},
    {150000, 32, 0.32f, 38800},
    {250000, 34, 0.34f, 70800},
    {500000, 37, 0.37f, 155800},
    {750000, 39, 0.39f, 248300},
    {1000000, 41, 0.41f, 345800},
    {1250000, 43, 0.43f, 448300},
    {1500000, 45, 0.45f, 555800},
    {2000000, 49, 0.49f, 780800},
    {2500000, 53, 0.53f, 1025800},
    {3000000, 55, 0.55f, 1290800},
};

// Equals the schedule's tax on 600000: 155800 + 0.37 x 100000 = 192800, so no tax is due up to
// that amount.
constexpr int32_t kUsUnifiedCredit = 192800;

}  // namespace

// Input: ES(1)-ES(9) in slots 1-9.
void AnalysisEngine::AnalyseEstate() {
  const ValueRecord& in = inputValues;
  auto es = [&](int k) -> int64_t { return in[k]; };
  ValueRecord& m = results.master;

  m[MasterSlot::estateFinalExpenses] = in[1];
  m[MasterSlot::estateAssets] = SumOf({es(2), es(3)});
  m[MasterSlot::estateLiabilities] = SumOf({es(1), es(4)});
  m[MasterSlot::estatePlanningItems] = SumOf({es(5), es(6)});
  // Uses the assets and liabilities stored just above, so it must follow them. The final expenses
  // are deducted through the liabilities, and the result may be negative.
  m[MasterSlot::taxableEstate] = SumOf({m[MasterSlot::estateAssets], -es(6), -es(5), -int64_t{m[MasterSlot::estateLiabilities]}});
  m[MasterSlot::estateLiquidity] = SumOf({es(2), es(7)});

  int64_t taxable = m[MasterSlot::taxableEstate];
  if (IsInternationalAnalysis(analysisType)) {
    m[MasterSlot::estateTaxMethod] = in[8];
    // The subtraction at the end is shared by both branches, so a zero credit leaves the
    // international tax whole.
    m[MasterSlot::unifiedCredit] = 0;
    m[MasterSlot::estateSpare26] = 0;
    int32_t tax = 0;
    if (in[8] == ESTATE_METHOD_PERCENT) {
      // With a rate of 4500 (45 %) and a taxable estate of 200000 this gives 90000.
      tax = Store(static_cast<double>(es(9) * taxable) / 10000.0);
      m[MasterSlot::estateTaxRate] = in[9];
    } else if (in[8] == ESTATE_METHOD_FLAT) {
      tax = in[9];
    }
    m[MasterSlot::preliminaryEstateTax] = tax;
  } else {
    int32_t tax = 0;
    int rate = 0;
    // An estate of zero or less skips the schedule and leaves both tax and rate at 0.
    if (taxable >= 1) {
      const EstateBracket* bracket = &kUsSchedule[0];
      for (const EstateBracket& b : kUsSchedule)
        if (taxable >= b.from) bracket = &b;
      tax = Store(static_cast<double>(bracket->base) +
                  static_cast<double>(bracket->factor) * static_cast<double>(taxable - bracket->from));
      rate = bracket->rate;
    }
    // Whole percent here, whereas the international branch stores percent x 100 in the same slot;
    // readers must know the analysis type.
    m[MasterSlot::estateTaxRate] = rate;
    m[MasterSlot::preliminaryEstateTax] = tax;
    m[MasterSlot::unifiedCredit] = kUsUnifiedCredit;
  }

  int64_t due = int64_t{m[MasterSlot::preliminaryEstateTax]} - m[MasterSlot::unifiedCredit];
  // A credit larger than the tax, or a negative tax, ends as 0 and is not carried as a refund.
  m[MasterSlot::estateTaxDue] = due < 1 ? 0 : Store(due);
  m[MasterSlot::netEstateTax] = m[MasterSlot::estateTaxDue];
}

}  // namespace engine
