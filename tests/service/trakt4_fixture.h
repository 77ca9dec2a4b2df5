// A case directory as the print path leaves it before it starts the DataGuide
// printer: the category files of a catalogue run, the control records of the
// job; and readers of the pages it printed into printer.txt.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/handover.h"
#include "platform/keys.h"
#include "platform/record_file.h"
#include "tests/support/case_files.h"
#include "tests/support/print_test_util.h"
#include "tests/support/session.h"

namespace trakt4_test {

struct GuideJob {
  int printChoice = PRINT_SUBJECT_DATAGUIDE;
  int subjectCode = SUBJECT_BUDGET;
  int printerType = PRINTER_DAISY_CONTINUOUS;
  int analysisType = ANALYSIS_US;
  int bypassOption = BYPASS_NONE;
  int caseNumber = 1;
};

// One printed page: its lines and where its footer stands.
struct PrintedPage {
  std::vector<std::string> lines;
  std::string footer;     // "" when the page has none
  int linesAfterFooter;   // the empty lines that fill the page
};

// The fill of each page, by subject and page: a page shows one empty line less
// after its footer (the first fill line ends the footer); in the all-subjects
// job the first page of every guide but the budget's one more (no start line
// stands before it); the laser types 6 less.
struct FillCase {
  int subject;
  std::vector<int> usFill;
  std::vector<int> internationalFill;
};

inline const FillCase kGuideFills[] = {
    {SUBJECT_BUDGET, {14, 17}, {14, 17}},
    {SUBJECT_BUDGET_ALT, {14, 17}, {14, 17}},
    {SUBJECT_NET_WORTH, {11, 12, 10}, {11, 12, 10}},
    // The international page's lines would come to 67: it drops one fill line.
    {SUBJECT_ECONOMIC, {8}, {7}},
    {SUBJECT_EDUCATION, {14, 9}, {14, 9}},
    {SUBJECT_RETIREMENT, {15, 14, 24}, {15, 14, 31}},
    // Its international notes are two lines shorter: two more empty lines.
    {SUBJECT_LIFE_INSURANCE, {9, 18}, {11, 18}},
    {SUBJECT_ESTATE, {8}, {8}},
    {SUBJECT_INCOME_PROTECTION, {12}, {12}},
};

class Trakt4Test : public ::testing::Test {
 protected:
  testing_support::ScriptedSession session;
  plat::ScriptBackend& script = session.script;

  // The category files as the engine's catalogue run writes them.
  void SetUp() override { testing_support::WriteCatalogueFiles(); }
  void TearDown() override { ::unsetenv("TALVO_PRINTER"); }

  // The control records as VTALVO wrote them for the job.
  HandOverRecord WriteJob(const GuideJob& job) {
    HandOverRecord h =
        testing_support::MainProgramHandOver(ACTION_PRINT, job.subjectCode, job.caseNumber);
    h.printChoice = static_cast<int16_t>(job.printChoice);
    h.reservedNumber = 7;
    h.helpTopic = 19;
    h.spareText = "left by main";
    WriteHandOverRecord(h);
    CaseOptionsRecord o = testing_support::InstalledCaseOptions(job.printerType);
    o.bypassOption = static_cast<int16_t>(job.bypassOption);
    o.analysisType = static_cast<int16_t>(job.analysisType);
    WriteCaseOptionsRecord(o, CaseNumberOrDefault(job.caseNumber));
    return h;
  }

  // Runs TRAKT4 until it starts the main program or its keys run out.
  plat::SessionResult Run() { return session.Run("TRAKT4", "VTALVO"); }

  void PrinterNotReady() {
    ::setenv("TALVO_PRINTER", (session.dir.path() / "no-such-dir" / "lpt1").c_str(), 1);
  }

  // What reached the printer destination.
  std::vector<std::string> Printed() const {
    plat::Bytes bytes = plat::ReadWholeFile("printer.txt");
    return PrintedLines(std::string(bytes.begin(), bytes.end()));
  }

  // The printed lines cut into pages of pageLength lines.
  std::vector<PrintedPage> Pages(int pageLength) const {
    std::vector<std::string> lines = Printed();
    std::vector<PrintedPage> pages;
    for (size_t start = 0; start < lines.size(); start += static_cast<size_t>(pageLength)) {
      PrintedPage page;
      size_t end = std::min(lines.size(), start + static_cast<size_t>(pageLength));
      page.lines.assign(lines.begin() + static_cast<long>(start), lines.begin() + static_cast<long>(end));
      page.linesAfterFooter = -1;
      for (size_t i = page.lines.size(); i-- > 0;) {
        if (page.lines[i].find("Data Guide - Page ") != std::string::npos) {
          page.footer = page.lines[i];
          page.linesAfterFooter = static_cast<int>(page.lines.size() - 1 - i);
          break;
        }
      }
      pages.push_back(page);
    }
    return pages;
  }

  std::string Text(int row, int col, int len) const { return session.Text(row, col, len); }
};

// True when a page holds a line that starts with the text.
inline bool HasLine(const PrintedPage& page, const std::string& start) {
  for (const std::string& line : page.lines)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

}  // namespace trakt4_test
