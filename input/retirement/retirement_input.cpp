/*
 * Supplies the data behind the retirement entry pages and decides which page runs. Startup reads
 * the economic assumptions and totals from the master results, and loading adds the retirement
 * assets of the net-worth input; both are kept as entry text in members. The page methods get
 * these texts through IndicatedText and AssumedRate as suggestions, so both reads must come before
 * a page is shown. The completion mark links the pages at the end of input: page 1 passes it on to
 * page 3, which clears it and shows the dialog.
 */
#include "input/retirement/retirement_input.h"

#include <algorithm>
#include <array>

#include "common/entry_page.h"
#include "common/value_record.h"
#include "platform/convert.h"

namespace {

const DataInputParams kRetirementParameters = {
    .title = "Analysis-Retirement Planning",
    .categoryFile = "vcat6.cat",
    .inputFile = "vmodp6.dat",
    .editBufferCount = 37,
    .pageCount = 3,
    .lastPage = 3,
    .completionLine = " Input for this Analysis.|",
    .inputPrompt = "Choose Data Input Analysis Item Desired",
    .editPrompt = "Choose Data Edit Analysis Item Desired",
    .saveDescription = " Exit to Summary/Management Menu Saving any New/Changed Data",
    .discardDescription = " Exit to Summary/Management Menu NOT Saving any New/Changed Data",
    .pageInputHelpEnding = " or Alt=Options Menu",
    .pageEditHelpEnding = " Then Use Alt=Options Menu",
    .commentTitle = "Data Input Comments ",
};

// Slots up to 23 must agree with the items marked kRate in the page tables. The later ones have no
// field on the pages.
constexpr std::array<int, 16> kRateSlots = {1, 2, 3, 4, 5, 6, 13, 16, 19, 21, 23, 27, 29, 32, 34, 36};
// The second person's ages and the second retirement date.
constexpr std::array<int, 15> kSlotsWithoutFields = {9,  10, 25, 26, 27, 28, 29, 30,
                                                     31, 32, 33, 34, 35, 36, 37};
// D(7) and D(8): the first person's retirement accounts and annuities.
constexpr int kNetWorthRetirementAccounts = 13, kNetWorthAnnuities = 15;

}  // namespace

Trakt13Program::Trakt13Program() : DataInputModule(kRetirementParameters) {}

bool Trakt13Program::SlotIsRate(int slot) const {
  return std::find(kRateSlots.begin(), kRateSlots.end(), slot) != kRateSlots.end();
}

void Trakt13Program::ReadRetirementAssumptions() {
  const ValueRecord master = ReadValueRecord(kMasterResultsFile, handOver.caseNumber);
  returnRate = master[MasterSlot::returnRate];
  inflationRate = master[MasterSlot::inflationRate];
  marginalTaxRate = master[MasterSlot::marginalTaxRate];
  returnRateText = EntryTextFromWideValue(returnRate);
  inflationRateText = EntryTextFromWideValue(inflationRate);
  taxRateText = EntryTextFromWideValue(marginalTaxRate);
  investmentsText = EntryTextFromWideValue(master[MasterSlot::investmentAssets]);
  monthlyIncomeText = EntryTextFromWideValue(master[MasterSlot::totalMonthlyIncome]);
}

void Trakt13Program::LoadRetirementInput() {
  LoadValueInput();
  // One operand is widened to 64 bits first, so that two large 32-bit amounts cannot overflow
  // while being added.
  const ValueRecord netWorth = ReadValueRecord(kNetWorthInputFile, handOver.caseNumber);
  retirementAccountsText =
      EntryTextFromWideValue(int64_t{netWorth[kNetWorthRetirementAccounts]} + netWorth[kNetWorthAnnuities]);
}

void Trakt13Program::SaveRetirementInput() {
  // Must come before SaveValueInput, or whatever these buffers held after loading would be written
  // back.
  for (int slot : kSlotsWithoutFields) editBuffers[slot] = EditBufferText("");
  SaveValueInput();
}

int32_t Trakt13Program::AssumedRate(int buffer) const {
  const std::string* texts[] = {&returnRateText, &inflationRateText, &taxRateText};
  // Buffers 1 to 3 and 4 to 6 share the same three texts: buffer 5 gives (5 - 1) % 3 = 1, the
  // inflation rate. Other buffers give 0.
  return buffer >= 1 && buffer <= 6 ? ValueFromEntryText(*texts[(buffer - 1) % 3]) : 0;
}

std::string Trakt13Program::IndicatedText(int buffer) const {
  switch (buffer) {
    case 1: case 2: case 3: case 4: case 5: case 6:
      return EntryTextFromRate(AssumedRate(buffer));
    case 11: return investmentsText;
    case 14: return retirementAccountsText;
    // Suggests 80% of the current monthly income, rounded to a whole amount: 4001 gives 3200.8, so
    // 3201.
    case 17: return EntryTextFromWideValue(plat::RoundHalfAway(ValueFromEntryText(monthlyIncomeText) * 0.8));
    default: return "";
  }
}

bool Trakt13Program::RunPage(int page) {
  switch (page) {
    case 1:
      // Input mode has passed the last item: the dialog runs on page 3.
      if (completionMark) {
        entryPage = 3;
      } else {
        RetirementPage1();
      }
      return true;
    case 2:
      RetirementPage2();
      return true;
    case 3:
      if (completionMark) {
        // Cleared before the dialog, so a later run of page 3 shows its fields again.
        completionMark = false;
        ShowCompletionDialog();
      } else {
        RetirementPage3();
      }
      return true;
    default:
      return false;
  }
}

TALVO_PROGRAM("TRAKT13", Trakt13Program);
