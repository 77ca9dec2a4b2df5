// The Summary and Management Menu: its layout and amounts, and what each
// subject button leads to with and without data.
#include "tests/main/main_fixture.h"

namespace main_test {
namespace {

using plat::SessionResult;

// Amounts are planted as raw master results and read back as the summary prints them, so the
// expected strings depend on both the arithmetic and the column positions.
TEST_F(MainProgramTest, SummaryShowsAmountsRatesAndDataMarks) {
  WriteControl(Installed());
  ValueRecord master;
  master[10] = 4000;      // income
  master[1] = 16345;      // expenses: over/short -12345
  master[6] = 8000000;    // assets: net worth 8,000,000
  master[3] = 400;        // inflation 4.00 %
  master[4] = 2800;       // tax rate 28 %: taxable breakeven 5.56 %
  master[5] = 123456789;  // nine digits: every one shown
  // Three subjects are marked as analysed; the ones left out must still show their data marks
  // further down, although the same master record is on disk.
  MarkAnalysed({SUBJECT_BUDGET, SUBJECT_NET_WORTH, SUBJECT_ECONOMIC}, master);
  CaseHeaderRecord header;
  header.caseName = "Smith Family";
  header.caseMemo = "memo";
  header.lastAccessDate = "11-30-2026";
  header.yourFirstName = "Ann";
  header.namesSetFlag = " 1";
  WriteHeader(header);

  // With no keys queued, the run ends when the summary first asks for input, and the screen is
  // read as it stood then. Text takes row, column and length, counted from 1.
  RunMain();
  EXPECT_EQ(Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(Text(5, 3, 9), "[F1=Help]");
  EXPECT_EQ(Text(5, 14, 49), "US-Analysis Summary-Last Access/Saved: 11-30-2026");
  EXPECT_EQ(Fg(5, 14), 15);
  EXPECT_EQ(Bg(5, 14), 6);
  EXPECT_EQ(Text(6, 5, 8), "[Budget]");
  // Income less expenses, right-aligned in ten columns: 4000 - 16345 = -12345.
  EXPECT_EQ(Text(6, 34, 10), "    -12345");
  EXPECT_EQ(Bg(6, 40), 3);
  EXPECT_EQ(Text(6, 65, 10), "   8000000");
  EXPECT_EQ(Text(7, 49, 8), "   4.00%");
  // The breakeven is inflation divided by the share left after tax: 4.00 / (1 - 0.28) = 5.555...,
  // shown as 5.56. The record holds both rates in hundredths of a percent, 400 and 2800.
  EXPECT_EQ(Text(7, 67, 8), "   5.56%");
  EXPECT_EQ(Text(8, 65, 10), " 123456789");
  EXPECT_EQ(Text(10, 50, 11), " Ann       ");
  EXPECT_EQ(Fg(10, 51), 7);
  EXPECT_EQ(Bg(10, 51), 1);
  // Subjects without data carry the mark, black on green.
  EXPECT_EQ(Text(12, 50, 11), "-Data Reqd-");
  EXPECT_EQ(Fg(12, 50), 0);
  EXPECT_EQ(Bg(12, 50), 2);
  EXPECT_EQ(Text(16, 64, 11), "-Data Reqd-");
  EXPECT_EQ(Text(19, 50, 11), "-Data Reqd-");
  EXPECT_NE(Row(12).find("[Life Insurance]: Capital Change Indicated:"), std::string::npos);
  EXPECT_EQ(Text(15, 42, 19), " Tax-Qualified Acct");
  // The highlighted first button and its description.
  EXPECT_EQ(Fg(6, 5), 15);
  EXPECT_EQ(Bg(6, 5), 0);
  EXPECT_EQ(Text(23, 6, 49), "Income & Expenses to Determine Your Budget Status");
  EXPECT_NE(Row(3).find("Case #1: Smith Family"), std::string::npos) << Row(3);
}

TEST_F(MainProgramTest, SummaryWithoutDataMarksEverySubjectAndShowsInternationalHeader) {
  CaseOptionsRecord options = Options();
  options.analysisType = ANALYSIS_INTERNATIONAL;
  WriteControl(Installed(), options);
  RunMain();
  // "Intl-" is two characters longer than "US-", so the centred line starts at column 13 instead
  // of 14.
  EXPECT_EQ(Text(5, 13, 41), "Intl-Analysis Summary-Last Access/Saved: ");
  EXPECT_EQ(Text(6, 33, 11), "-Data Reqd-");
  EXPECT_EQ(Text(6, 64, 11), "-Data Reqd-");
  // The two rate fields are narrower than the amount fields and carry the mark without its dashes,
  // nine characters instead of eleven.
  EXPECT_EQ(Text(7, 48, 9), "Data Reqd");
  EXPECT_EQ(Text(7, 66, 9), "Data Reqd");
  // No first name is written in this test, so the name box falls back to the default.
  EXPECT_EQ(Text(10, 50, 11), " Yourself  ");
}

// The buttons and the rows shown under each bypass option.
struct BypassLayout {
  int bypass;
  // Rows 15 and 16 stand for retirement and row 19 for education; rule18 is the horizontal line on
  // row 18, which goes away when both subjects are bypassed.
  bool retirementRows, educationRows, rule18;
  const char* seventh;  // caption of button 7, "" when there is none
};

class BypassLayouts : public MainProgramTest, public ::testing::WithParamInterface<BypassLayout> {};

// The last button is found by wrapping upwards and looking for the highlight, so a button that is
// hidden but still reachable would fail the test as well.
TEST_P(BypassLayouts, ShowOnlyTheSubjectsKept) {
  const BypassLayout& p = GetParam();
  WriteControl(Installed(), Options(p.bypass));
  // Up from the first button wraps to the last one.
  script.Key(WIN_KEY_UP);
  RunMain();
  EXPECT_EQ(Row(16).find("[Retirement Plan]") != std::string::npos, p.retirementRows) << Row(16);
  EXPECT_EQ(Row(15).find("Tax-Qualified Acct") != std::string::npos, p.retirementRows);
  EXPECT_EQ(Row(19).find("[Education Funding]") != std::string::npos, p.educationRows) << Row(19);
  // The comparison with the flag checks both ways: the line must be there when rule18 is true and
  // absent when it is false.
  EXPECT_EQ(Text(18, 5, 1) == "\xc4", p.rule18);
  EXPECT_EQ(Text(15, 5, 1), "\xc4");
  const std::string seventh = p.seventh;
  // The seventh button is the last one unless both subjects are kept. Both kept: retirement is
  // seventh, but education follows on row 19. Education bypassed: retirement is last, on row 16.
  // Retirement bypassed: education moves up to seventh but stays on row 19. Both bypassed: the
  // sixth button ends the list on row 14.
  const int lastRow = seventh.empty() ? 14 : seventh == "[Retirement Plan]" && p.educationRows ? 19
                      : seventh == "[Retirement Plan]" ? 16 : 19;
  EXPECT_EQ(Fg(lastRow, 5), 15) << "last button highlighted after Up, row " << lastRow;
  EXPECT_EQ(Bg(lastRow, 5), 0);
}

// The raw values 0 and 77 expect the same layout as BYPASS_NONE, so an unusable option in the file
// hides no subject.
INSTANTIATE_TEST_SUITE_P(
    Summary, BypassLayouts,
    ::testing::Values(BypassLayout{BYPASS_NONE, true, true, true, "[Retirement Plan]"},
                      BypassLayout{BYPASS_EDUCATION, true, false, true, "[Retirement Plan]"},
                      BypassLayout{BYPASS_RETIREMENT, false, true, true, "[Education Funding]"},
                      BypassLayout{BYPASS_BOTH, false, false, false, ""},
                      BypassLayout{0, true, true, true, "[Retirement Plan]"},
                      BypassLayout{77, true, true, true, "[Retirement Plan]"}));

TEST_F(MainProgramTest, DownFromTheLastButtonWrapsToTheFirst) {
  WriteControl(Installed(), Options(BYPASS_BOTH));
  // With both subjects bypassed there are six buttons: five presses reach the last and the sixth
  // wraps. In a longer layout the same keys would stop on the seventh button.
  script.Key(WIN_KEY_DOWN, 6);
  RunMain();
  EXPECT_EQ(Fg(6, 5), 15);
  EXPECT_EQ(Text(23, 6, 49), "Income & Expenses to Determine Your Budget Status");
}

// Every subject button, with data (subject option menu) and without (the
// Input/Print DataGuide alert), through to the program the dispatcher starts.
struct SubjectButton {
  // Also decides whether the ByPass offer comes up on the way: it does for 6 and 7, retirement and
  // education.
  int tabs;  // from the first button
  int subject;
  const char* heading;
  const char* inputProgram;
  const char* viewProgram;
};

class SubjectButtons : public MainProgramTest, public ::testing::WithParamInterface<SubjectButton> {
 protected:
  // Education counts as having data through the number of children in the case options, not
  // through a mark in the master results, so it needs its own setup.
  void WithData() {
    WriteControl(Installed());
    if (GetParam().subject == SUBJECT_EDUCATION) {
      CaseOptionsRecord o = Options();
      o.educationChildCount = 2;
      WriteCaseOptionsRecord(o, 1);
    } else {
      MarkAnalysed({GetParam().subject});
    }
  }
};

// Two runs over the same files: the first stops in the option menu so that its screen can be
// checked, the second goes on to the viewer. The first run uses up its keys, so the road to the
// menu has to be queued again.
TEST_P(SubjectButtons, WithDataViewStartsTheReportViewer) {
  WithData();
  auto toSubjectMenu = [&] { script.Key(WIN_KEY_TAB, GetParam().tabs).Key(WIN_KEY_ENTER); };
  toSubjectMenu();
  RunMain();
  EXPECT_EQ(Text(2, 50, 29), "Financial Subject Option Menu");
  EXPECT_EQ(Text(8, 41, 32).find(GetParam().heading) != std::string::npos, true) << Row(8);
  EXPECT_EQ(Text(10, 44, 26), "[ View Analysis Details  ]");

  toSubjectMenu();
  script.Key(WIN_KEY_ENTER);
  // The run stops where the named program would start, so the hand-over record is what that
  // program would read, and the screen still shows the activation message.
  SessionResult r = RunMain(GetParam().viewProgram);
  ASSERT_EQ(r.stoppedAt, GetParam().viewProgram) << Where(r);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_VIEW_REPORT);
  EXPECT_EQ(SavedHandOver().subjectCode, GetParam().subject);
  EXPECT_EQ(Text(2, 50, 29), "Summary-View Analysis Details");
  EXPECT_EQ(Text(10, 26, 32), " Activating View Summary Details");
  EXPECT_EQ(Text(23, 6, 45), "Activating View Summary/Report Details Module");
  EXPECT_EQ(Text(22, 4, 10), "|  WAIT  |");
}

TEST_P(SubjectButtons, WithDataEditStartsTheInputProgram) {
  WithData();
  // The option menu opens on the View entry; one Down moves to the edit entry.
  script.Key(WIN_KEY_TAB, GetParam().tabs).Key(WIN_KEY_ENTER).Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER);
  SessionResult r = RunMain(GetParam().inputProgram);
  ASSERT_EQ(r.stoppedAt, GetParam().inputProgram) << Where(r);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_EDIT_DATA);
  EXPECT_EQ(SavedHandOver().subjectCode, GetParam().subject);
  EXPECT_EQ(Text(2, 50, 23), "Summary-Input/Edit Data");
  EXPECT_EQ(Text(10, 26, 33), "Activating Data Input/Edit Module");
  EXPECT_EQ(Text(23, 6, 41), "Activating Summary Data Input/Edit Module");
}

TEST_P(SubjectButtons, WithoutDataInputDataStartsTheInputProgram) {
  WriteControl(Installed());
  auto toAlert = [&] {
    script.Key(WIN_KEY_TAB, GetParam().tabs).Key(WIN_KEY_ENTER);
    // Retirement, at 6 tabs, and education, at 7, put the ByPass offer before the alert, and it
    // takes one more Enter to pass. For education that makes seven Tabs and two Enters.
    if (GetParam().tabs >= 6) script.Key(WIN_KEY_ENTER);  // " Continue " in the ByPass offer
  };
  toAlert();
  RunMain();
  std::string alert;
  for (int row = 12; row <= 22; ++row) alert += Row(row);
  ASSERT_NE(alert.find(" Input/Print DataGuide Option "), std::string::npos) << alert;
  EXPECT_EQ(Text(23, 6, 65), "Option to Directly Input Subject Data or Print Analysis DataGuide");

  toAlert();
  script.Key(WIN_KEY_ENTER);
  SessionResult r = RunMain(GetParam().inputProgram);
  ASSERT_EQ(r.stoppedAt, GetParam().inputProgram) << Where(r);
  // The same input program is started with and without data; the action code tells it which case
  // it has, ACTION_INPUT_ALL here and ACTION_EDIT_DATA above.
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_INPUT_ALL);
  EXPECT_EQ(SavedHandOver().subjectCode, GetParam().subject);
}

// Several subjects share a program: TRAKT11 takes the input of three and TRAKT9 shows three. The
// stopping place alone therefore does not prove the right button was used, and the tests check the
// subject code too.
INSTANTIATE_TEST_SUITE_P(
    Summary, SubjectButtons,
    ::testing::Values(
        SubjectButton{0, SUBJECT_BUDGET, "Income/Expense Analysis", "TRAKT8", "TRAKT9"},
        SubjectButton{1, SUBJECT_NET_WORTH, "Assets/Liabilities Analysis", "TRAKT10", "TRAKT1"},
        SubjectButton{2, SUBJECT_ECONOMIC, "Economic Assumptions/Impact", "TRAKT11", "TRAKT9"},
        SubjectButton{3, SUBJECT_LIFE_INSURANCE, "Life Insurance (Cap Needs)", "TRAKT16",
                      "TRAKT15"},
        SubjectButton{4, SUBJECT_ESTATE, "Estate Preservation", "TRAKT11", "TRAKT15"},
        SubjectButton{5, SUBJECT_INCOME_PROTECTION, "Disability Income Protection", "TRAKT11",
                      "TRAKT9"},
        SubjectButton{6, SUBJECT_RETIREMENT, "Retirement Planning", "TRAKT13", "TRAKT14"},
        SubjectButton{7, SUBJECT_EDUCATION, "Education Funding Analysis", "TRAKT12", "TRAKT5"}));

TEST_F(MainProgramTest, ClickOnAButtonSelectsIt) {
  WriteControl(Installed());
  MarkAnalysed({SUBJECT_ESTATE});
  // The click both selects and presses the button: by keyboard this road needs two Enters, here
  // the single Enter already takes View in the option menu.
  script.Click(13, 8).Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT15");
  ASSERT_EQ(r.stoppedAt, "TRAKT15") << Where(r);
  EXPECT_EQ(SavedHandOver().subjectCode, SUBJECT_ESTATE);
}

TEST_F(MainProgramTest, EscInTheInputPrintAlertReturnsToTheSummary) {
  WriteControl(Installed());
  // The Tab after Esc shows that the summary takes keys again: the highlight moves from the budget
  // to net worth, whose description starts with "Assets".
  script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC).Key(WIN_KEY_TAB);
  RunMain();
  EXPECT_EQ(Text(5, 3, 9), "[F1=Help]");
  EXPECT_EQ(Text(23, 5, 6), "Assets");
  EXPECT_NE(Row(22).find("or Use Alt=Management Menu"), std::string::npos) << Row(22);
}

TEST_F(MainProgramTest, PrintDataGuideOpensThePrintActionMenuForTheSubject) {
  WriteControl(Installed());
  auto toPrintMenu = [&] {
    script.Key(WIN_KEY_TAB, 2).Key(WIN_KEY_ENTER).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  };
  toPrintMenu();
  RunMain();
  EXPECT_EQ(Text(2, 50, 28), "Subject - Subject Data Guide");
  EXPECT_NE(Row(11).find("Analysis:.  Economic Assumptions/Impact"), std::string::npos) << Row(11);

  toPrintMenu();
  script.Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT2");
  ASSERT_EQ(r.stoppedAt, "TRAKT2") << Where(r);
  EXPECT_EQ(SavedHandOver().actionCode, ACTION_PRINT);
  EXPECT_EQ(SavedHandOver().printChoice, PRINT_SUBJECT_DATAGUIDE);
  // The code is still the plain subject here; DATAGUIDE_CODE_OFFSET shows up in the hand-over
  // after the print programs have run, as the roads test checks.
  EXPECT_EQ(SavedHandOver().subjectCode, SUBJECT_ECONOMIC);
  EXPECT_EQ(Text(23, 6, 42), "Print TALVO DataGuide for Selected Subject");
}

// The ByPass offer on the retirement and education buttons.
TEST_F(MainProgramTest, ByPassOnEducationWhenRetirementIsBypassedBypassesBoth) {
  WriteControl(Installed(), Options(BYPASS_RETIREMENT));
  // With retirement bypassed, education is the seventh button, so six Tabs reach it instead of
  // seven.
  auto toOffer = [&] { script.Key(WIN_KEY_TAB, 6).Key(WIN_KEY_ENTER); };
  toOffer();
  RunMain();
  std::string alert;
  for (int row = 12; row <= 20; ++row) alert += Row(row);
  ASSERT_NE(alert.find(" ByPass Subject Option "), std::string::npos) << alert;
  EXPECT_EQ(Text(5, 65, 12), " Esc=Cancel ");

  toOffer();
  script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);  // " ByPass "
  // Six buttons now; leave through the budget's input to see the option saved.
  script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  SessionResult r = RunMain("TRAKT8");
  ASSERT_EQ(r.stoppedAt, "TRAKT8") << Where(r);
  EXPECT_EQ(SavedOptions().bypassOption, BYPASS_BOTH);
  EXPECT_EQ(Row(19).find("[Education Funding]"), std::string::npos);
}

// The ByPass description runs to column 80; once the offer is closed (Esc back to the
// summary, or " Continue " on to the Input/Print alert) the status box's edge is back.
TEST_F(MainProgramTest, ClosingTheByPassOfferLeavesNoTextOverTheStatusBoxEdge) {
  for (bool esc : {true, false}) {
    WriteControl(Installed());
    script.Key(WIN_KEY_TAB, 6).Key(WIN_KEY_ENTER).Key(esc ? WIN_KEY_ESC : WIN_KEY_ENTER);
    RunMain();
    const std::string what = esc ? "after Esc" : "after Continue";
    // Column 78 is blank, 79 holds the box's vertical edge and 80 the background fill; leftover
    // description text would overwrite them.
    EXPECT_EQ(Text(23, 78, 3), " \xB3\xB0") << what << ": " << Row(23);
    // The description must also belong to the screen now in front: the retirement button's after
    // Esc, the Input/Print alert's after Continue.
    EXPECT_EQ(Text(23, 6, 6), esc ? "Fundin" : "Option") << what;
  }
}

TEST_F(MainProgramTest, ByPassIsNotOfferedOnceRetirementHasData) {
  WriteControl(Installed());
  MarkAnalysed({SUBJECT_RETIREMENT});
  // The button pressed is education, not retirement: data in retirement alone is enough to
  // withdraw the offer there, and one Enter leads straight to the alert.
  script.Key(WIN_KEY_TAB, 7).Key(WIN_KEY_ENTER);
  RunMain();
  std::string alert;
  for (int row = 12; row <= 22; ++row) alert += Row(row);
  EXPECT_EQ(alert.find(" ByPass Subject Option "), std::string::npos);
  EXPECT_NE(alert.find(" Input/Print DataGuide Option "), std::string::npos) << alert;
}

TEST_F(MainProgramTest, F1AndTheHelpSpotStartTheHelpProgram) {
  for (bool click : {false, true}) {
    // Rewritten for each round, so the help request saved by the key round cannot satisfy the
    // checks of the click round.
    WriteControl(Installed());
    if (click)
      script.Click(5, 5);
    else
      script.Key(WIN_KEY_F1);
    SessionResult r = RunMain("TRAKT7");
    ASSERT_EQ(r.stoppedAt, "TRAKT7") << Where(r);
    EXPECT_EQ(SavedHandOver().helpRequest, HELP_SHOW_TOPIC);
    EXPECT_EQ(SavedHandOver().helpTopic, HELP_CONTEXT_SUMMARY);
    EXPECT_EQ(Text(10, 26, 29), "Activating Help Item Selected");
  }
}

TEST_F(MainProgramTest, OtherKeysBeep) {
  WriteControl(Installed());
  script.Key(WIN_KEY_F10).Key('x');
  RunMain();
  EXPECT_EQ(script.beeps, 2);
}

}  // namespace
}  // namespace main_test
