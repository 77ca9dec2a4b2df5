/*
 * Runs the three asset and liability entry pages, with the completion dialog sharing page number
 * 2: completionMark decides which of the two RunPage shows.
 */
#include "input/networth/networth_input.h"

namespace {

const DataInputParams kNetWorthParameters = {
    .title = "Analysis-Assets/Liabilities",
    .categoryFile = "vcat2.cat",
    .inputFile = "vmod3.dat",
    .editBufferCount = 34,
    .pageCount = 3,
    .lastPage = 3,
    .completionLine = " Input for this Module.|",
    .inputPrompt = "Choose Data Input Module Item Menu Desired",
    .editPrompt = "Choose Data Edit Module Item Menu Desired",
    .saveDescription = " Exit to Module Management Menu Saving any New/Changed Data",
    .discardDescription = " Exit to Module Management Menu NOT Saving any New/Changed Data",
    .pageInputHelpEnding = " or Alt=Data Module Menu",
    .pageEditHelpEnding = " Then Use Alt=Menu to Exit",
};

}  // namespace

Trakt10Program::Trakt10Program() : DataInputModule(kNetWorthParameters) {}

bool Trakt10Program::RunPage(int page) {
  switch (page) {
    case 1:
      NetWorthPage1();
      return true;
    case 2:
      // The completion dialog runs here once input-all has passed page 3.
      if (completionMark) {
        // Cleared before the dialog, so that a later visit to page 2 opens the entry page again;
        // left set, it would keep that page out of reach.
        completionMark = false;
        ShowCompletionDialog();
      } else {
        NetWorthPage2();
      }
      return true;
    case 3:
      NetWorthPage3();
      return true;
    default:
      // Tells the caller that the number belongs to no page here.
      return false;
  }
}

TALVO_PROGRAM("TRAKT10", Trakt10Program);
