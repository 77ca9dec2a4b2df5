// The case control record (record 1 of vcse1.ctr): flags and values that only
// the case deletion reads and writes. Nothing interprets them but the flag the
// deletion sets.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/case_file_names.h"
#include "platform/files/record_codec.h"

inline constexpr size_t kCaseControlRecordLength = 128;
inline constexpr size_t kControlTextWidth = 8;

// The texts are held exactly as stored, so carrying them changes no byte.
struct CaseControlRecord {
  std::array<int16_t, 5> controlFlags{};  // element 1 is set when a case is deleted
  std::array<int16_t, 5> controlValues{};
  std::string controlTextA = std::string(kControlTextWidth, '\0');
  int16_t controlNumber = 0;
  std::string controlTextB = std::string(kControlTextWidth, '\0');
  bool operator==(const CaseControlRecord&) const = default;
};

// Byte image (bytes 38-127 zero) and back; a short buffer reads as zeros.
plat::Bytes CaseControlToBytes(const CaseControlRecord& record);
CaseControlRecord CaseControlFromBytes(const plat::Bytes& bytes);
// Record 1 of vcse1.ctr; the file is created when missing.
CaseControlRecord ReadCaseControlRecord();
void WriteCaseControlRecord(const CaseControlRecord& record);
