// The case deletion: the confirmation dialog, what a deletion empties (and
// only for the current case), and what every path hands back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/case_header.h"
#include "common/education_files.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "service/delete/case_control_record.h"
#include "tests/support/case_files.h"
#include "tests/support/save_probe.h"
#include "tests/support/session.h"

namespace {

// Both outcomes hand this topic back in helpTopic: a finished deletion and a cancelled one, with
// or without F1.
constexpr int16_t kDeletionHelpTopic = 29;

using Snapshot = std::map<std::string, plat::Bytes>;

// The seeding and the checks both loop over this list, so a file added here is filled for two
// cases and then expected to be emptied for case 1 alone. The economic input file stays off the
// list because the deletion must leave it as it is.
const char* const kValueFiles[] = {"vmod1.dat", "vmod2.dat", "vmod3.dat", "vmodp6.dat",
                                   "vmod7.dat", "vmod8.dat", "vmod9.dat", "vmast.dat",
                                   "vmas1.dat", "vmas2.dat", "vmas3.dat"};
const char* const kSummaryFiles[] = {"vmced.dat", "vmced1.dat"};
const char* const kChildFiles[] = {"vedup1.dat", "vedup2.dat", "vedup3.dat", "vedup4.dat",
                                   "vedup5.dat", "vedup1.tmp", "vedup2.tmp", "vedup3.tmp",
                                   "vedup4.tmp", "vedup5.tmp"};

// Case k's values differ from every other case's and are never 0.
ValueRecord SeededValues(int caseNumber) {
  ValueRecord r;
  // Slots count from 1. Slot 3 of case 2 holds 2 * 1000 + 3 = 2003, so a wrong value in a failure
  // message shows which case and slot it came from.
  for (int k = 1; k <= kValueSlotCount; ++k) r[k] = caseNumber * 1000 + k;
  return r;
}

EducationTexts SeededTexts(int caseNumber) {
  EducationTexts t;
  // Field 4 of case 2 becomes "204". No field is seeded with "0", the text an emptied field must
  // have, so a field the deletion skipped cannot pass for an emptied one.
  for (int k = 1; k <= kEducationFieldCount; ++k) t[k] = std::to_string(caseNumber * 100 + k);
  return t;
}

// Record c of a file as it stands, whatever case the programs work on.
ValueRecord ValuesOfRecord(const std::string& f, int c) {
  return ValueRecordFromBytes(plat::ReadRecord(f, c, kValueRecordLength));
}

// Maps the name of each regular file in the current directory to its bytes. Directories are passed
// over, so one put in the place of a case file appears in neither the earlier nor the later
// snapshot.
Snapshot TakeSnapshot() {
  Snapshot files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = plat::ReadWholeFile(entry.path().filename().string());
  return files;
}

// Seeds two cases, of which only case 1 is to be deleted; case 2 is there to show writes that land
// in the wrong record. Tests that try several paths call SetUp again before each one, so it has to
// rewrite whatever a run may have changed, including the records kept as members.
class CaseDeletionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c = 1; c <= 2; ++c) {
      for (const char* f : kValueFiles) plat::WriteRecord(f, c, ValueRecordToBytes(SeededValues(c)));
      // Seeded outside the list of value files: the deletion test later compares this file byte
      // for byte and expects no change, not even in case 1.
      plat::WriteRecord(kEconomicInputFile, c, ValueRecordToBytes(SeededValues(c)));
      for (const char* f : kSummaryFiles)
        plat::WriteRecord(f, c, EducationTextsToBytes(SeededTexts(c), EducationLayout::kSummary));
      for (const char* f : kChildFiles)
        plat::WriteRecord(f, c, EducationTextsToBytes(SeededTexts(c), EducationLayout::kChild));
    }
    // Fields the deletion resets start with something other than their reset value, for example 3
    // children against 0 afterwards. Fields it must keep get recognisable values such as 7 and
    // "label", so both a missed reset and a needless one show.
    options.bypassOption = BYPASS_BOTH;
    options.secondPersonExcluded = 0;
    options.spareOption3 = 7;
    options.printerType = PRINTER_DAISY_CONTINUOUS;
    options.analysisType = ANALYSIS_INTERNATIONAL;
    options.educationChildCount = 3;
    options.spareLabel = "label";
    options.checkUpDate = "05-06-2025";
    options.firstNameForReports = "Ann";
    options.spouseNameForReports = "Bob";
    WriteCaseOptionsRecord(options, 1);
    CaseOptionsRecord other = options;
    other.firstNameForReports = "Other";
    plat::WriteRecord(kCaseOptionsFile, 2, CaseOptionsToBytes(other));

    CaseHeaderRecord header;
    header.caseName = "Smith Family";
    header.caseMemo = "memo";
    header.lastAccessDate = "01-02-2026";
    header.newCaseFlag = " 0";
    header.yourFirstName = "Ann";
    header.spouseFirstName = "Bob";
    header.namesSetFlag = " 1";
    testing_support::WriteCaseHeaderAsIs(header);

    // The first flag is 0 because the deletion sets it to 1. The other numbers all differ, so two
    // fields exchanged on the way to the file and back would not compare equal.
    control.controlFlags = {0, 2, 3, 4, 5};
    control.controlValues = {6, 7, 8, 9, 10};
    control.controlTextA = "TEXT-A  ";
    control.controlNumber = 11;
    control.controlTextB = "TEXT-B  ";
    WriteCaseControlRecord(control);

    // The later checks compare the whole record, so the spare and reserved fields are given values
    // too: they have to come back unchanged on every path.
    handOver = testing_support::MainProgramHandOver(ACTION_DELETE_CASE, SUBJECT_NET_WORTH);
    handOver.helpRequest = HELP_NONE;
    handOver.helpTopic = HELP_CONTEXT_SUMMARY;
    handOver.spareInt3 = 33;
    handOver.reservedNumber = 5;
    handOver.printChoice = PRINT_NONE;
    handOver.spareText = "carried";
    WriteHandOverRecord(handOver);
  }

  // Plays the keys and clicks already queued in the script, so queue them first. It expects the
  // run to stop on reaching VTALVO; tests whose run ends on an error or an exhausted script call
  // session.Run themselves.
  plat::SessionResult RunDeletion() {
    plat::SessionResult result = session.Run("TRAKT6", "VTALVO");
    EXPECT_EQ(result.how, plat::SessionResult::kStopped) << result.message;
    EXPECT_EQ(result.stoppedAt, "VTALVO");
    return result;
  }

  // The returning screen every path ends on.
  void ExpectReturningScreen() {
    EXPECT_EQ(session.Text(2, 50, 27), "Return to Summary/Mgmt Menu");
    EXPECT_EQ(session.Text(10, 22, 36), "Returning to Summary/Management Menu");
    EXPECT_EQ(session.Text(23, 6, 55), "Returning to Program Summary Screen and Management Menu");
    EXPECT_EQ(session.Text(22, 4, 10), "|  WAIT  |");
  }

  testing_support::ScriptedSession session;
  HandOverRecord handOver;
  CaseOptionsRecord options;
  CaseControlRecord control;
};

TEST_F(CaseDeletionTest, DialogStartsOnCancelAndTabMovesToOk) {
  session.script.Key(WIN_KEY_TAB);
  plat::SessionResult result = session.Run("TRAKT6", "VTALVO");
  // The single Tab leaves the dialog waiting for more input, so the run ends with the script
  // exhausted and the dialog still on the screen to be read.
  ASSERT_EQ(result.how, plat::SessionResult::kScriptExhausted);
  EXPECT_EQ(session.Text(2, 50, 28), "Case Action-Delete This Case");
  EXPECT_EQ(session.Text(6, 49, 16), "DELETE CASE DATA");
  EXPECT_EQ(session.Attr(6, 49), 0x6F);  // bright white on brown
  EXPECT_EQ(session.Text(8, 49, 15), "*** WARNING ***");
  EXPECT_EQ(session.Text(13, 49, 14), " Are You SURE?");
  EXPECT_EQ(session.Attr(10, 50), 0x4F);  // bright white on red
  EXPECT_EQ(session.Text(17, 46, 10), "[   OK   ]");
  EXPECT_EQ(session.Text(17, 57, 10), "[ Cancel ]");
  // After one Tab the highlight (bright white on black) stands on OK.
  EXPECT_EQ(session.Attr(17, 46), 0x0F);
  // The button without the highlight is black on white, the reverse of the highlighted one.
  EXPECT_EQ(session.Attr(17, 57), 0x70);
  EXPECT_EQ(session.Text(23, 6, 46), "Implement the Case Action Item Indicated Above");
  EXPECT_EQ(session.Text(22, 20, 32), "TAB to Choice Then Enter(Return)");
  EXPECT_EQ(session.script.beeps, 1);
}

// On a monochrome display the frame, its title bar and the title are black and white too.
TEST_F(CaseDeletionTest, MonochromeDisplayPaintsTheFrameInBlackAndWhite) {
  session.script.displayType = 1;
  // The dialog is answered so that the run goes through to its end; the attributes below are
  // therefore read from the returning screen, not from the dialog.
  session.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  RunDeletion();
  EXPECT_EQ(session.Text(2, 4, 10), "TALVO-VEXO");
  EXPECT_EQ(session.Attr(2, 4), 0x70);   // the title bar's black on cyan
  EXPECT_EQ(session.Attr(2, 50), 0x70);  // the screen title
  EXPECT_EQ(session.Attr(24, 2), 0x07);  // the status box's white on blue
}

struct DeletePath {
  const char* name;
  std::vector<int> keys;
  bool clickOk;
};

TEST_F(CaseDeletionTest, DeletionEmptiesEveryFileOfTheCaseOnly) {
  const DeletePath paths[] = {
      {"Tab then Enter", {WIN_KEY_TAB, WIN_KEY_ENTER}, false},
      {"click on OK", {}, true},
      {"a refused key, then Tab and Enter", {'x', WIN_KEY_TAB, WIN_KEY_ENTER}, false},
  };
  for (const DeletePath& path : paths) {
    SCOPED_TRACE(path.name);
    // The path before has emptied case 1, so the files and the expected records are seeded afresh.
    // The session itself is kept, which is why its recorded sleeps are cleared separately before
    // the run.
    SetUp();
    const Snapshot before = TakeSnapshot();
    for (int key : path.keys) session.script.Key(key);
    // Row 17, column 48 lies inside the OK button, which takes up columns 46 to 55.
    if (path.clickOk) session.script.Click(17, 48);
    session.script.sleepsMs.clear();
    RunDeletion();

    for (const char* f : kValueFiles) {
      EXPECT_EQ(ValuesOfRecord(f, 1), ValueRecord{}) << f;
      EXPECT_EQ(ValuesOfRecord(f, 2), SeededValues(2)) << f;
    }
    // An emptied education field holds the text "0", not an empty string, so a default
    // EducationTexts would not do as the expected record.
    EducationTexts zeros;
    for (int k = 1; k <= kEducationFieldCount; ++k) zeros[k] = "0";
    for (const char* f : kSummaryFiles) {
      auto record = [&](int c) {
        return EducationTextsFromBytes(plat::ReadRecord(f, c, kEducationRecordLength),
                                       EducationLayout::kSummary);
      };
      EXPECT_EQ(record(1), zeros) << f;
      EXPECT_EQ(record(2), SeededTexts(2)) << f;
    }
    for (const char* f : kChildFiles) {
      auto record = [&](int c) {
        return EducationTextsFromBytes(plat::ReadRecord(f, c, kEducationRecordLength),
                                       EducationLayout::kChild);
      };
      EXPECT_EQ(record(1), zeros) << f;
      EXPECT_EQ(record(2), SeededTexts(2)) << f;
      // The decoded record above compares equal to a bare "0"; this copy keeps the full field
      // width, one digit and 12 blanks, 13 characters in all.
      EXPECT_EQ(ReadChildRecordCopy(f, 1)[1], "0" + std::string(12, ' ')) << f;  // blank-padded
    }
    EXPECT_EQ(plat::ReadWholeFile(kEconomicInputFile), before.at(kEconomicInputFile));

    // The options are reset only in part. Note that secondPersonExcluded goes from 0 to 1, so
    // clearing the record to zeros would be wrong.
    CaseOptionsRecord o = ReadCaseOptionsRecord(1);
    EXPECT_EQ(o.bypassOption, BYPASS_NONE);
    EXPECT_EQ(o.secondPersonExcluded, 1);
    EXPECT_EQ(o.analysisType, ANALYSIS_US);
    EXPECT_EQ(o.educationChildCount, 0);
    EXPECT_EQ(o.firstNameForReports, "");
    EXPECT_EQ(o.spouseNameForReports, "");
    EXPECT_EQ(o.spareOption3, 7);
    EXPECT_EQ(o.printerType, PRINTER_DAISY_CONTINUOUS);
    EXPECT_EQ(o.spareLabel, "label");
    EXPECT_EQ(o.checkUpDate, "05-06-2025");
    EXPECT_EQ(CaseOptionsFromBytes(plat::ReadRecord(kCaseOptionsFile, 2, kControlRecordLength)).firstNameForReports,
              "Other");

    // Apart from the flag this is a default header: the name, memo, access date and first names
    // must all be gone.
    CaseHeaderRecord newCase;
    newCase.newCaseFlag = " 1";
    EXPECT_EQ(ReadCaseHeader(), newCase);
    EXPECT_EQ(NewCaseFlagValue(ReadCaseHeader()), 1);

    CaseControlRecord flagged = control;
    flagged.controlFlags[0] = 1;
    EXPECT_EQ(ReadCaseControlRecord(), flagged);

    HandOverRecord expected = handOver;
    // The outcome travels in two fields: the action code changes, and printChoice carries a status
    // instead of a print choice.
    expected.actionCode = ACTION_CASE_DELETED;
    expected.printChoice = STATUS_CASE_DELETED;
    expected.helpTopic = kDeletionHelpTopic;
    expected.subjectCode = 0;
    EXPECT_EQ(ReadHandOverRecord(), expected);

    EXPECT_EQ(session.script.sleepsMs, std::vector<int>{2000});
    ExpectReturningScreen();
  }
}

// Only case 1 exists: a damaged case number in the hand-over still deletes
// case 1, whose header goes with it, and writes no other record.
TEST_F(CaseDeletionTest, ADamagedCaseNumberDeletesCaseOne) {
  // Case 2 has a record, so a stray write there shows in its contents. A write to record 30000
  // would make a file longer, which the size comparison catches. A file not there before makes
  // at() throw and fails the test too.
  for (int16_t caseNumber : {int16_t{2}, int16_t{30000}}) {
    SCOPED_TRACE(caseNumber);
    SetUp();
    handOver.caseNumber = caseNumber;
    WriteHandOverRecord(handOver);
    const Snapshot before = TakeSnapshot();
    session.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});
    RunDeletion();
    for (const char* f : kValueFiles) {
      EXPECT_EQ(ValuesOfRecord(f, 1), ValueRecord{}) << f;
      EXPECT_EQ(ValuesOfRecord(f, 2), SeededValues(2)) << f;
    }
    for (const auto& [name, bytes] : TakeSnapshot())
      if (name != kHandOverFile) {
        EXPECT_EQ(bytes.size(), before.at(name).size()) << name;
      }
    EXPECT_EQ(ReadCaseOptionsRecord(1).firstNameForReports, "");
    EXPECT_EQ(NewCaseFlagValue(ReadCaseHeader()), 1);
  }
}

// A file that cannot be written (here a directory in the way of a result
// file) stops the deletion before any file changed: the case stays whole.
TEST_F(CaseDeletionTest, AFailedDeletionLeavesTheCaseAsItWas) {
  std::filesystem::remove(kResultsFile2);
  std::filesystem::create_directory(kResultsFile2);
  const Snapshot before = TakeSnapshot();
  session.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});
  plat::SessionResult result = session.Run("TRAKT6", "VTALVO");
  EXPECT_EQ(result.how, plat::SessionResult::kError);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.message.find("vmas2.dat is a directory, not a case file"), std::string::npos) << result.message;
  const Snapshot after = TakeSnapshot();
  std::vector<std::string> changed;
  // This loop finds new and altered files but cannot see one that has vanished; the size
  // comparison at the end covers that. The hand-over file is not exempt here: a failed deletion
  // must leave it alone too.
  for (const auto& [name, bytes] : after)
    if (before.count(name) == 0 || before.at(name) != bytes) changed.push_back(name);
  EXPECT_EQ(changed, std::vector<std::string>{});
  EXPECT_EQ(after.size(), before.size());
}

TEST_F(CaseDeletionTest, TwoDeletionsInARowLeaveTheSameBytes) {
  session.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});
  RunDeletion();
  Snapshot first = TakeSnapshot();
  // The first run left ACTION_CASE_DELETED in the hand-over, so the request to delete has to be
  // written again.
  WriteHandOverRecord(handOver);
  session.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});
  RunDeletion();
  Snapshot second = TakeSnapshot();
  first.erase(kHandOverFile);
  second.erase(kHandOverFile);
  EXPECT_EQ(first, second);
}

TEST_F(CaseDeletionTest, DeletionInAFreshDirectoryCreatesEveryFile) {
  // The snapshot is complete before the first removal, so no directory is being walked while its
  // files go. The hand-over is removed as well and must be written back, since it carries the
  // request.
  for (const auto& [name, bytes] : TakeSnapshot()) std::filesystem::remove(name);
  WriteHandOverRecord(handOver);
  session.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});
  RunDeletion();
  for (const char* f : kValueFiles) EXPECT_EQ(plat::ReadWholeFile(f).size(), 512u) << f;
  for (const char* f : kChildFiles) EXPECT_EQ(plat::ReadWholeFile(f).size(), 512u) << f;
  EXPECT_EQ(ReadCaseHeader().newCaseFlag, " 1");
  EXPECT_EQ(ReadHandOverRecord().actionCode, ACTION_CASE_DELETED);
}

// Every file a run changes is replaced in one save: all of its temporary files are
// ready before the first rename, and no file is renamed twice. A deletion cut short
// at a rename is then finished whole by the roll-forward of the next start.
TEST_F(CaseDeletionTest, EveryFileARunChangesIsInItsOneSave) {
  const struct {
    const char* name;
    std::vector<int> keys;
  } paths[] = {{"deletion", {WIN_KEY_TAB, WIN_KEY_ENTER}}, {"cancel", {WIN_KEY_ESC}}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    SetUp();
    // A hand-over that every road changes.
    handOver.printChoice = PRINT_JOB_FIRST;
    WriteHandOverRecord(handOver);
    const Snapshot before = TakeSnapshot();
    std::vector<std::string> renamed;
    size_t ready = 0;
    {
      // The probe lives only for the run, so its findings are copied out before the block ends.
      testing_support::SaveProbe probe;
      for (int key : path.keys) session.script.Key(key);
      RunDeletion();
      renamed = probe.renamed;
      ready = probe.readyAtFirstRename;
    }

    const Snapshot after = TakeSnapshot();
    std::set<std::string> changed;
    for (const auto& [name, bytes] : after)
      if (!before.count(name) || before.at(name) != bytes) changed.insert(name);
    // The sets alone would hide a repeat: three renames of two files give equal sets, but 3 is not
    // 2 in the next check. A file saved with unchanged bytes would fail here, so the seeds must
    // differ from what a deletion writes.
    EXPECT_EQ(std::set<std::string>(renamed.begin(), renamed.end()), changed);
    EXPECT_EQ(renamed.size(), changed.size());
    EXPECT_EQ(ready, renamed.size());
  }
}

struct CancelPath {
  const char* name;
  std::vector<int> keys;
  bool clickCancel;
  int helpRequest;
};

TEST_F(CaseDeletionTest, CancelEscAndF1ChangeNoDataByte) {
  const CancelPath paths[] = {
      {"Esc", {WIN_KEY_ESC}, false, HELP_NONE},
      {"Enter on the highlighted Cancel", {WIN_KEY_ENTER}, false, HELP_NONE},
      {"Tab twice comes back to Cancel", {WIN_KEY_TAB, WIN_KEY_TAB, WIN_KEY_ENTER}, false, HELP_NONE},
      {"click on Cancel", {}, true, HELP_NONE},
      {"Tab to OK, then Esc", {WIN_KEY_TAB, WIN_KEY_ESC}, false, HELP_NONE},
      {"a click on the menu bar row, then Enter still cancels", {}, false, HELP_NONE},
      {"F1 with OK highlighted", {WIN_KEY_TAB, WIN_KEY_F1}, false, HELP_SHOW_TOPIC},
  };
  for (const CancelPath& path : paths) {
    SCOPED_TRACE(path.name);
    SetUp();
    Snapshot before = TakeSnapshot();
    // This path is picked out by its name, so the words "menu bar" have to stay in it; its key
    // list is empty, and without this step nothing would answer the dialog.
    if (std::string(path.name).find("menu bar") != std::string::npos)
      session.script.Click(1, 10).Key(WIN_KEY_ENTER);
    for (int key : path.keys) session.script.Key(key);
    if (path.clickCancel) session.script.Click(17, 60);
    session.script.sleepsMs.clear();
    RunDeletion();

    Snapshot after = TakeSnapshot();
    before.erase(kHandOverFile);
    after.erase(kHandOverFile);
    EXPECT_EQ(after, before);
    HandOverRecord expected = handOver;
    // A cancelled run leaves the action code as it was requested, and the subject code too, which
    // a deletion sets to 0. Only the help fields may differ from the seeded hand-over.
    expected.actionCode = ACTION_DELETE_CASE;
    expected.printChoice = PRINT_NONE;
    expected.helpRequest = static_cast<int16_t>(path.helpRequest);
    expected.helpTopic = kDeletionHelpTopic;
    EXPECT_EQ(ReadHandOverRecord(), expected);
    EXPECT_TRUE(session.script.sleepsMs.empty());
    ExpectReturningScreen();
  }
}

}  // namespace

namespace {

// From the main program's Case menu through the deletion and back: the summary shows a new case.
TEST_F(CaseDeletionTest, RoadFromTheCaseMenuBackToANewCase) {
  if (!plat::IsProgramBuilt("VTALVO")) GTEST_SKIP() << "no main program in this build";
  session.script.Alt('c').Key('d');                     // Case, Delete This Case
  session.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});  // OK
  plat::SessionResult result = session.Run("VTALVO");
  // Back in the main program the keys run out at its menu, so an exhausted script is the expected
  // end here.
  ASSERT_EQ(result.how, plat::SessionResult::kScriptExhausted) << result.message;
  EXPECT_EQ(result.road, (std::vector<std::string>{"VTALVO", "TRAKT6", "VTALVO"}));
  EXPECT_EQ(session.Text(2, 50, 27), "Summary and Management Menu");
  EXPECT_EQ(session.Row(3).find("Smith"), std::string::npos) << session.Row(3);
  EXPECT_EQ(session.Text(6, 33, 11), "-Data Reqd-") << session.Row(6);
  EXPECT_EQ(ReadValueRecord(kBudgetInputFile, 1), ValueRecord{});
}

}  // namespace
