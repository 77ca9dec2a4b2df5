/*
 * Converts a case's 40 numbers to and from their 512-byte record and reads or writes that record
 * by case number. Both directions take their offsets from FortySlotLayout, so a change there moves
 * every stored slot.
 */
#include "common/value_record.h"

#include <cstring>

#include "common/handover.h"
#include "platform/files/record_file.h"

int32_t& ValueRecord::operator[](int k) {
  // One dummy shared by all records; it is zeroed at each bad index, so a value stored in it is
  // gone at the next such access.
  static int32_t sink;
  if (k < 1 || k > kValueSlotCount) {
    sink = 0;
    return sink;
  }
  return slots[k - 1];
}

void PutValueSlot(plat::Bytes& bytes, size_t offset, int32_t value) {
  if (offset + kValueSlotWidth > bytes.size()) return;
  plat::PutI32(bytes, offset, value);
  std::memset(bytes.data() + offset + 4, ' ', kValueSlotWidth - 4);
}

int32_t GetValueSlot(const plat::Bytes& bytes, size_t offset) { return plat::GetI32(bytes, offset); }

plat::Bytes ValueRecordToBytes(const ValueRecord& record) {
  plat::Bytes b(kValueRecordLength, 0);
  // Slot 20 ends at byte 179 and slot 21 starts at 9 * 20 + 90 = 270, so bytes 180-269 stay zero.
  for (int k = 1; k <= kValueSlotCount; ++k) PutValueSlot(b, FortySlotLayout(k), record[k]);
  return b;
}

ValueRecord ValueRecordFromBytes(const plat::Bytes& bytes) {
  ValueRecord record;
  for (int k = 1; k <= kValueSlotCount; ++k) record[k] = GetValueSlot(bytes, FortySlotLayout(k));
  return record;
}

void CreateValueFileIfMissing(const std::string& fileName) { plat::CreateIfMissing(fileName); }

ValueRecord ReadValueRecord(const std::string& fileName, int caseNumber) {
  return ValueRecordFromBytes(
      plat::ReadRecord(fileName, CaseNumberOrDefault(caseNumber), kValueRecordLength));
}

void WriteValueRecord(const std::string& fileName, int caseNumber, const ValueRecord& record) {
  plat::WriteRecord(fileName, CaseNumberOrDefault(caseNumber), ValueRecordToBytes(record));
}
