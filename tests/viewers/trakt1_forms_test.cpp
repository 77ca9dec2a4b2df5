// The tutorial check-list and the financial check-up form as TRAKT1 prints
// them for the print path, and the records it writes back.
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/print_test_util.h"
#include "tests/support/save_probe.h"
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

// Binary mode keeps the bytes as written, so the result can be compared with the captured print. A
// file that cannot be opened yields an empty string.
std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FormJob : public ViewerCase {
 protected:
  // The print path's hand-over for a form job, and the case's options.
  void WriteJob(int printChoice, int printerType, const std::string& checkUpDate = "",
                int caseNumber = 1) {
    // The record is kept in the handOver member as well as on disk, because ExpectReturned builds
    // its expected bytes from the member.
    handOver = ControlRecords(SUBJECT_OVERVIEW);
    handOver.actionCode = ACTION_PRINT;
    handOver.printChoice = static_cast<int16_t>(printChoice);
    handOver.caseNumber = static_cast<int16_t>(caseNumber);
    // Plays no part in choosing the form; it lets the byte comparison in ExpectReturned notice a
    // write-back that drops other fields.
    handOver.spareText = "kept";
    WriteHandOverRecord(handOver);
    // Starts from a fresh record because tests call WriteJob several times on one fixture, and
    // nothing stamped earlier may carry over.
    options = CaseOptionsRecord{};
    options.printerType = static_cast<int16_t>(printerType);
    options.analysisType = ANALYSIS_US;
    options.educationChildCount = 2;
    options.checkUpDate = checkUpDate;
    options.firstNameForReports = "Pat";
    WriteCaseOptionsRecord(options, caseNumber);
  }
  // VTALVO is barred, so the road stops at the return and the files stay as TRAKT1 left them.
  plat::SessionResult Run() { return s.Run("TRAKT1", "VTALVO"); }
  std::vector<std::string> Lines() const { return PrintedLines(s.script.printed); }
  void ExpectReturned() {
    // The action and the print choice are the two fields allowed to change; the remaining bytes of
    // record 1 must equal what WriteJob stored.
    HandOverRecord expected = handOver;
    expected.actionCode = ACTION_RETURNED;
    expected.printChoice = PRINT_DONE;
    EXPECT_EQ(plat::ReadRecord(kHandOverFile, 1, kControlRecordLength), HandOverToBytes(expected));
  }
  plat::Bytes OptionsBytes(int caseNumber = 1) const {
    return plat::ReadRecord(kCaseOptionsFile, caseNumber, kControlRecordLength);
  }
  HandOverRecord handOver;
  CaseOptionsRecord options;
};

// What a printer type is expected to do: startLine is the first line of output, pageLength the
// number of lines to a page, and stops tells whether the job waits for a key between its two
// pages.
struct TypeCase {
  int printerType;
  std::string startLine;
  size_t pageLength;
  bool stops;
};
// Type 0 is expected to print like type 1, and type 12 like type 7.
const TypeCase kTypes[] = {
    {1, "", 60, true},         {2, "", 60, false},       {4, "\x1b*0", 66, false},
    {5, "\x1b*1", 66, true},   {7, "", 66, true},        {0, "", 60, true},
    {12, "", 66, true},
};

void ExpectFormLinesFit(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_LE(lines[i].size(), 78u) << "line " << i << ": " << lines[i];
}

TEST_F(FormJob, TutorialCheckListPagesForEveryPrinterType) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE("printer type " + std::to_string(c.printerType));
    // The loop shares one fixture, so the output of the last type is dropped before lines are
    // counted.
    s.script.printed.clear();
    WriteJob(PRINT_TUTORIAL_CHECKLIST, c.printerType);
    const plat::Bytes optionsBefore = OptionsBytes();
    // The key is queued just for types that stop. If such a type ran on, the key would still be
    // pending below; if another type stopped, the run would end with the script exhausted and not
    // at VTALVO.
    if (c.stops) s.script.Key(WIN_KEY_ENTER);
    plat::SessionResult r = Run();
    EXPECT_EQ(r.stoppedAt, "VTALVO");
    EXPECT_EQ(s.script.pending(), 0u);

    const std::vector<std::string> lines = Lines();
    // Both pages are filled to full length with blank lines, giving 120 lines for a length of 60
    // and 132 for 66. A line on the second page is therefore found at p2 plus its offset, and no
    // form feed is expected in the output.
    ASSERT_EQ(lines.size(), 2 * c.pageLength);
    const size_t p2 = c.pageLength;
    const std::string sectionRule = " " + std::string(76, '_');
    EXPECT_EQ(lines[0], c.startLine);
    EXPECT_EQ(lines[1], sectionRule);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], " TALVO Tutorial Check-List Form:");
    EXPECT_EQ(lines[5],
              "   Instructions: Review and Complete the following items. Doing so will insure");
    EXPECT_EQ(lines[14], "   ___ 1. Review Program Management Menus. (Use Alt to Activate) Change ");
    EXPECT_EQ(lines[17], "         ___ A. Case Name & Memo: To Edit use Edit Option of Case Menu.");
    EXPECT_EQ(lines[55], " " + std::string(77, '_'));
    EXPECT_EQ(lines[57], " Program Tutorial Check-List Form - Page  1 of 2 Pages");
    for (size_t i = 58; i < p2; ++i) EXPECT_EQ(lines[i], "") << "line " << i;
    EXPECT_EQ(lines[p2 + 1], "");
    EXPECT_EQ(lines[p2 + 2], " TALVO Tutorial Check-List Form:");
    EXPECT_EQ(lines[p2 + 4], sectionRule);
    EXPECT_EQ(lines[p2 + 6],
              "   ___ 5. After Completed ALL Subjects, Print & Review Summary/Overview Report");
    EXPECT_EQ(lines[p2 + 13], "     General Technical Comments:");
    EXPECT_EQ(lines[p2 + 14], "     " + std::string(68, '_'));
    EXPECT_EQ(lines[p2 + 45], "     and if not corrected, Contact a Customer Service Representative.");
    EXPECT_EQ(lines[p2 + 48], " Program Tutorial Check-List Form - Page  2 of 2 Pages");
    ExpectFormLinesFit(lines);
    EXPECT_EQ(s.script.printed.find('\f'), std::string::npos);

    ExpectReturned();
    EXPECT_EQ(OptionsBytes(), optionsBefore);  // the tutorial stamps nothing
  }
}

TEST_F(FormJob, CheckUpFormIsStampedWithThePreviousPrint) {
  WriteJob(PRINT_CHECKUP_FORM, 7);
  s.script.Key(WIN_KEY_ENTER);
  Run();
  std::vector<std::string> lines = Lines();
  // 132 is two pages of 66 lines, so 66 + n below is line n of the second page, counted from 0.
  ASSERT_EQ(lines.size(), 132u);
  EXPECT_EQ(lines[3], " TALVO Financial Check-Up Form:");
  EXPECT_EQ(lines[5], "   Last Check-Up Form Printed for Case Analysis # 1 - " + std::string(12, ' '));
  EXPECT_EQ(lines[7],
            "   Instructions: Review and Complete the following 10 items. Doing so will ");
  EXPECT_EQ(lines[57], " TALVO Financial Check-Up Form - Page  1 of 2 Pages");
  EXPECT_EQ(lines[66 + 6], "   ___ 7. Review Your Tax Reduction Strategies:");
  EXPECT_EQ(lines[66 + 39],
            "   ___ 10. Premium, Type and Proper Amounts of Disability Insurance. Review");
  EXPECT_EQ(lines[66 + 48], "     Above items are a general over-view of Financial items you should ");
  EXPECT_EQ(lines[66 + 53], " TALVO Financial Check-Up Form - Page  2 of 2 Pages");
  ExpectFormLinesFit(lines);

  ExpectReturned();
  // The stored options with the new date alone: comparing bytes shows that stamping touches no
  // other field. The date is the one the ScriptedSession constructor puts in TALVO_DATE.
  CaseOptionsRecord stamped = options;
  stamped.checkUpDate = "12-21-2026";
  EXPECT_EQ(OptionsBytes(), CaseOptionsToBytes(stamped));

  // The next check-up print shows the date of this one; a damaged case number is still case 1.
  s.script.printed.clear();
  // Type 8 runs on between the pages, so no key is queued. The job names case 3, and the size
  // check below shows that the options file still holds a single record.
  WriteJob(PRINT_CHECKUP_FORM, 8, "12-21-2026", 3);
  s.script.date = "01-05-2027";
  ::setenv("TALVO_DATE", "01-05-2027", 1);
  Run();
  lines = Lines();
  ASSERT_EQ(lines.size(), 132u);
  EXPECT_EQ(lines[5], "   Last Check-Up Form Printed for Case Analysis # 1 - 12-21-2026  ");
  EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, "01-05-2027");
  EXPECT_EQ(plat::ReadWholeFile(kCaseOptionsFile).size(), kControlRecordLength);
  EXPECT_EQ(ReadHandOverRecord().caseNumber, 1);
  ::setenv("TALVO_DATE", "12-21-2026", 1);
}

// The new check-up date is saved only once the form's pages are in the printer
// file, and with the hand-over in one save; a date damaged into a control code
// prints as blanks.
TEST_F(FormJob, TheCheckUpIsStampedAfterItsPagesReachedThePrinterFile) {
  // The stored date is 11 bytes with an ESC as the fourth. On paper that byte becomes a blank and
  // the rest prints as it stands, so the date field keeps its 12 columns.
  WriteJob(PRINT_CHECKUP_FORM, 8, "12-\x1b[31m-26");
  std::string printedAtStamp;
  testing_support::SaveProbe probe([&](const std::string& file) {
    // Copies the printer file when the probe reports the case options. If the stamp came before
    // the pages, this copy would be shorter than the final print.
    if (file == kCaseOptionsFile) printedAtStamp = FileText("printer.txt");
  });
  plat::SessionResult r = Run();
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  ASSERT_EQ(Lines().size(), 132u);
  EXPECT_EQ(printedAtStamp, s.script.printed);
  EXPECT_EQ(probe.renamed, (std::vector<std::string>{kHandOverFile, kCaseOptionsFile}));
  // Both files must be prepared before the first rename, so a failure in preparing one comes
  // before either old file is replaced.
  EXPECT_EQ(probe.readyAtFirstRename, 2u);
  EXPECT_EQ(Lines()[5], "   Last Check-Up Form Printed for Case Analysis # 1 - 12- [31m-26 ");
  EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, "12-21-2026");
}

TEST_F(FormJob, ACheckUpIsStampedOnlyOnceItsFirstPageWasPrinted) {
  // Cancelled in the printer alert nothing is printed and the previous date stays;
  // cancelled between pages, page 1 is out and the form counts as printed.
  struct Case {
    const char* name;
    bool printerReady;
    int key;
    size_t lines;
    const char* storedDate;
  } cases[] = {
      {"Esc in the printer alert", false, WIN_KEY_ESC, 0, "03-04-2025"},
      {"CANCEL Print", false, WIN_KEY_ENTER, 0, "03-04-2025"},
      {"Esc between pages", true, WIN_KEY_ESC, 60, "12-21-2026"},
      {"click on the Esc=Cancel row between pages", true, 0, 60, "12-21-2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.script.printed.clear();
    WriteJob(PRINT_CHECKUP_FORM, 1, "03-04-2025");
    const plat::Bytes optionsBefore = OptionsBytes();
    // A path inside a directory that does not exist cannot be opened, which brings up the printer
    // alert.
    if (!c.printerReady)
      ::setenv("TALVO_PRINTER", (s.dir.path() / "no-such-dir" / "lpt1").c_str(), 1);
    // Key 0 stands for the click. Row 5, column 60 lies within the [Esc=Cancel] text, which spans
    // columns 57 to 68 in the monochrome alert test.
    if (c.key != 0) s.script.Key(c.key);
    else s.script.Click(5, 60);
    plat::SessionResult r = Run();
    ::unsetenv("TALVO_PRINTER");
    EXPECT_EQ(r.stoppedAt, "VTALVO");
    EXPECT_EQ(Lines().size(), c.lines);
    // A cancelled job is handed back with the same action and print choice as a finished one.
    ExpectReturned();
    EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, c.storedDate);
    if (!c.printerReady) {
      EXPECT_EQ(OptionsBytes(), optionsBefore);
    }
    EXPECT_EQ(s.Text(2, 50, 27), "Return to Summary/Mgmt Menu");
    EXPECT_EQ(s.Text(19, 25, 43), std::string(43, ' '));
  }
}

TEST_F(FormJob, ACheckUpLeftInThePrinterAlertKeepsThePreviousDateForTheNextForm) {
  // "Continue Print" with the printer still missing, then Esc: nothing printed.
  WriteJob(PRINT_CHECKUP_FORM, 7, "03-04-2025");
  ::setenv("TALVO_PRINTER", (s.dir.path() / "no-such-dir" / "lpt1").c_str(), 1);
  // Enter alone picks CANCEL Print, as in the test above, so TAB first moves to Continue Print.
  // The retry fails on the same missing path, the alert comes back, and Esc leaves it.
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER).Key(WIN_KEY_ESC);
  Run();
  ::unsetenv("TALVO_PRINTER");
  EXPECT_EQ(Lines().size(), 0u);
  // The next check-up form still carries the date of the last one printed.
  s.script.printed.clear();
  // Rewrites the hand-over alone. WriteJob would also store the options afresh and hide a date
  // that the first run had wrongly changed.
  handOver.actionCode = ACTION_PRINT;
  handOver.printChoice = PRINT_CHECKUP_FORM;
  WriteHandOverRecord(handOver);
  s.script.Key(WIN_KEY_ENTER);
  Run();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 132u);
  EXPECT_EQ(lines[5], "   Last Check-Up Form Printed for Case Analysis # 1 - 03-04-2025  ");
  EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, "12-21-2026");
}

TEST_F(FormJob, PrinterAlertOnAMonochromeDisplay) {
  WriteJob(PRINT_TUTORIAL_CHECKLIST, 1);
  s.script.displayType = 1;
  ::setenv("TALVO_PRINTER", (s.dir.path() / "no-such-dir" / "lpt1").c_str(), 1);
  // The script runs out while the alert waits: the screen stands as the user sees it.
  plat::SessionResult r = Run();
  ::unsetenv("TALVO_PRINTER");
  EXPECT_EQ(r.how, plat::SessionResult::kScriptExhausted);
  ExpectShown({{22, 16, "TAB to Choice (Not<>), Then Enter(Return)\x11\xC4\xD9=Select "},
               {23, 6, "Printer Error Detected - Can Not Print "},
               {5, 57, "[Esc=Cancel]"}});
  EXPECT_NE(r.message.find("Printer ERROR Detected"), std::string::npos) << r.message;
}

TEST_F(FormJob, AfterAFormJobTheViewShowsTheReport) {
  WriteJob(PRINT_TUTORIAL_CHECKLIST, 2);
  Run();
  // The main program then dispatches the net-worth view with the print choice handed back.
  HandOverRecord h = ReadHandOverRecord();
  // The print choice stays at the PRINT_DONE that the form job stored, so the view has to follow
  // the action code; the empty print below confirms it.
  h.actionCode = ACTION_VIEW_REPORT;
  h.subjectCode = SUBJECT_NET_WORTH;
  WriteHandOverRecord(h);
  s.script.printed.clear();
  plat::SessionResult r = Run();
  EXPECT_EQ(r.how, plat::SessionResult::kScriptExhausted);
  EXPECT_EQ(s.script.printed, "");
  EXPECT_EQ(s.Text(2, 50, 29), "  Assets/Liab - Pg 1 of 5 Pgs");
}

TEST_F(FormJob, CheckUpRoadFromTheGuidesMenuThroughThePrintPathAndBack) {
  WriteJob(PRINT_NONE, PRINTER_LASER_STOP);
  HandOverRecord h = ReadHandOverRecord();
  h.actionCode = ACTION_NONE;
  h.subjectCode = 0;
  WriteHandOverRecord(h);
  // Guides, Financial Planning Check-Up; leave the list; Print Form; OK in the Print
  // Action Menu; the print path's go-ahead; the go-ahead between the form's pages.
  s.script.Alt('g').Key('f');
  s.script.Key(WIN_KEY_ESC).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  plat::SessionResult r = s.Run("VTALVO");
  EXPECT_EQ(r.how, plat::SessionResult::kScriptExhausted) << r.message;
  // TRAKT2 comes up twice: once before the Print Action Menu, and again after its OK, on the way
  // to TRAKT1. The last VTALVO shows that the finished form leads back to the main program.
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "VTALVO", "TRAKT2", "TRAKT1",
                                              "VTALVO"}));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines[5], "   Last Check-Up Form Printed for Case Analysis # 1 - " + std::string(12, ' '));
  EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, "12-21-2026");
  const std::string screen = plat::TheScreen().Dump();
  EXPECT_NE(screen.find("Summary and Management Menu"), std::string::npos) << screen;
}

TEST_F(FormJob, AFormJobLeftPendingByCancelDoesNotTurnTheViewIntoAPrint) {
  // The stored date differs from the session's 12-21-2026, so a stamp made by mistake would show
  // in the last check.
  WriteJob(PRINT_NONE, PRINTER_LASER_STOP, "01-02-2025");
  HandOverRecord h = ReadHandOverRecord();
  h.actionCode = ACTION_NONE;
  h.subjectCode = 0;
  WriteHandOverRecord(h);
  WriteCatalogueFile(kNetWorthCategoryFile);
  WriteSlots(kNetWorthInputFile, {{1, 1200}});
  WriteSlots(kMasterResultsFile, {{6, 1200}, {8, 1200}, {33, 1}});
  // Guides, Financial Planning Check-Up; leave the list; Print Form; Esc in the Print
  // Action Menu (the job stays pending); then [Net Worth], "View Report Data Details".
  s.script.Alt('g').Key('f');
  s.script.Key(WIN_KEY_ESC).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  s.script.Key(WIN_KEY_ESC);
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  plat::SessionResult r = s.Run("VTALVO");
  EXPECT_EQ(r.how, plat::SessionResult::kScriptExhausted) << r.message;
  // Unlike the road above, there is no second TRAKT2, because Esc took the place of OK. TRAKT1 is
  // then reached through the view, and the empty print, the page title and the unchanged date show
  // that it did not take up the pending form.
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT2", "VTALVO", "TRAKT1"}));
  EXPECT_EQ(s.script.printed, "");
  EXPECT_EQ(s.Text(2, 50, 29), "  Assets/Liab - Pg 1 of 5 Pgs");
  EXPECT_EQ(ReadCaseOptionsRecord(1).checkUpDate, "01-02-2025");
}

}  // namespace
}  // namespace viewer_test
