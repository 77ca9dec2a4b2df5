// A case directory set up as the main program leaves it before it starts the
// print path, and readers of what the print path printed and wrote back.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/handover.h"
#include "platform/kit/keys.h"
#include "tests/support/print_test_util.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace trakt2_test {

struct Trakt2Case {
  int actionCode = ACTION_PRINT;
  int printChoice = PRINT_SUMMARY_REPORT;
  int subjectCode = 0;
  int printerType = 1;
  int bypassOption = BYPASS_NONE;
  int caseNumber = 1;
  std::string checkUpDate = "";
};

class Trakt2Test : public ::testing::Test {
 protected:
  testing_support::ScriptedSession session;
  plat::ScriptBackend& script = session.script;

  void WriteCase(const Trakt2Case& c) {
    HandOverRecord h =
        testing_support::MainProgramHandOver(c.actionCode, c.subjectCode, c.caseNumber);
    h.printChoice = static_cast<int16_t>(c.printChoice);
    h.reservedNumber = 7;
    h.spareText = "left by main";
    WriteHandOverRecord(h);
    CaseOptionsRecord o = testing_support::InstalledCaseOptions(c.printerType);
    o.bypassOption = static_cast<int16_t>(c.bypassOption);
    o.checkUpDate = c.checkUpDate;
    WriteCaseOptionsRecord(o, 1);
  }

  // Runs TRAKT2 until it starts another program, or its keys run out.
  plat::SessionResult Run() { return session.Run("TRAKT2", "VTALVO,TRAKT1,TRAKT4"); }

  void PrinterNotReady() {
    ::setenv("TALVO_PRINTER", (session.dir.path() / "no-such-dir" / "lpt1").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("TALVO_PRINTER"); }

  std::vector<std::string> Printed() const { return PrintedLines(script.printed); }
  HandOverRecord SavedHandOver() { return ReadHandOverRecord(); }
  std::string Text(int row, int col, int len) const { return session.Text(row, col, len); }
};

}  // namespace trakt2_test
