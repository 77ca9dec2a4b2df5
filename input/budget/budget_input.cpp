#include "input/budget/budget_input.h"

#include "common/value_record.h"

namespace {

DataInputParams BudgetParams() {
  DataInputParams p;
  p.title = "Analysis-Income/Expense";
  p.categoryFile = "vcat1.cat";
  p.inputFile = "vmod1.dat";
  p.editBufferCount = 15;
  p.pageCount = 2;
  p.lastPage = 2;
  p.completionLine = " Input for this Analysis.|";
  p.inputPrompt = "Choose Data Analysis Input Item Menu Desired";
  p.editPrompt = "Choose Data Analysis Edit Item Menu Desired";
  p.saveDescription = " Exit to Summary/Management Menu Saving any New/Changed Data";
  p.discardDescription = " Exit to Summary/Management Menu NOT Saving any New/Changed Data";
  p.pageInputHelpEnding = " or Alt=Options Menu";
  p.pageEditHelpEnding = " Then Use Alt=Options Menu";
  return p;
}

}  // namespace

Trakt8Program::Trakt8Program() : DataInputModule(BudgetParams()) {}

bool Trakt8Program::RunPage(int page) {
  switch (page) {
    case 1:
      BudgetPage1();
      return true;
    case 2:
      BudgetPage2();
      return true;
    case 3:
      ShowCompletionDialog();
      return true;
    default:
      return false;
  }
}

TALVO_PROGRAM("TRAKT8", Trakt8Program);
