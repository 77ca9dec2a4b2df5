// The summary amounts of all subjects and the data-present word of each,
// worked out from the result files and the education totals.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/education_files.h"
#include "common/handover.h"
#include "common/value_record.h"

// Each text is the decimal text of a 32-bit amount (a leading blank when not
// negative), never cut; the three rates are percent x 100.
struct SummaryValues {
  std::string summaryMonthlyOverShort;
  std::string summaryNetWorth;
  std::string summaryEmergencyFund;
  std::string summaryLifeCapitalClient;
  std::string summaryLifeCapitalSpouse;
  std::string summaryEstateLiquidity;
  std::string summaryDisabilityClient;
  std::string summaryDisabilitySpouse;
  std::string summaryEducationLumpSum;
  std::string summaryEducationDeposit;
  std::string summaryInflationRate;
  std::string summaryTaxRate;
  std::string summaryReturnRate;
  std::string summaryRetireQualifiedLumpSum1;
  std::string summaryRetireQualifiedDeposit1;
  std::string summaryRetireLumpSum1;
  std::string summaryRetireDeposit1;
  std::string summaryRetireQualifiedLumpSum2;
  std::string summaryRetireQualifiedDeposit2;
  std::string summaryRetireLumpSum2;
  std::string summaryRetireDeposit2;
  int32_t summaryDisabilityIncomeClient = 0;
  int32_t summaryDisabilityIncomeSpouse = 0;
  int32_t summaryTwoRetirementDates = 0;
  // Element s (1-9): the low 16 bits of master slot 30 + s; 0 = no data. Element 0 unused.
  std::array<int16_t, 10> subjectHasData{};
};

// The values from the records already read.
SummaryValues ComputeSummaryValues(const ValueRecord& master, const ValueRecord& results1,
                                   const ValueRecord& results2, const EducationTotalsRecord& totals);
// Reads vmast.dat, vmas1.dat, vmas2.dat and vmced1.dat of the case (missing files read as zeros).
SummaryValues LoadSummaryResults(int caseNumber);
// Whether the summary shows the subject's amounts (else "Data Reqd"): education goes by
// the options' child count, subject 2 counts as the budget.
bool SummarySubjectHasData(const SummaryValues& values, const CaseOptionsRecord& options, int subject);
