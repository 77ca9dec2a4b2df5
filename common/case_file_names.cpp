/*
 * Builds the list of a case's file names once and hands it to the record files, which have to know
 * it before a session reads or writes.
 */
#include "common/case_file_names.h"

#include "common/case_header.h"
#include "common/category_file.h"
#include "common/education_files.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/files/record_file.h"

// Built on the first call and kept for the program's life, so the reference stays valid. A new
// case file has to be listed here to count as the case's own.
const std::vector<std::string>& CaseFileNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {
        kHandOverFile, kCaseOptionsFile, kCaseHeaderFile, kCaseControlFile,
        kBudgetCategoryFile, kNetWorthCategoryFile, kEducationCategoryFile, kRetirementCategoryFile,
        kLifeInsuranceCategoryFile, kProtectionEstateCategoryFile,
        kBudgetInputFile, kBudgetAltInputFile, kNetWorthInputFile, kEconomicInputFile,
        kEducationInputFile, kRetirementInputFile, kLifeInsuranceInputFile, kEstateInputFile,
        kIncomeProtectionInputFile,
        kMasterResultsFile, kResultsFile1, kResultsFile2, kResultsFile3,
        kChildrenSummaryFile, kEducationTotalsFile};
    // Child slots count from 1, and each adds two names: the record and its undo copy.
    for (int slot = 1; slot <= kMaxChildren; ++slot) {
      all.push_back(ChildEducationFileName(slot));
      all.push_back(ChildEducationUndoFileName(slot));
    }
    return all;
  }();
  return names;
}

void RegisterCaseFileNames() { plat::SetCaseFileNames(CaseFileNames()); }
