// TRAKT8: the budget's monthly income and expenses, on two entry pages,
// stored in the case's record of vmod1.dat (slot k = edit buffer k, 1 to 15).
#pragma once
#include <cstdint>

#include "common/data_input_module.h"

// The Social Security and Medicare taxes of the two salaries (page 2's assist).
struct SocialSecurityAssist {
  int32_t b1 = 0;
  int32_t b2 = 0;
  int64_t person1Part = 0;
  int64_t person2Part = 0;
  int64_t computedTotal = 0;
};
// One person's monthly part: Social Security (capped) plus Medicare.
int64_t SocialSecurityPart(int32_t salary);

class Trakt8Program : public DataInputModule {
 public:
  Trakt8Program();

  void LoadBudgetInput() { LoadValueInput(); }
  void SaveBudgetInput() { SaveValueInput(); }
  void BudgetPage1();
  void BudgetPage2();
  SocialSecurityAssist ComputeAssist() const;

 protected:
  void LoadInput() override { LoadBudgetInput(); }
  void SaveInput() override { SaveBudgetInput(); }
  bool RunPage(int page) override;

 private:
  void DrawAssist() const;
};
