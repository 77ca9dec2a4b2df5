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
#include "platform/kit/keys.h"
#include "platform/files/record_file.h"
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
  std::string footer;  // "" when the page has none
  int footerLine;      // the footer's line on the page, from 1; 0 when it has none
};

// The line of every guide page's footer, worked from the page's own line
// counts: header, body and footer rule, with the job's start line before the
// first page of a subject's own job (35). In the all-subjects job (33) only the
// budget's first page has the start line before it, so the first page of every
// other guide puts its footer one line higher (its fill ends with one more
// empty line). The economic international page counts 67 lines: its footer
// stands where its lines put it and the page drops a fill line. The laser types
// put every footer on the same line and print 6 fill lines less.
struct FooterCase {
  int subject;
  int page;
  int usOwnJob, internationalOwnJob;    // job 35
  int usAllGuides, internationalAllGuides;  // job 33
};

inline const FooterCase kGuideFooters[] = {
    {SUBJECT_BUDGET, 1, 53, 53, 53, 53},
    {SUBJECT_BUDGET, 2, 50, 50, 50, 50},
    {SUBJECT_NET_WORTH, 1, 56, 56, 55, 55},
    {SUBJECT_NET_WORTH, 2, 55, 55, 55, 55},
    {SUBJECT_NET_WORTH, 3, 57, 57, 57, 57},
    {SUBJECT_ECONOMIC, 1, 59, 60, 58, 59},
    {SUBJECT_EDUCATION, 1, 53, 53, 52, 52},
    {SUBJECT_EDUCATION, 2, 58, 58, 58, 58},
    {SUBJECT_RETIREMENT, 1, 52, 52, 51, 51},
    {SUBJECT_RETIREMENT, 2, 53, 53, 53, 53},
    // The international benefits notes are 7 lines shorter than the US table.
    {SUBJECT_RETIREMENT, 3, 43, 36, 43, 36},
    // The international I(3) and I(6) notes are a line shorter each.
    {SUBJECT_LIFE_INSURANCE, 1, 57, 55, 56, 54},
    {SUBJECT_LIFE_INSURANCE, 2, 49, 49, 49, 49},
    {SUBJECT_ESTATE, 1, 59, 59, 58, 58},
    {SUBJECT_INCOME_PROTECTION, 1, 55, 55, 54, 54},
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
      page.footerLine = FooterLine(page.lines, "Data Guide - Page ");
      if (page.footerLine > 0) page.footer = page.lines[static_cast<size_t>(page.footerLine - 1)];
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
