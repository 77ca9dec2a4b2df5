/*
 * Runs a data-input program from start-up to program switch: it reads the control records and
 * stored input, lets the user work through the entry pages, then saves or discards and starts
 * another program. Derived programs supply the pages, the loading and the saving through virtual
 * methods. Pages, options menu and completion dialog steer the run through shared fields:
 * entryPage names the page to run next, leavePages ends the page loop and saveOnExit decides what
 * LeaveProgram does. Typed text stays in editBuffers until the save, and handOver.actionCode tells
 * input-all mode from editing.
 */
#include "common/data_input_module.h"

#include <utility>

#include "common/category_file.h"
#include "common/entry_page.h"
#include "common/screen_frame.h"
#include "common/value_record.h"
#include "platform/kit/kit.h"
#include "platform/files/record_file.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

using namespace pc_colour;

}  // namespace

DataInputModule::DataInputModule(DataInputParams p) : params(std::move(p)) {
  // One element more than the buffer count, so that buffers are numbered from 1 like the input
  // slots; a count of 12 gives elements 0 to 12.
  editBuffers.assign(params.editBufferCount + 1, std::string(kEditBufferWidth, ' '));
}

// ---- start-up ----

void DataInputModule::StartInputModule() {
  // The control records come first: the case number picks the records read below, the subject code
  // may choose the file names, and the action code decides in FillEditBuffers whether the buffers
  // start blank.
  LoadControlRecords();
  ReadCaseOptions();
  ProgramStartSteps();
  if (!CategoryFileName().empty()) LoadCategoryFileRows();
  LoadInput();
  if (handOver.subjectCode == SUBJECT_BUDGET) handOver.printChoice = PRINT_DONE;
  RunInputModule();
}

void DataInputModule::LoadControlRecords() {
  ReadModuleHandOverRecord();
  handOver.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver.caseNumber));
  // Codes above 20 fold onto lower ones, so 23 is handled as 3 while 20 stays as it is. This
  // happens before ReadStartupValues, so a program's own reader sees the folded code.
  if (handOver.subjectCode > 20) handOver.subjectCode -= 20;
  ReadStartupValues();
}

void DataInputModule::ReadModuleHandOverRecord() { handOver = ReadHandOverRecord(); }

void DataInputModule::ReadCaseOptions() { caseOptions = ReadCaseOptionsRecord(handOver.caseNumber); }

void DataInputModule::ReadEconomicAssumptions() {
  ValueRecord master = ReadValueRecord(kMasterResultsFile, handOver.caseNumber);
  returnRate = master[2];
  inflationRate = master[3];
  marginalTaxRate = master[4];
}

void DataInputModule::LoadCategoryFileRows() {
  CategoryRecord category = LoadCategoryFile(CategoryFileName());
  for (int k = 1; k <= 40; ++k) {
    itemCodes[k] = category.Code(k);
    itemCaptions[k] = category.Caption(k);
  }
}

// The record goes back with the values read at start-up; only the hand-over record changes.
void DataInputModule::SaveControlRecords() {
  WriteCaseOptionsRecord(caseOptions, handOver.caseNumber);
  WriteModuleHandOverRecord();
}

void DataInputModule::WriteModuleHandOverRecord() { WriteHandOverRecord(handOver); }

// ---- subject input ----

void DataInputModule::LoadValueInput() {
  ValueRecord record = ReadValueRecord(InputFileName(), handOver.caseNumber);
  for (int k = 1; k <= 40; ++k) {
    inputValues[k] = record[k];
    // Rates are held times 100, so 750 in a rate slot becomes the text 7.5, while in any other
    // slot it stays 750.
    inputTexts[k] = SlotIsRate(k) ? EntryTextFromRate(inputValues[k])
                                  : EntryTextFromValue(inputValues[k]);
  }
  FillEditBuffers();
}

void DataInputModule::FillEditBuffers() {
  // Input-all mode starts from blank buffers although inputTexts holds the stored values. Calling
  // this again drops whatever was typed but not yet saved.
  for (int k = 1; k <= params.editBufferCount; ++k)
    editBuffers[k] = InputAllMode() ? std::string(kEditBufferWidth, ' ')
                                    : EditBufferText(inputTexts[BufferSlot(k)]);
}

void DataInputModule::SaveValueInput() {
  // Slots that no buffer belongs to keep what inputValues already holds and are written back with
  // the rest. If BufferSlot gives two buffers the same slot, the higher buffer number wins.
  for (int k = 1; k <= params.editBufferCount; ++k) {
    int slot = BufferSlot(k);
    inputValues[slot] = SlotIsRate(slot) ? RateFromEntryText(editBuffers[k])
                                         : ValueFromEntryText(editBuffers[k]);
  }
  ValueRecord record;
  for (int k = 1; k <= 40; ++k) record[k] = inputValues[k];
  WriteValueRecord(InputFileName(), handOver.caseNumber, record);
}

// ---- main flow ----

void DataInputModule::RunInputModule() {
  RepaintScreenFrame();
  ShowScreenTitle(ProgramTitle());
  BlankColumns(22, 4, 77, kWhite, kBlue);
  BlankColumns(23, 4, 77, kBlack, kWhite);
  PrintAt(22, 4,
          "Enter Data, (Edit with \x11\xC4), Enter\x11\xC4\xD9=Select" +
              params.firstScreenHelpEnding,
          kBrightWhite, kBlue);
  BlankColumns(23, 4, 77, kBlack, kWhite);

  MouseReset();
  MouseHide();
  BuildOptionsMenu();
  DefineInputWindows();
  MenuDrawBar();
  MouseShow();

  // Returns once leavePages is set; by then saveOnExit holds the user's choice, which both calls
  // below read.
  RunPageLoop();

  ShowExitScreen();
  LeaveProgram();
}

void DataInputModule::LeaveProgram() {
  if (saveOnExit == 1) {
    // Set before the save so that the stored hand-over carries the request. InputAllMode reads
    // this same field, so SaveInput cannot rely on it for the mode the pages ran in.
    handOver.actionCode = ACTION_RECOMPUTE;
    {
      // The input and the hand-over that asks for its recompute are saved
      // together; they reach the disk with the recompute's results, as one,
      // when the Summary shows them.
      plat::SaveBatch save;
      SaveControlRecords();
      SaveInput();
      save.Commit();
    }
    StartProgram(params.saveSwitch);
  }
  // Leaving without saving writes nothing: the case's files stay as they were.
  StartProgram("VTALVO");
}

void DataInputModule::ShowExitScreen() {
  MouseHide();
  RepaintScreenFrame();
  BlankColumns(1, 1, 80, kWhite, kBrown);
  DrawBox(20, 60, 8, 13, 1, WIN_FRAME_DOUBLE, kWhite, kBlue);
  PrintAt(10, 22, " Returning to Summary/Management Menu ", kWhite, kBlue);
  if (saveOnExit == 1)
    PrintAt(11, 28, " Saving New/Changed Data ", kWhite, kBlue);
  else
    PrintAt(11, 26, " NOT Saving New/Changed Data ", kWhite, kBlue);
  ShowScreenTitle(kReturnScreenTitle);
  BlankColumns(22, 3, 78, kWhite, kBlue);
  BlankColumns(23, 4, 77, kBlack, kWhite);
  PrintAt(23, 6, "Returning to Program Summary Screen and Management Menu", kBlack, kWhite);
  ShowWaitMark();
}

void DataInputModule::RepaintScreenFrame() { PaintScreenFrame(handOver, FrameForm::kDataInput); }

void DataInputModule::BuildOptionsMenu() {
  struct Entry {
    int item;
    const char* text;
    int access;
  };
  static const Entry kEntries[] = {
      {0, "[ Continue/Exit ]", 13},
      {1, " Next Page      ", 2},
      {2, " Prior Page     ", 2},
      {3, "-", 2},
      {4, " Exit - Save New Data  ", 3},
      {5, "-", 2},
      {6, " Exit - Do NOT Save New Data", 2},
  };
  // The item numbers are the values HandleOptionsMenu switches on, and the descriptions below run
  // in the same order from item 1, with empty texts for the separators 3 and 5. A new item has to
  // fit in all three places.
  for (const Entry& e : kEntries) MenuDefineItem(1, e.item, 1, e.text, e.access);
  MenuSetColors(kMenuColours);
  MenuSetPrompt(InputAllMode() ? params.inputPrompt : params.editPrompt);
  MenuSetDescriptionLine(23, 6, 70, kBlack, kWhite);
  MenuSetDescriptions(1, {" Continue to Next Page for Data Input/Edit",
                          " Return to Prior Page for Data Input/Edit", "",
                          params.saveDescription, "", params.discardDescription});
}

// Reads the choice back from the menu, so MenuRun must come first. It changes state only: the page
// in progress notices the new entryPage or leavePages and ends itself.
void DataInputModule::HandleOptionsMenu() {
  int menu = MenuChoice(1);
  int item = MenuChoice(2);
  if (menu != 1) return;
  switch (item) {
    case 1:
      // On the last page the number stays put and the same page carries on, yet OnPageMoved is
      // still called; Prior Page does the same on page 1.
      if (entryPage < params.lastPage) ++entryPage;
      OnPageMoved();
      break;
    case 2:
      if (entryPage > 1) --entryPage;
      OnPageMoved();
      break;
    case 4:
      saveOnExit = 1;
      leavePages = true;
      break;
    case 6:
      saveOnExit = 0;
      leavePages = true;
      break;
    default:
      break;
  }
}

void DataInputModule::RunPageLoop() {
  leavePages = false;
  do {
    // entryPage starts at 0, so a program without a page 0 gets its default page on the first
    // pass. DefaultPage has to name a page that RunPage accepts, or the loop would go round
    // without end.
    if (!RunPage(entryPage)) entryPage = DefaultPage();
  } while (!leavePages);
}

// The first successful call for a page sets its flag, so going back to page 2 does not put
// suggestions over what was typed there. Edit mode and page numbers outside the flag array give
// false and set nothing.
bool DataInputModule::FirstInputAllEntry(int page) {
  if (!InputAllMode() || page < 0 || page >= static_cast<int>(pagesSuggested_.size()) ||
      pagesSuggested_[page])
    return false;
  pagesSuggested_[page] = true;
  return true;
}

void DataInputModule::CloseCommentWindow() {
  if (!commentWindowOpen) return;
  WinClose(5);
  commentWindowOpen = 0;
}

void DataInputModule::ShowCompletionStatusRows(std::string_view description) {
  CloseCommentWindow();
  BlankColumns(1, 1, 80, kBlack, kBrown);
  BlankColumns(22, 4, 78, kBrightWhite, kBlue);
  PrintAt(22, 22, " Tab to Choice, Then Enter\x11\xC4\xD9=Select", kBrightWhite, kBlue);
  BlankColumns(23, 4, 77, kBlack, kWhite);
  PrintAt(23, 6, description, kBlack, kWhite);
}

void DataInputModule::ShowCompletionDialog() {
  ShowCompletionStatusRows("Option to Exit Saving Data or Review/Edit Selected Data Inputs");
  int choice = AlertBox(5, 9,
                        {" ", " ---------------------------------------|",
                         " You Have Completed All Data|", params.completionLine,
                         " You May Exit Now Saving All Data or|",
                         " Return to Screen to Allow for Review/|", " Edit of Your Data Inputs.|",
                         " ---------------------------------------|", " "},
                        " All Data Input Completed ", 1, WIN_FRAME_DOUBLE, " Exit Saving Data ",
                        " Return to Screen ", "", kWhite, kBlue, kBrightWhite);
  // Any answer but the first button goes back to page 1 in edit mode. The edit buffers are not
  // refilled, so the typed data is still there to review.
  if (choice == 1) {
    saveOnExit = 1;
    leavePages = true;
    return;
  }
  MenuDrawBar();
  entryPage = 1;
  handOver.actionCode = ACTION_EDIT_DATA;
}

// Window 5 is left out because ShowItemComment defines it anew with the rows of each comment.
// Window 1 must keep its top at row 5, since the entry pages turn its window rows into screen rows
// by adding 4.
void DataInputModule::DefineInputWindows() {
  WinDefine(1, 9, 71, 5, 19, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(2, 13, 67, 5, 18, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(3, 13, 67, 5, 11, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(4, 13, 67, 5, 18, "", 1, WIN_FRAME_DOUBLE);
  WinDefine(6, 2, 77, 5, 19, "", 1, WIN_FRAME_DOUBLE);
  WinSetAltMenu(1);
}
