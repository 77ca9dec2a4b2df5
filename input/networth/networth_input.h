// TRAKT10: the household's assets and liabilities on three entry pages,
// stored in the case's record of vmod3.dat. Slots 1 to 20 pair the amount and
// the rate (percent x 100) of D(1) to D(10); 21 to 34 are amounts.
#pragma once
#include "common/data_input_module.h"

class Trakt10Program : public DataInputModule {
 public:
  Trakt10Program();

  void LoadNetWorthInput() { LoadValueInput(); }
  void SaveNetWorthInput() { SaveValueInput(); }
  void NetWorthPage1();
  void NetWorthPage2();
  void NetWorthPage3();

 protected:
  void LoadInput() override { LoadNetWorthInput(); }
  void SaveInput() override { SaveNetWorthInput(); }
  bool RunPage(int page) override;
  bool SlotIsRate(int slot) const override { return slot <= 20 && slot % 2 == 0; }
};
