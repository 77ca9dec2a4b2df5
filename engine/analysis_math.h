// Arithmetic shared by the analyses: sums of money in 64 bits, reals rounded
// half away from zero and saturated when stored, no division by zero.
#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "platform/convert.h"

namespace engine {

// A sum of 32-bit amounts, stored saturated.
inline int32_t SumOf(std::initializer_list<int64_t> values) {
  int64_t sum = 0;
  for (int64_t v : values) sum += v;
  return plat::SaturateInt32(sum);
}

inline int32_t Store(double v) { return plat::ToInt32(v); }
inline int32_t Store(int64_t v) { return plat::SaturateInt32(v); }
inline int64_t Round(double v) { return plat::RoundHalfAway(v); }

// A quotient that a zero or non-finite divisor turns into 0.
inline double Quotient(double numerator, double denominator) {
  if (denominator == 0.0 || !std::isfinite(denominator)) return 0.0;
  double q = numerator / denominator;
  return std::isfinite(q) ? q : 0.0;
}

// (1 + rate)^years for a rate as a fraction. A rate of -100 % or less leaves
// nothing to grow, so the base never goes below 0.
inline double GrowthFactor(double rateFraction, int years) {
  double base = 1.0 + rateFraction;
  if (base < 0.0) base = 0.0;
  return std::pow(base, years);
}

// Growth over years at a rate in percent x 100.
inline double GrowthAt(int64_t ratePercentTimes100, int years) {
  return GrowthFactor(static_cast<double>(ratePercentTimes100) / 10000.0, years);
}

}  // namespace engine
