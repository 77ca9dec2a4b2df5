// Safe number and text conversions used wherever a value crosses a record,
// a field or a display pattern.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Half away from zero; NaN gives 0, values beyond the 64-bit range saturate.
int64_t RoundHalfAway(double v);
// A real stored into a whole-number field: rounded, saturated, NaN to 0.
int32_t ToInt32(double v);
int16_t ToInt16(double v);
int32_t SaturateInt32(int64_t v);
int16_t SaturateInt16(int64_t v);
// A single read from a record, made safe: NaN to 0, infinities to the 32-bit limits.
double SafeSingle(float v);
// A whole-number code stored as a single: rounded and saturated.
int32_t CodeFromSingle(float v);

// Trailing blanks and NUL bytes removed.
std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string Trim(std::string_view text);
// Blank-padded on the right, cut to the width.
std::string PadRight(std::string_view text, size_t width);
std::string PadLeft(std::string_view text, size_t width);

// The decimal number a text begins with (leading blanks skipped, an optional
// sign, digits, an optional fraction); an empty or non-numeric text is 0.
double NumberFromText(std::string_view text);
// The same, rounded to a whole number and saturated to 32 bits.
int32_t WholeFromText(std::string_view text);
// Exact decimal conversion of a typed rate to percent x 100, rounded half
// away from zero at the third decimal (5.25 -> 525, 8.555 -> 856), saturated.
int32_t RateTimes100FromText(std::string_view text);

// A number written without a pattern: a leading blank when not negative.
std::string StrNum(int64_t v);
// As on the screen and the printer: the same with one trailing blank.
std::string NumText(int64_t v);

// A display pattern: each '#' a digit position, '.' the decimal point, every
// other character copied. A value too wide for its positions shows as '*'
// in every position of the number's field.
std::string FormatPattern(std::string_view pattern, double value);

}  // namespace plat
