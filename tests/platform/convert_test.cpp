/*
 * Pins down how reals, singles and texts become bounded integers, and how numbers are written back
 * as text. The larger tests run a table through the functions and stream the input into the
 * failure message, so a failing row can be told. Halves round away from zero, integer results stop
 * at the limits of their type, and NaN counts as zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/convert.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(Convert, RealsStoredIntoWholeNumberFields) {
  struct {
    double value;
    int32_t as32;
    int16_t as16;
  } cases[] = {
      {2.5, 3, 3},          {-2.5, -3, -3},       {0.49999999, 0, 0},   {-0.5, -1, -1},
      {1e10, INT32_MAX, INT16_MAX},               {-1e10, INT32_MIN, INT16_MIN},
      {32767.5, 32768, INT16_MAX},                {kNaN, 0, 0},
      {kInf, INT32_MAX, INT16_MAX},               {-kInf, INT32_MIN, INT16_MIN},
      {2147483647.4, INT32_MAX, INT16_MAX},       {1e300, INT32_MAX, INT16_MAX},
  };
  // 32767.5 parts the two widths: it rounds to 32768, which fits 32 bits but is held at 32767 in
  // 16.
  for (const auto& c : cases) {
    EXPECT_EQ(plat::ToInt32(c.value), c.as32) << c.value;
    EXPECT_EQ(plat::ToInt16(c.value), c.as16) << c.value;
  }
  EXPECT_EQ(plat::SaturateInt32(int64_t{1} << 40), INT32_MAX);
  EXPECT_EQ(plat::SaturateInt16(-40000), INT16_MIN);
}

TEST(Convert, SinglesFromRecordsAreMadeSafe) {
  EXPECT_EQ(plat::SafeSingle(std::numeric_limits<float>::quiet_NaN()), 0.0);
  EXPECT_EQ(plat::CodeFromSingle(std::numeric_limits<float>::infinity()), INT32_MAX);
  EXPECT_EQ(plat::CodeFromSingle(-std::numeric_limits<float>::infinity()), INT32_MIN);
  EXPECT_EQ(plat::CodeFromSingle(3.4e38f), INT32_MAX);
  // Just below the half, so it goes down; rounding to 99.5 first would wrongly give 100.
  EXPECT_EQ(plat::CodeFromSingle(99.4999f), 99);
  EXPECT_EQ(plat::CodeFromSingle(65.5f), 66);
}

TEST(Convert, TextsLoseTrailingBlanksAndNuls) {
  // The explicit length keeps the embedded NULs; a plain literal would end at the first one.
  EXPECT_EQ(plat::TrimRight(std::string("Smith \0\0 \0", 10)), "Smith");
  EXPECT_EQ(plat::TrimRight(std::string(20, '\0')), "");
  EXPECT_EQ(plat::TrimRight("  a b  "), "  a b");
  EXPECT_EQ(plat::Trim("  a b  "), "a b");
  EXPECT_EQ(plat::PadRight("abc", 5), "abc  ");
  // The result has exactly the asked width, so a longer text is cut.
  EXPECT_EQ(plat::PadRight("abcdef", 4), "abcd");
  EXPECT_EQ(plat::PadLeft("12", 5), "   12");
}

TEST(Convert, NumbersReadFromTheStartOfATextRoundHalfAway) {
  struct {
    const char* text;
    int32_t whole;
    int32_t rate;
  } cases[] = {
      {"", 0, 0},           {"abc", 0, 0},       {"   42", 42, 4200},   {"12abc", 12, 1200},
      {"2.5", 3, 250},      {"-2.5", -3, -250},  {"5.25", 5, 525},     {"8.555", 9, 856},
      {"8.5549", 9, 855},   {".5", 1, 50},       {"-", 0, 0},          {"+7", 7, 700},
      {"0.285", 0, 29},     {"1.005", 1, 101},   {"99999999999999", INT32_MAX, INT32_MAX},
      {"-99999999999999", INT32_MIN, INT32_MIN}, {"1e5", 1, 100},
  };
  // 1.005 must give a rate of 101 although the nearest double lies just below it, so rounding the
  // plain product 100.4999... would give 100. In 1e5 the reading stops at the letter, which leaves
  // 1.
  for (const auto& c : cases) {
    EXPECT_EQ(plat::WholeFromText(c.text), c.whole) << '"' << c.text << '"';
    EXPECT_EQ(plat::RateTimes100FromText(c.text), c.rate) << '"' << c.text << '"';
  }
  EXPECT_DOUBLE_EQ(plat::NumberFromText(" 1234.75xyz"), 1234.75);
  EXPECT_EQ(plat::NumberFromText("0." + std::string(400, '0') + "1"), 0.0);
  // 400 nines exceed the range of a double, yet the result must not be infinity.
  EXPECT_TRUE(std::isfinite(plat::NumberFromText(std::string(400, '9'))));
}

TEST(Convert, NumbersWrittenWithoutAPattern) {
  EXPECT_EQ(plat::StrNum(5), " 5");
  EXPECT_EQ(plat::StrNum(-5), "-5");
  EXPECT_EQ(plat::StrNum(0), " 0");
  EXPECT_EQ(plat::NumText(2), " 2 ");
  // The smallest value has no positive counterpart in 64 bits, so it cannot be written by negating
  // it first.
  EXPECT_EQ(plat::NumText(INT64_MIN), "-9223372036854775808 ");
}

TEST(Convert, DisplayPatterns) {
  struct {
    const char* pattern;
    double value;
    const char* shown;
  } cases[] = {
      {" #########", 123456789, " 123456789"},   {" #########", 1234567890, " *********"},
      {" #########", -1234, "     -1234"},       {"######### ", 0.5, "        1 "},
      {"####.##%", 5.125, "   5.13%"},          {"###.##% ", -0.004, "  0.00% "},
      {"####.##%", 123456, "*******%"},         {" #########", kNaN, "         0"},
      {" #########", 1e30, " *********"},       {"######## ", -99999999, "******** "},
  };
  // A number too wide turns the marks and the point into asterisks and keeps the literal blank or
  // percent sign. The minus needs a mark of its own: -99999999 takes nine places and overflows
  // eight. -0.004 rounds to zero and loses its sign.
  for (const auto& c : cases)
    EXPECT_EQ(plat::FormatPattern(c.pattern, c.value), c.shown) << c.pattern << " " << c.value;
}

}  // namespace
