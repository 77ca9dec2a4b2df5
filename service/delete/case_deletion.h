// TRAKT6: deletes the data of the current case after a confirmation and
// returns to the main program, which then shows the case as new.
#pragma once
#include <cstdint>

#include "common/case_header.h"
#include "common/handover.h"
#include "common/screen_palette.h"
#include "platform/session/runner.h"
#include "service/delete/case_control_record.h"

// The dialog's own code for "the data was deleted"; never handed over.
inline constexpr int ACTION_DELETION_DONE = 4;
inline constexpr int HELP_TOPIC_CASE_DELETION = 29;

class Trakt6Program : public plat::Program {
 public:
  void Run() override { StartCaseDeletion(); }

 private:
  [[noreturn]] void StartCaseDeletion();
  void LoadCaseControls();
  [[noreturn]] void RunCaseDeletion();
  void ConfirmCaseDeletion();
  void DeleteConfirmedCase();
  void ClearCaseData();
  void SaveCaseOptions();
  void SaveCaseControls();
  void WriteCaseHeader();
  void ShowReturningBox();
  void ShowDialogHelp();
  void ShowTitle(const char* title);

  ScreenPalette pal{};
  HandOverRecord handOver;
  CaseOptionsRecord caseOptions;
  CaseControlRecord caseControl;
  // Never read from disk: after a deletion it goes back empty but for newCaseFlag.
  CaseHeaderRecord caseHeader;
  int16_t savedCaseNumber = 0;
  int currentItem = 2;  // 1 = [ OK ], 2 = [ Cancel ]
  int lastItem = 2;
  int dialogResult = 0;  // 0 undecided, 2 cancelled
};
