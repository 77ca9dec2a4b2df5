// The education funding requirement of one child: the school's cost grown to
// its start against the child's fund projected to the same year, and the lump
// sum now or yearly deposit that covers a shortfall.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/education_files.h"

// The entries of the current child as the pages edit them, each held at most
// its width (name 13, age 5, school name 13, start age 5, years 5, cost 10,
// cost increase 5, the seven fund texts 13).
struct ChildWorkingTexts {
  std::string name;
  std::string age;
  std::string schoolName;
  std::string startAge;
  std::string years;
  std::string cost;
  std::string costIncrease;
  // G(8) balance, G(9) rate, G(10) tax rate, G(11) yearly addition, G(12) years to
  // the first addition, G(13) lump sum, G(14) years to the lump sum.
  std::array<std::string, 7> fund;
};

inline constexpr size_t kChildNameWidth = 13;
inline constexpr size_t kAgeWidth = 5;
inline constexpr size_t kCostWidth = 10;
inline constexpr size_t kFundTextWidth = 13;
// A yearly loop never runs longer than this, whatever the ages and years typed.
inline constexpr int kMaxFundingYears = 150;

struct EducationFunding {
  int32_t yearsToSchool = 0;
  int32_t adjustedCost = 0;
  int32_t afterTaxFundRate = 0;  // percent x 100
  int32_t grownBalance = 0;
  int32_t additions = 0;
  int32_t grownLump = 0;
  int32_t fundAtSchoolStart = 0;
  int32_t totalAdjustedCost = 0;
  int32_t overShort = 0;  // positive over, negative short
  int32_t lumpSumNow = 0;
  int32_t yearlyDeposit = 0;
};

EducationFunding ComputeEducationFunding(const ChildWorkingTexts& texts);
// The 40 texts of the child's record: typed fields, results, the rest blank.
ChildEducationRecord ChildRecordFromTexts(const ChildWorkingTexts& texts,
                                          const EducationFunding& funding);
// The school and fund texts of a stored record; a fund text holding 0 opens empty.
void LoadWorkingTexts(const ChildEducationRecord& record, ChildWorkingTexts& texts);
// The child's results line of the summary record (slot 1 to 5).
void SetSummaryResults(ChildrenSummaryRecord& summary, int slot, const EducationFunding& funding);
