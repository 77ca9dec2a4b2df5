/*
 * Shows the retirement report by passing the step table of the current page to the base class. The
 * steps refer to item rows, value ids and custom drawings, which PrintItemRows, ReportValue and
 * DrawCustomStep answer. Two after-tax rates are kept between pages: a custom step works them out,
 * and ReportValue only reads them, so that step has to run before they are shown.
 */
#include "viewers/retirement/trakt14.h"

#include "common/category_file.h"
#include "common/rates.h"
#include "platform/convert.h"
#include "platform/kit/screen.h"
#include "viewers/retirement/report_pages.h"

using namespace trakt14;

namespace {

constexpr ReportSubject kSubjects[] = {
    {SUBJECT_RETIREMENT, "Retirement-Page   of 8 Pages ", 8, 0, kRetirementInputFile,
     kRetirementCategoryFile},
};
// A window of the viewer's own besides window 4; it is never opened.
constexpr ReportWindow kOwnWindow{5, 12, 68, 7, 18};

constexpr int kSalaryItem = 18;  // H(18)
constexpr int kReturnRateItem = 4;      // H(4), retired rate of return
constexpr int kRetiredTaxRateItem = 6;  // H(6)
constexpr int kInflationItem = 5;       // H(5), retired inflation rate

// A rate held as percent x 100 in percent, in single precision.
float Percent(int32_t stored) { return static_cast<float>(stored) / 100.0f; }

}  // namespace

Trakt14Program::Trakt14Program()
    : ReportViewerModule(
          {.subjects = kSubjects, .categoriesPerPage = false, .ownWindow = kOwnWindow}) {}

void Trakt14Program::ShowReportHeading() { ShowReportTitle(); }

void Trakt14Program::DrawPageBody() {
  if (!subject) return;
  std::span<const ReportPage> pages = RetirementPages();
  // The page number counts from 1, the table from 0; a page outside the table draws nothing.
  if (currentPage >= 1 && currentPage <= static_cast<int>(pages.size()))
    DrawReportSteps(pages[currentPage - 1]);
}

// Writes only the labels. The entered figures are separate values, fetched through the InputAmount
// and InputRate ids, and the column and dots depend on the page.
void Trakt14Program::PrintItemRows(int firstRow, int lastRow, int offset) {
  const ItemRowStyle style = ItemRowStyleOfPage(currentPage);
  SetScreenColors();
  for (int row = firstRow; row <= lastRow; ++row) {
    // With offset 5, row 9 is item 4. Rows that work out to a number below 1 or above
    // kValueSlotCount are passed over.
    const int k = row - offset;
    if (k >= 1 && k <= kValueSlotCount)
      PrintAt(row, style.col, itemCodes[k] + itemCaptions[k] + style.dots);
  }
}

// The rate before retirement comes from the computed results, the retired one from the entered
// items H(4) and H(6).
void Trakt14Program::ComputeAfterTaxRates() {
  preRetirementAfterTaxRate = AfterTaxRate(results2[Results2Slot::preRetirementReturnRate],
                                           results2[Results2Slot::preRetirementTaxRate]);
  retiredAfterTaxRate =
      AfterTaxRate(inputValues[kReturnRateItem], inputValues[kRetiredTaxRateItem]);
}

// The taxable return that just keeps up with inflation once tax is paid. Inflation stored as 300
// and tax as 2500 give 3.0 / 0.75 = 4.0 percent.
double Trakt14Program::TaxableRate() const {
  // A stored 10000 becomes exactly 1.0 here, so the comparison with zero below can be exact.
  const float keep = 1.0f - Percent(inputValues[kRetiredTaxRateItem]) / 100.0f;
  // A retired tax rate of 100 % leaves nothing to divide by.
  if (keep == 0.0f) return 0;
  return Percent(inputValues[kInflationItem]) / keep;
}

// Rates return directly as fractions. Amounts are gathered in a 64-bit value and limited to the
// 32-bit range at the end, so a sum or difference cannot wrap around on the way.
double Trakt14Program::ReportValue(int id) {
  const ValueRecord& r1 = results1;
  const ValueRecord& r2 = results2;
  const RetirementDateSlots& at = kFirstRetirementDate;
  const int64_t desired = r1[at.retireIncomeDesired];
  const int64_t total = r1[at.retireTotalIncome];
  auto rate = [](int64_t hundredths) { return hundredths / 100.0; };

  int64_t value = 0;
  switch (id) {
    case kRetirementAge: value = r1[Results1Slot::clientRetirementAge]; break;
    case kCurrentAge: value = r1[Results1Slot::clientAge]; break;
    case kYearsToRetire:
      value = static_cast<int64_t>(r1[Results1Slot::clientRetirementAge]) -
              r1[Results1Slot::clientAge];
      break;
    case kIncomeDesiredToday: value = r1[Results1Slot::retireIncomeDesiredToday]; break;
    case kPreRetirementInflation: return rate(r2[Results2Slot::preRetirementInflation]);
    case kIncomeDesired: value = desired; break;
    case kSalaryIncome: value = r1[at.retireSalaryIncome]; break;
    case kBenefitsIncome: value = r1[at.retireBenefitsIncome]; break;
    case kOtherIncome: value = r1[at.retireOtherIncome]; break;
    case kSpecialFundIncome: value = r1[at.retireSpecialFundIncome]; break;
    case kPlansIncome: value = r1[at.retirePlansIncome]; break;
    case kTotalIncome: value = total; break;
    // Keeps its sign, unlike the shortfall below. An income of 3000 against 4000 desired gives
    // -1000 here and a shortfall of 1000; an income of 4500 gives 500 and 0.
    case kNetAmount: value = total - desired; break;
    case kPreRetirementTaxRate: return rate(r2[Results2Slot::preRetirementTaxRate]);
    // This rate is stored with four decimals, not two: 52500 stands for 5.25 percent.
    case kFundAfterTaxRate: return r1[Results1Slot::firstFundAfterTaxRate] / 10000.0;
    case kSpecialFundValue: value = r1[at.retireSpecialFundValue]; break;
    // Stays 0 until the kComputeAfterTaxRates step has run.
    case kRetiredAfterTaxRate: return rate(retiredAfterTaxRate);
    case kPlansValue: value = r1[at.retirePlansValue]; break;
    case kAssetSale: value = r2[Results2Slot::retireAssetSale]; break;
    case kAdjustedBalance:
      value = static_cast<int64_t>(r2[Results2Slot::retireAssetSale]) + r1[at.retirePlansValue];
      break;
    case kCapitalNeeded: value = r1[at.retireCapitalNeeded]; break;
    // What the income falls short by; nothing when it covers the desired income.
    case kMonthlyShortfall: value = desired - total < 1 ? 0 : desired - total; break;
    case kQualifiedLumpSumNow: value = r2[Results2Slot::retireQualifiedLumpSumNow1]; break;
    case kQualifiedYearlyDeposit: value = r2[Results2Slot::retireQualifiedYearlyDeposit1]; break;
    case kPreRetirementAfterTaxRate: return rate(preRetirementAfterTaxRate);
    case kLumpSumNow: value = r1[at.retireLumpSumNow]; break;
    case kYearlyDeposit: value = r1[at.retireYearlyDeposit]; break;
    case kTaxableRate: return TaxableRate();
    default:
      // The higher base is tested first because rate ids also exceed the lower one. Id 204 is the
      // rate H(4); tested second, it would be read as amount H(104).
      if (id > kInputRateBase) return rate(inputValues[id - kInputRateBase]);
      if (id > kInputAmountBase) value = inputValues[id - kInputAmountBase];
      break;
  }
  return plat::SaturateInt32(value);
}

// A step need not draw: kComputeAfterTaxRates only sets the two rate members, and ids not listed
// do nothing.
void Trakt14Program::DrawCustomStep(int id) {
  switch (id) {
    // Page 1 always comes first, and every drawing of it works the rates out again.
    case kComputeAfterTaxRates: ComputeAfterTaxRates(); break;
    case kSalaryCaptionRow:
      SetScreenColors();
      // Prints the caption without its item code, at a fixed place, where PrintItemRows would put
      // the code in front.
      PrintAt(7, 10, itemCaptions[kSalaryItem] + kNineDots);
      break;
    default: break;
  }
}

TALVO_PROGRAM("TRAKT14", Trakt14Program);
