/*
 * Turns a case's stored results into the amounts the summary shows. LoadSummaryResults reads three
 * result records and the education totals and hands them to ComputeSummaryValues, which touches no
 * file itself. Differences are formed in 64 bits and saturated before they become text, so extreme
 * inputs stop at the 32-bit limits instead of wrapping. SummarySubjectHasData then reads the flags
 * collected here to decide whether a subject's amounts are shown.
 */
#include "common/summary_values.h"

#include "platform/convert.h"

namespace {

// Amounts are formed in 64 bits and stored saturated to 32.
std::string AmountText(int64_t value) { return plat::StrNum(plat::SaturateInt32(value)); }

// Twelve times the shortfall total plus the expenses, less the capital available. Totals of 1000,
// 5000 and 10000 give 12000 + 5000 - 10000 = 7000; the result is negative when the capital exceeds
// the need. Offset 0 reads slots 4-6, the spouse offset of 6 reads slots 10-12.
int64_t LifeCapital(const ValueRecord& results1, int offset) {
  return int64_t{12} * results1[Results1Slot::lifeShortfallTotal + offset] +
         results1[Results1Slot::lifeExpenses + offset] -
         results1[Results1Slot::lifeCapitalAvailable + offset];
}

// The plans' income comes in as an argument because it lies in vmas2.dat, where the spouse offset
// of vmas1.dat does not apply.
int32_t DisabilityIncome(const ValueRecord& results1, int offset, int32_t plansIncome) {
  return plat::SaturateInt32(int64_t{results1[Results1Slot::disabilityInvestmentIncome + offset]} +
                             results1[Results1Slot::disabilityOtherIncome + offset] + plansIncome);
}

}  // namespace

SummaryValues ComputeSummaryValues(const ValueRecord& master, const ValueRecord& results1,
                                   const ValueRecord& results2, const EducationTotalsRecord& totals) {
  namespace M = MasterSlot;
  namespace R1 = Results1Slot;
  namespace R2 = Results2Slot;
  SummaryValues v;
  // Only the low 16 bits count: a slot of 65536 gives 0, no data, while 65535 gives -1 and counts
  // as present.
  for (int s = 1; s <= 9; ++s)
    v.subjectHasData[static_cast<size_t>(s)] =
        static_cast<int16_t>(static_cast<uint16_t>(master[M::subjectDataFlagsBase + s] & 0xFFFF));

  v.summaryEducationLumpSum = AmountText(totals.educationTotalLumpSumNow);
  v.summaryEducationDeposit = AmountText(totals.educationTotalYearlyDeposit);
  v.summaryMonthlyOverShort =
      AmountText(int64_t{master[M::totalMonthlyIncome]} - master[M::totalMonthlyExpenses]);
  v.summaryNetWorth = AmountText(int64_t{master[M::totalAssets]} - master[M::totalLiabilities]);
  v.summaryEmergencyFund = AmountText(master[M::emergencyFund]);
  v.summaryLifeCapitalClient = AmountText(LifeCapital(results1, 0));
  v.summaryLifeCapitalSpouse = AmountText(LifeCapital(results1, R1::spouseBlockOffset));
  // The liabilities slot already includes the final expenses, as AnalyseEstate adds them in, so
  // they are not subtracted again here.
  v.summaryEstateLiquidity = AmountText(int64_t{master[M::estateLiquidity]} - master[M::estateTaxDue] -
                                        master[M::estateLiabilities]);
  v.summaryDisabilityIncomeClient = DisabilityIncome(results1, 0, results2[R2::clientDisabilityPlansIncome]);
  v.summaryDisabilityIncomeSpouse =
      DisabilityIncome(results1, R1::spouseDisabilityOffset, results2[R2::spouseDisabilityPlansIncome]);
  // Needs the two income fields set just above; a negative text means the income falls short of
  // the desired one.
  v.summaryDisabilityClient =
      AmountText(int64_t{v.summaryDisabilityIncomeClient} - results1[R1::disabilityIncomeDesired]);
  v.summaryDisabilitySpouse = AmountText(int64_t{v.summaryDisabilityIncomeSpouse} -
                                         results1[R1::disabilityIncomeDesired + R1::spouseDisabilityOffset]);
  v.summaryInflationRate = AmountText(master[M::inflationRate]);
  v.summaryTaxRate = AmountText(master[M::marginalTaxRate]);
  v.summaryReturnRate = AmountText(master[M::returnRate]);
  v.summaryRetireQualifiedLumpSum1 = AmountText(results2[R2::retireQualifiedLumpSumNow1]);
  v.summaryRetireQualifiedDeposit1 = AmountText(results2[R2::retireQualifiedYearlyDeposit1]);
  // The first date's regular figures come from results1 but its qualified ones from results2. Both
  // slot maps put the lump sum at 28 and the deposit at 29, so only the record chosen tells the
  // two dates apart.
  v.summaryRetireLumpSum1 = AmountText(results1[kFirstRetirementDate.retireLumpSumNow]);
  v.summaryRetireDeposit1 = AmountText(results1[kFirstRetirementDate.retireYearlyDeposit]);
  v.summaryRetireQualifiedLumpSum2 = AmountText(results2[R2::retireQualifiedLumpSumNow2]);
  v.summaryRetireQualifiedDeposit2 = AmountText(results2[R2::retireQualifiedYearlyDeposit2]);
  v.summaryRetireLumpSum2 = AmountText(results2[kSecondRetirementDate.retireLumpSumNow]);
  v.summaryRetireDeposit2 = AmountText(results2[kSecondRetirementDate.retireYearlyDeposit]);
  v.summaryTwoRetirementDates = results2[R2::twoRetirementDates];
  return v;
}

SummaryValues LoadSummaryResults(int caseNumber) {
  return ComputeSummaryValues(ReadValueRecord(kMasterResultsFile, caseNumber),
                              ReadValueRecord(kResultsFile1, caseNumber),
                              ReadValueRecord(kResultsFile2, caseNumber), ReadEducationTotals(caseNumber));
}

bool SummarySubjectHasData(const SummaryValues& values, const CaseOptionsRecord& options, int subject) {
  if (subject == SUBJECT_EDUCATION) return options.educationChildCount > 0;
  // Must come before the lookup, so that both budget subjects share the budget's flag.
  if (subject == SUBJECT_BUDGET_ALT) subject = SUBJECT_BUDGET;
  // Keeps the index inside the array and off its unused element 0; an unknown subject counts as
  // having no data.
  if (subject < 1 || subject > 9) return false;
  return values.subjectHasData[static_cast<size_t>(subject)] != 0;
}
