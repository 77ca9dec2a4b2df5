// The three retirement entry pages: rates and ages, the special fund and the
// retirement plans, the income desired and the incomes expected at retirement.
#include <string>
#include <vector>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/retirement/retirement_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

using namespace pc_colour;

using Lines = std::vector<std::string>;

// Builds the three retirement entry screens from tables of items and runs them through
// RunEntryPage. Each page method first places its suggested values in the edit buffers if this is
// the first entry in input mode, then picks the key name shown in the comments, adapts a copy of
// its table to the type of analysis, and has RetirementPageLayout turn it into fields, hints and
// comment boxes. Lambdas added to the layout draw the parts that differ by page and write the
// offered amounts into gaps left in the comment lines. The pages share editBuffers and
// firstTimeStage, and pages 2 and 3 draw over page 1's window.
enum Kind { kRate, kWhole };

// The comment box needs two rows more than the comment has lines: rows 18 to 21 take two lines, 15
// to 20 take four. A changed text must keep to this, or the rows must change with it. The empty
// H(20) entry of kPage3 is replaced before use.
struct ItemText {
  int buffer;
  Kind kind;
  std::string description;  // row 23 from column 12
  int commentTop;
  int commentBottom;
  Lines comment;
};

// The rate items' second comment line offers the economic assumption; {key} is Enter or F9.
const char* const kRateIndicatedLine =
    "       F(#) Rate Indicated:..      -Edit Rate or {key}=Indicated Rate.";

// Item numbers equal buffer numbers on this page, which lets RetirementPage1 pass an item number
// straight to AssumedRate. That does not hold for the other two tables, which start at buffers 11
// and 17.
const ItemText kPage1[] = {
    {1, kRate, "Pre-Retired Rate of Return", 18, 21,
     {" NOTE: Before Tax Rate for Pre-Retirement Analysis Purposes.", kRateIndicatedLine}},
    {2, kRate, "Pre-Retired Inflation Rate", 18, 21,
     {" NOTE: Annual Inflation Rate for Pre-Retirement Purposes.", kRateIndicatedLine}},
    {3, kRate, "Pre-Retired Tax Rate", 18, 21,
     {" NOTE: Marginal Tax  Rate for Pre-Retirement Analysis Purposes.", kRateIndicatedLine}},
    {4, kRate, "Retired Rate of Return", 18, 21,
     {" NOTE: Before Tax Rate for Post Retirement Analysis Purposes.", kRateIndicatedLine}},
    {5, kRate, "Retired Inflation Rate", 18, 21,
     {" NOTE: Annual Inflation Rate for Post Retirement Purposes.", kRateIndicatedLine}},
    {6, kRate, "Retired Tax Rate", 18, 21,
     {" NOTE: Marginal Tax Rate for After Retirement Analysis Purposes.", kRateIndicatedLine}},
    {7, kWhole, "Current Age of {name}", 18, 20, {" NOTE: Current Age {name}"}},
    {8, kWhole, "Age Desired to Retire for {name}", 18, 21,
     {" NOTE: Age Desired to Retire for {name}", "       (Can Not be Less than Current Age)"}},
};

// Has to stay above kPage2: objects at namespace level in one source file are initialised in the
// order of their definitions, and the table copies these lines while it is being built.
const Lines kYearlyAddComment = {
    " NOTE: Amount Expected to be Added to Prior Account on a Yearly Basis.",
    "       If Plan is to Increase Additions to This Account, Add to the ",
    "       Next Entry The Yearly PerCentage Increase Planned."};
const Lines kFundRateComment = {
    " NOTE: Average Before Tax Rate of Return This Account is Expected",
    "       to Earn. Add to This Rate, Any Planned PerCentage Increase in ",
    "       Amount to be Added Each Year."};

// H(14)'s second line depends on the type of analysis: {plans} is filled in at page entry.
const ItemText kPage2[] = {
    {11, kWhole, "Special Fund Balance", 16, 20,
     {" NOTE: Current Amount of Savings & Investments, Outside of Retirement",
      "       Plans Allocated Especially for Retirement. D(4)-D(6) Current",
      "       Investments Indicated:         -Edit Amount or {key}=Indicated."}},
    {12, kWhole, "Yearly Add to Special Fund", 16, 20, kYearlyAddComment},
    {13, kRate, "Rate of Return Expected", 16, 20, kFundRateComment},
    {14, kWhole, "Retirement Plans Balance", 15, 20,
     {" NOTE: Current Balance of Qualified (Tax Benefit) Retirement Plans.", "{plans}",
      "       Assets Analysis Current Retirement Accounts Amounts Indicated",
      "       as:.....        -Edit Amount or {key}=Current Indicated."}},
    {15, kWhole, "Yearly Add to Retire Plans", 16, 20, kYearlyAddComment},
    {16, kRate, "Rate of Return Expected", 16, 20, kFundRateComment},
};

// Defined ahead of kPage3 for the same reason of initialisation order; items 19 and 23 both copy
// it.
const Lines kIncomeRateComment = {" NOTE: Any Expected Average PerCent Increase for Cost of Living",
                                  "       Adjustments on Above Income."};

// H(20)'s comment depends on the type of analysis and is chosen at page entry.
const ItemText kPage3[] = {
    {17, kWhole, "Monthly Income Desired", 17, 21,
     {" NOTE: Income Desired Per Month in Todays Amounts for Retirement.",
      "       Guidelines Suggest 80% of Total Current Monthly Income.",
      "       Amount Indicated as:..        -Edit Amount or {key}=Indicated."}},
    {18, kWhole, "Monthly Retired Salary Income", 17, 20,
     {" NOTE: Amount of Monthly Income in Todays Amounts, Expected from any",
      "       Salary or Any Part-Time Work, When Retired."}},
    {19, kRate, "Rate Change Expected to Above Income", 17, 20, kIncomeRateComment},
    {20, kWhole, "Government Provided Benefits", 17, 21, {}},
    {21, kRate, "Rate Change Expected to Above Benefits", 17, 20,
     {" NOTE: Any Expected Average PerCent Increase in Benefits for Cost of",
      "       Living Adjustments on Above Benefits."}},
    {22, kWhole, "Other Sources Income", 17, 20,
     {" NOTE: Amount of Monthly Benefits in Todays Amounts, Expected from",
      "       Other (Defined Benefit) Pension Plans, When Retired."}},
    {23, kRate, "Rate Change Expected to Above Income", 17, 20, kIncomeRateComment},
    {24, kWhole, "Sale of Assets When 1st Person Retires", 17, 21,
     {" NOTE: Usually Some Assets are Excess, When a Person Retires. Perhaps",
      "       an Extra Vehicle, the Home is Too Large, Etc. Enter Net Amount",
      "       Expected, at Retirement, If Excess Assets were Sold."}},
};
const ItemText kSocialSecurityBenefits = {
    20, kWhole, "Government Provided Benefits", 17, 21,
    {" NOTE: Monthly Amount Expected for Social Security Benefits.",
     "       Benefits Estimate:     Low         Average         High",
     "       Worker Only:.........  750 ........ 1025 ......... 1125 "}};
const ItemText kGovernmentBenefits = {
    20, kWhole, "Government Provided Benefits", 17, 19,
    {" NOTE: Monthly Amount Expected From any Government Provided Benefits."}};

void Cyan(int row, int col, const std::string& text) { PrintAt(row, col, text, kBlack, kCyan); }

// "%" beside the rate fields: the whole-number fields, drawn later, cover it.
void PercentColumn(int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) Cyan(row, 58, "%  ");
}

// Row 7 carries the headings on page 1. The later pages put theirs on row 8, so this line can take
// over the row once it is blanked.
void AnalysisLine(const std::string& name) {
  BlankColumns(7, 10, 69, kBlack, kWhite);
  PrintAt(7, 10, " Analysis for Retirement of " + name, kBlack, kWhite);
}

// Filled by position, so the order of the members matters: {1, 7, 3, 12, 4} is page 1 with
// headings on screen row 7, a box from window row 3 to 12 and the first item on row 4. Pages 2 and
// 3 start one row lower to make room for the analysis line.
struct PageFrame {
  int page;
  int headingRow;
  int boxTop, boxBottom;
  int firstItemRow;
};

// Turns a page's items into a layout, adding one field, one hint and one comment per item in the
// same order. The caller must have replaced texts that depend on the analysis, because the lines
// are copied here.
EntryPageLayout RetirementPageLayout(Trakt13Program& p, const PageFrame& frame,
                                     const std::vector<ItemText>& items, const std::string& key) {
  EntryPageLayout layout;
  layout.page = frame.page;
  layout.nextState = frame.page < 3 ? 1 : 0;
  layout.priorState = frame.page > 1 ? 1 : 0;
  layout.repaintOnCommentClose = false;  // pages 2 and 3 draw into page 1's window
  layout.openWindow = frame.page == 1;
  layout.boxTop = frame.boxTop;
  layout.boxBottom = frame.boxBottom;
  layout.headings = {{frame.headingRow, 14, " Line# "},
                     {frame.headingRow, 26, " Item "},
                     {frame.headingRow, 53, " Data "}};
  // The list must not be empty, as front() needs an element. Each table holds consecutive buffers,
  // so the first buffer and the item count describe the whole page: 11 and 6 stand for buffers 11
  // to 16.
  layout.firstCategoryRow = items.front().buffer;
  layout.itemRows = static_cast<int>(items.size());
  layout.firstItemRow = frame.firstItemRow;
  layout.bracketCols = {51, 61};
  layout.inputModeWord = "Input ";
  layout.editModeWord = " Edit ";
  layout.note = "";
  const std::string name = plat::PadRight(p.caseOptions.firstNameForReports, 10);
  int windowRow = frame.firstItemRow;
  for (const ItemText& item : items) {
    if (item.kind == kRate)
      layout.fields.push_back({item.buffer, windowRow, 43, 6, 5, WIN_FIELD_DECIMAL});
    else
      layout.fields.push_back({item.buffer, windowRow, 43, 9, 8, WIN_FIELD_WHOLE});
    ++windowRow;
    layout.hints.push_back({"", 0, 0, ReplaceMarks(item.description, "{name}", name), 12, 12});
    CommentLayout comment{item.commentTop, item.commentBottom, {}};
    // The marks are filled in on copies, so the constant tables keep them for the next entry, when
    // the key may be a different one.
    for (const std::string& line : item.comment)
      comment.lines.push_back(ReplaceMarks(ReplaceMarks(line, "{key}", key), "{name}", name));
    layout.comments.push_back(comment);
  }
  // The items are captured by value because the layout outlives this call's parameter. The program
  // is captured by reference, so the value lands in its own edit buffer. Item numbers count from
  // 1: item 4 of page 2 is items[3], buffer 14. An item without an offered value, such as an age,
  // beeps and keeps its buffer.
  layout.indicatedValue = [&p, items](int item) {
    const std::string text = p.IndicatedText(items[item - 1].buffer);
    if (text.empty())
      Beep();
    else
      p.editBuffers[items[item - 1].buffer] = EditBufferText(text);
  };
  return layout;
}

}  // namespace

void Trakt13Program::RetirementPage1() {
  // Placing suggestions just on the first entry keeps a later visit from overwriting what the user
  // has typed. The ages in buffers 7 and 8 get none.
  if (FirstInputAllEntry(1)) {
    for (int buffer = 1; buffer <= 6; ++buffer)
      editBuffers[buffer] = EditBufferText(IndicatedText(buffer));
    firstTimeStage = 1;
  }
  // Enter is named until page 2 has placed its own suggestions and raised the stage to 2; after
  // that, or in edit mode, the comment names F9.
  const std::string key = InputAllMode() && firstTimeStage <= 1 ? "Enter" : "F9";
  std::vector<ItemText> items(std::begin(kPage1), std::end(kPage1));
  // Numbers the rates 1, 2, 3 and again 1, 2, 3, for the pre-retired and the retired group: k = 4
  // gives F(2). Each of the first six items must have a second comment line.
  for (int k = 0; k < 6; ++k)
    items[k].comment[1] = ReplaceMarks(items[k].comment[1], "#", std::to_string(k % 3 + 1));
  EntryPageLayout layout = RetirementPageLayout(*this, {1, 7, 3, 12, 4}, items, key);
  layout.inputHelpEnding = " or Alt=Data Options Menu";
  const std::string name = plat::PadRight(caseOptions.firstNameForReports, 10);
  layout.drawExtras = [name] {
    PercentColumn(8, 15);
    // The parentheses enclose eleven blanks, filled below by a space and the name padded to ten.
    // "Current Age(" is 12 characters long from column 21, so the gap begins at column 33.
    PrintAt(14, 21, "Current Age(           ):....", kBlack, kWhite);
    PrintAt(15, 21, "Age to Retire(           ):..", kBlack, kWhite);
    Cyan(14, 33, " " + name);
    Cyan(15, 35, " " + name);
  };
  layout.drawCommentExtras = [this](int item) {
    // Rates are held as percent x 100, so 725 is shown as 7.25. The six-character pattern fills
    // the six-blank gap in the comment line, which lies before {key}, so the length of the key
    // name cannot shift it.
    if (item <= 6) Cyan(20, 35, plat::FormatPattern("###.##", AssumedRate(item) / 100.0));
  };
  RunEntryPage(*this, layout);
}

void Trakt13Program::RetirementPage2() {
  // Has to come before the key is chosen: on the first entry the stage becomes 2 here, and the
  // comments then name Enter.
  if (FirstInputAllEntry(2)) {
    editBuffers[11] = EditBufferText(IndicatedText(11));
    editBuffers[14] = EditBufferText(IndicatedText(14));
    firstTimeStage = 2;
  }
  // Enter takes the offered value only while it still stands in the field as placed.
  const std::string key = InputAllMode() && firstTimeStage == 2 ? "Enter" : "F9";
  std::vector<ItemText> items(std::begin(kPage2), std::end(kPage2));
  // Overwrites the {plans} line by its position, so H(14) must stay the fourth item and this its
  // second line.
  items[3].comment[1] = !IsInternationalAnalysis(caseOptions.analysisType)
                            ? "       Examples: Annuities, IRA, SEP, Keogh, 401K, 403B(TSA), etc."
                            : "       Include any Tax Benefit Accounts not Previously Entered.";
  EntryPageLayout layout = RetirementPageLayout(*this, {2, 8, 4, 11, 5}, items, key);
  const std::string name = plat::PadRight(caseOptions.firstNameForReports, 10);
  const std::string heading =
      std::string(InputAllMode() ? " Input All Data Information -" : " Edit Data Information -") +
      " Page 2 of 3 Pages";
  layout.drawExtras = [name, heading] {
    BlankColumns(6, 10, 57, kBrightWhite, kBrown);
    PrintAt(6, 11, heading, kBrightWhite, kBrown);
    AnalysisLine(name);
    PercentColumn(9, 14);
    // Page 1's box closes one window row lower than this one, 12 against 11, so its bottom edge is
    // wiped together with the rows beneath it.
    for (int row = 16; row <= 18; ++row) BlankColumns(row, 10, 69, kBlack, kWhite);
  };
  layout.drawCommentExtras = [this](int item) {
    // The third of three comment lines in a box from row 16 is on row 19. The amounts are nine
    // characters wide and end just before "-Edit" in both comments.
    if (item == 1) Cyan(19, 35, investmentsText);
    if (item == 4) Cyan(19, 20, retirementAccountsText);
  };
  RunEntryPage(*this, layout);
}

void Trakt13Program::RetirementPage3() {
  if (FirstInputAllEntry(3)) {
    editBuffers[17] = EditBufferText(IndicatedText(17));
    firstTimeStage = 3;
  }
  const std::string key = InputAllMode() && firstTimeStage == 3 ? "Enter" : "F9";
  std::vector<ItemText> items(std::begin(kPage3), std::end(kPage3));
  // The whole item is exchanged and not just its text, because the box height differs: three lines
  // need rows 17 to 21, one line rows 17 to 19.
  items[3] = !IsInternationalAnalysis(caseOptions.analysisType) ? kSocialSecurityBenefits
                                                                : kGovernmentBenefits;
  EntryPageLayout layout = RetirementPageLayout(*this, {3, 8, 4, 13, 5}, items, key);
  const std::string name = plat::PadRight(caseOptions.firstNameForReports, 10);
  layout.drawExtras = [name] {
    AnalysisLine(name);
    PercentColumn(9, 16);
    // Page 2's box bottom would show through beside the brackets.
    for (int row = 9; row <= 16; ++row) BlankColumns(row, 62, 68, kBlack, kWhite);
  };
  layout.drawCommentExtras = [this](int item) {
    // Goes through the numeric value so that the amount can be set in eight characters, the width
    // of the gap in this comment line.
    if (item == 1)
      Cyan(20, 35, plat::FormatPattern("########", ValueFromEntryText(IndicatedText(17))));
  };
  // Input mode: past the last item the completion dialog follows, by way of page 1.
  layout.completionMarkAfterLast = true;
  layout.pageAfterLast = 1;
  RunEntryPage(*this, layout);
}
