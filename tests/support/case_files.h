// Seeds a case directory as the programs leave it for each other: control
// records, case headers, value records and the catalogue's category files.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/case_header.h"
#include "common/handover.h"

namespace testing_support {

// The hand-over record of an installed case: the installation done, every other field zero.
HandOverRecord InstalledHandOver();
// The case options of an installed case: US analysis, no bypass, the printer type given.
CaseOptionsRecord InstalledCaseOptions(int printerType = 1);
// Both, written as the control records of case 1.
void WriteInstalledCase(int printerType = 1);

// The hand-over record as the main program leaves it when it starts another
// program: its screen colours and fill, the installation done, and the codes given.
HandOverRecord MainProgramHandOver(int actionCode, int subjectCode, int caseNumber = 1);

// Case header record caseNumber exactly as given (no date stamped).
void WriteCaseHeaderAsIs(const CaseHeaderRecord& header, int caseNumber = 1);

// A value record of the slots given (every other slot 0) at record caseNumber.
using Slots = std::initializer_list<std::pair<int, int32_t>>;
void WriteSlots(const std::string& fileName, Slots slots, int caseNumber = 1);

// The catalogue's category files as the catalogue run writes them: every one, or one.
void WriteCatalogueFiles();
void WriteCatalogueFile(const std::string& fileName);

}  // namespace testing_support
