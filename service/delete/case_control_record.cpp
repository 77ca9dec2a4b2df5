/*
 * Converts the case control record between its struct and a fixed 128-byte image, and moves that
 * image to and from record 1 of the control file. Reader and writer share one set of offsets, so
 * the two directions stay in step. The struct's own defaults give a zeroed record.
 */
#include "service/delete/case_control_record.h"

#include "platform/files/record_file.h"

namespace {
// The fields lie back to back: five 2-byte flags in bytes 0-9, five values in 10-19, text A in
// 20-27, the number in 28-29, text B in 30-37.
constexpr size_t kFlagsOffset = 0;
constexpr size_t kValuesOffset = 10;
constexpr size_t kTextAOffset = 20;
constexpr size_t kNumberOffset = 28;
constexpr size_t kTextBOffset = 30;
}  // namespace

plat::Bytes CaseControlToBytes(const CaseControlRecord& record) {
  plat::Bytes b(kCaseControlRecordLength, 0);
  // One index serves both arrays, which must keep equal lengths: i = 3 fills bytes 6-7 and 16-17.
  for (size_t i = 0; i < record.controlFlags.size(); ++i) {
    plat::PutI16(b, kFlagsOffset + 2 * i, record.controlFlags[i]);
    plat::PutI16(b, kValuesOffset + 2 * i, record.controlValues[i]);
  }
  plat::PutText(b, kTextAOffset, kControlTextWidth, record.controlTextA);
  plat::PutI16(b, kNumberOffset, record.controlNumber);
  plat::PutText(b, kTextBOffset, kControlTextWidth, record.controlTextB);
  return b;
}

CaseControlRecord CaseControlFromBytes(const plat::Bytes& bytes) {
  CaseControlRecord record;
  for (size_t i = 0; i < record.controlFlags.size(); ++i) {
    record.controlFlags[i] = plat::GetI16(bytes, kFlagsOffset + 2 * i);
    record.controlValues[i] = plat::GetI16(bytes, kValuesOffset + 2 * i);
  }
  record.controlTextA = plat::GetRaw(bytes, kTextAOffset, kControlTextWidth);
  record.controlNumber = plat::GetI16(bytes, kNumberOffset);
  record.controlTextB = plat::GetRaw(bytes, kTextBOffset, kControlTextWidth);
  return record;
}

CaseControlRecord ReadCaseControlRecord() {
  return CaseControlFromBytes(plat::ReadRecord(kCaseControlFile, 1, kCaseControlRecordLength));
}

void WriteCaseControlRecord(const CaseControlRecord& record) {
  plat::WriteRecord(kCaseControlFile, 1, CaseControlToBytes(record));
}
