/*
 * Converts between doubles, integers and text, clamping out-of-range values to the limits of the
 * target type. The narrowing functions go through RoundHalfAway and then a Saturate step. Text is
 * split by ScanDecimal into digit strings, which NumberFromText turns into a double and
 * RateTimes100FromText into an integer without passing through floating point. FormatPattern goes
 * the other way, rounding with RoundHalfAway before it places the digits.
 */
#include "platform/convert.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace plat {

int64_t RoundHalfAway(double v) {
  // NaN fails both range tests below, so without this line it would reach the cast, where the
  // result is undefined.
  if (std::isnan(v)) return 0;
  double r = std::round(v);  // std::round rounds half away from zero
  // The limit is 2^63, one above the largest int64_t, so a double equal to it already cannot be
  // cast; hence >= rather than >.
  if (r >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

int32_t SaturateInt32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int16_t SaturateInt16(int64_t v) {
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

int32_t ToInt32(double v) { return SaturateInt32(RoundHalfAway(v)); }
int16_t ToInt16(double v) { return SaturateInt16(RoundHalfAway(v)); }

double SafeSingle(float v) {
  if (std::isnan(v)) return 0.0;
  if (std::isinf(v)) return v > 0 ? 2147483647.0 : -2147483648.0;
  return static_cast<double>(v);
}

int32_t CodeFromSingle(float v) { return ToInt32(SafeSingle(v)); }

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return std::string(text.substr(0, end));
}

std::string TrimLeft(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\0')) ++start;
  return std::string(text.substr(start));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

std::string PadRight(std::string_view text, size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string PadLeft(std::string_view text, size_t width) {
  // Text that is too long loses its left end: "12345" at width 3 becomes "345", whereas PadRight
  // keeps "123".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

namespace {

// Sign, integer digits and fraction digits of the number at the start of a text.
struct DecimalText {
  bool negative = false;
  std::string whole;
  std::string fraction;
};

// Stops without an error at the first character that does not fit: "12.5x" gives whole "12" and
// fraction "5", and "1e5" gives only whole "1". The digits stay as text, so no precision is lost
// before the caller converts them.
DecimalText ScanDecimal(std::string_view text) {
  DecimalText d;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\0')) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    d.negative = text[i] == '-';
    ++i;
  }
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') d.whole += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') d.fraction += text[i++];
  }
  return d;
}

}  // namespace

double NumberFromText(std::string_view text) {
  DecimalText d = ScanDecimal(text);
  if (d.whole.empty() && d.fraction.empty()) return 0.0;
  // Correctly rounded and independent of the locale's decimal point.
  std::string digits = (d.whole.empty() ? "0" : d.whole) + "." + d.fraction + "0";
  double v = 0.0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  // from_chars leaves v unchanged on this error, so the digits decide: a nonzero digit before the
  // point means overflow, otherwise the value was too small and becomes 0.
  if (ec == std::errc::result_out_of_range)  // too large, or too small to show
    v = d.whole.find_first_not_of('0') != std::string::npos ? std::numeric_limits<double>::max() : 0.0;
  (void)ptr;
  return d.negative ? -v : v;
}

int32_t WholeFromText(std::string_view text) { return ToInt32(NumberFromText(text)); }

int32_t RateTimes100FromText(std::string_view text) {
  DecimalText d = ScanDecimal(text);
  // Work in thousandths with exact integers; long inputs saturate.
  int64_t v = 0;
  // With v held to 2^50 here, the three further multiplications by 10 below stay near 1.1e18,
  // inside int64_t.
  const int64_t cap = int64_t{1} << 50;
  for (char c : d.whole) {
    v = v * 10 + (c - '0');
    if (v > cap) v = cap;
  }
  // Exactly three fraction digits are taken, missing ones as 0, and later ones are dropped: 8.5549
  // becomes 8554, then 855.
  for (int k = 0; k < 3; ++k) {
    int digit = k < static_cast<int>(d.fraction.size()) ? d.fraction[k] - '0' : 0;
    v = v * 10 + digit;
    if (v > cap * 1000) v = cap * 1000;
  }
  // v is hundred-thousandths of the rate / 100 ... v = rate x 1000 (three decimals).
  int64_t hundredths = v / 10;
  if (v % 10 >= 5) ++hundredths;
  return SaturateInt32(d.negative ? -hundredths : hundredths);
}

std::string StrNum(int64_t v) {
  if (v < 0) return std::to_string(v);
  return " " + std::to_string(v);
}

std::string NumText(int64_t v) { return StrNum(v) + " "; }

std::string FormatPattern(std::string_view pattern, double value) {
  // The number's field: from the first '#' to the last '#' or '.'.
  size_t first = pattern.find_first_of("#.");
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("#.");
  std::string_view field = pattern.substr(first, last - first + 1);
  size_t dot = field.find('.');
  int decimals = 0;
  if (dot != std::string_view::npos)
    for (size_t i = dot + 1; i < field.size(); ++i)
      if (field[i] == '#') ++decimals;
  if (std::isnan(value)) value = 0.0;

  // The value's text, rounded half away from zero at the shown decimals.
  double scaled = value * std::pow(10.0, decimals);
  bool negative = scaled < 0;
  std::string digits;
  if (std::fabs(scaled) < 9.0e18) {
    int64_t r = RoundHalfAway(std::fabs(scaled));
    // A value that rounds to zero loses its minus, so -0.001 under "#.##" shows 0.00.
    negative = negative && r != 0;
    digits = std::to_string(r);
  } else {
    digits = std::string(20, '9');
  }
  // Zeros in front leave at least one digit before the point: 0.05 with two decimals gives "5",
  // then "005", then "0.05".
  if (static_cast<int>(digits.size()) <= decimals)
    digits = std::string(decimals + 1 - digits.size(), '0') + digits;
  std::string text = digits;
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  if (decimals == 0 && dot != std::string_view::npos) text += ".";
  if (negative) text = "-" + text;

  std::string out(pattern.substr(0, first));
  // The minus sign takes a position too, so -12 under "##" shows "**".
  if (text.size() > field.size()) {
    out += std::string(field.size(), '*');
  } else {
    out += std::string(field.size() - text.size(), ' ') + text;
  }
  out += pattern.substr(last + 1);
  return out;
}

}  // namespace plat
