/*
 * Shows the net-worth report page by page or, on a print start, prints one of two forms and goes
 * back to the summary menu. AfterDataLoaded makes that choice from the hand-over. For a report
 * page the heading is drawn here and the body comes from a table of steps, whose item rows and
 * value ids are answered by PrintItemRows and ReportValue. Shares go through assetsBase, so
 * ComputeReportTotals has to run before a page is drawn. BeforeReturnSwitch saves the outcome
 * using the flags that the print job left behind.
 */
#include "viewers/networth/trakt1.h"

#include <array>

#include "common/category_file.h"
#include "common/print_pipeline.h"
#include "platform/convert.h"
#include "platform/date.h"
#include "platform/files/record_file.h"
#include "platform/session/runner.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

using namespace trakt1;

namespace {

constexpr ReportSubject kSubjects[] = {
    {SUBJECT_NET_WORTH, "  Assets/Liab - Pg   of   Pgs", 5, 73, kNetWorthInputFile,
     kNetWorthCategoryFile},
};

// Column headings of the pages with rates (1, 2) and of the others, with the rule under each.
struct ColumnHeading {
  const char* text;
  // Both ends belong to the rule: 7 to 73 is drawn as 73 - 7 + 1 = 67 characters.
  int ruleFrom, ruleTo;
  std::array<int, 3> gaps;  // 0: none
};
// Each gap lies one column left of a value column in PrintItemRows: 43, 54 and 63 against 44, 55
// and 64. Move them together.
constexpr ColumnHeading kRateHeading = {
    "  Assets/Liabilities Analysis             Amount    Rate   %of Assets", 7, 73, {43, 54, 63}};
constexpr ColumnHeading kShareHeading = {
    "  Assets/Liabilities Analysis                 Amount    % of Assets  ", 7, 71, {46, 60, 0}};

struct SectionTitle {
  int page, row, col;
  const char* text;
};
constexpr SectionTitle kSectionTitles[] = {
    {1, 7, 6, " Cash Assets "},
    {1, 13, 6, " Investment Assets "},
    {2, 7, 5, " Retirement Assets:"},
    {3, 7, 9, " Personal/Property Assets "},
    {4, 7, 9, " Liabilities Owed "},
    {5, 7, 9, " Net Worth "},
};

// The item rows of a page with rates: amount slot 2k - 1, rate slot 2k; otherwise one slot, k + 10.
constexpr int AmountSlotWithRate(int item) { return 2 * item - 1; }
// Amounts and rates alternate: item 3 has its amount in slot 5 and its rate in slot 6. On the
// pages without rates the same item reads slot 13.
constexpr int RateSlot(int item) { return 2 * item; }
constexpr int AmountSlot(int item) { return item + 10; }

}  // namespace

Trakt1Program::Trakt1Program()
    : ReportViewerModule({.subjects = kSubjects, .defineWideWindow = true}) {}

void Trakt1Program::AfterDataLoaded() {
  // A form job cancelled in the Print Action Menu stays pending in printChoice, so
  // only a print start (from the print path) prints; a view shows the report.
  const int job = handOver.printChoice;
  const bool formChoice = job == PRINT_TUTORIAL_CHECKLIST || job == PRINT_CHECKUP_FORM;
  if (formChoice && handOver.actionCode == ACTION_PRINT) RunPrintJob();
  // A print start without a form job has nothing to show.
  if (handOver.actionCode == ACTION_PRINT) ReturnToSummaryMenu();
}

// Sets formJob before printing, so that BeforeReturnSwitch marks the choice as done whether the
// job finished or was cancelled.
void Trakt1Program::RunPrintJob() {
  formJob = true;
  const int displayType = VideoDisplayType();
  const bool monochrome = displayType == kMonochromeDisplay;
  PrintPipeline pipeline(caseOptions.printerType, ScreenPaletteForDisplay(displayType));
  PrintJobParams params;
  params.statusText = " Print TALVO Program Tutorial Check-List Form";
  params.alert.monochromeHint = monochrome;
  const bool checkUp = handOver.printChoice == PRINT_CHECKUP_FORM;
  // The stamp shows the previous check-up print; the new date is stamped on the return.
  const std::string previousCheckUp = caseOptions.checkUpDate;
  // The callback captures locals by reference, so it must run before this method ends.
  // checkUpPrinted is not cleared again, so a cancel after the first page still stamps the new
  // date.
  pipeline.RunPrintJob(params, [&](PrintPipeline& p) {
    if (checkUp) PrintCheckUpPage(p, handOver.caseNumber, previousCheckUp);
    else PrintTutorialPage(p);
    // A check-up counts as printed once its first page went out.
    if (checkUp && p.job().pageNumber == 1 && !p.cancelled()) checkUpPrinted = true;
  });
  ReturnToSummaryMenu();
}

void Trakt1Program::BeforeReturnSwitch() {
  // Tested before actionCode is overwritten below; afterwards a print start could no longer be
  // told apart and columns 25 to 67 of row 19 would stay unblanked.
  if (handOver.actionCode == ACTION_PRINT) {
    SetColor(palette.black, palette.brown);
    PrintAt(19, 25, std::string(43, ' '));
    SetScreenColors();
  }
  handOver.actionCode = ACTION_RETURNED;
  // Without a form job the choice is written back as it came, so a form left pending survives a
  // look at the report.
  if (formJob) handOver.printChoice = PRINT_DONE;
  // The hand-over and the stamp are one save, made after the form's pages are
  // written out and flushed to the printer file.
  plat::SaveBatch save;
  WriteHandOverRecord(handOver);
  // A job cancelled before its first page keeps the previous check-up date.
  if (checkUpPrinted) {
    // A date as mm-dd-yyyy has ten characters and gets two blanks to fill the field.
    caseOptions.checkUpDate = plat::PadRight(TodayDate(), kCheckUpDateWidth);
    WriteCaseOptionsRecord(caseOptions, handOver.caseNumber);
  }
  save.Commit();
}

void Trakt1Program::ShowReportHeading() {
  ShowReportTitle();
  // Pages 1 and 2 carry rates. PrintItemRows makes the same split, and the two must agree or the
  // values land under the wrong headings.
  const ColumnHeading& heading = currentPage <= 2 ? kRateHeading : kShareHeading;
  SetPaint(ReportPaint::kTitle);
  PrintAt(5, 5, heading.text);
  SetColor(palette.black, palette.white);
  PrintAt(6, heading.ruleFrom, std::string(heading.ruleTo - heading.ruleFrom + 1, '\xC4'));
  // The gaps are cut by printing blanks over the finished rule; drawn first, they would be covered
  // by it. An entry of 0 is a filler and prints nothing.
  for (int col : heading.gaps)
    if (col != 0) PrintAt(6, col, " ");
  SetPaint(ReportPaint::kValue);
  ShowPageNumber();
  SetScreenColors();
  for (const SectionTitle& t : kSectionTitles)
    if (t.page == currentPage) PrintAt(t.row, t.col, t.text);
}

// Replaces a zero total by 1 so that Share has a usable divisor. With no assets an amount of 0
// then shows as 0 %, not as the result of 0 / 0.
void Trakt1Program::ComputeReportTotals() {
  const int32_t total = masterResults[MasterSlot::totalAssets];
  assetsBase = total != 0 ? total : 1;
}

void Trakt1Program::DrawPageBody() {
  const std::span<const ReportPage> pages = NetWorthPages();
  // Pages count from 1 and the table from 0. Without a subject, or with a page outside the table,
  // the body stays empty.
  if (subject && currentPage >= 1 && currentPage <= static_cast<int>(pages.size()))
    DrawReportSteps(pages[currentPage - 1]);
}

// The item number is the row less the offset. With offset 7, row 9 is item 2: on page 1 it takes
// amount slot 3 and rate slot 4, on page 3 amount slot 12.
void Trakt1Program::PrintItemRows(int firstRow, int lastRow, int offset) {
  const bool withRates = currentPage <= 2;
  for (int row = firstRow; row <= lastRow; ++row) {
    const int k = row - offset;
    if (k < 1 || k > kValueSlotCount) continue;
    SetScreenColors();
    const int amount = withRates ? inputValues[AmountSlotWithRate(k)] : inputValues[AmountSlot(k)];
    if (withRates) {
      PrintAt(row, 5, itemCodes[k] + itemCaptions[k]);
      SetPaint(ReportPaint::kValue);
      PrintAt(row, 44, plat::FormatPattern(kAmountPattern, amount));
      // Rates are stored as hundredths of a percent: 725 prints as 7.25.
      PrintAt(row, 55, plat::FormatPattern(kRatePattern, inputValues[RateSlot(k)] / 100.0));
      PrintAt(row, 64, plat::FormatPattern(kSharePattern, Share(amount)));
    } else {
      PrintAt(row, 10, itemCodes[k] + itemCaptions[k]);
      SetPaint(ReportPaint::kValue);
      PrintAt(row, 49, plat::FormatPattern(kAmountPattern, amount));
      PrintAt(row, 62, plat::FormatPattern(kSharePattern, Share(amount)));
    }
    SetScreenColors();
  }
}

// Percent of total assets: 25000 out of 200000 gives 12.5. The double parameter keeps the division
// from dropping the fraction.
double Trakt1Program::Share(double amount) const { return amount / assetsBase * 100.0; }

double Trakt1Program::ReportValue(int id) {
  const ValueRecord& m = masterResults;
  auto rate = [](int32_t stored) { return stored / 100.0; };
  const double cash = m[MasterSlot::cashAssets];
  const double investment = m[MasterSlot::investmentAssets];
  const double clientRetirement = results2[Results2Slot::clientRetirementAssets];
  // Added as doubles, so two large stored amounts cannot overflow an integer sum.
  const double retirement =
      clientRetirement + static_cast<double>(results2[Results2Slot::spouseRetirementAssets]);
  const double personal = static_cast<double>(m[MasterSlot::personalAssets]) +
                          static_cast<double>(m[MasterSlot::otherAssets]);
  const double assets = m[MasterSlot::totalAssets];
  const double liabilities = m[MasterSlot::totalLiabilities];
  switch (id) {
    case kCashAssets: return cash;
    case kCashAssetsShare: return Share(cash);
    case kCashReturnRate: return rate(results3[Results3Slot::cashReturnRate]);
    case kInvestmentAssets: return investment;
    case kInvestmentAssetsShare: return Share(investment);
    case kInvestmentReturnRate: return rate(results3[Results3Slot::investmentReturnRate]);
    case kClientRetirementAssets: return clientRetirement;
    case kClientRetirementAssetsShare: return Share(clientRetirement);
    case kClientRetirementReturnRate:
      return rate(results3[Results3Slot::clientRetirementReturnRate]);
    case kRetirementAssets: return retirement;
    case kRetirementAssetsShare: return Share(retirement);
    case kPersonalAssets: return personal;
    case kPersonalAssetsShare: return Share(personal);
    case kTotalLiabilities: return liabilities;
    // Liabilities are measured against the assets, not against their own total. With assets of
    // 200000 and liabilities of 50000 this is 25 % and the net worth share 75 %; above 100 % the
    // net worth is negative.
    case kTotalLiabilitiesShare: return Share(liabilities);
    case kTotalAssets: return assets;
    case kTotalAssetsShare: return Share(assets);
    case kNetWorth: return assets - liabilities;
    case kNetWorthShare: return Share(assets - liabilities);
    default: return 0;
  }
}

TALVO_PROGRAM("TRAKT1", Trakt1Program);
