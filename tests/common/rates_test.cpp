// After-tax rates formed exactly: the ties that a binary product rounds the wrong way.
#include "common/rates.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(AfterTaxRate, TiesRoundHalfAwayFromZero) {
  struct Row {
    int32_t rate, tax, hundredths, tenThousandths;
  } rows[] = {
      {850, 3300, 570, 56950},    // 569.5
      {550, 1500, 468, 46750},    // 467.5
      {150, 3300, 101, 10050},    // 100.5
      {175, 690, 163, 16293},     // 16292.5 in percent x 10000
      {105, 2290, 81, 8096},      // 8095.5
      {-850, 3300, -570, -56950},  // a loss rounds away from zero too
      {800, 2800, 576, 57600},
      {800, 0, 800, 80000},
      {800, 10000, 0, 0},
      {800, 12500, -200, -20000},  // a tax above 100 % takes more than the return
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.rate) + " at " + std::to_string(r.tax));
    EXPECT_EQ(AfterTaxRate(r.rate, r.tax), r.hundredths);
    EXPECT_EQ(AfterTaxRateTimes10000(r.rate, r.tax), r.tenThousandths);
  }
  // Rates beyond any field still give a defined, saturated result.
  EXPECT_EQ(AfterTaxRateTimes10000(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(AfterTaxRate(INT_MIN, INT_MIN), INT_MIN);
}

}  // namespace
