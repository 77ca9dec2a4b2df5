// The net-worth report's five pages, its key loop and its return, seen on the screen.
#include <functional>

#include "platform/files/record_file.h"
#include "tests/viewers/viewer_fixture.h"

namespace viewer_test {
namespace {

constexpr int kValueFg = 0, kValueBg = 3;  // black on cyan
// Byte CD is the double horizontal line of code page 437, C4 the single one. Runs of them are
// built by count; where an escape stands inside a literal, the next character must not be a hex
// digit, because C++ would read it as part of the escape.
const std::string kDouble10 = std::string(10, '\xCD');
const std::string kDouble9 = std::string(9, '\xCD');

// Runs TRAKT1 on control records that ask for the net-worth subject. The figures are left to the
// tests: one that shows a page without calling WriteNetWorth sees zeros.
class NetWorthReport : public ViewerCase {
 protected:
  NetWorthReport() { viewer = "TRAKT1"; }
  void SetUp() override {
    // The record is kept because the viewer changes it on leaving; the tests of the return build
    // the expected hand-over from this copy.
    written = ControlRecords(SUBJECT_NET_WORTH);
    WriteCatalogueFile(kNetWorthCategoryFile);
  }
  // Assets 80,000: cash 8,000, investments 4,000, retirement 2,000 + 6,000, personal 60,000.
  static void WriteNetWorth() {
    // Amounts are whole numbers and rates are hundredths of a percent: slots 1 and 2 make the
    // checking line, 2000 at 550, shown as 5.50%. The second retirement amount, 6000, is not among
    // these slots.
    WriteSlots(kNetWorthInputFile, {{1, 2000}, {2, 550}, {3, 6000}, {4, 200}, {7, 4000},
                                    {8, 725}, {13, 2000}, {14, 800}, {21, 59000}, {28, 1000},
                                    {29, 29000}, {34, 1000}});
    // Slots 6 and 7 are the totals of assets and liabilities, the base of the shares and of the
    // net worth: 2000 of 80000 is 2.50%, and 80000 - 30000 leaves 50000. Slots 18 and 19 add up to
    // the personal assets of 60000.
    WriteSlots(kMasterResultsFile,
               {{6, 80000}, {7, 30000}, {8, 8000}, {9, 4000}, {18, 59000}, {19, 1000}});
    // Page 2 shows only the 2000 as Pat's total, while page 5 shows 2000 + 6000 = 8000 as the
    // retirement assets.
    WriteSlots(kResultsFile2, {{5, 2000}, {6, 6000}});
    // 363 appears as the 3.63% of the cash total. Weighting the two cash rates by their amounts
    // would give 2.88%, so the expected text proves that the page takes the stored rate and does
    // not work one out from its lines.
    WriteSlots(kResultsFile3, {{1, 363}, {2, 725}, {4, 800}});
  }
  HandOverRecord written;
};

TEST_F(NetWorthReport, CashAndInvestmentPage) {
  WriteNetWorth();
  ShowPage(1);
  ExpectShown({
      {2, 50, "  Assets/Liab - Pg 1 of 5 Pgs"},
      {5, 5, "  Assets/Liabilities Analysis             Amount    Rate   %of Assets"},
      {6, 5, "  " + std::string(36, '\xC4') + " " + std::string(10, '\xC4') + " " +
                 std::string(8, '\xC4') + " " + std::string(10, '\xC4')},
      {7, 5, "\xDA Cash Assets \xC4"},
      {8, 5, "   D(1)  Checking Accounts:............     2000    5.50%     2.50% "},
      {9, 5, "   D(2)  Savings/Money Mkt/CD's:.......     6000    2.00%     7.50% "},
      {10, 5, "   D(3)  Other Cash Items:.............        0    0.00%     0.00% "},
      {11, 44, kDouble10 + " " + std::string(8, '\xCD') + " " + kDouble9},
      {12, 5, "\xB3  Total Cash Assets:..................     8000    3.63%    10.00% \xB3"},
      {13, 5, "\xC3 Investment Assets \xC4"},
      {13, 73, "\xB4"},
      {14, 5, "   D(4)  Stocks/Bonds:.................     4000    7.25%     5.00% "},
      {18, 8, "Total Investment Assets:............     4000    7.25%     5.00% "},
      {19, 5, "\xC0" + std::string(67, '\xC4') + "\xD9"},
      {23, 6, "View Report Data Details"},
      {23, 31, "(Page 1 of 5 Pages)"},
  });
}

TEST_F(NetWorthReport, EveryOtherPageShowsItsItemsAndTotals) {
  WriteNetWorth();
  const std::string shareHeading =
      "  Assets/Liabilities Analysis                 Amount    % of Assets  ";
  // An initializer_list only refers to its array. Brace initialisation of the local cases array
  // keeps the lists alive as long as cases itself; a Case assigned later from a braced list would
  // be left pointing at a dead array.
  struct Case {
    int page;
    std::initializer_list<Shown> shown;
  } cases[] = {
      {2,
       {{5, 5, "  Assets/Liabilities Analysis             Amount    Rate   %of Assets"},
        {7, 5, " Retirement Assets:"},
        {8, 5, "\xDA\xC4"},
        {9, 5, "   D(7)  Your Retirement Accounts:.....     2000    8.00%     2.50% "},
        {10, 5, "   D(8)  Retire Annuities/Pensions:....        0    0.00%     0.00% "},
        {11, 43, " " + kDouble10 + " " + std::string(8, '\xCD') + " " + kDouble9},
        {12, 5, "\xB3 Pat        Total Retirement Assets:..     2000    8.00%     2.50% "}}},
      {3,
       {{5, 5, shareHeading},
        {6, 45, "\xC4 " + std::string(13, '\xC4') + " " + std::string(11, '\xC4') + "  "},
        {7, 8, "\xDA Personal/Property Assets \xC4"},
        {9, 10, "   D(11) Real Estate Owned:............    59000      73.75% "},
        {16, 10, "   D(18) ALL Other Assets:.............     1000       1.25% "},
        {17, 49, kDouble10 + "   " + kDouble9},
        {18, 10, "Total Personal/Property Assets:........    60000      75.00% "},
        {19, 8, "\xC0\xC4"}}},
      {4,
       {{5, 5, shareHeading},
        {7, 9, " Liabilities Owed "},
        {9, 10, "   E(1)  Real Estate Mortgages:........    29000      36.25% "},
        {14, 10, "   E(6)  Other Debts/Loans:............     1000       1.25% "},
        {15, 49, kDouble10 + "   " + kDouble9},
        {16, 10, "Total Liabilities Owed:................    30000      37.50% "},
        {17, 8, "\xC0\xC4"}}},
      {5,
       {{7, 9, " Net Worth "},
        {8, 8, "\xDA\xC4"},
        {9, 10, "Total Cash Assets:.....................     8000      10.00% "},
        {10, 10, "Total Investment Assets:...............     4000       5.00% "},
        {11, 10, "Total Retirement Assets:...............     8000      10.00% "},
        {12, 10, "Total Personal/Property Assets:........    60000      75.00% "},
        {13, 49, std::string(10, '\xC4') + "   " + std::string(9, '\xC4')},
        {14, 10, "Total Assets Owned:....................    80000     100.00% "},
        {15, 49, kDouble10 + "   " + kDouble9},
        {16, 10, "Total Liabilities Owed:................    30000      37.50% "},
        {17, 49, kDouble10 + "   " + kDouble9},
        {18, 10, "Personal Net Worth:....................    50000      62.50% "}}},
  };
  for (const Case& c : cases) {
    // Each run starts again on page 1 and pages down page - 1 times, so the cases do not depend on
    // their order.
    ShowPage(c.page);
    ExpectShown(c.shown, "page " + std::to_string(c.page));
    // The page digit stands in column 69 of the title; the blanks checked on both sides show that
    // nothing else is left next to it.
    ExpectShown({{2, 68, " " + std::to_string(c.page) + " "},
                 {23, 31, "(Page " + std::to_string(c.page) + " of 5 Pages)"}},
                "page number");
  }
}

TEST_F(NetWorthReport, Colours) {
  WriteNetWorth();
  ShowPage(2);
  // Columns 44, 55 and 64 hold leading blanks of the amount, rate and share on this row, so the
  // checks show that the value colours cover a field's blanks as well as its digits.
  EXPECT_EQ(Fg(9, 44), kValueFg);  // figures
  EXPECT_EQ(Bg(9, 55), kValueBg);
  EXPECT_EQ(Bg(9, 64), kValueBg);
  EXPECT_EQ(Bg(9, 10), 7);  // codes and captions in the screen colours
  // Column 7 is the P of Pat and column 18 the T of Total: the value colour must have ended before
  // the caption begins.
  EXPECT_EQ(Bg(12, 7), kValueBg);  // the name
  EXPECT_EQ(Bg(12, 18), 7);
  EXPECT_EQ(Fg(5, 5), 7);  // heading white on blue
  EXPECT_EQ(Bg(5, 73), 1);
  EXPECT_EQ(Fg(6, 7), 0);  // its rule black on white
  EXPECT_EQ(Bg(6, 7), 7);
  EXPECT_EQ(Bg(2, 69), kValueBg);
  EXPECT_EQ(Bg(2, 50), kValueBg);
}

TEST_F(NetWorthReport, CasesWithoutAssets) {
  // Nothing written: every figure 0, every share 0.00%.
  ShowPage(5);
  ExpectShown({{14, 49, "        0       0.00% "}, {18, 49, "        0       0.00% "}});
  // Liabilities only: the share base is 1, so the share is the amount times 100,
  // and the net worth is negative.
  WriteSlots(kMasterResultsFile, {{7, 5}});
  // With no assets, 5 * 100 / 1 gives 500.00%, and the net worth of 0 - 5 gives -500.00%. The base
  // of 1 avoids a division by zero.
  ShowPage(5);
  ExpectShown({{16, 49, "        5     500.00% "}, {18, 49, "       -5    -500.00% "}});
  // With assets present the real base is used again: 1000 - 2500 = -1500, which is -150.00% of
  // 1000.
  WriteSlots(kMasterResultsFile, {{6, 1000}, {7, 2500}});
  ShowPage(5);
  ExpectShown({{18, 49, "    -1500    -150.00% "}});
}

// Paging stops at both ends and does not wrap round: seven PgDn from page 1 end on page 5. The
// arrow case goes 1, 2, 3, 2, and needs the click in column 74 to count as well as those in column
// 75; without it the case would end on page 1.
TEST_F(NetWorthReport, PagingStaysWithinTheReport) {
  struct Case {
    const char* name;
    std::function<void(plat::ScriptBackend&)> keys;
    int page;
  } cases[] = {
      {"PgUp on page 1", [](plat::ScriptBackend& b) { b.Key(WIN_KEY_PGUP); }, 1},
      {"PgDn past the last page", [](plat::ScriptBackend& b) { b.Key(WIN_KEY_PGDN, 7); }, 5},
      {"down arrow twice, up arrow once",
       [](plat::ScriptBackend& b) { b.Click(19, 75).Click(19, 74).Click(5, 75); }, 2},
      {"other keys beep and stay", [](plat::ScriptBackend& b) { b.Key(WIN_KEY_PGDN).Key('x'); }, 2},
  };
  for (const Case& c : cases) {
    c.keys(s.script);
    plat::SessionResult r = RunViewer();
    // An exhausted script means the viewer was still waiting for input, so none of these keys made
    // it leave.
    EXPECT_EQ(r.how, plat::SessionResult::kScriptExhausted) << c.name;
    ExpectShown({{2, 68, " " + std::to_string(c.page) + " "}}, c.name);
  }
  // Read once, after the last case, whose 'x' accounts for the one beep; the PgDn before it adds
  // none.
  EXPECT_EQ(s.script.beeps, 1);
}

TEST_F(NetWorthReport, LeavingWritesTheHandOverAndStartsTheMainProgram) {
  // Taken before any run, so that the comparison in the loop shows whether leaving touched the
  // case options.
  const CaseOptionsRecord options = ReadCaseOptionsRecord(1);
  struct Case {
    const char* name;
    std::function<void(plat::ScriptBackend&)> keys;
  } cases[] = {
      {"Esc", [](plat::ScriptBackend& b) { b.Key(WIN_KEY_PGDN).Key(WIN_KEY_ESC); }},
      {"Enter", [](plat::ScriptBackend& b) { b.Key(WIN_KEY_ENTER); }},
      {"click on the prompt", [](plat::ScriptBackend& b) { b.Click(22, 40); }},
  };
  for (const Case& c : cases) {
    // The run before has set the action code to returned, so the request to view must be written
    // again before each case.
    ControlRecords(SUBJECT_NET_WORTH);
    c.keys(s.script);
    plat::SessionResult r = RunViewer();
    // The road lists the programs that ran; VTALVO is where the run is told to stop, so it appears
    // in stoppedAt and not in the road.
    EXPECT_EQ(r.road, (std::vector<std::string>{"TRAKT1"})) << c.name;
    EXPECT_EQ(r.stoppedAt, "VTALVO") << c.name;
    // Only the action code may differ. Comparing the whole record as bytes also catches a change
    // in any other part of it.
    HandOverRecord expected = written;
    expected.actionCode = ACTION_RETURNED;
    EXPECT_EQ(plat::ReadRecord(kHandOverFile, 1, kControlRecordLength),
              HandOverToBytes(expected)) << c.name;
    EXPECT_EQ(ReadCaseOptionsRecord(1), options) << c.name;
    ExpectShown({{2, 50, "Return to Summary/Mgmt Menu  "},
                 {10, 23, "Returning to Summary/Management Menu "},
                 {22, 4, "|  WAIT  |"},
                 {23, 6, " Returning to Program Summary Screen and Management Menu "}},
                c.name);
  }
}

TEST_F(NetWorthReport, APrintStartWithoutAFormJobReturnsAtOnce) {
  HandOverRecord h = written;
  h.actionCode = ACTION_PRINT;
  h.printChoice = PRINT_SUMMARY_REPORT;
  WriteHandOverRecord(h);
  // The script holds no keys, so reaching VTALVO proves that the viewer did not wait for input; a
  // page waiting for a key would have exhausted the script instead.
  plat::SessionResult r = RunViewer();
  EXPECT_EQ(r.stoppedAt, "VTALVO");
  EXPECT_EQ(s.script.printed, "");
  h.actionCode = ACTION_RETURNED;
  EXPECT_EQ(ReadHandOverRecord(), h);  // the print choice stays
}

}  // namespace
}  // namespace viewer_test

namespace viewer_test {
namespace {

// Starts from the main program and not from the viewer, so it does without the control records and
// viewer name that NetWorthReport sets.
class NetWorthRoad : public ViewerCase {};

TEST_F(NetWorthRoad, FromTheSummaryToTheReportAndBack) {
  testing_support::WriteInstalledCase();
  WriteCatalogueFile(kNetWorthCategoryFile);
  WriteSlots(kNetWorthInputFile, {{1, 1200}});
  // The net worth analysed: its data flag and the engine's totals.
  WriteSlots(kMasterResultsFile, {{6, 1200}, {8, 1200}, {33, 1}});
  // [Net Worth] is the second button; "View Report Data Details" the first entry of its menu.
  s.script.Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
  // The script ends while the report is waiting, which leaves page 1 on the screen for the checks
  // below.
  plat::SessionResult r = s.Run("VTALVO");
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT1"})) << r.message;
  EXPECT_EQ(s.Text(2, 50, 29), "  Assets/Liab - Pg 1 of 5 Pgs");
  EXPECT_EQ(s.Text(8, 5, 49), "   D(1)  Checking Accounts:............     1200 ");
  EXPECT_EQ(s.Text(12, 44, 10), "     1200 ");

  // The main program comes back with its button current: the same keys without the Tab.
  s.script.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_PGDN).Key(WIN_KEY_ESC);
  r = s.Run("VTALVO");
  EXPECT_EQ(r.road, (std::vector<std::string>{"VTALVO", "TRAKT1", "VTALVO"})) << r.message;
  // Both checks are needed: the menu must be back, and no part of the report's title may remain on
  // the screen.
  const std::string screen = plat::TheScreen().Dump();
  EXPECT_NE(screen.find("Summary and Management Menu"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Assets/Liab - Pg"), std::string::npos) << screen;
}

}  // namespace
}  // namespace viewer_test
