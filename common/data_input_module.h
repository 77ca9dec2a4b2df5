// The data-input template shared by the input programs: start-up, the
// module's control-record routines, the first screen, the "[ Continue/Exit ]"
// options menu, the page loop, the completion dialog, the exit screen and the
// save-or-discard switch. Each program fills in DataInputParams and its pages.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/handover.h"
#include "platform/session/runner.h"

struct DataInputParams {
  std::string title;              // row 2, column 50
  std::string categoryFile;       // "" when the program has none
  std::string inputFile;          // the subject's ValueRecord file
  int editBufferCount = 0;
  int pageCount = 0;              // shown in the heading: " Page 1 of 2 Pages"
  int lastPage = 0;               // "Next Page" stops here
  std::string completionLine;     // " Input for this Analysis.|" or " Input for this Module.|"
  std::string saveSwitch = "TRAKt3";
  std::string inputPrompt;
  std::string editPrompt;
  std::string saveDescription;
  std::string discardDescription;
  std::string firstScreenHelpEnding = " or Use Alt Key for Options Menu";
  std::string pageInputHelpEnding;  // key help endings of the entry pages
  std::string pageEditHelpEnding;
  std::string commentTitle = "Data Input Help Comments ";
};

class DataInputModule : public plat::Program {
 public:
  explicit DataInputModule(DataInputParams params);
  void Run() override { StartInputModule(); }

  // ---- program-wide state (the pages work on it) ----
  const DataInputParams params;
  HandOverRecord handOver;
  CaseOptionsRecord caseOptions;
  int32_t returnRate = 0;
  int32_t inflationRate = 0;
  int32_t marginalTaxRate = 0;
  std::array<std::string, 41> itemCodes;     // 1..40
  std::array<std::string, 41> itemCaptions;  // 1..40
  std::array<int32_t, 41> inputValues{};     // slots 1..40
  std::array<std::string, 41> inputTexts;    // slots 1..40
  std::vector<std::string> editBuffers;      // 1..editBufferCount (element 0 unused)
  int entryPage = 0;
  int saveOnExit = 0;
  bool leavePages = false;
  int commentWindowOpen = 0;
  // Input-all reached the end of the last page (programs whose dialog runs inside a page).
  bool completionMark = false;

  bool InputAllMode() const { return handOver.actionCode != ACTION_EDIT_DATA; }
  // True on the first entry of the page in input-all mode in this run, when a page
  // may place suggested or indicated values into its edit buffers; false after.
  bool FirstInputAllEntry(int page);

  // ---- the template's operations ----
  // The program's entry; it ends with a program switch.
  void StartInputModule();
  void LoadControlRecords();
  void ReadModuleHandOverRecord();
  void ReadEconomicAssumptions();
  void ReadCaseOptions();
  void SaveControlRecords();
  void WriteModuleHandOverRecord();
  void LoadCategoryFileRows();
  void RunInputModule();
  virtual void BuildOptionsMenu();
  void HandleOptionsMenu();
  void RunPageLoop();
  void ShowCompletionDialog();
  // Closes the comment window and blanks row 1 and the status rows for a completion
  // dialog: the key help for its buttons, description on row 23.
  void ShowCompletionStatusRows(std::string_view description);
  virtual void DefineInputWindows();
  void ShowExitScreen();
  // After the exit screen: save (input file, then the control records) and start the
  // engine, or start the main program writing nothing.
  virtual void LeaveProgram();

  // Reads the input file's record into inputValues and inputTexts, then fills the edit buffers.
  void LoadValueInput();
  // Edit buffer k to slot k for every buffer, the other slots as read; then writes the record.
  void SaveValueInput();
  void FillEditBuffers();
  void CloseCommentWindow();
  void RepaintScreenFrame();

 protected:
  // The program's start-up reader (ReadEconomicAssumptions unless the program has its own).
  virtual void ReadStartupValues() { ReadEconomicAssumptions(); }
  // Steps of the program's own between the case options and the category file.
  virtual void ProgramStartSteps() {}
  virtual void LoadInput() = 0;
  virtual void SaveInput() = 0;
  // Runs the routine of the page; false when the program has none for it.
  virtual bool RunPage(int page) = 0;
  virtual int DefaultPage() const { return 1; }
  // Programs that serve several subjects choose these once the control records are read.
  virtual std::string ProgramTitle() const { return params.title; }
  virtual std::string CategoryFileName() const { return params.categoryFile; }
  virtual std::string InputFileName() const { return params.inputFile; }
  // Called when the menu has moved entryPage (programs with a second page counter).
  virtual void OnPageMoved() {}
  // Whether slot k holds a rate (percent x 100) shown with its decimals.
  virtual bool SlotIsRate(int slot) const { return false; }
  // The input slot edit buffer k belongs to.
  virtual int BufferSlot(int buffer) const { return buffer; }

 private:
  std::array<bool, 16> pagesSuggested_{};  // pages whose input-all suggestions are made
};
