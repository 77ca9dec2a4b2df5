// The printed Summary Financial Analysis report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/case_header.h"
#include "common/education_files.h"
#include "common/value_record.h"
#include "platform/files/record_codec.h"
#include "tests/service/trakt2_fixture.h"

namespace trakt2_test {
namespace {

class SummaryReportTest : public Trakt2Test {
 protected:
  // A small case: income 5000, expenses 3130 (62.6 %), assets 200000, liabilities 50000,
  // inflation 4 %, marginal tax 28 %, and one figure in every other section.
  void WriteSmallCase() {
    // Rates are stored in hundredths of a percent: 400 is 4 % and 2800 is 28 %. The taxable
    // breakeven rate follows from them as 4 / (1 - 0.28) = 5.56 %.
    ValueRecord master;
    master[MasterSlot::totalMonthlyIncome] = 5000;
    master[MasterSlot::totalMonthlyExpenses] = 3130;
    master[MasterSlot::inflationRate] = 400;
    master[MasterSlot::marginalTaxRate] = 2800;
    master[MasterSlot::emergencyFund] = 9390;
    master[MasterSlot::totalAssets] = 200000;
    master[MasterSlot::totalLiabilities] = 50000;
    master[MasterSlot::estateLiabilities] = 1000;
    master[MasterSlot::estateTaxDue] = 2000;
    // The net liquid estate is what remains after liabilities and tax: 10000 - 1000 - 2000 = 7000.
    master[MasterSlot::estateLiquidity] = 10000;
    WriteValueRecord(kMasterResultsFile, 1, master);
    ValueRecord results1;
    // The printed capital change of -3000 agrees with 12 x 1000 + 5000 - 20000, the shortfall
    // being taken as a monthly figure.
    results1[Results1Slot::lifeShortfallTotal] = 1000;
    results1[Results1Slot::lifeExpenses] = 5000;
    results1[Results1Slot::lifeCapitalAvailable] = 20000;
    // The spouse's block holds a conspicuous figure that must not turn up, because the report has
    // a column for "Yourself" only.
    results1[Results1Slot::lifeShortfallTotal + Results1Slot::spouseBlockOffset] = 77777;
    // Income protection draws on two files: 500 + 250 from here and 1000 from the second results
    // record, less the 3000 desired, give -1250.
    results1[Results1Slot::disabilityIncomeDesired] = 3000;
    results1[Results1Slot::disabilityInvestmentIncome] = 500;
    results1[Results1Slot::disabilityOtherIncome] = 250;
    results1[kFirstRetirementDate.retireLumpSumNow] = 123456;
    results1[kFirstRetirementDate.retireYearlyDeposit] = 9876;
    WriteValueRecord(kResultsFile1, 1, results1);
    ValueRecord results2;
    results2[Results2Slot::clientDisabilityPlansIncome] = 1000;
    results2[Results2Slot::retireQualifiedLumpSumNow1] = 654321;
    results2[Results2Slot::retireQualifiedYearlyDeposit1] = 4321;
    // The second qualified lump sum differs from the first, so reading the wrong slot would show
    // as 999999 instead of 654321.
    results2[Results2Slot::retireQualifiedLumpSumNow2] = 999999;
    WriteValueRecord(kResultsFile2, 1, results2);
    EducationTotalsRecord totals;
    totals.educationTotalLumpSumNow = 45000;
    totals.educationTotalYearlyDeposit = 3600;
    WriteEducationTotals(totals, 1);
    CaseHeaderRecord header;
    header.caseName = "Sample Household";
    testing_support::WriteCaseHeaderAsIs(header);
  }

  // Prints one report and returns its lines. Only the hand-over and options records are rewritten,
  // so figures stored earlier stay in force and a caller can print the same case with several
  // printer types and bypass options.
  std::vector<std::string> PrintReport(int printerType, int bypass) {
    // The script gathers output across runs, so without this a second call would return the
    // earlier report as well.
    script.printed.clear();
    WriteCase({.printChoice = PRINT_SUMMARY_REPORT, .printerType = printerType, .bypassOption = bypass});
    // Odd printer types wait for a go-ahead even though the report has a single page; even types
    // start by themselves and would leave the key unused.
    if (printerType % 2 == 1) script.Key(WIN_KEY_ENTER);
    EXPECT_EQ(Run().stoppedAt, "VTALVO");
    return Printed();
  }
};

const std::string kRule = " " + std::string(77, '_');

TEST_F(SummaryReportTest, FullReportLineByLine) {
  WriteSmallCase();
  std::vector<std::string> l = PrintReport(7, BYPASS_NONE);
  ASSERT_EQ(l.size(), 66u);
  // Percentages are rounded to whole numbers before printing: 3130 of 5000 is 62.6 %, shown as
  // 63.00%, and the remaining 37.4 % as 37.00%.
  const std::vector<std::string> expected = {
      "",  // the start line
      kRule,
      "",
      " Financial Planning Analysis: Sample Household              ",
      "",
      " Summary Financial Analysis - Date: 12-21-2026",
      kRule,
      "",
      "                            Monthly           Yearly         % of Total",
      "                         _____________     ____________     ____________   ",
      "",
      "  Total Income:...........       5000 ....       60000 ....... 100.00%",
      "  Less Total Expenses:....       3130 ....       37560 .......  63.00%",
      "                         _____________     ____________     ____________   ",
      "",
      "  UnAllocated/-Shortage:..       1870 ....       22440 .......  37.00%",
      kRule,
      "",
      "",
      "         Total Assets:.....................     200000 ....... 100.00%",
      "         Less Total Liabilities:...........      50000 .......  25.00%",
      "                                           ____________     ____________   ",
      "",
      "         Net Worth:........................     150000 .......  75.00%",
      kRule,
      "",
      "      Breakeven Rate of Return Required for Taxable Investments:.   5.56%",
      "      Breakeven Rate of Return Required for Tax-Free Investments:   4.00%",
      "      " + std::string(67, '_'),
      "",
      "      Specified Emergency Fund Requirements:........       9390",
      kRule,
      "",
      "    Retirement Planning Items:                Tax-Qualified Acct Regular Acct",
      "                                              __________________ ____________",
      "",
      "       Lump-Sum Required Now:......................      654321      123456",
      "       or Yearly Deposit Amount Required:..........        4321        9876",
      kRule,
      "",
      "    Life Insurance Items:                              Yourself",
      std::string(54, ' ') + "__________",
      "",
      "         Capital Change to Consider:...............       -3000",
      kRule,
      "",
      "    Income Protection Items:",
      "         Net Amount(Excess or -Deficiency):........       -1250",
      kRule,
      "",
      "    Estate Preservation Items:",
      "         Net Liquid Estate (-Taxes & Expenses):....        7000",
      kRule,
      "",
      "    Education Funding: Lump-Sum Amount Now:........       45000",
      "                       or Yearly Deposit Required:.        3600",
      kRule,
      "",
      " Summary Financial Analysis Report - Page  1 of 1 Page",
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(l[i], expected[i]) << "line " << i;
  // The report ends at index 58 with its footer; the other seven of the 66 lines must be empty.
  for (size_t i = expected.size(); i < l.size(); ++i) EXPECT_EQ(l[i], "") << "line " << i;
  EXPECT_EQ(script.printed.find('\f'), std::string::npos);
}

TEST_F(SummaryReportTest, EveryBypassOptionFillsThePageExactly) {
  struct Case {
    int bypass;
    bool retirement;
    bool education;
    // Counted from 1: 59 for the full report, 59 - 4 = 55, 59 - 7 = 52, and 59 - 11 = 48 with both
    // sections left out.
    int footerLine;  // on the page, the start line being line 1
  };
  // The footer follows the start line and 57 report lines: 7 fewer without the
  // retirement section, 4 fewer without the education section. Without
  // education the fill values make 67 lines: the page drops one.
  const Case cases[] = {
      {BYPASS_NONE, true, true, 59},
      {BYPASS_EDUCATION, true, false, 55},
      {BYPASS_RETIREMENT, false, true, 52},
      {BYPASS_BOTH, false, false, 48},
      {0, true, true, 59},
  };
  // Written once for all 20 combinations of printer type and bypass option. An option of 0 must
  // print the same sections as BYPASS_NONE.
  WriteSmallCase();
  for (int printerType : {1, 2, 3, 8}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("printer " + std::to_string(printerType) + " bypass " + std::to_string(c.bypass));
      std::vector<std::string> l = PrintReport(printerType, c.bypass);
      const size_t length = printerType <= 2 ? 60 : 66;
      ASSERT_EQ(l.size(), length);
      std::string all;
      for (const std::string& line : l) all += line + "\n";
      EXPECT_EQ(all.find("Retirement Planning Items") != std::string::npos, c.retirement);
      EXPECT_EQ(all.find("Education Funding") != std::string::npos, c.education);
      // The footer stands right after the last rule; only empty lines follow it.
      const int footerLine = FooterLine(l, " Summary Financial Analysis Report - Page ");
      // Has to stop the test on a mismatch: the next line subtracts 1 and converts to an unsigned
      // index, which must not start from a footer that was not found.
      ASSERT_EQ(footerLine, c.footerLine);
      const size_t footer = static_cast<size_t>(footerLine - 1);
      // One line separates the rule from the footer, hence two back.
      EXPECT_EQ(l[footer - 2], kRule);
      for (size_t i = footer + 1; i < l.size(); ++i) EXPECT_EQ(l[i], "");
    }
  }
}

TEST_F(SummaryReportTest, CaseWithoutDataPrintsZerosAndExpensesAboveIncomeGoNegative) {
  {
    // No value records or case header have been written at this point, so the report has to cope
    // with absent data: zeros, a blank name of 30 positions, and 0.00% where the total to divide
    // by is zero.
    std::vector<std::string> l = PrintReport(7, BYPASS_BOTH);
    ASSERT_EQ(l.size(), 66u);
    EXPECT_EQ(l[3], " Financial Planning Analysis: " + std::string(30, ' '));
    EXPECT_EQ(l[11], "  Total Income:...........          0 ....           0 .......   0.00%");
    EXPECT_EQ(l[19], "         Total Assets:.....................          0 .......   0.00%");
    EXPECT_EQ(l[26], "      Breakeven Rate of Return Required for Taxable Investments:.   0.00%");
  }
  {
    ValueRecord master;
    master[MasterSlot::totalMonthlyIncome] = 2000;
    master[MasterSlot::totalMonthlyExpenses] = 2500;
    // Liabilities without assets: net worth is -800, but its share of zero assets prints as 0.00%
    // instead of being divided.
    master[MasterSlot::totalLiabilities] = 800;
    WriteValueRecord(kMasterResultsFile, 1, master);
    std::vector<std::string> l = PrintReport(7, BYPASS_BOTH);
    // 2000 - 2500 = -500 a month, times 12 is -6000 a year, and -500 of 2000 is -25 %.
    EXPECT_EQ(l[15], "  UnAllocated/-Shortage:..       -500 ....       -6000 ....... -25.00%");
    EXPECT_EQ(l[23], "         Net Worth:........................       -800 .......   0.00%");
  }
}

TEST_F(SummaryReportTest, FiguresPast32BitsShowWhileTheyFitTheirTenPositions) {
  struct Case {
    // The inputs fit 32 bits, but results need not: 12 x 200000000 = 2400000000 is already above
    // the 32-bit maximum of 2147483647, so sums and products need a wider type.
    int32_t income, expenses, assets, liabilities;
    // Line index and expected text. A figure too wide for its field prints as asterisks, and the
    // sign takes a position: -8400000000 needs eleven, and -350.00 needs seven where the
    // percentage has six.
    std::vector<std::pair<size_t, std::string>> lines;
  } cases[] = {
      // 12 x 200000000 fits; 12 x 900000000 and the shortage's yearly figure do not.
      {200000000, 900000000, 0, 0,
       {{11, "  Total Income:...........  200000000 ....  2400000000 ....... 100.00%"},
        {12, "  Less Total Expenses:....  900000000 ....  ********** ....... 450.00%"},
        {15, "  UnAllocated/-Shortage:.. -700000000 ....  ********** ....... ******%"}}},
      // Differences past 32 bits: 2500000000 and 3000000000 fit ten positions.
      {2000000000, -500000000, 2000000000, -1000000000,
       {{11, "  Total Income:........... 2000000000 ....  ********** ....... 100.00%"},
        {15, "  UnAllocated/-Shortage:.. 2500000000 ....  ********** ....... 125.00%"},
        {23, "         Net Worth:........................ 3000000000 ....... 150.00%"}}},
  };
  for (const Case& c : cases) {
    ValueRecord master;
    master[MasterSlot::totalMonthlyIncome] = c.income;
    master[MasterSlot::totalMonthlyExpenses] = c.expenses;
    master[MasterSlot::totalAssets] = c.assets;
    master[MasterSlot::totalLiabilities] = c.liabilities;
    WriteValueRecord(kMasterResultsFile, 1, master);
    std::vector<std::string> l = PrintReport(7, BYPASS_BOTH);
    ASSERT_EQ(l.size(), 66u);
    for (const auto& [i, text] : c.lines) EXPECT_EQ(l[i], text) << "income " << c.income << ", line " << i;
  }
}

}  // namespace
}  // namespace trakt2_test

namespace trakt2_test {
namespace {

// Binary mode keeps the CR LF line ends as written. A file that cannot be opened gives an empty
// string.
std::string PrinterFile() {
  std::ifstream in("printer.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A case name that would retitle and colour a terminal showing the printer file
// reaches it as blanks: printer.txt holds the same bytes as for the name with
// blanks in their place, so its start line, line ends and pages are as before.
TEST_F(SummaryReportTest, ControlBytesOfTheCaseNameNeverReachThePrinter) {
  auto printWithName = [&](const std::string& name) {
    WriteSmallCase();
    // Replaces the header that WriteSmallCase has just stored, so the two runs differ in the case
    // name alone.
    CaseHeaderRecord header;
    header.caseName = name;
    testing_support::WriteCaseHeaderAsIs(header);
    // The file is removed first so that the bytes read back belong to this run only.
    std::filesystem::remove("printer.txt");
    PrintReport(3, BYPASS_NONE);  // a start line of its own: ESC "*0"
    return PrinterFile();
  };
  const std::string hostile = printWithName("Smith\x1b]2;x\x07 \x1b[31mFamily");
  // Each control byte becomes exactly one blank, so the name keeps its length and the columns
  // after it do not move. BEL, a blank and ESC in a row turn into three blanks.
  const std::string blanked = printWithName("Smith ]2;x   [31mFamily");
  EXPECT_EQ(hostile, blanked);
  // Also shows that the file has content, since two empty files would have compared equal above.
  ASSERT_EQ(hostile.rfind("\x1b*0\r\n", 0), 0u);
  // The search starts at index 1 because the ESC at index 0 belongs to the printer's own start
  // line.
  EXPECT_EQ(hostile.find('\x1b', 1), std::string::npos);
  EXPECT_EQ(hostile.find('\x07'), std::string::npos);
  EXPECT_NE(hostile.find("Financial Planning Analysis: Smith ]2;x   [31mFamily"), std::string::npos);
}

}  // namespace
}  // namespace trakt2_test
