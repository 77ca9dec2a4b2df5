/*
 * Stores the education input as fixed 512-byte records of text fields, picked by case number in
 * each file. EducationTexts holds a record in memory, and the offset and width functions place its
 * 40 fields for the child or the summary layout. A child's record can be copied to an undo file
 * and copied back later. On a saving exit the children's results are written first, then the
 * totals summed from them. A slot outside 1 to 5 gives an empty name or record, or no action.
 */
#include "common/education_files.h"

#include "common/handover.h"
#include "common/value_record.h"
#include "platform/convert.h"
#include "platform/files/record_file.h"

namespace {

// Both width lists add up to 90 bytes, the same as ten fields of 9, so field 10 ends at the same
// byte in either layout. A changed width must be balanced within its list, or field 10 would no
// longer end there.
constexpr size_t kChildGroup1Widths[10] = {13, 13, 13, 5, 5, 5, 9, 9, 9, 9};
constexpr size_t kSummaryGroup1Widths[10] = {13, 13, 13, 13, 13, 5, 5, 5, 5, 5};
constexpr int kTotalsFieldCount = 4;
// Must equal the width of summary fields 1 to 4, because ReadEducationTotals reads the totals back
// through the summary layout.
constexpr size_t kTotalsWidth = 13;

const size_t* Group1Widths(EducationLayout layout) {
  return layout == EducationLayout::kChild ? kChildGroup1Widths : kSummaryGroup1Widths;
}

bool ValidSlot(int slot) { return slot >= 1 && slot <= kMaxChildren; }

// Holds a stored count to the slots that exist: -2 becomes 0 and 7 becomes 5.
int ChildCountInRange(int childCount) {
  return childCount < 0 ? 0 : (childCount > kMaxChildren ? kMaxChildren : childCount);
}

}  // namespace

std::string ChildEducationFileName(int slot) {
  return ValidSlot(slot) ? "vedup" + std::to_string(slot) + ".dat" : "";
}

std::string ChildEducationUndoFileName(int slot) {
  return ValidSlot(slot) ? "vedup" + std::to_string(slot) + ".tmp" : "";
}

const std::string& EducationTexts::operator[](int k) const {
  static const std::string empty;
  return k >= 1 && k <= kEducationFieldCount ? texts[static_cast<size_t>(k - 1)] : empty;
}

// A field number outside 1 to 40 gets a shared spare string, cleared on each such call, so a value
// assigned through it reaches no record and a read finds it empty.
std::string& EducationTexts::operator[](int k) {
  static std::string sink;
  if (k < 1 || k > kEducationFieldCount) {
    sink.clear();
    return sink;
  }
  return texts[static_cast<size_t>(k - 1)];
}

size_t EducationFieldOffset(EducationLayout layout, int k) {
  if (k > 10) return FortySlotLayout(k);
  // Adds the widths of the fields before k: field 4 of a child record starts at 13 + 13 + 13 = 39,
  // and field 7 of a summary at 65 + 5 = 70.
  size_t offset = 0;
  for (int i = 1; i < k; ++i) offset += Group1Widths(layout)[i - 1];
  return offset;
}

size_t EducationFieldWidth(EducationLayout layout, int k) {
  return k >= 1 && k <= 10 ? Group1Widths(layout)[k - 1] : 9;
}

std::string EducationNumberText(int64_t value, size_t width) {
  // The sign position takes one character, so width - 1 digits remain.
  int64_t limit = 1;
  for (size_t i = 1; i < width && limit < int64_t{1} << 60; ++i) limit *= 10;
  --limit;
  // With width 5 the limit is 9999, so 12345 is stored as 9999 and -12345 as -9999. A cut text
  // would have read back as a quite different number.
  if (value > limit) value = limit;
  if (value < -limit) value = -limit;
  return plat::StrNum(value);
}

int32_t EducationNumber(const std::string& text) { return plat::WholeFromText(text); }

plat::Bytes EducationTextsToBytes(const EducationTexts& record, EducationLayout layout) {
  plat::Bytes b(kEducationRecordLength, 0);
  for (int k = 1; k <= kEducationFieldCount; ++k)
    plat::PutText(b, EducationFieldOffset(layout, k), EducationFieldWidth(layout, k), record[k]);
  return b;
}

// Raw texts keep their trailing blanks, which lets an undo copy return the field bytes unchanged.
// The trimmed form suits editing and comparing.
EducationTexts EducationTextsFromBytes(const plat::Bytes& bytes, EducationLayout layout, bool raw) {
  EducationTexts record;
  for (int k = 1; k <= kEducationFieldCount; ++k) {
    size_t offset = EducationFieldOffset(layout, k), width = EducationFieldWidth(layout, k);
    record[k] = raw ? plat::GetRaw(bytes, offset, width) : plat::GetText(bytes, offset, width);
  }
  return record;
}

void CreateChildFileIfMissing(const std::string& fileName) { plat::CreateIfMissing(fileName); }

EducationTexts ReadChildRecordCopy(const std::string& fileName, int caseNumber) {
  plat::Bytes b = plat::ReadRecord(fileName, CaseNumberOrDefault(caseNumber), kEducationRecordLength);
  return EducationTextsFromBytes(b, EducationLayout::kChild, true);
}

void WriteChildRecordCopy(const std::string& fileName, int caseNumber, const EducationTexts& copy) {
  plat::WriteRecord(fileName, CaseNumberOrDefault(caseNumber),
                    EducationTextsToBytes(copy, EducationLayout::kChild));
}

ChildEducationRecord ReadChildRecord(int slot, int caseNumber) {
  if (!ValidSlot(slot)) return {};
  std::string fileName = ChildEducationFileName(slot);
  // Creating the file first means a slot that was never used still has a file to read from.
  CreateChildFileIfMissing(fileName);
  plat::Bytes b = plat::ReadRecord(fileName, CaseNumberOrDefault(caseNumber), kEducationRecordLength);
  return EducationTextsFromBytes(b, EducationLayout::kChild);
}

void WriteChildRecord(int slot, int caseNumber, const ChildEducationRecord& record) {
  if (!ValidSlot(slot)) return;
  WriteChildRecordCopy(ChildEducationFileName(slot), caseNumber, record);
}

// The count is held to 0 to 5 first, so a count of 7 copies five slots and returns 5.
int BackupChildRecords(int childCount, int caseNumber) {
  int childSlot = 0;
  for (int n = 1; n <= ChildCountInRange(childCount); ++n) {
    childSlot = n;
    BackupChildRecord(n, caseNumber);
  }
  return childSlot;
}

void BackupChildRecord(int slot, int caseNumber) {
  if (!ValidSlot(slot)) return;
  CreateChildFileIfMissing(ChildEducationFileName(slot));
  EducationTexts copy = ReadChildRecordCopy(ChildEducationFileName(slot), caseNumber);
  CreateChildFileIfMissing(ChildEducationUndoFileName(slot));
  WriteChildRecordCopy(ChildEducationUndoFileName(slot), caseNumber, copy);
}

// BackupChildRecords must have run for the same case and at least as many children. A missing undo
// file is created empty here, and whatever is read from it replaces the child's record.
void RestoreChildRecords(int childCount, int caseNumber) {
  for (int n = 1; n <= ChildCountInRange(childCount); ++n) {
    CreateChildFileIfMissing(ChildEducationUndoFileName(n));
    EducationTexts copy = ReadChildRecordCopy(ChildEducationUndoFileName(n), caseNumber);
    CreateChildFileIfMissing(ChildEducationFileName(n));
    WriteChildRecordCopy(ChildEducationFileName(n), caseNumber, copy);
  }
}

void LoadChildrenSummary(int childCount, int caseNumber, ChildrenSummaryRecord& summary) {
  if (childCount == 0) return;
  plat::Bytes b = plat::ReadRecord(kChildrenSummaryFile, CaseNumberOrDefault(caseNumber),
                                   kEducationRecordLength);
  summary = EducationTextsFromBytes(b, EducationLayout::kSummary);
}

EducationTotalsRecord ReadEducationTotals(int caseNumber) {
  plat::Bytes b = plat::ReadRecord(kEducationTotalsFile, CaseNumberOrDefault(caseNumber),
                                   kEducationRecordLength);
  EducationTexts t = EducationTextsFromBytes(b, EducationLayout::kSummary);
  // Fields 1 to 4 follow the member order of EducationTotalsRecord, the same order
  // WriteEducationTotals uses; the two must change together.
  return {EducationNumber(t[1]), EducationNumber(t[2]), EducationNumber(t[3]), EducationNumber(t[4])};
}

void WriteEducationTotals(const EducationTotalsRecord& totals, int caseNumber) {
  const int32_t values[kTotalsFieldCount] = {totals.educationTotalCost, totals.educationTotalOverShort,
                                             totals.educationTotalLumpSumNow,
                                             totals.educationTotalYearlyDeposit};
  // Bytes outside the four total fields stay zero. A 32-bit total has at most ten digits, so it
  // fits the 13-byte field without being limited.
  plat::Bytes b(kEducationRecordLength, 0);
  for (int k = 1; k <= kTotalsFieldCount; ++k)
    plat::PutText(b, EducationFieldOffset(EducationLayout::kSummary, k), kTotalsWidth,
                  EducationNumberText(values[k - 1], kTotalsWidth));
  plat::WriteRecord(kEducationTotalsFile, CaseNumberOrDefault(caseNumber), b);
}

// Adds up every slot whatever the child count, so the slot of a removed child must be blank in the
// summary or it is still counted. A blank field adds 0.
EducationTotalsRecord SumEducationTotals(const ChildrenSummaryRecord& summary) {
  // The sums are 64-bit so that adding five values cannot overflow. Five costs of 600,000,000 make
  // 3,000,000,000, which is then limited to 2,147,483,647.
  int64_t sums[4] = {0, 0, 0, 0};
  for (int s = 1; s <= kMaxChildren; ++s) {
    sums[0] += EducationNumber(summary[SummaryField::childTotalCost(s)]);
    sums[1] += EducationNumber(summary[SummaryField::childOverShort(s)]);
    sums[2] += EducationNumber(summary[SummaryField::childLumpSumNow(s)]);
    sums[3] += EducationNumber(summary[SummaryField::childYearlyDeposit(s)]);
  }
  return {plat::SaturateInt32(sums[0]), plat::SaturateInt32(sums[1]), plat::SaturateInt32(sums[2]),
          plat::SaturateInt32(sums[3])};
}

void SaveEducationSummary(const ChildrenSummaryRecord& summary, bool exitSaving, int childCount,
                          int caseNumber) {
  if (!exitSaving) return;
  if (childCount == 0) {
    // No child left: clear what earlier saves stored, so the totals of deleted
    // children do not live on in the summary report and the life-insurance input.
    if (plat::FileExists(kEducationTotalsFile) &&
        !(ReadEducationTotals(caseNumber) == EducationTotalsRecord{}))
      WriteEducationTotals(EducationTotalsRecord{}, caseNumber);
    return;
  }
  // Summary and totals come from the same record in memory, so the two files agree for this case
  // after the save.
  plat::WriteRecord(kChildrenSummaryFile, CaseNumberOrDefault(caseNumber),
                    EducationTextsToBytes(summary, EducationLayout::kSummary));
  WriteEducationTotals(SumEducationTotals(summary), caseNumber);
}
