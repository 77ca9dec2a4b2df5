// TRAKT13: the retirement plan on three entry pages (rates and ages, the
// special fund and the retirement plans, the incomes at retirement), stored in
// the case's record of vmodp6.dat: slot k holds H(k) and belongs to edit
// buffer k (1 to 37). The second person's ages (9, 10) and the second
// retirement date (25-37) have no fields and are always saved as 0.
#pragma once
#include <cstdint>
#include <string>

#include "common/data_input_module.h"

class Trakt13Program : public DataInputModule {
 public:
  Trakt13Program();

  void ReadRetirementAssumptions();
  void LoadRetirementInput();
  void SaveRetirementInput();
  void RetirementPage1();
  void RetirementPage2();
  void RetirementPage3();

  // Offered values, each the 9-character text of a 32-bit whole value.
  std::string returnRateText;
  std::string inflationRateText;
  std::string taxRateText;
  std::string investmentsText;
  std::string monthlyIncomeText;
  std::string retirementAccountsText;  // D(7) + D(8) of the net-worth input
  // Pages that have placed their suggestions in input mode: 0, then 1, 2, 3.
  int firstTimeStage = 0;

  // The economic assumption offered for rate buffers 1 to 6 (percent x 100).
  int32_t AssumedRate(int buffer) const;
  // The suggestion or F9 value of a buffer as entry text; "" when it has none.
  std::string IndicatedText(int buffer) const;

 protected:
  void ReadStartupValues() override { ReadRetirementAssumptions(); }
  void LoadInput() override { LoadRetirementInput(); }
  void SaveInput() override { SaveRetirementInput(); }
  bool RunPage(int page) override;
  bool SlotIsRate(int slot) const override;
};
