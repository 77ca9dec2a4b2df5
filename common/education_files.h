// The education input's files: one record per child slot (vedup1.dat to
// vedup5.dat) with its undo copy (.tmp), the children's results (vmced.dat)
// and the totals over all children (vmced1.dat). Every field is text.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/record_codec.h"

inline constexpr size_t kEducationRecordLength = 512;
inline constexpr int kEducationFieldCount = 40;
inline constexpr int kMaxChildren = 5;
inline constexpr const char* kChildrenSummaryFile = "vmced.dat";
inline constexpr const char* kEducationTotalsFile = "vmced1.dat";

// vedupN.dat and vedupN.tmp for slots 1 to 5; "" for any other slot.
std::string ChildEducationFileName(int slot);
std::string ChildEducationUndoFileName(int slot);

// The 40 field texts of an education record, numbered 1 to 40.
struct EducationTexts {
  std::array<std::string, kEducationFieldCount> texts{};
  const std::string& operator[](int k) const;
  std::string& operator[](int k);
  bool operator==(const EducationTexts&) const = default;
};
using ChildEducationRecord = EducationTexts;
using ChildrenSummaryRecord = EducationTexts;

// Fields 1-10 differ in width by record; fields 11-40 are 9 bytes in the forty-slot layout.
enum class EducationLayout { kChild, kSummary };
size_t EducationFieldOffset(EducationLayout layout, int k);
size_t EducationFieldWidth(EducationLayout layout, int k);

// Field numbers of a ChildEducationRecord.
namespace ChildField {
inline constexpr int schoolName = 1;
inline constexpr int schoolStartAge = 4;
inline constexpr int schoolYears = 5;
inline constexpr int schoolCostPerYear = 6;
inline constexpr int schoolCostInflation = 7;
inline constexpr int fundBalance = 16;
inline constexpr int fundReturnRate = 17;
inline constexpr int fundTaxRate = 18;
inline constexpr int yearlyAddition = 19;
inline constexpr int yearsToYearlyAddition = 20;
inline constexpr int lumpSumAddition = 21;
inline constexpr int yearsToLumpSum = 22;
inline constexpr int adjustedCost = 23;
inline constexpr int totalAdjustedCost = 26;
inline constexpr int fundAtSchoolStart = 27;
}  // namespace ChildField

// Field numbers of child slot s (1-5) in the ChildrenSummaryRecord.
namespace SummaryField {
constexpr int childName(int s) { return s; }
constexpr int childAge(int s) { return 5 + s; }
constexpr int childSchoolCount(int s) { return 10 + s; }
constexpr int childYears(int s) { return 15 + s; }
constexpr int childTotalCost(int s) { return 20 + s; }
constexpr int childOverShort(int s) { return 25 + s; }
constexpr int childLumpSumNow(int s) { return 30 + s; }
constexpr int childYearlyDeposit(int s) { return 35 + s; }
}  // namespace SummaryField

// A number as its field holds it: a leading blank when not negative. A value
// whose text would not fit is limited to the largest that fits, never cut.
std::string EducationNumberText(int64_t value, size_t width);
// A field text read as a number: the decimal number it begins with, rounded; else 0.
int32_t EducationNumber(const std::string& text);

// Byte image (texts blank-padded, bytes outside the fields zero) and back.
plat::Bytes EducationTextsToBytes(const EducationTexts& record, EducationLayout layout);
// Texts without trailing blanks, or the field bytes exactly as stored (raw).
EducationTexts EducationTextsFromBytes(const plat::Bytes& bytes, EducationLayout layout, bool raw = false);

// Creates a child or undo file empty when it does not exist.
void CreateChildFileIfMissing(const std::string& fileName);
// The 40 field texts of a child or undo file exactly as stored, and back.
EducationTexts ReadChildRecordCopy(const std::string& fileName, int caseNumber);
void WriteChildRecordCopy(const std::string& fileName, int caseNumber, const EducationTexts& copy);
// The child record of a slot, texts without trailing blanks; a save writes all 40 fields.
ChildEducationRecord ReadChildRecord(int slot, int caseNumber);
void WriteChildRecord(int slot, int caseNumber, const ChildEducationRecord& record);

// Copies vedupN.dat to vedupN.tmp for N = 1..childCount; returns the last slot copied (0 if none).
int BackupChildRecords(int childCount, int caseNumber);
// The same for the one slot (1 to 5).
void BackupChildRecord(int slot, int caseNumber);
// Copies vedupN.tmp back to vedupN.dat for N = 1..childCount.
void RestoreChildRecords(int childCount, int caseNumber);
// Reads vmced.dat into summary when childCount is not 0; otherwise summary stays as it is.
void LoadChildrenSummary(int childCount, int caseNumber, ChildrenSummaryRecord& summary);

// vmced1.dat: the sums over all five child slots.
struct EducationTotalsRecord {
  int32_t educationTotalCost = 0;
  int32_t educationTotalOverShort = 0;
  int32_t educationTotalLumpSumNow = 0;
  int32_t educationTotalYearlyDeposit = 0;
  bool operator==(const EducationTotalsRecord&) const = default;
};
EducationTotalsRecord ReadEducationTotals(int caseNumber);
void WriteEducationTotals(const EducationTotalsRecord& totals, int caseNumber);
// The totals of a summary record: each column summed over all five slots, saturated.
EducationTotalsRecord SumEducationTotals(const ChildrenSummaryRecord& summary);
// Writes the summary and totals on a saving exit; with no child left it clears stored totals.
void SaveEducationSummary(const ChildrenSummaryRecord& summary, bool exitSaving, int childCount,
                          int caseNumber);
