// The values TRAKT11 offers from earlier analyses: read once at start-up,
// right after the hand-over record, for the subject being entered.
#include "common/entry_page.h"
#include "common/rates.h"
#include "common/value_record.h"
#include "input/economic/economic_input.h"
#include "platform/convert.h"

namespace {

// A value too wide for the entry text is limited to the largest that fits.
std::string IndicatedText(int64_t value) {
  // Passing through EditBufferText gives the same form as the edit buffers hold, so F9 and the
  // first-time filling can use the text directly.
  return EditBufferText(EntryTextFromWideValue(value));
}

}  // namespace

// Rates are percent x 100. A return of 800 (8%) taxed at 2500 (25%) leaves 6%, so a capital of
// 100,000 gives 6,000 a year and 500 a month.
AfterTaxIncome ComputeAfterTaxIncome(int32_t returnRate, int32_t marginalTaxRate,
                                     int64_t cashAndInvestments, int64_t clientRetirementAssets) {
  // The incomes' factor is held in single precision; the rate shown is formed exactly.
  const float taxPercent = static_cast<float>(marginalTaxRate) / 100.0f;
  const float returnPercent = static_cast<float>(returnRate) / 100.0f;
  // The order of these float steps affects the last digit of the incomes; regrouping them or
  // widening them to double could change a rounded result.
  const float afterTaxPercent = (1.0f - taxPercent / 100.0f) * returnPercent;
  const float monthlyFactor = afterTaxPercent / 100.0f;
  // Rounds once, after the division by 12, and limits a result too large for 32 bits instead of
  // letting it wrap.
  auto monthly = [&](int64_t capital) {
    return plat::SaturateInt32(
        plat::RoundHalfAway(static_cast<double>(capital) * monthlyFactor / 12.0));
  };
  AfterTaxIncome income;
  // The rate shown comes from the stored rates and not from the float factor, so rounding in the
  // incomes cannot alter it.
  income.afterTaxReturnRate = AfterTaxRate(returnRate, marginalTaxRate);
  income.investmentIncome = monthly(cashAndInvestments);
  income.retirementIncome = monthly(clientRetirementAssets);
  return income;
}

// Sets the subject on which the other steps depend, then reads just the sources that subject
// needs. An unknown code leaves subject null and the texts untouched, and ProgramStartSteps deals
// with that.
void Trakt11Program::LoadIndicatedValues() {
  subject = FindSubjectInput(handOver.subjectCode);
  if (!subject) return;
  const int caseNumber = handOver.caseNumber;
  const ValueRecord master = ReadValueRecord(kMasterResultsFile, caseNumber);
  // Held in 64 bits so that the sums below, which begin with these values or add them early, do
  // not overflow 32 bits.
  const int64_t cash = master[MasterSlot::cashAssets];
  const int64_t investments = master[MasterSlot::investmentAssets];

  switch (subject->subjectCode) {
    case SUBJECT_ESTATE: {
      const ValueRecord file2 = ReadValueRecord(kResultsFile2, caseNumber);
      // Widening the first operand makes the whole addition 64-bit; widening the finished sum
      // would come too late.
      indicated.finalExpenses = IndicatedText(int64_t{file2[Results2Slot::clientFinalExpenses]} +
                                              file2[Results2Slot::spouseFinalExpenses]);
      indicated.liquidAssets =
          IndicatedText(cash + investments + master[MasterSlot::clientLifeInsurance] +
                        master[MasterSlot::spouseLifeInsurance] +
                        file2[Results2Slot::clientRetirementAssets] +
                        file2[Results2Slot::spouseRetirementAssets]);
      // What remains of total assets after the parts counted elsewhere: 500,000 less 120,000
      // retirement, 30,000 cash and 50,000 investments leaves 300,000.
      indicated.otherAssets = IndicatedText(int64_t{master[MasterSlot::totalAssets]} -
                                            master[MasterSlot::retirementAssets] - cash -
                                            investments);
      indicated.liabilities = IndicatedText(master[MasterSlot::totalLiabilities]);
      break;
    }
    case SUBJECT_ECONOMIC:
      // The emergency fund suggestion is three times this figure; the economic rates need no
      // source because their suggestions are fixed.
      indicated.monthlyExpenses = IndicatedText(master[MasterSlot::totalMonthlyExpenses]);
      break;
    case SUBJECT_INCOME_PROTECTION: {
      indicated.monthlyExpenses = IndicatedText(master[MasterSlot::totalMonthlyExpenses]);
      indicated.cashAndInvestments = IndicatedText(cash + investments);
      const ValueRecord file2 = ReadValueRecord(kResultsFile2, caseNumber);
      const int32_t retirement = file2[Results2Slot::clientRetirementAssets];
      indicated.clientRetirementAssets = IndicatedText(retirement);
      // Uses the results on file in the master record. The full 64-bit capital goes in, not the
      // indicated text, which may have been limited to fit.
      const AfterTaxIncome income =
          ComputeAfterTaxIncome(master[MasterSlot::returnRate], master[MasterSlot::marginalTaxRate],
                                cash + investments, retirement);
      indicated.afterTaxReturnRate = IndicatedText(income.afterTaxReturnRate);
      indicated.investmentIncome = IndicatedText(income.investmentIncome);
      indicated.retirementIncome = IndicatedText(income.retirementIncome);
      const ValueRecord budget = ReadValueRecord(kBudgetInputFile, caseNumber);
      // Slots 2 and 3 are the budget's B(2) and B(3), the incomes offered for J(5) and J(9).
      indicated.spouseIncome = IndicatedText(budget[2]);
      indicated.otherIncome = IndicatedText(budget[3]);
      break;
    }
    default:
      break;
  }
}
