// A recompute run of TRAKT3 through the runner, as a data-input program
// starts it: input file in, all four result files rewritten, back to the
// main program, the control records untouched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/handover.h"
#include "common/value_record.h"
#include "platform/files/record_file.h"
#include "tests/engine/result_fixture.h"
#include "tests/support/session.h"

namespace {

using engine_test::Inputs;
using engine_test::SeededResults;

class RecomputeRun : public ::testing::Test {
 protected:
  // The hand-over gets the case number as given, even a damaged one, while the options are filed
  // under what CaseNumberOrDefault makes of it.
  void WriteControls(int subject, int caseNumber = 1, int secondPersonExcluded = 0, int analysisType = 1) {
    HandOverRecord handOver;
    handOver.actionCode = ACTION_RECOMPUTE;
    handOver.setupMarker = SETUP_DONE;
    handOver.subjectCode = static_cast<int16_t>(subject);
    handOver.caseNumber = static_cast<int16_t>(caseNumber);
    handOver.spareText = "carried";
    WriteHandOverRecord(handOver);
    CaseOptionsRecord options;
    options.secondPersonExcluded = static_cast<int16_t>(secondPersonExcluded);
    options.analysisType = static_cast<int16_t>(analysisType);
    options.firstNameForReports = "Ann";
    WriteCaseOptionsRecord(options, CaseNumberOrDefault(caseNumber));
  }

  static void WriteResults(const engine::ResultValues& r, int caseNumber = 1) {
    WriteValueRecord(kMasterResultsFile, caseNumber, r.master);
    WriteValueRecord(kResultsFile1, caseNumber, r.file1);
    WriteValueRecord(kResultsFile2, caseNumber, r.file2);
    WriteValueRecord(kResultsFile3, caseNumber, r.file3);
  }

  static engine::ResultValues ReadResults(int caseNumber = 1) {
    engine::ResultValues r;
    r.master = ReadValueRecord(kMasterResultsFile, caseNumber);
    r.file1 = ReadValueRecord(kResultsFile1, caseNumber);
    r.file2 = ReadValueRecord(kResultsFile2, caseNumber);
    r.file3 = ReadValueRecord(kResultsFile3, caseNumber);
    return r;
  }

  // A failed ASSERT leaves only this helper; the calling test goes on, so its later checks may
  // fail as well.
  void RunEngine() {
    plat::SessionResult result = session.Run("TRAKT3", "VTALVO");
    ASSERT_EQ(result.how, plat::SessionResult::kStopped) << result.message;
    EXPECT_EQ(result.stoppedAt, "VTALVO");
  }

  testing_support::ScriptedSession session;
};

TEST_F(RecomputeRun, BudgetRunRewritesAllFourFilesWithTheirCopies) {
  WriteControls(SUBJECT_BUDGET);
  WriteResults(SeededResults());
  // Income is 3000 + 1000 + 0 = 4000, expected in slot 10. The twelve 100s come to 1200, which the
  // expected 900, 200 and 100 in slots 1, 12 and 16 share out.
  ValueRecord budget = Inputs({3000, 1000, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  budget[40] = 4040;
  WriteValueRecord(kBudgetInputFile, 1, budget);
  // Raw bytes are kept, so that a rewrite with equal fields but different filler would show too.
  plat::Bytes handOver = plat::ReadWholeFile(kHandOverFile);
  plat::Bytes options = plat::ReadWholeFile(kCaseOptionsFile);
  plat::Bytes input = plat::ReadWholeFile(kBudgetInputFile);

  RunEngine();

  engine::ResultValues seeded = SeededResults();
  engine::ResultValues expected = seeded;
  expected.master[1] = 900;
  expected.master[10] = 4000;
  expected.master[12] = 200;
  expected.master[16] = 100;
  expected.master[31] = 1;
  expected.master[15] = seeded.master[27];  // both slots hold the estate tax due
  expected.file2[1] = 3000;
  expected.file2[2] = 1000;
  expected.file2[3] = 0;
  // The order of the copies matters: slot 40 of vmas1.dat gets the 4040 that vmas3.dat held on
  // loading, before that slot is overwritten with 3040 from vmas2.dat.
  expected.file1[40] = seeded.file3[40];  // vmas1.dat slot 40 from vmas3.dat's as loaded
  for (int k = 12; k <= 40; ++k) expected.file3[k] = expected.file2[k];  // vmas3.dat 12-40 from vmas2.dat
  engine::ResultValues actual = ReadResults();
  engine_test::ExpectOnlyChanged(actual, expected, {});

  EXPECT_EQ(plat::ReadWholeFile(kHandOverFile), handOver);
  EXPECT_EQ(plat::ReadWholeFile(kCaseOptionsFile), options);
  EXPECT_EQ(plat::ReadWholeFile(kBudgetInputFile), input);
  EXPECT_FALSE(std::filesystem::exists("vcat1.cat"));
  EXPECT_EQ(plat::ReadWholeFile(kMasterResultsFile).size(), 512u);
  // The run is invisible: nothing is written on the screen.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(session.Row(row), std::string(80, ' ')) << "row " << row;
}

TEST_F(RecomputeRun, ARunThatChangesNothingReplacesNoFile) {
  WriteControls(SUBJECT_BUDGET);
  WriteResults(SeededResults());
  WriteValueRecord(kBudgetInputFile, 1, Inputs({3000, 1000, 0, 100}));
  // A second run still carries slot 40 on from file to file; then the results stand.
  RunEngine();
  // The first run leaves 4040 in slot 40 of vmas1.dat and 3040 in that of vmas3.dat; the second
  // moves the 3040 on to vmas1.dat, and after it a run has nothing left to change.
  RunEngine();
  // A file swapped for a new one shows a different inode number even with equal bytes, which a
  // comparison of contents would miss.
  auto inodes = [] {
    std::vector<ino_t> numbers;
    for (const char* name : {kMasterResultsFile, kResultsFile1, kResultsFile2, kResultsFile3}) {
      struct stat st {};
      EXPECT_EQ(::lstat(name, &st), 0) << name;
      numbers.push_back(st.st_ino);
    }
    return numbers;
  };
  const std::vector<ino_t> before = inodes();
  const engine::ResultValues results = ReadResults();
  RunEngine();  // the same input again
  EXPECT_EQ(inodes(), before);
  engine_test::ExpectOnlyChanged(ReadResults(), results, {});
}

TEST_F(RecomputeRun, FreshCaseWithoutFilesReadsZeros) {
  for (int subject : {SUBJECT_BUDGET, SUBJECT_BUDGET_ALT}) {
    SCOPED_TRACE(subject);
    // Both passes share one session, so the first one's files must go for the second to start
    // without them.
    for (const char* f : {kMasterResultsFile, kResultsFile1, kResultsFile2, kResultsFile3, kBudgetInputFile})
      std::filesystem::remove(f);
    WriteControls(subject);
    WriteValueRecord(kBudgetInputFile, 1, Inputs({3000, 1000, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,
                                                  100, 100}));
    RunEngine();
    engine::ResultValues expected;
    expected.master[1] = 900;
    expected.master[10] = 4000;
    expected.master[12] = 200;
    expected.master[16] = 100;
    expected.master[31] = 1;
    expected.file2[1] = 3000;
    expected.file2[2] = 1000;
    expected.file3[12] = 0;
    engine_test::ExpectOnlyChanged(ReadResults(), expected, {});
  }

  // A subject whose input file was never written analyses zeros.
  WriteControls(SUBJECT_NET_WORTH);
  RunEngine();
  EXPECT_TRUE(std::filesystem::exists(kNetWorthInputFile));
  engine::ResultValues afterNetWorth = ReadResults();
  // The flag records that the analysis ran, so it is set though the amounts checked are zero.
  EXPECT_EQ(afterNetWorth.master[33], 1);
  EXPECT_EQ(afterNetWorth.master[6], 0);
  EXPECT_EQ(afterNetWorth.file3[7], 0);
  EXPECT_EQ(afterNetWorth.master[1], 900) << "the budget's results stay";
}

TEST_F(RecomputeRun, EducationOpensItsInputFileAndSetsItsFlagOnly) {
  WriteControls(SUBJECT_EDUCATION);
  engine::ResultValues seeded = SeededResults();
  // Already in the carried form, so only the flag can differ.
  seeded.master[15] = seeded.master[27];
  // Done before slot 40 of vmas1.dat is set: in the other order that slot would hold 4040 and the
  // run would change it to 3040.
  for (int k = 12; k <= 40; ++k) seeded.file3[k] = seeded.file2[k];
  seeded.file1[40] = seeded.file3[40];
  WriteResults(seeded);
  RunEngine();
  EXPECT_TRUE(std::filesystem::exists(kEducationInputFile));
  // The flag slot held the seed 1035, so the 1 must come from this run.
  engine_test::ExpectOnlyChanged(ReadResults(), seeded, {{engine_test::File::kMaster, 35, 1}});
}

TEST_F(RecomputeRun, UnknownSubjectTouchesNoFile) {
  // Through RunEngine each of these numbers must still lead back to VTALVO.
  for (int subject : {0, 10, 12, 26, -3}) {
    SCOPED_TRACE(subject);
    WriteControls(subject);
    RunEngine();
    for (const char* f : {kMasterResultsFile, kResultsFile1, kResultsFile2, kResultsFile3, kBudgetInputFile,
                          kEducationInputFile, "vcat1.cat"})
      EXPECT_FALSE(std::filesystem::exists(f)) << f;
  }
}

// Only case 1 exists: whatever number a damaged hand-over holds, the run
// reads and writes record 1 and no file grows.
TEST_F(RecomputeRun, EveryCaseNumberReadsAndWritesCaseOne) {
  // Raised on each pass, so the expected 801 to 804 can't be met by a result left from the pass
  // before.
  int economic = 800;
  for (int caseNumber : {0, 2, 30000, -5}) {
    SCOPED_TRACE(caseNumber);
    WriteControls(SUBJECT_ECONOMIC, caseNumber);
    plat::WriteRecord(kEconomicInputFile, 1, ValueRecordToBytes(Inputs({++economic, 300, 2800, 15000})));
    RunEngine();
    EXPECT_EQ(ReadResults(1).master[2], economic);
    // One record is 512 bytes, so a write to record 2 or 30000 would make a file longer than this.
    for (const char* f : {kMasterResultsFile, kResultsFile1, kResultsFile2, kResultsFile3, kEconomicInputFile,
                          kCaseOptionsFile})
      EXPECT_LE(std::filesystem::file_size(f), 512u) << f;
  }
}

TEST_F(RecomputeRun, CaseOptionsChooseTheSecondPersonAndTheEstateMethod) {
  // Own method 1 at 10 % of a 200,000 estate, for the international analysis.
  WriteControls(SUBJECT_ESTATE, 1, 0, ANALYSIS_INTERNATIONAL);
  // Slot 9 counts hundredths of a percent: 200000 x 1000 / 10000 = 20000.
  WriteValueRecord(kEstateInputFile, 1, Inputs({0, 200000, 0, 0, 0, 0, 0, 1, 1000}));
  RunEngine();
  EXPECT_EQ(ReadResults().master[27], 20000);
  EXPECT_EQ(ReadResults().master[25], 0);
  // The input file stays as it is and only the options change. The slot of the method not in use
  // must go back to 0, or the 20000 of the first run would remain in slot 27.
  WriteControls(SUBJECT_ESTATE, 1, 0, ANALYSIS_US);
  RunEngine();
  EXPECT_EQ(ReadResults().master[25], 192800);
  EXPECT_EQ(ReadResults().master[27], 0);

  // Without a second person the spouse's life-insurance case keeps its values.
  WriteResults(SeededResults());
  WriteControls(SUBJECT_LIFE_INSURANCE, 1, 1);
  WriteValueRecord(kLifeInsuranceInputFile, 1, Inputs({4000, 1500, 500, 0, 10, 0, 0, 0, 0, 0, 3000}));
  RunEngine();
  EXPECT_EQ(ReadResults().file1[4], 20000);
  // With the second person excluded, slot 7 keeps the seeded 2007, while slot 4 has lost its 2004,
  // which shows that the analysis did run.
  EXPECT_EQ(ReadResults().file1[7], SeededResults().file1[7]);
}

}  // namespace
