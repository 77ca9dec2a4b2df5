/*
 * Prints a fixed text sheet line by line from one table; PrintCoverSheetLines sends each entry's
 * text, if it has one, and ends the line, while starting and finishing the page stay with the
 * caller.
 */
#include "service/printpath/cover_sheet.h"


namespace trakt2 {
namespace {

// One printed line: its text starts in column col; an empty text is an empty line.
struct SheetLine {
  int col;
  const char* text;
};


// One entry is one printed line, so the order here is the order on paper, and adding or removing
// an entry changes the sheet's length of 54 lines. The pages in the subjects index add up to
// 2+3+1+2+3+2+1+1 = 15, the page count that print_action_module.cpp gives for all DataGuides; the
// two have to change together.
const SheetLine kCoverSheet[] = {
    {1, ""},
    {1, ""},
    {24, "* * * C O N F I D E N T I A L * * *"},
    {1, ""},
    {36, "DATA GUIDE"},
    {1, ""},
    {28, "FINANCIAL PLANNING ANALYSIS"},
    {1, ""},
    {35, "INSTRUCTIONS"},
    {35, "____________"},
    {1, ""},
    {11, "This Data Guide gathers the information needed to analyze your"},
    {8, "current financial condition and to determine your future tax and"},
    {8, "financial objectives. The analysis can only be as good as the answers"},
    {8, "you give, so please answer each question as completely as you can."},
    {8, "Where an exact answer is not possible, use a reasonable estimate;"},
    {8, "average figures and percentages are given wherever possible to help"},
    {8, "you. The analysis is not tax, legal or investment advice: for such"},
    {8, "advice please consult a licensed professional in that field."},
    {8, "If a question does not apply to your situation, do not answer it and"},
    {8, "go on to the next question."},
    {8, "Round all answers to the nearest whole amount; cents are not needed"},
    {8, "anywhere in this Data Guide or in the program."},
    {8, "Keep the completed Data Guide with your other financial records."},
    {1, ""},
    {34, "SUBJECTS INDEX"},
    {34, "______________"},
    {1, ""},
    {25, "Subject                  Number of Pages"},
    {16, "_________________________________ _______________"},
    {1, ""},
    {16, "1. Income and Expenses:...............   2 "},
    {16, "2. Assets and Liabilities:............   3 "},
    {16, "3. Economic Assumptions:..............   1 "},
    {16, "4. Education Funding:.................   2 "},
    {16, "5. Retirement Planning:...............   3 "},
    {16, "6. Capital (Life Insurance) Needs:....   2 "},
    {16, "7. Estate Preservation:...............   1 "},
    {16, "8. Income (Disability) Protection:....   1 "},
    {16, "_________________________________________________"},
    {1, ""},
    {1, ""},
    {13, "Please print your answers carefully in the spaces provided: accurate"},
    {8, "and legible information improves the quality of your analysis. The"},
    {8, "data input of the program follows the order of this Data Guide and"},
    {8, "shows further information on the screen for each specific question."},
    {8, "No investment advice is given, but questions on the function of any"},
    {8, "program item may be asked by telephone at the numbers given below"},
    {8, "during normal business hours."},
    {1, ""},
    {28, "Belvane Software"},
    {28, "Post Office Box 1000"},
    {28, "Anytown, ST 00000"},
    {24, "Telephone (000) 555-0100 or 555-0199"},
};

}  // namespace

// Trakt2Program::PrintCoverSheet calls this between SendStartLine and FinishPage. A cancel is not
// looked at here; RunPrintActionModule asks for it once the page is finished.
void PrintCoverSheetLines(PrintPipeline& printer) {
  for (const SheetLine& line : kCoverSheet) {
    // An empty text is skipped but its line is still ended, which makes the vertical gaps; its col
    // is then not used. The test reads the first character, so text must not be nullptr.
    if (*line.text != '\0') printer.At(line.col, line.text);
    printer.EndLine();
  }
}

}  // namespace trakt2
