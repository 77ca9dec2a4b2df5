/*
 * Draws the life insurance and estate reports, taking each page from a table of steps whose
 * figures come from ReportValue. Monthly amounts are turned into yearly ones on the way to the
 * screen, through Yearly. CapitalDifference serves both the printed figure and the choice of tip,
 * so the two agree. Amounts are worked out in 64 bits and limited to 32 when they are shown.
 */
#include "viewers/life/trakt15.h"

#include "common/category_file.h"
#include "platform/convert.h"
#include "platform/kit/screen.h"
#include "viewers/life/report_pages.h"

using namespace trakt15;

namespace {

constexpr ReportSubject kSubjects[] = {
    {SUBJECT_LIFE_INSURANCE, "Life Insurance-Pg x of x Pgs", 3, 72, kLifeInsuranceInputFile,
     kLifeInsuranceCategoryFile},
    {SUBJECT_ESTATE, "Estate Analysis-Pg 1 of 3 Pgs", 3, 0, kEstateInputFile,
     kProtectionEstateCategoryFile},
};

constexpr const char* kOtherSourceCaption = "Other Source Income:..........";
constexpr const char* kOtherYearlyCaption = "Other Yearly Income:..........";
constexpr int kMonthlyItems = 4;  // I(1)-I(4) are monthly amounts
constexpr int kMonthsPerYear = 12;

// The 64-bit parameter widens the amount before the multiplication, whose result could pass 32
// bits.
int64_t Yearly(int64_t monthly) { return kMonthsPerYear * monthly; }

}  // namespace

Trakt15Program::Trakt15Program() : ReportViewerModule({.subjects = kSubjects}) {}

// DrawPageBody treats a subject that fails this test as the estate report.
bool Trakt15Program::IsLife() const { return handOver.subjectCode == SUBJECT_LIFE_INSURANCE; }

void Trakt15Program::ShowReportHeading() { ShowReportTitle(); }

void Trakt15Program::DrawPageBody() {
  if (!subject) return;
  std::span<const ReportPage> pages = EstatePages();
  if (IsLife()) {
    // Set before the steps run, because PrintItemRows reads its captions from this array.
    itemCaptions[2] = kOtherSourceCaption;
    itemCaptions[4] = kOtherYearlyCaption;
    DrawReportSteps(LifeHeader());
    pages = LifePages();
  }
  if (currentPage >= 1 && currentPage <= static_cast<int>(pages.size()))
    DrawReportSteps(pages[currentPage - 1]);
}

void Trakt15Program::PrintItemRows(int firstRow, int lastRow, int offset) {
  for (int row = firstRow; row <= lastRow; ++row) {
    const int k = row - offset;
    if (k < 1 || k > kValueSlotCount) continue;
    SetScreenColors();
    PrintAt(row, 7, itemCodes[k] + itemCaptions[k] + "...");
    // A stored 250 in slot 3 shows as 3000; from slot 5 on, amounts stand as stored. The subject
    // is not tested, so this holds for either report.
    const int64_t amount = k <= kMonthlyItems ? Yearly(inputValues[k]) : inputValues[k];
    SetPaint(ReportPaint::kValue);
    PrintAt(row, 47, plat::FormatPattern(kAmountPattern, plat::SaturateInt32(amount)));
    SetScreenColors();
  }
}

int64_t Trakt15Program::TotalShortfall() const {
  return Yearly(results1[Results1Slot::lifeShortfallTotal]);
}

// With 500000 available, a monthly shortfall total of 30000 and expenses of 20000, the result is
// 500000 - 360000 - 20000 = 120000. It is not limited to 32 bits, so DrawCustomStep tests the true
// sign.
int64_t Trakt15Program::CapitalDifference() const {
  return static_cast<int64_t>(results1[Results1Slot::lifeCapitalAvailable]) - TotalShortfall() -
         results1[Results1Slot::lifeExpenses];
}

int64_t Trakt15Program::ShownEstateTax() const {
  // The case's own method "none" owes no tax, whatever the results hold.
  if (IsInternationalAnalysis(caseOptions.analysisType) &&
      inputValues[kEstateMethodSlot] == ESTATE_METHOD_NONE)
    return 0;
  // Also reached when the analysis is not international, whatever the method slot holds.
  return masterResults[MasterSlot::estateTaxDue];
}

// Amounts gather in value and are limited once at the end. The two rates return directly, which
// keeps the fraction of kMethodTaxRate: 4550 gives 45.5.
double Trakt15Program::ReportValue(int id) {
  const ValueRecord& r1 = results1;
  const ValueRecord& m = masterResults;
  const int64_t desired = r1[Results1Slot::lifeIncomeDesired];
  const int64_t sources = r1[Results1Slot::lifeIncomeSources];
  const int64_t expenses = r1[Results1Slot::lifeExpenses];
  const int64_t assets = m[MasterSlot::estateAssets];
  const int64_t liabilities = m[MasterSlot::estateLiabilities];
  const int64_t tax = ShownEstateTax();

  int64_t value = 0;
  switch (id) {
    case kYearlyDesired: value = Yearly(desired); break;
    case kYearlySources: value = Yearly(sources); break;
    // Turns negative when the sources exceed the desired income; it is not raised to 0.
    case kYearlyShortfall: value = Yearly(desired - sources); break;
    case kTotalShortfall: value = TotalShortfall(); break;
    case kLifeExpenses: value = expenses; break;
    case kShortfallAndExpenses: value = TotalShortfall() + expenses; break;
    case kCapitalAvailable: value = r1[Results1Slot::lifeCapitalAvailable]; break;
    case kCapitalDifference: value = CapitalDifference(); break;

    case kEstateAssets: value = assets; break;
    case kEstateLiabilities: value = liabilities; break;
    case kEstateNetWorth: value = assets - liabilities; break;
    case kPlanningItems: value = static_cast<int64_t>(inputValues[5]) + inputValues[6]; break;
    case kTaxableEstate: value = m[MasterSlot::taxableEstate]; break;
    case kPreliminaryTax: value = m[MasterSlot::preliminaryEstateTax]; break;
    case kUnifiedCredit: value = m[MasterSlot::unifiedCredit]; break;
    case kUsTaxRate: return m[MasterSlot::estateTaxRate];            // whole percent
    case kMethodTaxRate: return m[MasterSlot::estateTaxRate] / 100.0;  // percent x 100
    case kShownEstateTax: value = tax; break;
    case kEstateLiquidity: value = m[MasterSlot::estateLiquidity]; break;
    // Uses the tax as shown, so under the international method "none" just the liabilities remain.
    case kLiabilitiesToFund: value = tax + liabilities; break;
    case kLiquidEstate: value = m[MasterSlot::estateLiquidity] - tax - liabilities; break;
    default:
      // InputValue(5) is 105 and leads back to slot 5. An id of 100 or less without a case of its
      // own leaves 0.
      if (id > kInputValueBase) value = inputValues[id - kInputValueBase];
      break;
  }
  return plat::SaturateInt32(value);
}

void Trakt15Program::DrawCustomStep(int id) {
  switch (id) {
    // A difference of 0 leaves nothing to spare: a deficiency.
    case kCapitalTip: DrawReportSteps(CapitalDifference() < 1 ? DeficiencyTip() : CoveredTip()); break;
    case kEstateTaxLines:
      // The same test as in ShownEstateTax, so the tax lines drawn and the tax amount follow one
      // rule.
      if (IsInternationalAnalysis(caseOptions.analysisType))
        DrawReportSteps(MethodTaxLines(inputValues[kEstateMethodSlot]));
      else
        DrawReportSteps(UsTaxLines());
      break;
    default: break;
  }
}

TALVO_PROGRAM("TRAKT15", Trakt15Program);
