// TRAKT11: the input of three subjects on one entry page each, chosen by the
// hand-over's subjectCode: economic assumptions (vmod4.dat), estate
// preservation (vmod8.dat) and income protection (vmod9.dat).
//
// Slot maps (ValueRecord, record = case number):
//   vmod4.dat  1-3 F(1)-F(3) rates, percent x 100; 4 F(4) emergency fund;
//              5-40 kept as read.
//   vmod8.dat  1-7 ES(1)-ES(7) amounts; 8 ES(8) tax method (EstateMethod);
//              9 ES(9) rate x 100 with method 1, tax amount with method 2;
//              10-40 kept as read. ES(8) and ES(9) have fields only in an
//              international analysis, and are kept as read otherwise.
//   vmod9.dat  1-9 J(1)-J(9) monthly amounts, client disabled; 10-18 the
//              spouse's, no field: kept in edit mode, 0 after an input-all run;
//              19 kept; 20 set to 1 (data present); 21-40 kept as read.
#pragma once
#include <cstdint>
#include <string>

#include "common/data_input_module.h"
#include "common/value_record.h"

struct SubjectInput {
  int subjectCode;
  const char* title;
  const char* categoryFile;
  const char* inputFile;
  int firstCategoryRow;  // shown as items 1, 2, ...
  int categoryRows;
};
// The subject TRAKT11 serves under a subjectCode, or nullptr.
const SubjectInput* FindSubjectInput(int subjectCode);

// Values drawn from earlier analyses and the budget input, as 9-character
// entry texts; every one reads 0 until its source has been analysed.
struct IndicatedTexts {
  std::string finalExpenses;
  std::string liquidAssets;
  std::string otherAssets;
  std::string liabilities;
  std::string monthlyExpenses;
  std::string cashAndInvestments;
  std::string clientRetirementAssets;
  std::string afterTaxReturnRate;  // percent x 100
  std::string investmentIncome;
  std::string retirementIncome;
  std::string spouseIncome;  // B(2)
  std::string otherIncome;   // B(3)
};

// The after-tax return (percent x 100) and the monthly incomes it gives, worked
// in single precision as the planner always has.
struct AfterTaxIncome {
  int32_t afterTaxReturnRate = 0;
  int32_t investmentIncome = 0;
  int32_t retirementIncome = 0;
};
AfterTaxIncome ComputeAfterTaxIncome(int32_t returnRate, int32_t marginalTaxRate,
                                     int64_t cashAndInvestments, int64_t clientRetirementAssets);

class Trakt11Program : public DataInputModule {
 public:
  Trakt11Program();

  const SubjectInput* subject = nullptr;
  IndicatedTexts indicated;
  int firstTimeFlag = 0;  // 1 once the input-all suggestions are placed

  void LoadIndicatedValues();
  void CopySubjectCategoryRows();
  void LoadMultiSubjectInput();
  void SaveMultiSubjectInput();
  void RunEntryPage(int page);

  bool International() const { return IsInternationalAnalysis(caseOptions.analysisType); }
  // The estate method now in the ES(8) entry.
  int EnteredEstateMethod() const;
  // The entry fields the subject's page shows: ES(8) and ES(9) only internationally.
  int EntryItems() const;

 protected:
  void ReadStartupValues() override { LoadIndicatedValues(); }
  void ProgramStartSteps() override;
  void LoadInput() override;
  void SaveInput() override { SaveMultiSubjectInput(); }
  bool RunPage(int page) override;
  std::string ProgramTitle() const override;
  std::string CategoryFileName() const override;
  std::string InputFileName() const override;
  bool SlotIsRate(int slot) const override;
};
