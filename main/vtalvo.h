// VTALVO, the main program: start-up and installation test, the menu-state
// loop, the Summary and Management Menu with its menu bar, the option
// screens, the case actions, the Print Action Menu and the dispatch that
// starts every module program.
#pragma once
#include <string>

#include "common/case_header.h"
#include "common/handover.h"
#include "common/screen_palette.h"
#include "common/summary_values.h"
#include "platform/session/runner.h"

namespace vtalvo {

constexpr int MENU_STATE_SUMMARY = 1;
constexpr int MENU_STATE_OPTIONS = 2;
constexpr int MENU_STATE_CASE_ACTION = 3;
constexpr int MENU_STATE_PRINT_ACTION = 5;

constexpr int LEAVE_TRUE = -1;

class VtalvoProgram : public plat::Program {
 public:
  void Run() override { StartMainProgram(); }

  // Start-up.
  void StartMainProgram();
  void CheckInstallation();

  // The loop and the dispatcher.
  [[noreturn]] void RunMainLoop();
  void RunMenuStates();
  void DispatchChoice();
  void ShowDispatchStatus();
  void ShowActivatingBox();
  void DefineCaseWindow();

  // Summary and Management Menu.
  void RunSummaryMenu();

  // Menu bar.
  void DefineMenuBar();
  void SetMenuDescriptions();
  void HandleMenuBarChoice();

  // The other screens of the loop.
  void RunOptionScreen();
  void RunCaseAction();
  void RunPrintActionMenu();

 private:
  // Summary and Management Menu pieces.
  void DrawSummaryScreen();
  void DrawSummaryLayout();
  void DrawSummaryButtons();
  void ShowSummaryKeyHelp();
  void ShowSummaryDescription();
  bool SelectSummaryButton();  // true: the summary screen returns
  void RunSummaryMenuBar();
  bool SummaryButtonHasData(int subject) const;
  int SummaryButtonCount() const;
  int SummaryButtonSubject(int button) const;
  int SummaryFirstButton() const;
  void ShowAlertKeyHelp(const char* description);
  void RestoreStatusFrameEdge();
  void RestoreSummarySpots();

  // Case actions.
  void ShowCaseActionStatus();

  // Option screens.
  void ApplyOptionEntry(int item);
  void LeaveOptionScreen();

  // Records and shared helpers, on the program-wide state.
  void SaveHandOver();
  void WriteCaseHeader();
  void PaintScreenFrame();
  void ShowCaseLine();
  bool PrintJobPending() const;
  std::string ReportFirstName() const;

  ScreenPalette pal{};
  bool monochrome = false;

  HandOverRecord handOver{};
  CaseOptionsRecord caseOptions{};
  CaseHeaderRecord caseHeader{};
  SummaryValues summary{};

  int menuState = 0;
  int leaveMenus = 0;
  int currentItem = 0;
  int printActionActive = 0;
  std::string statusText, titleText, boxText;
  std::string newCaseName;  // the name typed in Edit Case Name/Memo until the memo is entered
};

}  // namespace vtalvo
