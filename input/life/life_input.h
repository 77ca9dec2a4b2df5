// TRAKT16: the capital-needs data for the case in which the first person
// dies, on two entry pages, stored in the case's record of vmod7.dat. Slot k
// belongs to edit buffer k (1 to 20): I(1)-I(10) in slots 1-10 have fields,
// I(1)S-I(10)S in slots 11-20 are carried; slots 21-40 go back as read.
#pragma once
#include <cstdint>
#include <string>

#include "common/data_input_module.h"

// The values offered for the items, worked out once at start-up from the other
// subjects' results; each is kept as its 9-character entry text.
struct LifeIndicatedTexts {
  std::string survivorIncome;     // 80 % of the monthly expenses
  std::string survivorSalary;     // B(2)
  std::string otherIncome;        // B(3)
  std::string emergencyFund;
  std::string educationLumpSum;
  std::string mortgages;
  std::string otherDebts;         // liabilities other than the mortgages
  std::string fundingTotal;       // the four above
  std::string cashAndInvestments;
  std::string retirementAssets;
  std::string cashAndConversion;  // the two above
};

class Trakt16Program : public DataInputModule {
 public:
  Trakt16Program();

  void LoadIndicatedValues();
  void LoadLifeInsuranceInput();
  void SaveLifeInsuranceInput() { SaveValueInput(); }
  void LifePage1();
  void LifePage2();

  LifeIndicatedTexts indicated;
  // Pages that have filled in their indicated values in input-all mode: 0, 1, 2.
  int prefillStage = 0;

 protected:
  void ReadStartupValues() override { LoadIndicatedValues(); }
  void LoadInput() override { LoadLifeInsuranceInput(); }
  void SaveInput() override { SaveLifeInsuranceInput(); }
  bool RunPage(int page) override;
};
