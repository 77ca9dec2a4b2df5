// TRAKT11's entry page: the subject's items with their hints, comments,
// first-time suggestions and F9 values, and the estate method's ES(9) field.
#include <string>
#include <vector>

#include "common/entry_page.h"
#include "common/screen_palette.h"
#include "input/economic/economic_input.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"

namespace {

using namespace pc_colour;
constexpr int kMethodItem = 8;
constexpr int kMethodDataItem = 9;
// The highest edit buffer the page can use; Run blanks the buffers from the last shown item up to
// this one.
constexpr int kLastBuffer = 9;

// Row 23 and the comment window of one item.
struct ItemHelp {
  const char* description;  // row 23 from column 12 in place of the caption, or nullptr
  int blankFrom;            // the caption's colon and dot leader are blanked from here
  int top;                  // comment window rows (the estate's before its offset)
  int bottom;
  std::vector<const char*> lines;
  // Counts from 0 within lines, and -1 means the item shows no value. The value lands on row top +
  // 1 + valueLine: for F(4), 13 + 1 + 3 = row 17.
  int valueLine = -1;  // the line that carries the item's indicated value
  int valueCol = 0;
  // Set both last lines or neither: CommentLines tests only editLast, and then makes a string of
  // inputLast in input-all mode, which must not be null.
  const char* editLast = nullptr;  // a last line that differs by mode
  const char* inputLast = nullptr;
};

// The run of blanks is where DrawCommentExtras writes the value, so its position is tied to
// valueCol. The ending, with its hyphen and trailing space, is what makes CommentLines add the key
// hint; a changed ending would lose the hint.
const char* const kIndicatedAmountLine = "       Indicated Amount:..         -Edit Amount or ";
const char* const kIndicatedIncomeLine = "       =Indicated Amount:..         -Edit Amount or ";

// Indexed by item - 1. The bottom row must leave room for the mode-dependent last line too: F(3)
// has seven lines and one more, so 12 + 8 + 1 = 21. F(1)'s second line ends without a hyphen on
// purpose of the match in CommentLines: no key is added, and the last line completes the sentence.
const ItemHelp kEconomicHelp[] = {
    {"Assumed General Before Tax Rate of Return", 0, 13, 17,
     {" NOTE: The assumed interest rate taxable investments can earn,",
      "       on average, in the current environment. Edit Amount or "},
     -1, 0, "       Press F9=Suggested Amount of 8%.",
     "       Press Enter for Suggested Amount of 8%."},
    {"Assumed Annual Inflation (Change if Prices) Rate Expected", 0, 13, 17,
     {" NOTE: The average anticipated annual rate of inflation between",
      "       now and retirement (Usually 3% less than rate above)."},
     -1, 0, "       Edit Amount or Press F9=Suggested Amount of 5%.",
     "       Edit Amount or Press Enter for Suggested Amount of 5%."},
    {"Assumed Marginal Tax Rate (Rate of Tax on Next Earnings Increment)", 0, 12, 21,
     {"  NOTE: Enter the marginal tax rate (rate of tax on next increment   ",
      "        of earned and/or investment income). Use below as guideline. ",
      " **** Approximate US Tax Rate on Taxable Income (Add State Rate) ****",
      "  Single:   up to  22,100 = 15%  Married Joint: up to  36,900 = 15%  ",
      "           22,100- 53,500 = 28%                36,900- 89,150 = 28%  ",
      "           53,500-115,000 = 31%                89,150-140,000 = 31%  ",
      "          115,000-250,000 = 36%               115,000-250,000 = 36%  "},
     -1, 0, "  Edit Amount or Press F9=Suggested Amount of 25%.",
     "  Edit Amount or Press Enter for Suggested Amount of 25%."},
    {"Desired Emergency Fund Requirements", 0, 13, 18,
     {"Enter the amount of funds you feel comfortable with to have available",
      "for unforeseen/emergency expenses. You may want to consider credit",
      "available as part of this fund. Guidelines suggest 3 months expenses.",
      "Amount Indicated as:..          - Edit Amount or "},
     3, 28},
};

// F(3) in an international analysis.
const ItemHelp kInternationalTaxHelp = {
    "Assumed Marginal Tax Rate (Rate of Tax on Next Earnings Increment)", 0, 13, 18,
    {" NOTE: Enter the marginal tax rate (rate of tax on next increment   ",
     "       of earned and/or investment income). In the absence of any   ",
     "       preference, suggest you use a 25% marginal tax rate.         "},
    -1, 0, "       Edit Amount or Press F9=Suggested Amount.",
    "       Edit Amount or Press Enter for Suggested Amount."};

// The rows suit the seven items of a domestic estate, whose last one is on screen row 14. With
// nine items the last is on row 16, and CommentOffset moves the windows down by two.
const ItemHelp kEstateHelp[] = {
    {nullptr, 33, 15, 19,
     {" NOTE: Total Amount of Final Expenses such as Funeral Costs, Legal",
      "       Fees, Medical Expenses, etc., If Deceased.", kIndicatedAmountLine},
     2, 32},
    {nullptr, 39, 15, 19,
     {" NOTE: Total Amount of Liquid Assets (Cash, Investments, Pension/",
      "       Retirement Accounts, etc.) + Net Life Insurance (Less Loans).",
      kIndicatedAmountLine},
     2, 32},
    {nullptr, 32, 15, 20,
     {" NOTE: Total Current Market Value of all other Assets NOT included",
      "       in ES(2) Liquid Assets above (such as market value value of ",
      "       property, autos, business, furniture, etc.). ", kIndicatedAmountLine},
     3, 32},
    {nullptr, 37, 15, 19,
     {" NOTE: Total Amount of all Liabilities. Include all mortgages, ",
      "       loans, etc. which would be paid from the estate.", kIndicatedAmountLine},
     2, 32},
    {nullptr, 35, 15, 20,
     {" NOTE: Enter the Total Value of Assets Included in Estate Assets  ",
      "       which are Legally Owned by a Trust and not Personally and",
      "       Therefore Not Part of Estate.",
      "       (Child Education Funds Could Apply Here, Review Ownership)"}},
    {nullptr, 38, 15, 19,
     {" NOTE: Enter the Total Value of any Qualified Gifts or Bequests",
      "       such as Charitable Gifts, etc.", "       Enter Estate Tax Qualified Gifts Designated"}},
    {nullptr, 39, 15, 19,
     {" NOTE: Amount of Non-Cash/Investments ES(3) Other Assets which would",
      "       be Sold (Converted to Cash), If Deceased.",
      "       Enter Net Amount of Conversion of Estate Assets to Cash."}},
    {nullptr, 29, 15, 21,
     {" NOTE: Enter the Method of Computation for Estate Taxes. ",
      "         * Input 1 for Percentage of Value Method ",
      "         * Input 2 for Flat Amount of Tax Method ",
      "         * Just Press Return if Estate Taxes are Not Applicable",
      "     * Important: If Changing Method, Review ES(9) Data Entry *"}},
    // ES(9): its lines follow the method entered in ES(8).
    {nullptr, 42, 15, 18, {}},
};

// ES(9)'s notes and row 23 by the method in the ES(8) entry.
struct MethodHelp {
  const char* line1;
  const char* line2;
  const char* hint;
};
const MethodHelp kNoMethodHelp = {
    " NOTE: Indicated No Estate Taxes are Applicable to this Case",
    "       This Data Entry is Not Applicable, Just Press Return",
    "No Estate Method was Selected and No Estate Tax will apply"};
const MethodHelp kPercentMethodHelp = {
    " NOTE: Enter the Percentage Rate which Applies to Net Estate. ",
    "       (Enter Percentage Rate xx.xx without %) ",
    "Enter the Tax Rate which applies to Estate Assets for Estate Tax"};
const MethodHelp kFlatMethodHelp = {
    " NOTE: Indicated a Flat Amount of Tax Method Applies to Estate. ",
    "       Enter the Total Amount of Tax which Applies to Estate. ",
    "Enter the Flat Rate Amount which applies to Estate Assets for Estate Tax"};

// "{name}" stands for the client's report name.
const ItemHelp kProtectionHelp[] = {
    {nullptr, 34, 17, 21,
     {"NOTE: Financial Planning Guidelines Suggest Coverage of at least 80%",
      "      of Current Living Expenses. 80% of Current Monthly Expenses are",
      "      Indicated as:...        -Edit Amount or "},
     2, 28},
    {nullptr, 37, 17, 20,
     {" NOTE: Monthly Amount of Disability Benefits Received Where {name}",
      "       Pays the Premium."}},
    {nullptr, 40, 17, 21,
     {" NOTE: Monthly Amount of Social Security Disability Benefits.",
      "       Since this Benefit is Very Difficult to Qualify for, suggest",
      "       Using Zero."}},
    {nullptr, 38, 17, 20,
     {" NOTE: Monthly Amount of Disability Benefits Received Where {name}",
      "       Does Not Pay the Premium.                                "}},
    {"Monthly Temporary Salary Income during Disability, If Applicable.", 0, 17, 20,
     {" NOTE: Monthly B(2) Income which would Continue.",
      "       B(2) Indicated Income:..        -Edit Amount or "},
     1, 36},
    {nullptr, 39, 17, 21,
     {" NOTE: Monthly Income available from Cash, Savings & Investments.",
      "       D(1)-(6) Total Amounts:..", kIndicatedIncomeLine},
     2, 33},
    {nullptr, 35, 17, 21,
     {" NOTE: Monthly Income available from Retirement Programs of {name}",
      "       D(7)-(8) Total Amounts:..", kIndicatedIncomeLine},
     2, 33},
    {nullptr, 33, 17, 20,
     {" NOTE: Some Expenses may be less (Travel, Food, etc.), If Disabled.",
      "       Enter Total Amount of Reduction in Monthly Expenses."}},
    {nullptr, 24, 17, 20,
     {" NOTE: Other Monthly Income such as rents, royalties, etc.",
      "       B(3) Indicated Income:..        -Edit Amount or "},
     1, 36},
};

// J(3) in an international analysis.
const ItemHelp kInternationalBenefitsHelp = {
    nullptr, 40, 17, 21,
    {" NOTE: Monthly Amount of any Government Provided Disability",
     "       Benefits Available. You Should Ascertain If any Benefits",
     "       are Available, If so, the Amount & Qualifications."}};

// Where J(6) and J(7) show their capital at the after-tax rate (comment line 2).
struct RateLine {
  int item;
  int rateCol;
};
// The columns differ because J(7) leaves more room than J(6) between the capital, which starts at
// column 38 for both, and the rate text.
const RateLine kRateLines[] = {{6, 46}, {7, 48}};

constexpr int kCapitalCol = 38;

// The item number is also its edit buffer. Up to eight characters of a whole number are taken;
// RateField takes five with decimals, enough for 12.75.
EntryFieldLayout AmountField(int item) {
  return {item, item + 3, 43, 9, 8, WIN_FIELD_WHOLE};
}
EntryFieldLayout RateField(int item) { return {item, item + 3, 43, 6, 5, WIN_FIELD_DECIMAL}; }
// ES(9) is a rate only under the percentage method. The flat method, and an entry naming no
// method, both give it the shape of an amount.
EntryFieldLayout MethodDataField(int method) {
  return method == ESTATE_METHOD_PERCENT ? RateField(kMethodDataItem)
                                         : AmountField(kMethodDataItem);
}

// A method other than the two known ones, including an empty entry, gets the texts saying that no
// estate tax applies.
const MethodHelp& HelpForMethod(int method) {
  if (method == ESTATE_METHOD_PERCENT) return kPercentMethodHelp;
  if (method == ESTATE_METHOD_FLAT) return kFlatMethodHelp;
  return kNoMethodHelp;
}

// The length test must come first: for a text shorter than the ending the subtraction would wrap
// round, and compare would throw for a position past the end.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One run of the page: the subject's items and what they show.
class SubjectPage {
 public:
  // The program's subject must already be set, since it is read here without a test. The two
  // indicated texts are turned into numbers once, for the suggestions and the rate line.
  SubjectPage(Trakt11Program& p, int page) : p_(p), page_(page) {
    code_ = p.subject->subjectCode;
    name_ = plat::PadRight(p.caseOptions.firstNameForReports, 10);
    monthlyExpenses_ = ValueFromEntryText(p.indicated.monthlyExpenses);
    afterTaxRate_ = ValueFromEntryText(p.indicated.afterTaxReturnRate);
    items_ = p.EntryItems();
  }

  void Run() {
    std::string hintKey = "F9=Indicated.";
    // Suggestions go in on the first showing of an input-all run only. The flag is kept in the
    // program, not in this short-lived object, so coming back to the page does not overwrite what
    // was typed.
    if (p_.firstTimeFlag == 0 && p_.InputAllMode()) {
      hintKey = "Enter=Suggest.";
      p_.firstTimeFlag = 1;
      for (int k = 1; k <= items_; ++k) PlaceSuggestion(k);
    }
    // Buffers without a field on this page hold no entry (an estate without a method saves 0).
    for (int k = items_ + 1; k <= kLastBuffer; ++k) p_.editBuffers[k] = EditBufferText("");
    // Built after the buffers are filled and blanked, because the shape of ES(9) is taken from the
    // ES(8) entry.
    EntryPageLayout layout = Layout(hintKey);
    // This is the shared entry-page function, not the program's method of the same name. The
    // layout's callbacks hold this object's pointer, so the object must live until the call
    // returns.
    RunEntryPage(p_, layout);
  }

 private:
  bool Estate() const { return code_ == SUBJECT_ESTATE; }
  bool Protection() const { return code_ == SUBJECT_INCOME_PROTECTION; }
  int CommentOffset() const { return Estate() && p_.International() ? 2 : 0; }

  // Items count from 1 and must lie within the subject's table. Only item 3 of the economic and
  // income protection pages has a separate international text; the estate differs by offset and
  // item count instead.
  const ItemHelp& Help(int item) const {
    if (code_ == SUBJECT_ECONOMIC)
      return item == 3 && p_.International() ? kInternationalTaxHelp : kEconomicHelp[item - 1];
    if (Estate()) return kEstateHelp[item - 1];
    return item == 3 && p_.International() ? kInternationalBenefitsHelp : kProtectionHelp[item - 1];
  }

  // Three months of expenses, widened to 64 bits before multiplying so that the product cannot
  // overflow: 2000 gives 6000.
  int64_t FundSuggestion() const { return 3 * int64_t{monthlyExpenses_}; }
  // 80% of monthly expenses, rounded to a whole amount: 1234 gives 987.2 and so 987.
  int64_t IncomeSuggestion() const { return plat::RoundHalfAway(monthlyExpenses_ * 0.8); }

  // The first-time suggestion and F9 value of an item; "" when it has none.
  std::string SuggestedText(int item) const {
    const IndicatedTexts& t = p_.indicated;
    auto text = [](int64_t v) { return EntryTextFromWideValue(v); };
    if (code_ == SUBJECT_ECONOMIC) {
      // These are texts as a user would type them, in percent, while the stored slot holds percent
      // x 100: "8" here stands for 800 there.
      const char* const rates[] = {"8", "5", "25"};
      return item <= 3 ? rates[item - 1] : text(FundSuggestion());
    }
    if (Estate()) {
      const std::string* const values[] = {&t.finalExpenses, &t.liquidAssets, &t.otherAssets,
                                           &t.liabilities};
      // ES(5) to ES(9) have no earlier figure to draw on, so the empty text leaves their entries
      // as they are.
      return item <= 4 ? *values[item - 1] : "";
    }
    // J(1) is computed from the expenses, four items copy an indicated text, and the rest have no
    // suggestion.
    switch (item) {
      case 1:
        return text(IncomeSuggestion());
      case 5:
        return t.spouseIncome;
      case 6:
        return t.investmentIncome;
      case 7:
        return t.retirementIncome;
      case 9:
        return t.otherIncome;
      default:
        return "";
    }
  }

  void PlaceSuggestion(int item) {
    const std::string text = SuggestedText(item);
    // An empty text means no suggestion and keeps the entry. A source not yet analysed reads 0,
    // which is a text like any other, so F9 then replaces the entry with 0.
    if (!text.empty()) p_.editBuffers[item] = EditBufferText(text);
  }

  // Reads the ES(8) entry at the time of the call, so the answer for ES(9) can change while the
  // page is open; Layout therefore also hands this method over as fieldShape.
  EntryFieldLayout Field(int item) const {
    if (code_ == SUBJECT_ECONOMIC && item <= 3) return RateField(item);
    if (Estate() && item == kMethodDataItem) return MethodDataField(p_.EnteredEstateMethod());
    return AmountField(item);
  }

  EntryPageLayout Layout(const std::string& hintKey) {
    EntryPageLayout layout;
    layout.page = page_;
    layout.nextState = 0;
    layout.priorState = 0;
    layout.pageText = " Page 1 of 1 Page";
    // The row after the last item, at window row k + 3: four economic items end on row 7, nine
    // items on row 12. An estate showing only seven items keeps the taller box.
    layout.boxBottom = code_ == SUBJECT_ECONOMIC ? 8 : 13;
    layout.headings = {{7, 14, " Line# "}, {7, 53, " Data "}};
    layout.firstCategoryRow = 1;
    layout.itemRows = items_;
    layout.rowPrefix = " ";
    layout.bracketCols = {51, 61};
    layout.inputModeWord = "Input ";
    layout.editModeWord = " Edit ";
    // Estate and income protection show the caption without its colon and leader.
    layout.note = code_ == SUBJECT_ECONOMIC ? "" : std::string(30, ' ');
    const int offset = CommentOffset();
    for (int k = 1; k <= items_; ++k) {
      const ItemHelp& h = Help(k);
      layout.fields.push_back(Field(k));
      // Economic descriptions go to the entry page as the hint text. J(5), the one described item
      // elsewhere, gets an empty hint here and is written by DrawHintExtras afterwards.
      if (h.description && code_ == SUBJECT_ECONOMIC)
        layout.hints.push_back({"", 0, 0, h.description, 12, 12});
      else if (h.description)  // drawn over the blanked caption
        layout.hints.push_back({"", 0, 0, "", 12, 12});
      else
        layout.hints.push_back({"", 0, k, "", 12, h.blankFrom});
      // Top and bottom move together, so the window keeps its height: ES(1) is 15 to 19, or 17 to
      // 21 in an international analysis.
      layout.comments.push_back({h.top + offset, h.bottom + offset, CommentLines(h, hintKey)});
    }
    // The subject has a single page, so 2 lies past the end. Trakt11Program::RunEntryPage moves to
    // the same number when it finds the completion mark set.
    layout.pageAfterLast = 2;
    layout.completionMarkAfterLast = true;
    layout.f5Redraws = true;
    layout.indicatedValue = [this](int item) { PlaceSuggestion(item); };
    // Only here is there an ES(9) field whose shape can change during entry; the other pages keep
    // the shapes pushed above.
    if (Estate() && p_.International())
      layout.fieldShape = [this](int item) { return Field(item); };
    layout.drawExtras = [this] { DrawExtras(); };
    layout.drawHintExtras = [this](int item) { DrawHintExtras(item); };
    layout.drawCommentExtras = [this](int item) { DrawCommentExtras(item); };
    return layout;
  }

  std::vector<std::string> CommentLines(const ItemHelp& h, const std::string& hintKey) const {
    std::vector<std::string> lines;
    for (const char* line : h.lines) {
      // The name is put in before the ending is tested, and it is already padded to 10 characters,
      // so the text after it stays in the same column for shorter names.
      std::string text = ReplaceMarks(line, "{name}", name_);
      if (EndsWith(text, "-Edit Amount or ") || EndsWith(text, "- Edit Amount or "))
        text += hintKey;
      lines.push_back(text);
    }
    if (h.editLast) lines.push_back(p_.InputAllMode() ? h.inputLast : h.editLast);
    return lines;
  }

  void DrawExtras() const {
    if (code_ == SUBJECT_ECONOMIC) {
      // Screen rows are item + 7, so rows 8 to 10 are the three rates F(1) to F(3). F(4) on row 11
      // is an amount and gets no percent sign.
      for (int row = 8; row <= 10; ++row) PrintAt(row, 58, "%  ", kBlack, kCyan);
    } else if (Protection()) {
      // Row 12 is J(5), whose caption the page supplies itself.
      PrintAt(12, 22, "Temporary Salary Income:.....", kBlack, kWhite);
      PrintAt(7, 24, " Disabled: " + name_, kBlack, kCyan);
    } else {
      PrintAt(7, 24, " Deceased: " + name_, kBlack, kWhite);
      if (p_.International() && p_.EnteredEstateMethod() == ESTATE_METHOD_PERCENT)
        PrintAt(16, 58, "%  ", kBlack, kCyan);
    }
  }

  void DrawHintExtras(int item) const {
    const ItemHelp& h = Help(item);
    if (h.description && code_ != SUBJECT_ECONOMIC) PrintAt(23, 12, h.description, kBlack, kWhite);
    if (!Estate() || item != kMethodDataItem) return;
    // ES(9) takes the shape of the method now entered in ES(8).
    const int method = p_.EnteredEstateMethod();
    const EntryFieldLayout f = MethodDataField(method);
    // The entry's present text is handed back, trimmed of its padding, so that redefining the
    // field starts from what it already held.
    WinDefineField(1, kMethodDataItem, plat::TrimRight(p_.editBuffers[f.buffer]), f.windowRow,
                   f.windowCol, f.width, f.maxLength, "", f.filter);
    if (method == ESTATE_METHOD_PERCENT) PrintAt(16, 58, "%  ", kBlack, kCyan);
    PrintAt(23, 6, HelpForMethod(method).hint, kBlack, kWhite);
  }

  void DrawCommentExtras(int item) const {
    const ItemHelp& h = Help(item);
    const int top = h.top + CommentOffset();
    if (Estate() && item == kMethodDataItem) {
      // The table has no lines for ES(9), so its two notes are written here, on rows 18 and 19
      // once the offset of two is added to 15.
      const MethodHelp& m = HelpForMethod(p_.EnteredEstateMethod());
      PrintAt(top + 1, 6, m.line1, kBlack, kWhite);
      PrintAt(top + 2, 6, m.line2, kBlack, kWhite);
      return;
    }
    if (Protection()) {
      for (const RateLine& r : kRateLines) {
        if (r.item != item) continue;
        const std::string& capital =
            item == 6 ? p_.indicated.cashAndInvestments : p_.indicated.clientRetirementAssets;
        // The rate is held as percent x 100, and dividing by 100.0 rather than 100 keeps the
        // decimals: 525 prints as 5.25%.
        PrintAt(top + 2, r.rateCol,
                " at After Tax Rate:.." + plat::FormatPattern("###.##%", afterTaxRate_ / 100.0),
                kBlack, kWhite);
        // Written after the rate text, so that a capital of eight digits keeps its last.
        PrintAt(top + 2, kCapitalCol, plat::TrimRight(capital), kBlack, kWhite);
      }
    }
    if (h.valueLine < 0) return;
    // Indicated texts are shown as they are held. F(4) and J(1), which are computed, are formatted
    // again below to a fixed width of eight, so the digits line up on the right.
    std::string value = SuggestedText(item);
    if (code_ == SUBJECT_ECONOMIC) value = plat::FormatPattern("########", FundSuggestion());
    if (Protection() && item == 1) value = plat::FormatPattern("########", IncomeSuggestion());
    // Needs the same top as the window, offset included: ES(1) in an international analysis has
    // its value on row 17 + 1 + 2 = 20.
    PrintAt(top + 1 + h.valueLine, h.valueCol, value, kBlack, kCyan);
  }

  // The page works directly on the program's edit buffers and first-time flag, so its changes
  // outlast this object.
  Trakt11Program& p_;
  int page_;
  int code_ = 0;
  int items_ = 0;
  std::string name_;
  int32_t monthlyExpenses_ = 0;
  // Percent x 100, as in the indicated text it comes from.
  int32_t afterTaxRate_ = 0;
};

}  // namespace

void Trakt11Program::RunEntryPage(int page) {
  // Input-all has passed the last item: the completion dialog's page follows.
  if (completionMark) {
    entryPage = 2;
    return;
  }
  // A new page object is made for each run, so it picks up the subject, name and item count as
  // they are now; what must survive between runs is kept in the program.
  SubjectPage(*this, page).Run();
}
