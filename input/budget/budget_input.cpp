/*
 * Sets up the budget entry program by handing a parameter block to the shared data-input base, and
 * maps page numbers to the two entry pages and the completion dialog.
 */
#include "input/budget/budget_input.h"

namespace {

const DataInputParams kBudgetParameters = {
    .title = "Analysis-Income/Expense",
    .categoryFile = "vcat1.cat",
    .inputFile = "vmod1.dat",
    .editBufferCount = 15,
    .pageCount = 2,
    .lastPage = 2,
    .completionLine = " Input for this Analysis.|",
    .inputPrompt = "Choose Data Analysis Input Item Menu Desired",
    .editPrompt = "Choose Data Analysis Edit Item Menu Desired",
    .saveDescription = " Exit to Summary/Management Menu Saving any New/Changed Data",
    .discardDescription = " Exit to Summary/Management Menu NOT Saving any New/Changed Data",
    .pageInputHelpEnding = " or Alt=Options Menu",
    .pageEditHelpEnding = " Then Use Alt=Options Menu",
};

}  // namespace

Trakt8Program::Trakt8Program() : DataInputModule(kBudgetParameters) {}

bool Trakt8Program::RunPage(int page) {
  switch (page) {
    case 1:
      BudgetPage1();
      return true;
    case 2:
      BudgetPage2();
      return true;
    // Page 3 is one past lastPage and has no fields. BudgetPage2 names it as pageAfterLast, so the
    // two must change together.
    case 3:
      ShowCompletionDialog();
      return true;
    default:
      return false;
  }
}

TALVO_PROGRAM("TRAKT8", Trakt8Program);
