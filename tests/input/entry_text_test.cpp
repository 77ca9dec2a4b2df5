// Stored values to entry texts and back.
#include <gtest/gtest.h>

#include <climits>

#include "common/entry_page.h"

// One stored integer has two readings: the amount text shows it whole, the rate text as
// hundredths, so 525 gives " 525" and " 5.25". The first column holds a blank or the minus sign.
TEST(EntryText, StoredValuesShowWithALeadingBlankAndNeverLoseDigits) {
  struct Case {
    int32_t value;
    const char* amount;
    const char* rate;
  };
  // Rates drop trailing zeros and a zero before the point. Beyond eight digits the value clamps,
  // so 123456789 shows as 99999999.
  const Case cases[] = {
      {2500, " 2500", " 25"},
      {-300, "-300", "-3"},
      {0, " 0", " 0"},
      {525, " 525", " 5.25"},
      {50, " 50", " .5"},
      {700, " 700", " 7"},
      {3, " 3", " .03"},
      {-250, "-250", "-2.5"},
      {-5, "-5", "-.05"},
      {99999999, " 99999999", " 99999.99"},
      {123456789, " 99999999", " 99999.99"},
      {INT32_MIN, "-99999999", "-99999.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EntryTextFromValue(c.value), c.amount);
    EXPECT_EQ(EntryTextFromRate(c.value), c.rate);
  }
}

TEST(EntryText, TypedTextsSaveAsWholeAmountsAndRatesTimes100) {
  struct Case {
    const char* text;
    int32_t amount;
    int32_t rate;
  };
  // Halves round away from zero: "-2.5" saves as amount -3, and "8.555" as rate 856, from 855.5.
  // Blank text or a lone minus saves as 0.
  const Case cases[] = {
      {"5.25", 5, 525},
      {"5.5", 6, 550},
      {" 7.5     ", 8, 750},
      {"8.555", 9, 856},
      {"", 0, 0},
      {"         ", 0, 0},
      {"-", 0, 0},
      {"-.5", -1, -50},
      {"-2.5", -3, -250},
      {" 2500", 2500, 250000},
      // Values too big for the 32-bit slot saturate instead of wrapping.
      {"99999999", 99999999, INT32_MAX},
      {"-99999999", -99999999, INT32_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ValueFromEntryText(c.text), c.amount);
    EXPECT_EQ(RateFromEntryText(c.text), c.rate);
  }
}

// Short texts are padded with blanks on the right; longer ones lose their tail.
TEST(EntryText, EditBuffersHoldNineCharacters) {
  EXPECT_EQ(EditBufferText(" 12"), " 12      ");
  EXPECT_EQ(EditBufferText("1234567890"), "123456789");
}
