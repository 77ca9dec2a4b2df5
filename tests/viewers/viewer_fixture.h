// A case directory for the report viewers: control records, the catalogue's
// category files, and input and result records written by the test.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "common/category_file.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/kit.h"
#include "platform/screen.h"
#include "tests/support/session.h"

namespace viewer_test {

using Slots = std::initializer_list<std::pair<int, int32_t>>;

class ViewerCase : public ::testing::Test {
 protected:
  testing_support::ScriptedSession s;

  HandOverRecord ControlRecords(int subject, const std::string& firstName = "Pat") {
    HandOverRecord h;
    h.screenForeground = 0;
    h.screenBackground = 7;
    h.backgroundFillChar = 176;
    h.setupMarker = SETUP_DONE;
    h.actionCode = ACTION_VIEW_REPORT;
    h.subjectCode = static_cast<int16_t>(subject);
    h.caseNumber = 1;
    plat::WriteRecord(kHandOverFile, 1, HandOverToBytes(h));
    CaseOptionsRecord o;
    o.firstNameForReports = firstName;
    o.spouseNameForReports = "Spouse";
    WriteCaseOptionsRecord(o, 1);
    return h;
  }

  // The catalogue's rows of one category file, as the catalogue run writes them.
  static void WriteCatalogueFile(const std::string& fileName) {
    CategoryRecord record;
    for (const CategoryTable& table : CatalogueTables())
      if (fileName == table.fileName)
        for (const CategoryRow& row : table.rows) record.Set(row.row, row.code, row.caption);
    WriteCategoryFile(fileName, record);
  }

  static void WriteSlots(const std::string& fileName, Slots slots) {
    ValueRecord r;
    for (const auto& [slot, value] : slots) r[slot] = value;
    WriteValueRecord(fileName, 1, r);
  }

  // Runs TRAKT9 until the script runs out (the page stays on the screen) or it starts VTALVO.
  plat::SessionResult RunViewer() { return s.Run("TRAKT9", "VTALVO"); }

  std::string Text(int row, int col, int len) const { return s.Text(row, col, len); }

  // Texts expected at screen places (code-page-437 bytes).
  struct Shown {
    int row, col;
    std::string text;
  };
  void ExpectShown(std::initializer_list<Shown> expected, const std::string& where = "") const {
    for (const Shown& e : expected) {
      const bool first = !HasFailure();
      EXPECT_EQ(Text(e.row, e.col, static_cast<int>(e.text.size())), e.text)
          << where << " row " << e.row << " column " << e.col << "\n"
          << (first ? Screen() : "");
    }
  }
  int Fg(int row, int col) const { return plat::AttrFg(static_cast<uint8_t>(s.Attr(row, col))); }
  int Bg(int row, int col) const { return plat::AttrBg(static_cast<uint8_t>(s.Attr(row, col))); }
  std::string Screen() const { return plat::TheScreen().Dump(); }
};

}  // namespace viewer_test
