/*
 * Shows help topics in windows and lets the user move between two index menus until they choose to
 * exit. The hand-over record supplies the request and topic number, and its helpRequest field then
 * steers the main loop: each pass shows what it asks for, then offers a selection box that sets
 * the next request. Both indexes share one list picker, and both kinds of topic share one window
 * routine. Leaving resets the help fields, writes the record and starts the main program.
 */
#include "service/help/help_viewer.h"

#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "service/help/help_texts.h"

TALVO_PROGRAM("TRAKT7", Trakt7Program);

namespace {

constexpr int kTextBoxWaitForKey = 0;
constexpr size_t kSubjectEntryWidth = 35;
constexpr const char* kEnterSymbol = "\x11\xC4\xD9";

// The values follow the order of the button labels passed to AlertBox in ChooseHelpSelection, so
// reordering the labels means renumbering these.
enum HelpSelection { kSelectExit = 1, kSelectTechnical = 2, kSelectMainIndex = 3 };

const std::vector<std::string> kSelectionLines = {
    " ",
    "You may Exit, Choose Technical Help Index|",
    "or Main Help Index Menu for More Help.|",
    " ",
};

// The list keeps the order of kMainHelpTopics, because the line picked is later used as an index
// into that table.
std::vector<std::string> MainIndexEntries() {
  std::vector<std::string> entries;
  for (size_t i = 0; i < kMainHelpTopicCount; ++i) entries.push_back(kMainHelpTopics[i].indexEntry);
  return entries;
}

std::vector<std::string> TechnicalIndexEntries() {
  std::vector<std::string> entries;
  for (size_t i = 0; i < kTechnicalHelpTopicCount; ++i)
    entries.push_back(kTechnicalHelpTopics[i].indexEntry);
  return entries;
}

// Stops at the first nullptr. A body that fills all nine lines has none, and then the end of the
// array stops the loop.
void AppendBody(std::vector<std::string>& lines, const HelpBody& body) {
  for (const char* line : body) {
    if (!line) break;
    lines.emplace_back(line);
  }
}

const std::string kBlankLine(kHelpLineWidth, ' ');

}  // namespace

// The hand-over record must be read before the frame is painted, since the frame is drawn from it.
void Trakt7Program::StartHelpViewer() {
  monochrome = VideoDisplayType() == kMonochromeDisplay;
  pal = ScreenPaletteForDisplay(VideoDisplayType());
  OpenHandOverFile();
  handOver = ReadHandOverRecord();
  PaintScreenFrame(handOver, FrameForm::kHelp, pal);
  // The summary screen's context code is swapped for a real topic number, so that the lookup by
  // number finds its text.
  if (handOver.helpTopic == HELP_CONTEXT_SUMMARY) handOver.helpTopic = HELP_TOPIC_SUMMARY_MENU;
  RunHelpViewer();
}

// Loops until ExitHelpViewer leaves the program. An index left with Esc also falls through to the
// selection box, so the user gets there from every kind of request.
void Trakt7Program::RunHelpViewer() {
  for (;;) {
    ShowTitle("Selected Menu Option");
    switch (handOver.helpRequest) {
      case HELP_SHOW_TOPIC: ShowHelpTopic(); break;
      case HELP_MAIN_INDEX: RunMainHelpIndex(); break;
      case HELP_TECHNICAL_INDEX: RunTechnicalHelpIndex(); break;
      // With no recognised request, nothing is shown first and the user goes straight to the
      // selection box.
      default: break;
    }
    switch (ChooseHelpSelection()) {
      case kSelectMainIndex: handOver.helpRequest = HELP_MAIN_INDEX; break;
      case kSelectTechnical: handOver.helpRequest = HELP_TECHNICAL_INDEX; break;
      // Needs no break, because ExitHelpViewer does not return.
      default: ExitHelpViewer();  // Exit, or Esc
    }
  }
}

// Returns the number of the button chosen. The caller takes any value other than the two index
// choices as a wish to exit.
int Trakt7Program::ChooseHelpSelection() {
  ShowTitle("Help Selection Options");
  ClearStatusRows(pal);
  if (monochrome) {
    PrintAt(22, 16, "TAB to Choice (Not<>), Then Enter(Return)=Select", pal.brightWhite, pal.blue);
  } else {
    PrintAt(22, 23, "   TAB to Choice -", pal.brightWhite, pal.blue);
    PrintAt(22, 41, std::string(" Then ") + kEnterSymbol + "=Select ", pal.brightWhite, pal.blue);
  }
  PrintAt(23, 6, "Choose Exit, Technical Help Index or Main Help Index Menu for More Help", pal.black,
          pal.white);
  MouseSetPos(14, 10);
  MouseShow();
  const int choice = AlertBox(8, 4, kSelectionLines, " Help Selection Options ", 1, WIN_FRAME_DOUBLE,
                              "Exit", "Technical Help", "Main Help Index", pal.white, pal.blue,
                              pal.brightWhite);
  MouseHide();
  return choice;
}

void Trakt7Program::ExitHelpViewer() {
  MouseHide();
  DrawBox(20, 60, 8, 12, 1, WIN_FRAME_DOUBLE, pal.white, pal.blue);
  ClearStatusRows(pal);
  ShowTitle("Exit Help");
  PrintAt(22, 4, "|  WAIT   |", pal.black, pal.red);
  // The request and topic are cleared before the record is written, so the main program does not
  // find an old help request in it.
  handOver.helpRequest = HELP_NONE;
  handOver.helpTopic = 0;
  handOver.actionCode = ACTION_RETURNED;
  handOver.printChoice = PRINT_DONE;
  PrintAt(23, 6, "Returning to Program Summary Screen and Management Menu", pal.black, pal.white);
  PrintAt(10, 22, " Returning to Summary/Management Menu ", pal.white, pal.blue);
  // Has to come before StartProgram, which ends this program's run.
  WriteHandOverRecordBlankSpare(handOver);
  StartProgram("VTALVO");
}

void Trakt7Program::RunMainHelpIndex() {
  const int entry = RunHelpIndex(MainIndexEntries(),
                                 "Main Help Index Menu of Subjects for Detailed Information",
                                 "Main Help Index Menu", " Main Help Index Menu ");
  // Esc shows no topic and leaves helpTopic as it was.
  if (entry == 0) return;
  // Entries count from 1 and the table from 0: entry 3 takes kMainHelpTopics[2]. The topic number
  // stored there need not equal the entry number, so it is looked up, not computed.
  handOver.helpTopic = static_cast<int16_t>(kMainHelpTopics[entry - 1].topic);
  ShowHelpTopic();
}

void Trakt7Program::RunTechnicalHelpIndex() {
  const int entry = RunHelpIndex(TechnicalIndexEntries(),
                                 "Technical Help Index Menu of Subjects for Detailed Information",
                                 "Technical Help Index Menu", " Technical Help Index Menu ");
  // Technical topics have no topic number, so the entry itself is passed on and helpTopic stays
  // unchanged.
  if (entry != 0) ShowTechnicalTopic(entry);
}

// Shows one index list with its own titles and returns the entry picked, counting from 1.
int Trakt7Program::RunHelpIndex(const std::vector<std::string>& entries, const char* description,
                                const char* screenTitle, const char* listTitle) {
  ClearStatusRows(pal);
  PrintAt(22, 4,
          std::string("Use Arrows\x12, PgDn/Up, or 1st Letter to Highlight Choice -") + " Then " +
              kEnterSymbol + "=Select ",
          pal.brightWhite, pal.blue);
  PrintAt(23, 6, description, pal.black, pal.white);
  ShowTitle(screenTitle);
  MouseReset();
  MouseSetPos(18, 22);
  MouseShow();
  const int entry = PickList(22, 62, 5, 18, entries, listTitle, 1, WIN_FRAME_DOUBLE, pal.black,
                             pal.white, pal.white, pal.blue);
  MouseHide();
  // Any result outside the list becomes 0, so callers can subtract 1 and index their table after a
  // single test. With 12 entries, 12 is kept and 13 gives 0.
  return entry >= 1 && entry <= static_cast<int>(entries.size()) ? entry : 0;
}

// Looks the topic up by handOver.helpTopic, so that field must be set first. An unknown number
// opens a window with one blank line and no title.
void Trakt7Program::ShowHelpTopic() {
  std::vector<std::string> lines{kBlankLine};
  std::string title;
  if (const MainHelpTopic* topic = FindMainHelpTopic(handOver.helpTopic)) {
    AppendBody(lines, topic->body);
    lines.emplace_back(" ");
    title = topic->title;
  }
  ShowTopicWindow(lines, title, "Help - Selected Item");
}

// The entry must come from RunHelpIndex and not be 0, as it is used as an index without a further
// check.
void Trakt7Program::ShowTechnicalTopic(int entry) {
  const TechnicalHelpTopic& topic = kTechnicalHelpTopics[entry - 1];
  // The entry is padded to 35 characters: "Mouse Operations" has 16 and gets 19 spaces after it.
  std::vector<std::string> lines{" Subject: " + plat::PadRight(topic.indexEntry, kSubjectEntryWidth)};
  // Building a string makes this compare the text; comparing the two pointers would not.
  const bool mouse = std::string(topic.indexEntry) == kTechnicalMouseEntry;
  // The mouse topic's body takes the place of the blank line and has no closing one.
  if (!mouse) lines.push_back(kBlankLine);
  AppendBody(lines, topic.body);
  if (!mouse) lines.emplace_back(" ");
  ShowTopicWindow(lines, " Technical Help ", "Help - Selected Subject ");
}

// Shows the lines and waits for a key. The caller prepares all the text, including any blank first
// and last lines.
void Trakt7Program::ShowTopicWindow(const std::vector<std::string>& lines, const std::string& title,
                                    const char* screenTitle) {
  ClearStatusRows(pal);
  PrintAt(22, 17, " [ Press Any Key for Help Selection Options ] ", pal.brightWhite, pal.blue);
  PrintAt(23, 6, "Help Information on Selected Item Indicated", pal.black, pal.white);
  ShowTitle(screenTitle);
  MouseSetPos(22, 20);
  MouseShow();
  TextBox(6, 10, lines, title, 1, WIN_FRAME_DOUBLE, pal.black, pal.white, kTextBoxWaitForKey);
  // Repaints the frame over the area the text window covered, ready for the selection box.
  PaintScreenFrame(handOver, FrameForm::kHelp, pal);
  MouseHide();
}

void Trakt7Program::ShowTitle(const char* title) { ShowScreenTitle(title, pal); }
