// Cases for TRAKT11: a subject's control records and the result files its
// indicated values are drawn from.
#pragma once
#include <string>

#include "tests/input/input_case.h"

namespace trakt11_test {

using input_test::kFieldAttr;
using input_test::kTextAttr;

inline std::string InputFileOf(int subjectCode) {
  return subjectCode == SUBJECT_ECONOMIC ? kEconomicInputFile
         : subjectCode == SUBJECT_ESTATE ? kEstateInputFile
                                         : kIncomeProtectionInputFile;
}

inline void WriteSubjectCase(int subjectCode, int actionCode, int analysisType = ANALYSIS_US,
                             const std::string& firstName = "Alice") {
  input_test::WriteCase({.actionCode = actionCode,
                         .subjectCode = subjectCode,
                         .printChoice = 35,
                         .analysisType = analysisType,
                         .firstName = firstName});
}

// Earlier analyses: monthly expenses 2345, rates 8 % before a 25 % tax, assets
// and liabilities, life insurance, retirement assets, final expenses; budget B(2), B(3).
inline void WriteEarlierResults() {
  ValueRecord master;
  master[MasterSlot::totalMonthlyExpenses] = 2345;
  master[MasterSlot::returnRate] = 800;
  master[MasterSlot::marginalTaxRate] = 2500;
  master[MasterSlot::totalAssets] = 500000;
  master[MasterSlot::totalLiabilities] = 81000;
  master[MasterSlot::cashAssets] = 60000;
  master[MasterSlot::investmentAssets] = 40000;
  master[MasterSlot::clientLifeInsurance] = 250000;
  master[MasterSlot::spouseLifeInsurance] = 50000;
  master[MasterSlot::retirementAssets] = 90000;
  WriteValueRecord(kMasterResultsFile, 1, master);
  ValueRecord file2;
  file2[Results2Slot::clientRetirementAssets] = 72000;
  file2[Results2Slot::spouseRetirementAssets] = 18000;
  file2[Results2Slot::clientFinalExpenses] = 9000;
  file2[Results2Slot::spouseFinalExpenses] = 6000;
  WriteValueRecord(kResultsFile2, 1, file2);
  ValueRecord budget;
  budget[2] = 1800;
  budget[3] = 275;
  WriteValueRecord(kBudgetInputFile, 1, budget);
}

}  // namespace trakt11_test
