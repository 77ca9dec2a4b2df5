/*
 * Asks for confirmation in a dialog and, when it is given, overwrites the case's input, education
 * and result records with empty ones. All roads, confirmed, cancelled or left for help, end in a
 * restart of the main program. They are told apart by handOver.actionCode, which starts as
 * ACTION_DELETE_CASE, turns into ACTION_DELETION_DONE once the data is cleared, and becomes
 * ACTION_CASE_DELETED before it is written out. File writes gather in one batch that is committed
 * just before the restart, so a new write belongs between the batch's declaration and its commit.
 */
#include "service/delete/case_deletion.h"

#include <string>

#include "common/education_files.h"
#include "common/screen_frame.h"
#include "common/value_record.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/files/record_file.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

TALVO_PROGRAM("TRAKT6", Trakt6Program);

namespace {

constexpr int kDialogWindow = 6;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;

// The per-case files a deletion empties, in the order they are written.
enum class Emptied { kValues, kSummaryTexts, kChildTexts };
// Pairs a file with the form its empty record takes, since a numeric file and an education file
// need different layouts.
struct EmptiedFile {
  const char* name;
  Emptied form;
};
constexpr EmptiedFile kInputFiles[] = {
    {kBudgetInputFile, Emptied::kValues},          {kBudgetAltInputFile, Emptied::kValues},
    {kNetWorthInputFile, Emptied::kValues},        {kEducationTotalsFile, Emptied::kSummaryTexts},
    {kChildrenSummaryFile, Emptied::kSummaryTexts}, {kRetirementInputFile, Emptied::kValues},
    {kLifeInsuranceInputFile, Emptied::kValues},   {kEstateInputFile, Emptied::kValues},
    {kIncomeProtectionInputFile, Emptied::kValues},
};
// These have no form of their own because ClearCaseData empties them all as value records.
constexpr const char* kResultFiles[] = {kMasterResultsFile, kResultsFile1, kResultsFile2,
                                        kResultsFile3};

struct WarningLine {
  int row, col;
  const char* text;
};
constexpr WarningLine kWarning[] = {
    {8, 49, "*** WARNING ***"},   {9, 48, "Selecting [  OK  ]"}, {10, 50, "Will Delete All"},
    {11, 48, "Data For This Case"}, {13, 49, " Are You SURE?"},
};

const char* const kItemDescriptions[] = {
    "",
    "Implement the Case Action Item Indicated Above",
    "Do Not Implement The Case Action Item Indicated Above",
};

// Every field of an education record holding the text "0".
EducationTexts ZeroTexts() {
  // An emptied education field holds the text "0", not an empty string, so a default-constructed
  // EducationTexts will not do here.
  EducationTexts texts;
  texts.texts.fill(std::string("0"));
  return texts;
}

// Replaces one case's record in the named file with an empty one; other cases' records are not
// addressed. A new Emptied form needs its own case here, as there is no default branch and the
// file would be left as it was.
void WriteEmptied(const std::string& name, Emptied form, int caseNumber) {
  switch (form) {
    case Emptied::kValues: WriteValueRecord(name, caseNumber, ValueRecord{}); break;
    case Emptied::kSummaryTexts:
      // This branch calls WriteRecord directly, so it turns the case number into a valid record
      // number itself.
      plat::WriteRecord(name, CaseNumberOrDefault(caseNumber),
                        EducationTextsToBytes(ZeroTexts(), EducationLayout::kSummary));
      break;
    case Emptied::kChildTexts: WriteChildRecordCopy(name, caseNumber, ZeroTexts()); break;
  }
}

}  // namespace

void Trakt6Program::StartCaseDeletion() {
  pal = ScreenPaletteForDisplay(VideoDisplayType());
  LoadCaseControls();
  RunCaseDeletion();
}

// Fills the members the rest of the run works on. The case number is settled before the options
// are read, because it selects which options record is loaded.
void Trakt6Program::LoadCaseControls() {
  handOver = LoadHandOver();
  savedCaseNumber = handOver.caseNumber;
  handOver.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver.caseNumber));
  caseOptions = ReadCaseOptionsRecord(handOver.caseNumber);
  caseControl = ReadCaseControlRecord();
}

// Drives the run from dialog to restart. ConfirmCaseDeletion returns nothing, so its outcome is
// read from handOver.actionCode, which must therefore be set to ACTION_DELETE_CASE before the
// call.
void Trakt6Program::RunCaseDeletion() {
  handOver.caseNumber = static_cast<int16_t>(CaseNumberOrDefault(handOver.caseNumber));
  handOver.helpRequest = HELP_NONE;
  MouseReset();
  MouseHide();
  handOver.actionCode = ACTION_DELETE_CASE;

  // A deletion is whole or not at all: every file the run writes, the control
  // records of either road included, is replaced in this one save (its first
  // write comes after the dialog and its pause); one that cannot be written
  // leaves every file as it was.
  plat::SaveBatch save;
  ConfirmCaseDeletion();
  // Taken only after DeleteConfirmedCase has run to its end. The dialog's private code is replaced
  // at once, and SaveCaseControls writes the case header only when it sees the new one.
  if (handOver.actionCode == ACTION_DELETION_DONE) {
    handOver.actionCode = ACTION_CASE_DELETED;
    handOver.printChoice = STATUS_CASE_DELETED;
    PaintScreenFrame(handOver, FrameForm::kCaseDeletion, pal);
    PrintBlanks(3, 3, 40, pal.black, pal.white);
    // Must precede SaveCaseOptions, which uses this number to pick the record it writes.
    handOver.caseNumber = savedCaseNumber;
    // These fields go back to their starting choices; the rest of the options record is written
    // back as it was loaded.
    caseOptions.bypassOption = BYPASS_NONE;
    caseOptions.secondPersonExcluded = 1;
    caseOptions.analysisType = ANALYSIS_US;
    caseOptions.educationChildCount = 0;
    caseOptions.firstNameForReports.clear();
    caseOptions.spouseNameForReports.clear();
    SaveCaseOptions();
    SaveCaseControls();
  }

  MouseHide();
  PrintBlanks(1, 1, plat::kCols, pal.white, pal.brown);
  PaintScreenFrame(handOver, FrameForm::kCaseDeletion, pal);
  SaveCaseControls();
  ClearStatusRows(pal);
  ShowTitle("Selected Menu Option");
  ShowWaitMark(pal);
  DrawBox(20, 60, 8, 12, 1, WIN_FRAME_DOUBLE, pal.white, pal.blue);

  // The code still stands at ACTION_DELETE_CASE when the dialog was cancelled or left through F1,
  // so no deletion status is passed on.
  if (handOver.actionCode == ACTION_DELETE_CASE) handOver.printChoice = PRINT_NONE;

  // Written again because printChoice may have changed since the previous save.
  SaveCaseControls();
  ShowTitle(kReturnScreenTitle);
  ShowReturningBox();
  // The commit has to come before StartProgram, because control does not come back here
  // afterwards.
  save.Commit();
  StartProgram("VTALVO");
}

// Shows the dialog and waits for OK, Cancel or a help request. OK runs the deletion from inside
// this method, Cancel and Esc leave actionCode unchanged, and F1 returns early with helpRequest
// set.
void Trakt6Program::ConfirmCaseDeletion() {
  caseControl = ReadCaseControlRecord();
  ShowTitle("Case Action-Delete This Case");
  PrintBlanks(5, 66, 10, pal.white, pal.brown);

  WinDefine(kDialogWindow, 43, 69, 5, 18, "", 1, WIN_FRAME_DOUBLE);
  WinSetColors(pal.black, pal.white, pal.black, pal.white, pal.white, pal.white, pal.brightWhite,
               pal.black);
  WinOpen(kDialogWindow);
  PrintBlanks(6, 44, 25, pal.brightWhite, pal.brown);
  PrintAt(6, 49, "DELETE CASE DATA", pal.brightWhite, pal.brown);
  WinDrawBox(kDialogWindow, 3, 25, 3, 10, WIN_FRAME_SINGLE);
  WinDrawSeparator(kDialogWindow, 12, WIN_FRAME_DOUBLE, 205);
  Beep();

  // The fill covers rows 8 to 13, while the warning has no text for row 12, so that row is red
  // only because of this loop.
  for (int row = 8; row <= 13; ++row) PrintBlanks(row, 46, 21, pal.brightWhite, pal.red);
  for (const WarningLine& line : kWarning)
    PrintAt(line.row, line.col, line.text, pal.brightWhite, pal.red);

  WinDefineControl(kDialogWindow, kOkItem, "[   OK   ]", 13, 4, WIN_CONTROL_CHOICE, 0);
  WinDefineControl(kDialogWindow, kCancelItem, "[ Cancel ]", 13, 15, WIN_CONTROL_CHOICE, 1);
  // Cancel has the focus at the start, so pressing Enter straight away deletes nothing.
  currentItem = kCancelItem;
  handOver.helpTopic = HELP_TOPIC_CASE_DELETION;
  WinSetAltMenu(1);

  bool confirmed = false;
  // Each pass redraws the help lines for the focused button, then waits for one event. Esc ends
  // the loop with confirmed still false.
  for (bool deciding = true; deciding;) {
    ShowDialogHelp();
    MouseReset();
    MouseSetPos(17, 45);
    MouseShow();
    WinEditItem(currentItem);
    const int key = WinEvent(2);
    // A click is handled before the key and skips the key switch, so one event is never acted on
    // twice.
    if (WinEvent(0) == WIN_EVENT_CLICK) {
      const int item = WinEvent(1);
      if (item == kOkItem || item == kCancelItem) {
        confirmed = item == kOkItem;
        deciding = false;
      } else {
        // Only the two buttons can take the focus: a click on the menu bar
        // row would otherwise leave Enter and Tab with nothing to act on.
        Beep();
      }
      continue;
    }
    switch (key) {
      // Enter acts on the focused button, unlike a click, which names its own.
      case WIN_KEY_ENTER:
        confirmed = currentItem == kOkItem;
        deciding = false;
        break;
      case WIN_KEY_TAB:
        // The focus mark is toggled off the old button and, after the move, onto the new one. With
        // lastItem 2 the focus goes from 2 to 1, then from 1 to 2.
        WinToggleControl(currentItem);
        currentItem = currentItem == lastItem ? kOkItem : currentItem + 1;
        WinToggleControl(currentItem);
        break;
      case WIN_KEY_ESC: deciding = false; break;
      case WIN_KEY_F1:
        // The dialog stays on the screen until the frame is painted over it.
        handOver.helpRequest = HELP_SHOW_TOPIC;
        // Returning here skips both the deletion and the clean-up below; actionCode is still
        // ACTION_DELETE_CASE, so the caller treats the data as untouched.
        return;
      default: Beep(); break;
    }
  }

  if (confirmed) DeleteConfirmedCase();
  else dialogResult = 2;
  MouseHide();
  PrintBlanks(22, 4, 74, pal.white, pal.blue);
}

// Carries out the confirmed deletion: it tells the user to wait, marks the control record, empties
// the data files, and reports back through actionCode.
void Trakt6Program::DeleteConfirmedCase() {
  MouseHide();
  ClearStatusRows(pal);
  PrintAt(23, 6, "Case Action Item Deleting Case Data", pal.black, pal.white);
  ShowWaitMark(pal);
  handOver.printChoice = STATUS_CASE_DELETED;
  PrintAt(17, 45, " |Deleting Data-WAIT | ", pal.black, pal.white);
  PrintBlanks(3, 13, 33, pal.black, pal.red);
  PrintBlanks(3, 52, 26, pal.black, pal.red);
  Pause(2);

  // The header goes out with this flag only later, when SaveCaseControls finds
  // ACTION_CASE_DELETED.
  caseHeader.newCaseFlag = plat::StrNum(1);
  savedCaseNumber = handOver.caseNumber;
  // This is the flag that the record's description counts as element 1; the array index starts at
  // 0.
  caseControl.controlFlags[0] = 1;
  WriteCaseControlRecord(caseControl);
  caseControl = ReadCaseControlRecord();

  ClearCaseData();

  // Set after ClearCaseData, so the caller sees this code only when every record has been handed
  // to the batch.
  handOver.actionCode = ACTION_DELETION_DONE;
  handOver.printChoice = STATUS_CASE_DELETED;
  WinClose(kDialogWindow);
  PrintBlanks(3, 42, 36, pal.black, pal.white);
}

// Empties the case's records file by file: inputs first, then the children's education files and
// their undo copies, then the results.
void Trakt6Program::ClearCaseData() {
  PrintBlanks(22, 4, 74, pal.white, pal.blue);
  ShowWaitMark(pal);
  const int caseNumber = handOver.caseNumber;
  for (const EmptiedFile& file : kInputFiles) WriteEmptied(file.name, file.form, caseNumber);
  handOver.subjectCode = 0;
  // All kMaxChildren slots are emptied, whatever the case's child count, so no data stays behind
  // in a slot no longer in use.
  for (int slot = 1; slot <= kMaxChildren; ++slot)
    WriteEmptied(ChildEducationFileName(slot), Emptied::kChildTexts, caseNumber);
  for (int slot = 1; slot <= kMaxChildren; ++slot)
    WriteEmptied(ChildEducationUndoFileName(slot), Emptied::kChildTexts, caseNumber);
  // Changes the copy in memory; it reaches the file through SaveCaseOptions after the dialog
  // returns.
  caseOptions.educationChildCount = 0;
  for (const char* name : kResultFiles) WriteEmptied(name, Emptied::kValues, caseNumber);
}

void Trakt6Program::SaveCaseOptions() { WriteCaseOptionsRecord(caseOptions, handOver.caseNumber); }

// Saves the state that the next program picks up. It is called more than once in a run, and each
// call rewrites the records from the current members.
void Trakt6Program::SaveCaseControls() {
  WriteHandOverRecord(handOver);
  WriteCaseControlRecord(caseControl);
  // Only a deletion changes the header; a cancelled run leaves it alone.
  if (handOver.actionCode == ACTION_CASE_DELETED) WriteCaseHeader();
}

// Unlike the main program's, this writes the in-memory header as it stands:
// no read first, no date stamp.
void Trakt6Program::WriteCaseHeader() {
  // Makes sure there is a header file before record 1 is replaced.
  CreateCaseHeaderIfMissing();
  plat::WriteRecord(kCaseHeaderFile, 1, CaseHeaderToBytes(caseHeader));
}

void Trakt6Program::ShowReturningBox() {
  ClearStatusRows(pal);
  PrintAt(23, 6, "Returning to Program Summary Screen and Management Menu", pal.black, pal.white);
  ShowTitle(kReturnScreenTitle);
  ShowWaitMark(pal);
  DrawBox(20, 60, 8, 12, 1, WIN_FRAME_DOUBLE, pal.white, pal.blue);
  PrintAt(10, 22, "Returning to Summary/Management Menu", pal.white, pal.blue);
}

void Trakt6Program::ShowDialogHelp() {
  // Runs at the top of every pass of the dialog loop, so the description in row 23 follows the
  // focus after a Tab.
  WinSetHotKey(1, "h");
  MouseHide();
  ClearStatusRows(pal);
  PrintAt(22, 20, "TAB to Choice Then Enter(Return)\x11\xC4\xD9=Select ", pal.brightWhite, pal.blue);
  // Anything but OK shows the Cancel text, which keeps the index away from the empty entry 0.
  PrintAt(23, 6, kItemDescriptions[currentItem == kOkItem ? kOkItem : kCancelItem], pal.black,
          pal.white);
}

void Trakt6Program::ShowTitle(const char* title) { ShowScreenTitle(title, pal); }
