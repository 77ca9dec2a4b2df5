// The case header (record 1 of vcse1.dat): the case's name, memo, last save
// date and the two first names. All its fields are texts.
#pragma once
#include <cstddef>
#include <string>

#include "platform/files/record_codec.h"

inline constexpr const char* kCaseHeaderFile = "vcse1.dat";
inline constexpr size_t kCaseHeaderRecordLength = 256;
inline constexpr size_t kCaseNameWidth = 30;
inline constexpr size_t kCaseMemoWidth = 24;      // on disk
inline constexpr size_t kCaseMemoHeldWidth = 20;  // as the main program keeps it

// Texts are held without trailing blanks; the memo holds at most 20 characters.
struct CaseHeaderRecord {
  std::string caseName;        // 30
  std::string caseMemo;        // 24 on disk, 20 held
  std::string lastAccessDate;  // 10, mm-dd-yyyy
  std::string newCaseFlag;     // 4, decimal text
  std::string spareCaseText;   // 24
  std::string personalDate;    // 10
  std::string yourFirstName;   // 10
  std::string spouseFirstName; // 10
  std::string namesSetFlag;    // 2, decimal text
  bool operator==(const CaseHeaderRecord&) const = default;
};

// Byte image of the record (the memo padded to 24, unmapped bytes zero) and back.
plat::Bytes CaseHeaderToBytes(const CaseHeaderRecord& header);
CaseHeaderRecord CaseHeaderFromBytes(const plat::Bytes& bytes);

// Creates vcse1.dat empty when it does not exist.
void CreateCaseHeaderIfMissing();
// Record 1 (whatever the case number); a never-written header reads as empty texts.
CaseHeaderRecord ReadCaseHeader();
// Stamps today's date and writes record 1. Unless actionCode is one of the two
// name edits, the stored header first replaces the in-memory one.
void WriteCaseHeader(CaseHeaderRecord& header, int actionCode);
// The decimal-text flags read as numbers (blank reads 0).
int NewCaseFlagValue(const CaseHeaderRecord& header);
int NamesSetFlagValue(const CaseHeaderRecord& header);
