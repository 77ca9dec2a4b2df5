// A case directory for the report viewers: control records, the catalogue's
// category files, and input and result records written by the test.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/category_file.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace viewer_test {

using testing_support::Slots;

class ViewerCase : public ::testing::Test {
 protected:
  testing_support::ScriptedSession s;

  HandOverRecord ControlRecords(int subject, const std::string& firstName = "Pat") {
    HandOverRecord h = testing_support::MainProgramHandOver(ACTION_VIEW_REPORT, subject);
    WriteHandOverRecord(h);
    CaseOptionsRecord o;
    o.firstNameForReports = firstName;
    o.spouseNameForReports = "Spouse";
    WriteCaseOptionsRecord(o, 1);
    return h;
  }

  // The catalogue's rows of one category file, as the catalogue run writes them.
  static void WriteCatalogueFile(const std::string& fileName) {
    testing_support::WriteCatalogueFile(fileName);
  }
  static void WriteSlots(const std::string& fileName, Slots slots) {
    testing_support::WriteSlots(fileName, slots);
  }

  // The viewer the fixture runs: the TRAKT9 reports unless it names another.
  std::string viewer = "TRAKT9";
  // Runs the viewer until the script runs out (the page stays on the screen) or it starts VTALVO.
  plat::SessionResult RunViewer() { return s.Run(viewer, "VTALVO"); }
  // Runs the viewer paged down to page.
  plat::SessionResult ShowPage(int page) {
    s.script.Key(WIN_KEY_PGDN, page - 1);
    return RunViewer();
  }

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
  // Each page's texts, the page shown afresh for each.
  struct PageCase {
    int page;
    std::vector<Shown> shown;
  };
  void ExpectPages(const std::vector<PageCase>& pages, const std::string& what) {
    for (const PageCase& p : pages) {
      ShowPage(p.page);
      for (const Shown& e : p.shown) ExpectShown({e}, what + ", page " + std::to_string(p.page));
    }
  }
  int Fg(int row, int col) const { return plat::AttrFg(static_cast<uint8_t>(s.Attr(row, col))); }
  int Bg(int row, int col) const { return plat::AttrBg(static_cast<uint8_t>(s.Attr(row, col))); }
  std::string Screen() const { return plat::TheScreen().Dump(); }
};

}  // namespace viewer_test
