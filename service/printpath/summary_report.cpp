// The one-page Summary Financial Analysis report, for the first person and
// the earlier retirement date.
#include <string>

#include "common/case_header.h"
#include "common/education_files.h"
#include "common/value_record.h"
#include "platform/convert.h"
#include "platform/date.h"
#include "platform/kit/screen.h"
#include "service/printpath/print_path_colors.h"
#include "service/printpath/trakt2.h"

namespace trakt2 {
namespace {

// A blank and ten places, which keeps amounts aligned in their columns. The conversion to double
// is exact up to 2 to the 53rd, far beyond ten digits.
std::string Amount(int64_t value) { return plat::FormatPattern(" ##########", static_cast<double>(value)); }
std::string Percent(double value) { return plat::FormatPattern("###.##%", value); }

// A whole-number share of base in percent; 0 when there is no base.
int32_t WholePercent(int64_t part, int32_t base) {
  // The cast comes before the division, since whole-number division would turn a share below 1
  // into 0. A part of 1250 with base 5000 gives 0.25 and so 25; a negative part gives a negative
  // share.
  return base == 0 ? 0 : plat::ToInt32(static_cast<double>(part) / base * 100.0);
}

// Printed, never stored: a yearly figure past 32 bits still shows while it fits.
int64_t Yearly(int64_t monthly) { return 12 * monthly; }

const char* const kColumnRule =
    "                         _____________     ____________     ____________   ";

}  // namespace

// Collects all figures from the result files and education totals in report_ before the first line
// is printed, so PrintSummaryLines needs no result file itself.
void Trakt2Program::LoadSummaryReportValues() {
  const int caseNumber = handOver_.caseNumber;
  const ValueRecord master = ReadValueRecord(kMasterResultsFile, caseNumber);
  const ValueRecord results1 = ReadValueRecord(kResultsFile1, caseNumber);
  const ValueRecord results2 = ReadValueRecord(kResultsFile2, caseNumber);
  const EducationTotalsRecord totals = ReadEducationTotals(caseNumber);

  SummaryReportValues& v = report_;
  v.totalMonthlyIncome = master[MasterSlot::totalMonthlyIncome];
  v.totalMonthlyExpenses = master[MasterSlot::totalMonthlyExpenses];
  v.inflationRate = master[MasterSlot::inflationRate];
  v.marginalTaxRate = master[MasterSlot::marginalTaxRate];
  v.emergencyFund = master[MasterSlot::emergencyFund];
  v.totalAssets = master[MasterSlot::totalAssets];
  v.totalLiabilities = master[MasterSlot::totalLiabilities];
  v.estateLiabilities = master[MasterSlot::estateLiabilities];
  v.estateTaxDue = master[MasterSlot::estateTaxDue];
  v.estateLiquidity = master[MasterSlot::estateLiquidity];
  v.lifeShortfallTotal = results1[Results1Slot::lifeShortfallTotal];
  v.lifeExpenses = results1[Results1Slot::lifeExpenses];
  v.lifeCapitalAvailable = results1[Results1Slot::lifeCapitalAvailable];
  v.disabilityIncomeDesired = results1[Results1Slot::disabilityIncomeDesired];
  // The first operand is widened, so the whole sum runs in 64 bits and is capped only at the end.
  // Two sources of 2,000,000,000 make 4,000,000,000, which is stored as 2,147,483,647 instead of
  // wrapping to a negative income.
  v.disabilityIncomeSources = plat::SaturateInt32(
      int64_t{results1[Results1Slot::disabilityInvestmentIncome]} +
      results1[Results1Slot::disabilityOtherIncome] + results2[Results2Slot::clientDisabilityPlansIncome]);
  // The regular account's figures come from the first results file, the tax-qualified ones from
  // the second; both must stay on the first retirement date to be comparable side by side.
  v.retireLumpSumNow = results1[kFirstRetirementDate.retireLumpSumNow];
  v.retireYearlyDeposit = results1[kFirstRetirementDate.retireYearlyDeposit];
  v.retireQualifiedLumpSumNow = results2[Results2Slot::retireQualifiedLumpSumNow1];
  v.retireQualifiedYearlyDeposit = results2[Results2Slot::retireQualifiedYearlyDeposit1];
  v.educationLumpSumNow = totals.educationTotalLumpSumNow;
  v.educationYearlyDeposit = totals.educationTotalYearlyDeposit;
}

// Expects StartSummaryReport to have run, as that sends the printer's start line. It ends in the
// switch to the main program and never returns to StartPrintPath.
void Trakt2Program::PrintSummaryReport() {
  LoadSummaryReportValues();
  PrintAt(22, 4, "|  WAIT  |", kBlack, kRed);
  PrintBlanks(19, 25, 43, kBlack, kBrown);
  pipeline_->PrintRuleLine();
  const std::string caseName = plat::PadRight(ReadCaseHeader().caseName, kCaseNameWidth);
  PrintSummaryLines(caseName);
  ReturnToMainProgram(GUIDE_CHOICE_RETURN);
}

void Trakt2Program::PrintSummaryLines(const std::string& caseName) {
  const SummaryReportValues& v = report_;
  PrintPipeline& p = *pipeline_;
  const int bypass = caseOptions_.bypassOption;
  // BYPASS_BOTH drops both sections and the two single values drop one each; with any other value
  // both are printed.
  const bool retirement = bypass != BYPASS_RETIREMENT && bypass != BYPASS_BOTH;
  const bool education = bypass != BYPASS_EDUCATION && bypass != BYPASS_BOTH;

  // The derived figures are only printed, so they keep 64 bits and show while they fit.
  const int64_t unallocated = int64_t{v.totalMonthlyIncome} - v.totalMonthlyExpenses;
  // Widening one operand is enough to make the subtraction 64-bit, so large liabilities against
  // small assets cannot overflow.
  const int64_t netWorth = int64_t{v.totalAssets} - v.totalLiabilities;
  // The shortfall is a monthly figure and the other two are not, so it alone is multiplied by 12.
  // A shortfall of 500 with expenses of 20000 and 50000 available gives 6000 + 20000 - 50000 =
  // -24000.
  const int64_t capitalChange = Yearly(v.lifeShortfallTotal) + v.lifeExpenses - v.lifeCapitalAvailable;
  // Sources minus need, so a deficiency comes out negative, as the printed label says.
  const int64_t netDisability = int64_t{v.disabilityIncomeSources} - v.disabilityIncomeDesired;
  const int64_t netLiquidEstate = int64_t{v.estateLiquidity} - v.estateTaxDue - v.estateLiabilities;
  // The breakevens are worked in single precision.
  const float taxFree = static_cast<float>(v.inflationRate) / 100.0f;
  // Both rates are stored in hundredths of a percent. Inflation 300 is 3.00 and tax 2800 is 0.28,
  // so the taxable breakeven is 3.00 / 0.72, printed as 4.17.
  const float taxable =
      taxFree / (1.0f - (static_cast<float>(v.marginalTaxRate) / 100.0f) / 100.0f);

  // The share is always taken of total income, also on the expense and shortage lines. With income
  // 5000, expenses of 4000 print as 4000, 48000 a year and 80 percent; with no income the share is
  // 0.
  auto monthlyLine = [&](const char* label, int64_t monthly) {
    p.Line(label + Amount(monthly) + " .... " + Amount(Yearly(monthly)) + " ....... " +
           Percent(WholePercent(monthly, v.totalMonthlyIncome)));
  };
  // Here the base is total assets, so net worth shows the part of the assets not owed and turns
  // negative when liabilities are larger.
  auto assetLine = [&](const char* label, int64_t amount) {
    p.Line(label + Amount(amount) + " ....... " + Percent(WholePercent(amount, v.totalAssets)));
  };
  // Column 53 is also where the retirement and education amounts start, which keeps the figures of
  // the lower sections in one column.
  auto itemLine = [&](const char* label, int64_t amount) {
    p.At(10, label);
    p.At(53, Amount(amount));
    p.EndLine();
  };

  // Line 1-2, the rule, is printed before the case name is read.
  p.Line(" Financial Planning Analysis: " + caseName);
  p.EndLine();
  p.Line(std::string(" Summary Financial Analysis ") + "- Date: " + TodayDate());
  p.PrintRuleLine();
  p.Line("                            Monthly           Yearly         % of Total");
  p.Line(kColumnRule);
  p.EndLine();
  monthlyLine("  Total Income:...........", v.totalMonthlyIncome);
  monthlyLine("  Less Total Expenses:....", v.totalMonthlyExpenses);
  p.Line(kColumnRule);
  p.EndLine();
  monthlyLine("  UnAllocated/-Shortage:..", unallocated);
  p.PrintRuleLine();
  p.EndLine();
  assetLine("         Total Assets:.....................", v.totalAssets);
  assetLine("         Less Total Liabilities:...........", v.totalLiabilities);
  p.Line("                                           ____________     ____________   ");
  p.EndLine();
  assetLine("         Net Worth:........................", netWorth);
  p.PrintRuleLine();
  p.Line("      Breakeven Rate of Return Required for Taxable Investments:. " + Percent(taxable));
  p.Line("      Breakeven Rate of Return Required for Tax-Free Investments: " + Percent(taxFree));
  p.RuleLine(7, 73);
  p.Line("      Specified Emergency Fund Requirements:........" + Amount(v.emergencyFund));
  // The rule line belongs to the section, so leaving the section out does not leave two rules in a
  // row.
  if (retirement) {
    p.PrintRuleLine();
    p.Line("    Retirement Planning Items:                Tax-Qualified Acct Regular Acct");
    p.Line("                                              __________________ ____________");
    p.EndLine();
    // Text leaves the line open, so both amounts join it before EndLine: the tax-qualified account
    // at column 53, the regular one at 65.
    p.Text("       Lump-Sum Required Now:......................");
    p.At(53, Amount(v.retireQualifiedLumpSumNow));
    p.At(65, Amount(v.retireLumpSumNow));
    p.EndLine();
    p.Text("       or Yearly Deposit Amount Required:..........");
    p.At(53, Amount(v.retireQualifiedYearlyDeposit));
    p.At(65, Amount(v.retireYearlyDeposit));
    p.EndLine();
  }
  p.PrintRuleLine();
  p.Line("    Life Insurance Items:                              Yourself");
  p.At(55, "__________");
  p.EndLine();
  // The first EndLine closes the underline; this one adds the blank line below it.
  p.EndLine();
  itemLine("Capital Change to Consider:...............", capitalChange);
  p.PrintRuleLine();
  p.Line("    Income Protection Items:");
  itemLine("Net Amount(Excess or -Deficiency):........", netDisability);
  p.PrintRuleLine();
  p.Line("    Estate Preservation Items:");
  itemLine("Net Liquid Estate (-Taxes & Expenses):....", netLiquidEstate);
  // Works like the retirement section and brings its own rule; the rule after it is printed in
  // either case.
  if (education) {
    p.PrintRuleLine();
    p.Text("    Education Funding: Lump-Sum Amount Now:........");
    p.At(53, Amount(v.educationLumpSumNow));
    p.EndLine();
    p.Text("                       or Yearly Deposit Required:.");
    p.At(53, Amount(v.educationYearlyDeposit));
    p.EndLine();
  }
  p.PrintRuleLine();
  // The fill after the footer makes the page its exact length whatever was left out.
  p.FinishPage(std::string(" Summary Financial Analysis ") + "Report - Page " + plat::NumText(1) +
               "of" + plat::NumText(1) + "Page");
}

}  // namespace trakt2
