// The subject analyses of TRAKT3: each turns the 40 input values of the saved
// subject and the loaded result values into that subject's result slots and
// touches no other slot.
#pragma once
#include <cstdint>

#include "common/value_record.h"

namespace engine {

// The engine's working values of the four result files.
struct ResultValues {
  ValueRecord master;  // vmast.dat
  ValueRecord file1;   // vmas1.dat
  ValueRecord file2;   // vmas2.dat
  ValueRecord file3;   // vmas3.dat
  bool operator==(const ResultValues&) const = default;
};

// The value of a deposit made at the start of every year, each year's value
// rounded: deposit, then for each year value := value x factor + deposit,
// where the factor 1 + rate / 1000000 (rate in percent x 10000) is a single.
int64_t AccumulateYearlyDeposits(int64_t deposit, int64_t rate, int years);

class AnalysisEngine {
 public:
  ValueRecord inputValues;
  ResultValues results;
  int secondPersonExcluded = 0;
  int analysisType = 0;

  // The analysis of a subject (1 to 9) and its data flag; false for any other
  // code, with nothing changed.
  bool AnalyseSubject(int subjectCode);

  void AnalyseBudget();
  void AnalyseNetWorth();
  void AnalyseEconomic();
  void AnalyseEducation();
  void AnalyseRetirement();
  void AnalyseLifeInsurance();
  void AnalyseIncomeProtection();
  void AnalyseEstate();

 private:
  bool SpouseExcluded() const { return secondPersonExcluded == 1; }
};

}  // namespace engine
