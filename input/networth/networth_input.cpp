#include "input/networth/networth_input.h"

namespace {

DataInputParams NetWorthParams() {
  DataInputParams p;
  p.title = "Analysis-Assets/Liabilities";
  p.categoryFile = "vcat2.cat";
  p.inputFile = "vmod3.dat";
  p.editBufferCount = 34;
  p.pageCount = 3;
  p.lastPage = 3;
  p.completionLine = " Input for this Module.|";
  p.inputPrompt = "Choose Data Input Module Item Menu Desired";
  p.editPrompt = "Choose Data Edit Module Item Menu Desired";
  p.saveDescription = " Exit to Module Management Menu Saving any New/Changed Data";
  p.discardDescription = " Exit to Module Management Menu NOT Saving any New/Changed Data";
  p.pageInputHelpEnding = " or Alt=Data Module Menu";
  p.pageEditHelpEnding = " Then Use Alt=Menu to Exit";
  return p;
}

}  // namespace

Trakt10Program::Trakt10Program() : DataInputModule(NetWorthParams()) {}

bool Trakt10Program::RunPage(int page) {
  switch (page) {
    case 1:
      NetWorthPage1();
      return true;
    case 2:
      // The completion dialog runs here once input-all has passed page 3.
      if (completionMark) {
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
      return false;
  }
}

TALVO_PROGRAM("TRAKT10", Trakt10Program);
