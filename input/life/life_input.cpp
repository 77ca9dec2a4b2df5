/*
 * Offers a case's capital-needs entries with suggested amounts drawn from its education, results
 * and budget records. The start-up hook fills the indicated texts, the load hook reads the stored
 * entries, and RunPage then dispatches the two entry pages and the completion dialog. The pages
 * show those texts and copy them into the edit buffers, so an indicated value is only a proposal
 * until a page takes it over.
 */
#include "input/life/life_input.h"

#include <initializer_list>

#include "common/education_files.h"
#include "common/entry_page.h"
#include "common/value_record.h"
#include "platform/convert.h"

namespace {

const DataInputParams kLifeInsuranceParameters = {
    .title = "Life Insurance (Capl Needs)",
    .categoryFile = "vcat7.cat",
    .inputFile = "vmod7.dat",
    .editBufferCount = 20,
    .pageCount = 2,
    .lastPage = 2,
    .completionLine = " Input for this Analysis.|",
    .inputPrompt = "Choose Data Input Analysis Item Desired",
    .editPrompt = "Choose Data Edit Analysis Item Desired",
    .saveDescription = " Exit to Summary/Management Menu Saving any New/Changed Data",
    .discardDescription = " Exit to Summary/Management Menu NOT Saving any New/Changed Data",
    .firstScreenHelpEnding = " or Use Alt Key=Options Menu",
    .pageInputHelpEnding = " or Alt=Options Menu",
    .pageEditHelpEnding = " Then Use Alt=Options Menu",
    .commentTitle = "Data Input Comments ",
};

// Outside the two entry pages; LifePage2 sends input-all here with the same number in
// pageAfterLast, so the two must agree.
constexpr int kCompletionPage = 4;
// Page 2's fifth row: (2 - 1) * 5 + 5.
constexpr int kCashCaptionRow = 10;

// A total of indicated texts, each read back as the number it shows.
std::string TotalOf(std::initializer_list<const std::string*> texts) {
  // Summed in 64 bits, so several large amounts cannot wrap.
  int64_t sum = 0;
  for (const std::string* t : texts) sum += ValueFromEntryText(*t);
  return EntryTextFromWideValue(sum);
}

}  // namespace

Trakt16Program::Trakt16Program() : DataInputModule(kLifeInsuranceParameters) {}

void Trakt16Program::LoadIndicatedValues() {
  const int c = handOver.caseNumber;
  const EducationTotalsRecord education = ReadEducationTotals(c);
  const ValueRecord results3 = ReadValueRecord(kResultsFile3, c);
  const ValueRecord master = ReadValueRecord(kMasterResultsFile, c);
  const ValueRecord results2 = ReadValueRecord(kResultsFile2, c);
  const ValueRecord budget = ReadValueRecord(kBudgetInputFile, c);

  LifeIndicatedTexts& t = indicated;
  // A total of 3,333 gives 2,666.4 and is offered as 2,666.
  t.survivorIncome = EntryTextFromWideValue(plat::RoundHalfAway(master[MasterSlot::totalMonthlyExpenses] * 0.8));
  t.survivorSalary = EntryTextFromWideValue(budget[2]);
  t.otherIncome = EntryTextFromWideValue(budget[3]);
  t.emergencyFund = EntryTextFromWideValue(master[MasterSlot::emergencyFund]);
  t.educationLumpSum = EntryTextFromWideValue(education.educationTotalLumpSumNow);
  const int64_t mortgages = results3[Results3Slot::mortgageDebt];
  t.mortgages = EntryTextFromWideValue(mortgages);
  // Widened before subtracting; 250,000 in liabilities, 20,000 in spare11 and 180,000 in mortgages
  // leave 50,000.
  t.otherDebts = EntryTextFromWideValue(int64_t{master[MasterSlot::totalLiabilities]} -
                      results3[Results3Slot::spare11] - mortgages);
  // Reads the finished texts, so it must stay below the four assignments.
  t.fundingTotal = TotalOf({&t.emergencyFund, &t.otherDebts, &t.educationLumpSum, &t.mortgages});
  t.cashAndInvestments =
      EntryTextFromWideValue(int64_t{master[MasterSlot::cashAssets]} + master[MasterSlot::investmentAssets]);
  t.retirementAssets = EntryTextFromWideValue(results2[Results2Slot::clientRetirementAssets]);
  t.cashAndConversion = TotalOf({&t.cashAndInvestments, &t.retirementAssets});
}

void Trakt16Program::LoadLifeInsuranceInput() {
  // Shown in place of the catalogue's caption; the category file keeps its own.
  itemCaptions[kCashCaptionRow] = "Cash & Conversion Assets:.....";
  LoadValueInput();
}

bool Trakt16Program::RunPage(int page) {
  switch (page) {
    case 1:
      LifePage1();
      return true;
    case 2:
      LifePage2();
      return true;
    case kCompletionPage:
      // LifePage2 asks for this mark; it is cleared before the dialog runs.
      completionMark = false;
      ShowCompletionDialog();
      return true;
    default:
      return false;
  }
}

TALVO_PROGRAM("TRAKT16", Trakt16Program);
