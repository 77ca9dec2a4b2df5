/*
 * Builds records in memory and stores them through the common record writers, so that a test
 * starts from files in the programs' own layout. The hand-over and options builders write nothing,
 * which lets a caller change fields before storing the record. The category files are filled from
 * CatalogueTables().
 */
#include "tests/support/case_files.h"

#include "common/category_file.h"
#include "common/value_record.h"
#include "platform/files/record_file.h"

namespace testing_support {

HandOverRecord InstalledHandOver() {
  HandOverRecord h;
  h.setupMarker = SETUP_DONE;
  return h;
}

CaseOptionsRecord InstalledCaseOptions(int printerType) {
  CaseOptionsRecord o;
  o.bypassOption = BYPASS_NONE;
  o.analysisType = ANALYSIS_US;
  o.printerType = static_cast<int16_t>(printerType);
  return o;
}

void WriteInstalledCase(int printerType) {
  WriteHandOverRecord(InstalledHandOver());
  WriteCaseOptionsRecord(InstalledCaseOptions(printerType), 1);
}

HandOverRecord MainProgramHandOver(int actionCode, int subjectCode, int caseNumber) {
  HandOverRecord h;
  h.screenForeground = DEFAULT_SCREEN_FOREGROUND;
  h.screenBackground = DEFAULT_SCREEN_BACKGROUND;
  h.backgroundFillChar = DEFAULT_FILL_CHAR;
  h.setupMarker = SETUP_DONE;
  h.actionCode = static_cast<int16_t>(actionCode);
  h.subjectCode = static_cast<int16_t>(subjectCode);
  h.caseNumber = static_cast<int16_t>(caseNumber);
  return h;
}

// Passes the header's bytes straight to plat::WriteRecord, so that a test decides every field
// itself.
void WriteCaseHeaderAsIs(const CaseHeaderRecord& header, int caseNumber) {
  plat::WriteRecord(kCaseHeaderFile, caseNumber, CaseHeaderToBytes(header));
}

void WriteSlots(const std::string& fileName, Slots slots, int caseNumber) {
  ValueRecord r;
  // When a slot is given twice, the later value stands.
  for (const auto& [slot, value] : slots) r[slot] = value;
  WriteValueRecord(fileName, caseNumber, r);
}

namespace {
void WriteCatalogueTable(const CategoryTable& table) {
  CategoryRecord record;
  for (const CategoryRow& row : table.rows) record.Set(row.row, row.code, row.caption);
  WriteCategoryFile(table.fileName, record);
}
}  // namespace

void WriteCatalogueFiles() {
  for (const CategoryTable& table : CatalogueTables()) WriteCatalogueTable(table);
}

// The name is matched against every table. One that matches none still gets a file, written from a
// record with no rows set.
void WriteCatalogueFile(const std::string& fileName) {
  CategoryRecord record;
  for (const CategoryTable& table : CatalogueTables())
    if (fileName == table.fileName)
      for (const CategoryRow& row : table.rows) record.Set(row.row, row.code, row.caption);
  WriteCategoryFile(fileName, record);
}

}  // namespace testing_support
