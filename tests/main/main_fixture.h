// What the main program's screen tests share: a case directory with control
// records, a case header and result files written as the other programs
// write them, and readers of what the main program wrote back.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/case_header.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/convert.h"
#include "platform/files/record_codec.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace main_test {

class MainProgramTest : public ::testing::Test {
 protected:
  testing_support::ScriptedSession session;
  plat::ScriptBackend& script = session.script;

  // An installed case: setupMarker done, every other code as given.
  static HandOverRecord Installed() { return testing_support::InstalledHandOver(); }
  static CaseOptionsRecord Options(int bypass = BYPASS_NONE) {
    CaseOptionsRecord o = testing_support::InstalledCaseOptions();
    o.bypassOption = static_cast<int16_t>(bypass);
    return o;
  }
  void WriteControl(const HandOverRecord& h, const CaseOptionsRecord& o = Options()) {
    WriteHandOverRecord(h);
    WriteCaseOptionsRecord(o, 1);
  }
  void WriteHeader(const CaseHeaderRecord& header) { testing_support::WriteCaseHeaderAsIs(header); }
  // Marks subjects as analysed in the master results file (slot 30 + subject).
  void MarkAnalysed(std::initializer_list<int> subjects, ValueRecord master = {}) {
    for (int s : subjects) master[30 + s] = 1;
    WriteValueRecord(kMasterResultsFile, 1, master);
  }

  HandOverRecord SavedHandOver() { return ReadHandOverRecord(); }
  CaseOptionsRecord SavedOptions() { return ReadCaseOptionsRecord(1); }
  CaseHeaderRecord SavedHeader() { return ReadCaseHeader(); }

  std::string Row(int row) const { return session.Row(row); }
  std::string Text(int row, int col, int len) const { return session.Text(row, col, len); }
  int Fg(int row, int col) const { return session.Attr(row, col) & 15; }
  int Bg(int row, int col) const { return (session.Attr(row, col) >> 4) & 7; }

  // Runs VTALVO until it starts one of the named programs (or ends, or the keys run out).
  plat::SessionResult RunMain(const std::string& stopBefore = "") {
    return session.Run("VTALVO", stopBefore);
  }
};

// Where a run ended, for readable failures.
inline std::string Where(const plat::SessionResult& r) {
  return "how=" + std::to_string(r.how) + " stoppedAt=" + r.stoppedAt + " message=" + r.message;
}

}  // namespace main_test
