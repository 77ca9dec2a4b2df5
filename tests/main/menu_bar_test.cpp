// The menu bar: every entry's codes, and where the dispatcher takes them.
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

// Plays entries of the menu bar and checks the screen title, the codes saved in the hand-over
// record and the program that is started. Each table row opens a menu with Alt and one letter,
// then picks an entry with a second letter. A row without a program stops when the keys run out
// and is judged by its screen alone; a row with one stops just before that program starts, when
// the codes are already on disk. The single tests cover leaving the session, cancelling the menu,
// opening it by mouse and a code left behind by a settings screen.
struct MenuBarChoice {
  char menu, entry;         // access letters
  const char* program;      // the program started, "" when a screen of VTALVO opens
  int actionCode, printChoice, subjectCode, helpRequest;  // as saved (program rows)
  const char* title;        // row 2 from column 50 after the choice
  const char* box;          // the activating box, "" for none
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. A failing row is then shown as "c,d" instead of raw bytes that include pointer
// values.
void PrintTo(const MenuBarChoice& c, std::ostream* os) { *os << c.menu << "," << c.entry; }

class MenuBarChoices : public MainProgramTest, public ::testing::WithParamInterface<MenuBarChoice> {};

TEST_P(MenuBarChoices, SetTheCodesAndReachTheirScreenOrProgram) {
  const MenuBarChoice& c = GetParam();
  HandOverRecord h = Installed();
  // The program rows all expect this subject back, which shows that choosing a menu entry does not
  // disturb it.
  h.subjectCode = SUBJECT_ESTATE;
  WriteControl(h);
  script.Alt(c.menu).Key(c.entry);
  SessionResult r = RunMain(c.program);
  // The text is cut to the length of the expected title, so shorter titles can share the check.
  // The read covers 29 columns, and a longer title in the table could never match.
  EXPECT_EQ(Text(2, 50, 29).substr(0, std::string(c.title).size()), c.title) << Row(2);
  if (*c.box) {
    EXPECT_EQ(Text(10, 26, std::string(c.box).size()), c.box) << Row(10);
  }
  if (!*c.program) {
    // Running out of keys means that VTALVO was still waiting for input on the screen just
    // checked, with no other program started.
    EXPECT_EQ(r.how, SessionResult::kScriptExhausted) << Where(r);
    return;
  }
  // A run that stopped elsewhere would make the saved codes meaningless, so the test ends here on
  // a mismatch.
  ASSERT_EQ(r.stoppedAt, c.program) << Where(r);
  HandOverRecord saved = SavedHandOver();
  EXPECT_EQ(saved.actionCode, c.actionCode);
  EXPECT_EQ(saved.printChoice, c.printChoice);
  EXPECT_EQ(saved.subjectCode, c.subjectCode);
  EXPECT_EQ(saved.helpRequest, c.helpRequest);
  // The run stops before the next program draws, so the wait box and the status line are still on
  // the screen.
  EXPECT_EQ(Text(22, 4, 10), "|  WAIT  |");
  if (c.actionCode == ACTION_DELETE_CASE) {
    EXPECT_EQ(Text(23, 6, 36), "Activating Case Action Item Selected");
  }
  if (c.actionCode == ACTION_GUIDE_TUTORIAL || c.actionCode == ACTION_GUIDE_CHECKUP) {
    EXPECT_EQ(Text(23, 6, 38), "Activating Guides Action Item Selected");
  }
}

// Entry letters repeat between menus: 't' stands under Guides and Help, 'p' under Guides and
// Options. A letter therefore has a meaning only together with its menu.
INSTANTIATE_TEST_SUITE_P(
    MenuBar, MenuBarChoices,
    ::testing::Values(
        MenuBarChoice{'c', 's', "", 0, 0, 0, 0, "Summary and Management Menu", ""},  // and back
        MenuBarChoice{'c', 'd', "TRAKT6", ACTION_DELETE_CASE, 0, SUBJECT_ESTATE, 0,
                      "Case - Case Action Item", ""},
        MenuBarChoice{'c', 'e', "", 0, 0, 0, 0, "Edit Case Name and/or Memo", ""},
        MenuBarChoice{'c', 'y', "", 0, 0, 0, 0, "Edit Personal Case Items/FP", ""},
        MenuBarChoice{'g', 't', "TRAKT2", ACTION_GUIDE_TUTORIAL, PRINT_TUTORIAL_CHECKLIST,
                      SUBJECT_ESTATE, 0, "Guides-Guides Action Item", "Activating Guides Action Item"},
        MenuBarChoice{'g', 'a', "", 0, 0, 0, 0, "Guides-Print All DataGuides", ""},
        MenuBarChoice{'g', 'f', "TRAKT2", ACTION_GUIDE_CHECKUP, PRINT_CHECKUP_FORM, SUBJECT_ESTATE,
                      0, "Guides-Guides Action Item", "Activating Guides Action Item"},
        MenuBarChoice{'g', 'p', "", 0, 0, 0, 0, "Guides-Print Summary Report", ""},
        MenuBarChoice{'o', 'b', "", 0, 0, 0, 0, "Options - Subjects ByPass", ""},
        MenuBarChoice{'o', 'u', "", 0, 0, 0, 0, "Options - Configuration", ""},
        MenuBarChoice{'o', 'p', "", 0, 0, 0, 0, "Options-Printer Configuration", ""},
        MenuBarChoice{'h', 'm', "TRAKT7", 0, 0, SUBJECT_ESTATE, HELP_MAIN_INDEX,
                      "Activating Help Item Selected", "Activating Help Item Selected"},
        MenuBarChoice{'h', 's', "TRAKT7", 0, 0, SUBJECT_ESTATE, HELP_SHOW_TOPIC,
                      "Activating Help Item Selected", "Activating Help Item Selected"},
        MenuBarChoice{'h', 't', "TRAKT7", 0, 0, SUBJECT_ESTATE, HELP_TECHNICAL_INDEX,
                      "Activating Help Item Selected", "Activating Help Item Selected"}));

TEST_F(MainProgramTest, ConfirmExitEndsTheSessionWithTheCodesZeroed) {
  HandOverRecord h = Installed();
  h.subjectCode = SUBJECT_NET_WORTH;
  h.printChoice = STATUS_PRINTER_CHANGED;
  h.spareNumber = 12;
  h.spareText = "carried along";
  h.spareInt3 = 5;
  WriteControl(h);
  CaseHeaderRecord header;
  header.caseName = "Jones";
  header.yourFirstName = "Bob";
  header.namesSetFlag = " 1";
  WriteHeader(header);
  script.Alt('x').Key('x');
  SessionResult r = RunMain();
  ASSERT_EQ(r.how, SessionResult::kEnded) << Where(r);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(Text(23, 29, 24), "  Program Session Ended ");
  EXPECT_EQ(Bg(23, 29), 6);
  HandOverRecord saved = SavedHandOver();
  EXPECT_EQ(saved.actionCode, 0);
  EXPECT_EQ(saved.printChoice, 0);
  EXPECT_EQ(saved.subjectCode, 0);
  // The number goes from 12 to 0 with the codes, while the spare text and spareInt3 survive. Exit
  // must therefore change the loaded record and not write a blank one.
  EXPECT_EQ(saved.spareNumber, 0);
  EXPECT_EQ(saved.spareText, "carried along");
  EXPECT_EQ(saved.spareInt3, 5);
  EXPECT_EQ(saved.helpTopic, HELP_CONTEXT_SUMMARY);
  EXPECT_EQ(SavedHeader().lastAccessDate, "12-21-2026");
  EXPECT_EQ(SavedHeader().caseName, "Jones");
  // The first name is carried from the case header into the options record on the way out.
  EXPECT_EQ(SavedOptions().firstNameForReports, "Bob");
}

TEST_F(MainProgramTest, EscInTheMenuBarChangesNothing) {
  HandOverRecord h = Installed();
  h.printChoice = PRINT_DONE;
  WriteControl(h);
  // F1 is there to have the hand-over record saved, so that the effect of Esc can be read from the
  // file.
  script.Alt('c').Key(WIN_KEY_ESC).Key(WIN_KEY_F1);
  SessionResult r = RunMain("TRAKT7");
  ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_NONE);
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_DONE);
}

TEST_F(MainProgramTest, AClickOnRowOneOpensTheMenuBar) {
  WriteControl(Installed());
  // After the click the entry letter works just as it does after Alt and a menu letter.
  script.Click(1, 3).Key('d');  // the first menu, Case
  SessionResult r = RunMain("TRAKT6");
  ASSERT_EQ(r.stoppedAt, "TRAKT6") << Where(r);
}

TEST_F(MainProgramTest, HelpWithAPrinterCodeLeftOverIsSavedAsPrint) {
  WriteControl(Installed());
  // Printer Type & Settings, Esc back to the summary, then F1.
  script.Alt('o').Key('p').Key(WIN_KEY_ESC).Key(WIN_KEY_F1);
  SessionResult r = RunMain("TRAKT7");
  ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
  // Visiting the printer screen leaves the print action set even though Esc chose nothing there.
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_PRINT);
  EXPECT_EQ(SavedHandOver().helpRequest, HELP_SHOW_TOPIC);
}

}  // namespace
}  // namespace main_test
