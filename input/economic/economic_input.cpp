/*
 * Enters, edits and saves the values of one of three planning subjects with a single program.
 * ReadStartupValues, through LoadIndicatedValues, sets subject, and that pointer then decides the
 * title, the files, the caption rows, the number of fields and which slots hold rates. It has to
 * be set before loading, saving or running a page, because those steps use it without a test.
 * Entries live as text in editBuffers while the page runs; saving converts the fields shown into
 * inputValues and writes the whole record back under the case number. RunPage alternates between
 * the entry page and the completion dialog.
 */
#include "input/economic/economic_input.h"

#include "common/category_file.h"
#include "common/entry_page.h"
#include "common/value_record.h"

namespace {

const DataInputParams kParameters = {
    // Title, category file and input file follow the subject.
    .title = "",
    .categoryFile = "",
    .inputFile = "",
    .editBufferCount = 9,
    .pageCount = 1,
    .lastPage = 4,
    .completionLine = " Input for this Module.|",
    .inputPrompt = "Choose Data Input Module Item Menu Desired",
    .editPrompt = "Choose Data Edit Module Item Menu Desired",
    .saveDescription = " Exit to Module Management Menu Saving any New/Changed Data",
    .discardDescription = " Exit to Module Management Menu NOT Saving any New/Changed Data",
    .pageInputHelpEnding = " or Alt=Data Module Menu",
    .pageEditHelpEnding = " Then Use Alt=Menu to Exit",
    .commentTitle = "Data Input Comments ",
};

// The last two numbers are the first caption row in the category file and how many rows to take.
// Estate takes rows 21 to 30, which CopySubjectCategoryRows moves to items 1 to 10.
const SubjectInput kSubjects[] = {
    {SUBJECT_ECONOMIC, "Economic Assumptions", kBudgetCategoryFile, kEconomicInputFile, 16, 4},
    {SUBJECT_ESTATE, "Estate Preservation", kProtectionEstateCategoryFile, kEstateInputFile, 21,
     10},
    {SUBJECT_INCOME_PROTECTION, "Income Protection (Disab)", kProtectionEstateCategoryFile,
     kIncomeProtectionInputFile, 1, 9},
};

constexpr int kEconomicRates = 3;
constexpr int kEstateDataSlot = 9;
constexpr int kSpouseFirstSlot = 10;
constexpr int kSpouseLastSlot = 18;
constexpr int kDataPresentSlot = 20;

}  // namespace

const SubjectInput* FindSubjectInput(int subjectCode) {
  for (const SubjectInput& s : kSubjects)
    if (s.subjectCode == subjectCode) return &s;
  return nullptr;
}

Trakt11Program::Trakt11Program() : DataInputModule(kParameters) {}

// Relies on LoadIndicatedValues having looked up subject. A firstTimeFlag of 1 makes the entry
// page treat the suggestions as already placed.
void Trakt11Program::ProgramStartSteps() {
  // The main program only starts this program for its three subjects.
  if (!subject) StartProgram("VTALVO");
  // Analysis types the main program never stores skip the suggestions.
  firstTimeFlag = caseOptions.analysisType == 2 || caseOptions.analysisType == 4 ? 1 : 0;
}

std::string Trakt11Program::ProgramTitle() const { return subject ? subject->title : ""; }
std::string Trakt11Program::CategoryFileName() const {
  return subject ? subject->categoryFile : "";
}
std::string Trakt11Program::InputFileName() const { return subject ? subject->inputFile : ""; }

// Judges ES(9) by the stored method in inputValues, whereas saving judges it by the method text in
// the entry field.
bool Trakt11Program::SlotIsRate(int slot) const {
  if (!subject) return false;
  if (subject->subjectCode == SUBJECT_ECONOMIC) return slot <= kEconomicRates;
  // ES(9) is a rate under the percentage method; slot 8 is read before it.
  return subject->subjectCode == SUBJECT_ESTATE && slot == kEstateDataSlot &&
         inputValues[kEstateMethodSlot] == ESTATE_METHOD_PERCENT;
}

int Trakt11Program::EnteredEstateMethod() const {
  return ValueFromEntryText(editBuffers[kEstateMethodSlot]);
}

int Trakt11Program::EntryItems() const {
  if (subject->subjectCode == SUBJECT_ECONOMIC) return 4;
  if (subject->subjectCode == SUBJECT_ESTATE) return International() ? 9 : 7;
  return 9;
}

// Copying upwards in place works because the source row is at or after its target: economic row 16
// goes to item 1, and income protection's rows 1 to 9 copy onto themselves.
void Trakt11Program::CopySubjectCategoryRows() {
  for (int k = 1; k <= subject->categoryRows; ++k) {
    itemCodes[k] = itemCodes[subject->firstCategoryRow + k - 1];
    itemCaptions[k] = itemCaptions[subject->firstCategoryRow + k - 1];
  }
}

void Trakt11Program::LoadInput() {
  CopySubjectCategoryRows();
  LoadMultiSubjectInput();
}

// The zeroing has to follow LoadValueInput, which would otherwise bring the spouse's stored
// amounts back.
void Trakt11Program::LoadMultiSubjectInput() {
  LoadValueInput();
  // The spouse's income protection has no field: an input-all run starts it afresh.
  if (subject->subjectCode == SUBJECT_INCOME_PROTECTION && InputAllMode())
    for (int slot = kSpouseFirstSlot; slot <= kSpouseLastSlot; ++slot) inputValues[slot] = 0;
}

void Trakt11Program::SaveMultiSubjectInput() {
  const int code = subject->subjectCode;
  // Slots without a field on the page (ES(8) and ES(9) in a US analysis) stay as read.
  for (int k = 1; k <= EntryItems(); ++k) {
    // The method is taken from its entry text, so a change of ES(8) made on this page already
    // decides how ES(9) is converted.
    bool rate = code == SUBJECT_ECONOMIC ? k <= kEconomicRates
                                         : code == SUBJECT_ESTATE && k == kEstateDataSlot &&
                                               EnteredEstateMethod() == ESTATE_METHOD_PERCENT;
    inputValues[k] = rate ? RateFromEntryText(editBuffers[k]) : ValueFromEntryText(editBuffers[k]);
  }
  if (code == SUBJECT_INCOME_PROTECTION) inputValues[kDataPresentSlot] = 1;
  // Every other slot goes back as it was read.
  ValueRecord record;
  // The record is written whole, so slots beyond the fields must be carried over from inputValues
  // or they would be lost.
  for (int k = 1; k <= kValueSlotCount; ++k) record[k] = inputValues[k];
  WriteValueRecord(InputFileName(), handOver.caseNumber, record);
}

bool Trakt11Program::RunPage(int page) {
  switch (page) {
    case 1:
    case 3:
      RunEntryPage(page);
      return true;
    case 2:
    case 4:
      // Clearing the mark matters: RunEntryPage turns straight to page 2 while it is set, so the
      // entry page could not open again after the dialog.
      completionMark = false;
      firstTimeFlag = 0;
      ShowCompletionDialog();
      return true;
    default:
      return false;
  }
}

TALVO_PROGRAM("TRAKT11", Trakt11Program);
