// The 512-byte record of 40 whole-number slots that holds every subject's
// input and every analysis result of a case, the files that hold it, and the
// slot maps of the four result files.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/record_codec.h"

inline constexpr size_t kValueRecordLength = 512;
inline constexpr int kValueSlotCount = 40;
inline constexpr size_t kValueSlotWidth = 9;  // 4 value bytes, then 5 blanks

// The four groups of ten fields of a 512-byte record: group starts 0, 90, 270, 360.
// Byte offset of slot k (1..40) when every field is 9 bytes wide.
constexpr size_t FortySlotLayout(int k) {
  return k <= 20 ? 9 * static_cast<size_t>(k - 1) : 9 * static_cast<size_t>(k - 1) + 90;
}
inline constexpr size_t kFortySlotGroupStarts[4] = {0, 90, 270, 360};

// Slots 1..40; anything else reads 0 and writes nowhere.
struct ValueRecord {
  std::array<int32_t, kValueSlotCount> slots{};
  int32_t operator[](int k) const { return k >= 1 && k <= kValueSlotCount ? slots[k - 1] : 0; }
  int32_t& operator[](int k);
  bool operator==(const ValueRecord&) const = default;
};

// One 9-byte slot field: the value little-endian, then five blanks.
void PutValueSlot(plat::Bytes& bytes, size_t offset, int32_t value);
int32_t GetValueSlot(const plat::Bytes& bytes, size_t offset);
// Byte image (bytes outside the slots zero) and back; a short buffer reads as zeros.
plat::Bytes ValueRecordToBytes(const ValueRecord& record);
ValueRecord ValueRecordFromBytes(const plat::Bytes& bytes);

// Creates the file empty when it does not exist.
void CreateValueFileIfMissing(const std::string& fileName);
// Record caseNumber (below 1 taken as 1); a record past the end reads as 40 zeros.
ValueRecord ReadValueRecord(const std::string& fileName, int caseNumber);
// Writes all 40 slots at record caseNumber without reading it first.
void WriteValueRecord(const std::string& fileName, int caseNumber, const ValueRecord& record);

// ---- Result files (written by the analysis engine) ----
inline constexpr const char* kMasterResultsFile = "vmast.dat";
inline constexpr const char* kResultsFile1 = "vmas1.dat";
inline constexpr const char* kResultsFile2 = "vmas2.dat";
inline constexpr const char* kResultsFile3 = "vmas3.dat";

// ---- Subject input files (slot maps kept with their input programs) ----
inline constexpr const char* kBudgetInputFile = "vmod1.dat";
inline constexpr const char* kBudgetAltInputFile = "vmod2.dat";
inline constexpr const char* kNetWorthInputFile = "vmod3.dat";
inline constexpr const char* kEconomicInputFile = "vmod4.dat";
inline constexpr const char* kEducationInputFile = "vmod5.dat";
inline constexpr const char* kLifeInsuranceInputFile = "vmod7.dat";
inline constexpr const char* kEstateInputFile = "vmod8.dat";
inline constexpr const char* kIncomeProtectionInputFile = "vmod9.dat";
inline constexpr const char* kRetirementInputFile = "vmodp6.dat";

// The estate tax method's slot in vmod8.dat (ES(8)) and its codes; any other value means none.
inline constexpr int kEstateMethodSlot = 8;
inline constexpr int ESTATE_METHOD_NONE = 0;
inline constexpr int ESTATE_METHOD_PERCENT = 1;  // slot 9 is a rate, percent x 100
inline constexpr int ESTATE_METHOD_FLAT = 2;     // slot 9 is the tax amount

// Slots of vmast.dat.
namespace MasterSlot {
inline constexpr int totalMonthlyExpenses = 1;
inline constexpr int returnRate = 2;
inline constexpr int inflationRate = 3;
inline constexpr int marginalTaxRate = 4;
inline constexpr int emergencyFund = 5;
inline constexpr int totalAssets = 6;
inline constexpr int totalLiabilities = 7;
inline constexpr int cashAssets = 8;
inline constexpr int investmentAssets = 9;
inline constexpr int totalMonthlyIncome = 10;
inline constexpr int monthlyTaxes = 12;
inline constexpr int clientLifeInsurance = 13;
inline constexpr int spouseLifeInsurance = 14;
inline constexpr int netEstateTax = 15;
inline constexpr int monthlySavings = 16;
inline constexpr int retirementAssets = 17;
inline constexpr int personalAssets = 18;
inline constexpr int otherAssets = 19;
inline constexpr int estateAssets = 20;
inline constexpr int estateLiabilities = 21;
inline constexpr int estateFinalExpenses = 22;
inline constexpr int taxableEstate = 23;
inline constexpr int preliminaryEstateTax = 24;
inline constexpr int unifiedCredit = 25;
inline constexpr int estateSpare26 = 26;
inline constexpr int estateTaxDue = 27;
inline constexpr int estateLiquidity = 28;
inline constexpr int estateTaxMethod = 29;
inline constexpr int estateTaxRate = 30;
inline constexpr int subjectDataFlagsBase = 30;  // flag of subject s is slot 30 + s
inline constexpr int estatePlanningItems = 40;
}  // namespace MasterSlot

// Slots of vmas1.dat.
namespace Results1Slot {
inline constexpr int lifeIncomeDesired = 1;
inline constexpr int lifeIncomeSources = 2;
inline constexpr int lifeShortfallYears = 3;
inline constexpr int lifeShortfallTotal = 4;
inline constexpr int lifeExpenses = 5;
inline constexpr int lifeCapitalAvailable = 6;
inline constexpr int spouseBlockOffset = 6;  // slots 7-12: the same six, spouse deceased
inline constexpr int disabilityIncomeDesired = 13;
inline constexpr int disabilityInvestmentIncome = 14;
inline constexpr int disabilityOtherIncome = 15;
inline constexpr int spouseDisabilityOffset = 3;  // slots 16-18: the same three, spouse disabled
inline constexpr int clientAge = 19;
inline constexpr int clientRetirementAge = 20;
inline constexpr int spouseAge = 21;
inline constexpr int spouseRetirementAge = 22;
inline constexpr int retireIncomeDesiredToday = 23;
inline constexpr int retireSalaryToday = 24;
inline constexpr int firstDateResultFirst = 25;  // slots 25-36: RetirementDateResult, first date
inline constexpr int firstFundAfterTaxRate = 37;
inline constexpr int secondFundAfterTaxRate = 38;
inline constexpr int secondIncomeDesiredToday = 39;
inline constexpr int carryOver = 40;
}  // namespace Results1Slot

// Slots of vmas2.dat.
namespace Results2Slot {
inline constexpr int clientSalary = 1;
inline constexpr int spouseSalary = 2;
inline constexpr int otherIncome = 3;
inline constexpr int clientRetirementAssets = 5;
inline constexpr int spouseRetirementAssets = 6;
inline constexpr int clientDisabilityPlansIncome = 7;
inline constexpr int spouseDisabilityPlansIncome = 8;
inline constexpr int clientRetirementAccounts = 9;
inline constexpr int clientAnnuities = 10;
inline constexpr int spouseRetirementAccounts = 12;
inline constexpr int spouseAnnuities = 13;
inline constexpr int mortgageDebt = 15;
inline constexpr int bankLoanDebt = 16;
inline constexpr int clientFinalExpenses = 17;
inline constexpr int spouseFinalExpenses = 18;
inline constexpr int preRetirementReturnRate = 19;
inline constexpr int preRetirementInflation = 20;
inline constexpr int preRetirementTaxRate = 21;
inline constexpr int retireSalaryIncome = 22;  // second date
inline constexpr int retireAssetSale = 23;
inline constexpr int twoRetirementDates = 24;
inline constexpr int retireQualifiedLumpSumNow1 = 36;
inline constexpr int retireQualifiedYearlyDeposit1 = 37;
inline constexpr int retireQualifiedLumpSumNow2 = 38;
inline constexpr int retireQualifiedYearlyDeposit2 = 39;
inline constexpr int secondAssetSale = 40;
}  // namespace Results2Slot

// Slots of vmas3.dat; 12-40 carry copies of vmas2.dat's.
namespace Results3Slot {
inline constexpr int cashReturnRate = 1;
inline constexpr int investmentReturnRate = 2;
inline constexpr int retirementReturnRate = 3;
inline constexpr int clientRetirementReturnRate = 4;
inline constexpr int spouseRetirementReturnRate = 5;
inline constexpr int liquidReturnRate = 6;
inline constexpr int overallReturnRate = 7;
inline constexpr int firstSpecialFundValue = 8;
inline constexpr int secondPlansBalance = 9;
inline constexpr int mortgageDebt = 10;
inline constexpr int spare11 = 11;
inline constexpr int carryOverFirst = 12;
}  // namespace Results3Slot

// Slots of a RetirementDateResult: first date in vmas1.dat, second date in vmas2.dat.
struct RetirementDateSlots {
  int retireIncomeDesired, retireTotalIncome, retireCapitalNeeded, retireLumpSumNow,
      retireYearlyDeposit, retireSalaryIncome, retireBenefitsIncome, retireOtherIncome,
      retireSpecialFundIncome, retirePlansIncome, retireSpecialFundValue, retirePlansValue;
};
inline constexpr RetirementDateSlots kFirstRetirementDate = {25, 26, 27, 28, 29, 30,
                                                             31, 32, 33, 34, 35, 36};
inline constexpr RetirementDateSlots kSecondRetirementDate = {25, 26, 27, 28, 29, 22,
                                                              30, 31, 32, 33, 34, 35};
