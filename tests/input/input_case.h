// A case ready for an input program: control records as the main program
// leaves them before the switch, and the category files of the catalogue.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/category_file.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/files/record_file.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace input_test {

inline void WriteCategoryFiles() { testing_support::WriteCatalogueFiles(); }

struct CaseSetup {
  int actionCode = ACTION_INPUT_ALL;
  int subjectCode = SUBJECT_BUDGET;
  int printChoice = 0;
  int caseNumber = 1;
  int analysisType = ANALYSIS_US;
  std::string firstName = "Alice";
};

inline HandOverRecord MainProgramHandOver(const CaseSetup& s) {
  HandOverRecord h = testing_support::MainProgramHandOver(s.actionCode, s.subjectCode, s.caseNumber);
  h.printChoice = static_cast<int16_t>(s.printChoice);
  h.helpTopic = 1;
  h.spareText = "carried";
  return h;
}

inline void WriteCase(const CaseSetup& s = {}) {
  WriteCategoryFiles();
  WriteHandOverRecord(MainProgramHandOver(s));
  CaseOptionsRecord o;
  o.bypassOption = 1;
  o.printerType = 3;
  o.analysisType = static_cast<int16_t>(s.analysisType);
  o.spareLabel = "label";
  o.checkUpDate = "01-02-2025";
  o.firstNameForReports = s.firstName;
  o.spouseNameForReports = "Spouse";
  WriteCaseOptionsRecord(o, s.caseNumber < 1 ? 1 : s.caseNumber);
}

// The entry pages' colours: fields black on cyan; texts and field brackets black on white.
inline constexpr int kFieldAttr = 0x30;
inline constexpr int kTextAttr = 0x70;

// The cells where an expected text should stand, as many as it has characters.
inline std::string Cells(const testing_support::ScriptedSession& s, int row, int col,
                         const std::string& like) {
  return s.Text(row, col, static_cast<int>(like.size()));
}

// The screen's rows, for failure messages.
inline std::string Screen(const testing_support::ScriptedSession& s) {
  std::string out;
  for (int r = 1; r <= 25; ++r) out += s.Row(r) + "\n";
  return out;
}

inline ValueRecord Input(const std::string& file) { return ReadValueRecord(file, 1); }

// The bytes of the input file and both control records, to show that a run wrote nothing.
inline std::vector<plat::Bytes> CaseFiles(const std::string& inputFile) {
  return {plat::ReadWholeFile(inputFile), plat::ReadWholeFile("vpopn.ctr"),
          plat::ReadWholeFile("vopn1.ctr")};
}

// A run left without saving: it shows the exit screen's "not saving" line,
// returns to the main program and leaves the input file and both records as they were.
inline void ExpectLeftWithoutSaving(const testing_support::ScriptedSession& s,
                                    const plat::SessionResult& r, const std::string& inputFile,
                                    const std::vector<plat::Bytes>& before) {
  EXPECT_EQ(r.how, plat::SessionResult::kStopped) << r.message;
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  EXPECT_EQ(s.Text(11, 26, 29), " NOT Saving New/Changed Data ");
  EXPECT_EQ(CaseFiles(inputFile), before);
}

}  // namespace input_test
