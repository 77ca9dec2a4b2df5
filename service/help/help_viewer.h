// TRAKT7: the help topic of the screen that asked for help, the Main and the
// Technical Help Index Menus, and the return to the main program.
#pragma once
#include <string>
#include <vector>

#include "common/handover.h"
#include "common/screen_palette.h"
#include "platform/session/runner.h"

class Trakt7Program : public plat::Program {
 public:
  void Run() override { StartHelpViewer(); }

 private:
  [[noreturn]] void StartHelpViewer();
  [[noreturn]] void RunHelpViewer();
  [[noreturn]] void ExitHelpViewer();
  int ChooseHelpSelection();
  void RunMainHelpIndex();
  void RunTechnicalHelpIndex();
  // The index's entry chosen, 0 for Esc.
  int RunHelpIndex(const std::vector<std::string>& entries, const char* description,
                   const char* screenTitle, const char* listTitle);
  void ShowHelpTopic();
  void ShowTechnicalTopic(int entry);
  void ShowTopicWindow(const std::vector<std::string>& lines, const std::string& title,
                       const char* screenTitle);
  void ShowTitle(const char* title);

  ScreenPalette pal{};
  bool monochrome = false;
  HandOverRecord handOver;
};
