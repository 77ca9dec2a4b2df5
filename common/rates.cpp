#include "common/rates.h"

#include "platform/convert.h"

namespace {

constexpr int64_t kWholeRate = 10000;  // 100 % in percent x 100

// numerator / divisor (divisor > 0) rounded half away from zero, without a real.
int64_t RoundedQuotient(int64_t numerator, int64_t divisor) {
  const int64_t quotient = numerator / divisor;
  const int64_t rest = numerator % divisor;
  const int64_t twiceRest = 2 * (rest < 0 ? -rest : rest);
  if (twiceRest >= divisor) return quotient + (numerator < 0 ? -1 : 1);
  return quotient;
}

// Both factors fit 32 bits, so their product fits 64.
int32_t AfterTax(int32_t rate, int32_t taxRate, int64_t divisor) {
  const int64_t product = int64_t{rate} * (kWholeRate - taxRate);
  return plat::SaturateInt32(RoundedQuotient(product, divisor));
}

}  // namespace

int32_t AfterTaxRate(int32_t rate, int32_t taxRate) { return AfterTax(rate, taxRate, kWholeRate); }

int32_t AfterTaxRateTimes10000(int32_t rate, int32_t taxRate) {
  return AfterTax(rate, taxRate, kWholeRate / 100);
}
