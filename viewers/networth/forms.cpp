// The two two-page forms: the program tutorial check-list and the financial
// check-up form. Every block's line count is fixed; the pipeline fills each
// page to its exact length after the footer.
#include <span>
#include <string>

#include "common/print_pipeline.h"
#include "platform/convert.h"
#include "viewers/networth/trakt1.h"

namespace trakt1 {
namespace {

// The kind decides which fields of a line count: text uses its column and text, a separator or
// stamp only its column, an empty line or section rule neither.
enum class FormLineKind { kText, kEmpty, kSectionRule, kSeparator, kStamp };

// The text pointer owns nothing. The tables below give it string literals, which live as long as
// the program, so the lines can be compile-time constants.
struct FormLine {
  FormLineKind kind;
  int col = 1;
  const char* text = "";
};

// Column and text keep their defaults here, since the printing loop only ends the line for this
// kind.
constexpr FormLine Empty() { return {FormLineKind::kEmpty}; }
constexpr FormLine SectionRule() { return {FormLineKind::kSectionRule}; }
// Carries a column but no text: the characters come from the job's separatorLine when the page is
// printed. Column 6 lines it up with the comment blocks it divides.
constexpr FormLine Separator() { return {FormLineKind::kSeparator, 6}; }
// Marks the place of a text known only at run time, which is why it can't be a constant like the
// other lines. PrintFormPage puts its stamp argument here.
constexpr FormLine Stamp() { return {FormLineKind::kStamp, 4}; }
// Item lines at column 4, sub-items at 10, comment blocks and closing lines at 6.
constexpr FormLine Item(const char* text) { return {FormLineKind::kText, 4, text}; }
// Sub-items open with a seven-character mark such as "___ A. ", so their wording starts at column
// 17. Continuation lines begin with seven blanks to stay under it.
constexpr FormLine SubItem(const char* text) { return {FormLineKind::kText, 10, text}; }
// The text keeps its own leading blanks, which indent it further within the block.
constexpr FormLine Comment(const char* text) { return {FormLineKind::kText, 6, text}; }

// The spans only view the page tables, so those tables must have static storage. Page n is found
// at pages[n - 1].
struct Form {
  const char* footerTitle;
  const char* headerTitle;
  std::span<const FormLine> pages[2];
};

// Steps 1 to 4 of the tutorial, in 47 entries. The wording of a numbered item starts seven
// characters in, at column 11, and its continuation lines carry seven blanks to match. The footer
// is printed straight after the last entry, so an added or removed entry moves it down or up.
constexpr FormLine kTutorialPage1[] = {
    Empty(),
    Item("Instructions: Review and Complete the following items. Doing so will insure"),
    Item("that you get the most from the system with the fewest problems. The bottom"),
    Item("rows of every screen give help and a description of the current function."),
    Item("The General Help and Technical Help items of the Help Menu are also worth"),
    Item("reviewing. Questions about the operation of the program are welcome; note"),
    Item("that no investment, legal or insurance advice can be given through the"),
    Item("program or its support."),
    SectionRule(),
    Item("___ 1. Review Program Management Menus. (Use Alt to Activate) Change "),
    Item("       any desired items at the appropriate menu option: "),
    Empty(),
    SubItem("___ A. Case Name & Memo: To Edit use Edit Option of Case Menu."),
    SubItem("___ B. Your Name: To Edit use Edit Option of Case Menu."),
    SubItem("___ C. ByPass: To not present subjects not applicable to your"),
    SubItem("       situation. Subjects chosen for ByPass are not presented,"),
    SubItem("       but Print ALL Subjects DataGuides still prints them all."),
    SubItem("___ D. Configuration: US or International Planning (Note: Data "),
    SubItem("       Guides show the difference). Change it at the Options Menu."),
    SubItem("___ E. Printer: To set-up proper type of printer you will use."),
    Empty(),
    Item("Case # and Memo will be shown on line 3. US or International Subjects"),
    Item("will be presented as configured. The date of the last access or save is"),
    Item("on the Summary title line; subjects chosen for ByPass are not shown. The"),
    Item("printer settings are offered when printing from the Print Action Menu."),
    SectionRule(),
    Item("___ 2. You may Print All Subjects Data Guides or Optionally Print the"),
    Item("       DataGuide of each subject when choosing the subject. The"),
    Item("       DataGuides give detailed instructions for the data of each"),
    Item("       analysis. All guides are printed from the Guides Menu (about 17"),
    Item("       Pages, depending on the configuration). Complete the printed"),
    Item("       guides, then input the data; or input the data directly"),
    Item("       without the printed guides, if you prefer."),
    SectionRule(),
    Item("___ 3. Choose Subject Desired for Analysis (Use Tab or Arrows)."),
    Item("       The options are presented after choosing the subject on the"),
    Item("       Summary/Mgmt Menu. Until data is entered and saved, only the"),
    Item("       Input Data and Print DataGuide options are offered (Education"),
    Item("       and Retirement first offer the ByPass choice)."),
    Item("       After the data is input and saved, the View Analysis Details,"),
    Item("       Input/Edit Data and Print DataGuide options are offered for"),
    Item("       the subject."),
    SectionRule(),
    Item("___ 4. At Each Subject: Choose Input Data. When completed, choose same"),
    Item("       subject and View Analysis Details to review the results. Edit"),
    Item("       the data and review again if needed, then repeat these steps"),
    Item("       for each subject of the analysis."),
};

// Steps 5 and 6 and the technical comments, in 40 entries. The numbering continues from the first
// page, so a step added there means renumbering here. In the mouse, exit and printer blocks the
// label takes 16 characters, and the lines below it start with 16 blanks to keep the explanation
// in one column, 22. The separators stand only on this page.
constexpr FormLine kTutorialPage2[] = {
    Empty(),
    SectionRule(),
    Item("___ 5. After Completed ALL Subjects, Print & Review Summary/Overview Report"),
    Item("       then review the Financial Planning Check-Up (Guides Menu options)."),
    SectionRule(),
    Item("___ 6. Monitor your financial situation and Edit as necessary."),
    SectionRule(),
    Comment("General Technical Comments:"),
    Separator(),
    Empty(),
    Comment(" Using a Mouse: Place cursor between [] or <>, click left button "),
    Comment("                and the item shown is activated. In bar choice"),
    Comment("                menus, such as the Help Index menus, the highlighted"),
    Comment("                choice is activated with the keys named there."),
    Separator(),
    Empty(),
    Comment(" Exit Program : When finished using program, Use the Exit Option to "),
    Comment("                end the work with the system and keep the data."),
    Comment("           * Important: DO NOT Just turn off your computer without "),
    Comment("                        using Exit Option - Data will NOT be saved."),
    Separator(),
    Empty(),
    Comment(" Printer Items: 1. Insure Printer is Turned On.    "),
    Comment("                2. Insure Paper is Available."),
    Comment("                3. Insure Cables are Connected."),
    Comment("                4. When pages do not break correctly, the Printer"),
    Comment("                   Type setting is usually wrong. Some laser printers"),
    Comment("                   need a dot-matrix type and the printer at 66 lines."),
    Separator(),
    Empty(),
    Comment("Other General Items (Inaccurate/Incomplete Reports, etc.):"),
    Comment("  These situations usually are caused by one of the following:"),
    Comment("  1. Data not entered for all required subjects."),
    Comment("  2. A formerly ByPassed analysis now included without its data."),
    Comment("  3. Percentages entered wrongly (5.5% should be 5.5 not .055)."),
    Comment("  4. The system started from another program than VTALVO."),
    Separator(),
    Empty(),
    Comment("For Other Technical Problems or Questions, Review Technical Help"),
    Comment("and if not corrected, Contact a Customer Service Representative."),
};

// Items 1 to 6 of the check-up, in 45 entries. The instructions promise 10 items, a number that
// covers both pages and has to follow any change in the numbering. The stamp entry stands between
// two blank lines above the instructions and is the only one in the four tables.
constexpr FormLine kCheckUpPage1[] = {
    Empty(),
    Stamp(),
    Empty(),
    Item("Instructions: Review and Complete the following 10 items. Doing so will "),
    Item("     help raise your income, lower your expenses and direct your"),
    Item("     resources to the goals you know. Before carrying out the goals"),
    Item("     that the program develops, consult knowledgeable advisors, such"),
    Item("     as financial planners, accountants, attorneys and insurance"),
    Item("     professionals. They can suggest the actions, products and"),
    Item("     services suitable to your situation and help you reach your"),
    Item("     goals."),
    SectionRule(),
    Item("___ 1. Savings & Investments for proper allocation to maximize return."),
    Item("       The Economic Assumptions analysis shows the rates of return"),
    Item("       needed to stay ahead of taxes and inflation. Accounts earning"),
    Item("       less than those rates should be considered for moving to"),
    Item("       higher-earning accounts."),
    SectionRule(),
    Item("___ 2. Review of Savings & Investments relating to future Goals. Assign"),
    Item("       savings to the goals the program shows. Always save at least"),
    Item("       10% of your total income."),
    SectionRule(),
    Item("___ 3. Review of Emergency Fund Amounts Available. This fund should be"),
    Item("       an amount you are comfortable with, and at least three months"),
    Item("       of your expenses. Available credit, such as a credit line, may"),
    Item("       count toward part of the fund."),
    SectionRule(),
    Item("___ 4. Expenses & Liabilities to possible reposition to minimize cost."),
    Item("       Review the interest rate of every debt and pay the debt with"),
    Item("       the highest rate first. Consider refinancing or consolidating"),
    Item("       debts at a lower rate where it lowers the total cost. Review"),
    Item("       every expense for necessity; an expense avoided is money"),
    Item("       available for your goals."),
    SectionRule(),
    Item("___ 5. Not giving free loans to the Government by overwithholding tax."),
    Item("       Keep the tax withheld from your income close to your actual"),
    Item("       tax liability. A large refund is money on which you have lost"),
    Item("       the interest during the year."),
    SectionRule(),
    Item("___ 6. Proper premiums and coverage on Auto, Home & Medical Insurance."),
    Item("       Review the premium and coverage of each policy against the"),
    Item("       risk. Liability coverage should cover your assets, property"),
    Item("       should be insured at its replacement or market value, and"),
    Item("       higher deductibles can lower the premium for the risks you can"),
    Item("       carry yourself."),
};

// Items 7 to 10 and the closing note, in 43 entries. The mark "___ 10. " is one character longer
// than those of the other items, so its continuation lines take eight blanks instead of seven.
// Item 7 is split into sub-items A to D with blank lines between them.
constexpr FormLine kCheckUpPage2[] = {
    Empty(),
    SectionRule(),
    Item("___ 7. Review Your Tax Reduction Strategies:"),
    Empty(),
    SubItem("___ A. Savings & Investment Types. Review tax-free verses taxable"),
    SubItem("       accounts, how each type works, and its value and features"),
    SubItem("       for your situation."),
    Empty(),
    SubItem("___ B. Consider Part-time Business. Review possibility of turning"),
    SubItem("       a hobby into a tax-deductible part-time business that can"),
    SubItem("       also add to your future income security."),
    Empty(),
    SubItem("___ C. Reallocate Child's Education Accounts. If saving for child"),
    SubItem("       education, trust accounts in the child's name may be tax"),
    SubItem("       free or taxed at a lower rate."),
    Empty(),
    SubItem("___ D. Tax-Advantaged Retirement Plan Accounts. Review available"),
    SubItem("       plans and use such accounts to the full for your"),
    SubItem("       retirement goals."),
    SectionRule(),
    Item("___ 8. Premium, Type and Proper Amounts of Life Insurance Coverage."),
    Item("       Keep the coverage consistent with the amount the Life Insurance"),
    Item("       analysis shows as needed. The goal is to build enough assets"),
    Item("       to need no life insurance at all. Insurance is for managing"),
    Item("       the risk of death, not a way of saving; compare the cost of"),
    Item("       each type of policy."),
    SectionRule(),
    Item("___ 9. Estate Tax Review and Estate Liquidity. Review the status of your"),
    Item("       will: it should be current and proper. Review the related items"),
    Item("       in case of death, and have the legal forms in place for a time"),
    Item("       of incapacity (powers of attorney, health care directives)."),
    SectionRule(),
    Item("___ 10. Premium, Type and Proper Amounts of Disability Insurance. Review"),
    Item("        the premium and coverage of each policy against the risk."),
    Item("        Coverage should include every disability, whether it happens"),
    Item("        at work or at home. A longer waiting period before benefits"),
    Item("        start can lower the premium when your emergency fund covers"),
    Item("        the waiting time."),
    SectionRule(),
    Empty(),
    Comment("Above items are a general over-view of Financial items you should "),
    Comment("review and be knowledgeable about on a periodic basis. "),
    Empty(),
};

// The first title goes to the footer and the second, ending in a colon, to the header. The braces
// at the end list the pages in printing order.
constexpr Form kTutorialForm = {" Program Tutorial Check-List Form ",
                                " TALVO Tutorial Check-List Form:",
                                {kTutorialPage1, kTutorialPage2}};
// Has the same shape as the tutorial form, so one routine prints both and a change of wording
// needs no change in the code.
constexpr Form kCheckUpForm = {" TALVO Financial Check-Up Form ",
                               " TALVO Financial Check-Up Form:",
                               {kCheckUpPage1, kCheckUpPage2}};

// Serves both as the limit for the page number and as the page count given to the job. It must
// equal the size of Form::pages: a larger value would let the printing loop index past the array.
constexpr int kFormPages = 2;

// Prints the one page that the job's current page number selects, so a whole form takes one call
// for each page. The steps run in the order of the paper: header, lines of the table, footer. The
// forms differ only in their tables and titles, and the stamp matters only where a table has a
// stamp entry.
void PrintFormPage(PrintPipeline& p, const Form& form, const std::string& stamp) {
  PrintJobState& job = p.job();
  // A page number outside 1 to 2 prints nothing, not even a header, and keeps the index into the
  // pages valid.
  if (job.pageNumber < 1 || job.pageNumber > kFormPages) return;
  // The titles are stored in the job on the first page, ahead of its header. The second page
  // doesn't set them again and relies on the same job state still holding them.
  if (job.pageNumber == 1) {
    job.footerTitle = form.footerTitle;
    job.headerTitle = form.headerTitle;
  }
  p.PrintPageHeader();
  // Page 1 reads pages[0] and page 2 reads pages[1]. Entries go out strictly in table order, as
  // the printer moves down the sheet.
  for (const FormLine& line : form.pages[job.pageNumber - 1]) {
    switch (line.kind) {
      // At only places the text in the current line; EndLine then closes it, so each text entry
      // takes one line.
      case FormLineKind::kText: p.At(line.col, line.text); p.EndLine(); break;
      case FormLineKind::kEmpty: p.EndLine(); break;
      // The one kind with no EndLine after it: the rule is left wholly to the pipeline, and
      // another EndLine here would add to the length of the page.
      case FormLineKind::kSectionRule: p.PrintSectionRule(); break;
      // The line is read from the job at printing time, so the table needs no copy of its
      // characters.
      case FormLineKind::kSeparator: p.At(line.col, job.separatorLine); p.EndLine(); break;
      case FormLineKind::kStamp: p.At(line.col, stamp); p.EndLine(); break;
    }
  }
  // Set on both pages and before the footer call, so that the count of 2 is in the job when the
  // footer is printed.
  job.pageCount = kFormPages;
  p.PrintPageFooter();
}

}  // namespace

// Neither tutorial page has a stamp entry, so the last argument is never printed.
void PrintTutorialPage(PrintPipeline& pipeline) { PrintFormPage(pipeline, kTutorialForm, ""); }

// The caller passes the date of the earlier print, not today's, since the form tells when it was
// last printed. The function only formats that date; storing a new one is left to the caller.
void PrintCheckUpPage(PrintPipeline& pipeline, int caseNumber, const std::string& checkUpDate) {
  // Built anew for both pages although only the first has a place for it. For case 12 the text
  // runs "Case Analysis #", the number, "- " and then the date, padded on the right so that a
  // short date still fills its field.
  const std::string stamp = "Last Check-Up Form Printed for Case Analysis #" +
                            plat::NumText(caseNumber) + "- " +
                            plat::PadRight(checkUpDate, kCheckUpDateWidth);
  PrintFormPage(pipeline, kCheckUpForm, stamp);
}

}  // namespace trakt1
