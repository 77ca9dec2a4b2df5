// The menu bar on row 1 (in progress).
#include "platform/kit_internal.h"

using namespace plat;
using namespace plat::kit;

void MenuDefineItem(int, int, int, const std::string&, int) {}
void MenuSetColors(const std::array<int, 12>&) {}
void MenuSetPrompt(const std::string&) {}
void MenuSetDescriptions(int, const std::vector<std::string>&) {}
void MenuSetDescriptionLine(int, int, int, int, int) {}
void MenuSetBeep(int, int) {}
void MenuSetItemState(int, int, int) {}
void MenuDrawBar() {}
void MenuRun() {}
// Gives 0 for every argument, as no menu state is kept here; the calls above return at once and
// leave the screen as it was.
int MenuChoice(int) { return 0; }
