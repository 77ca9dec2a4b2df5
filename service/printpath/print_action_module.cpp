/*
 * Leads the user through one print job, from the drawn window to the hand-off.
 * RunPrintActionModule looks up handOver_.printChoice, fills action_ with the matching texts and
 * page counts, waits for a go-ahead, and then switches to another program or returns to its
 * caller. action_ is the state shared by the drawing, waiting and printing steps.
 * handOver_.printChoice is the input and, for the summary report, also the answer passed back.
 * pipeline_ must be set up before any of this runs, because waiting and printing go through it.
 */
#include <string>

#include "common/screen_frame.h"
#include "platform/convert.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "service/printpath/cover_sheet.h"
#include "service/printpath/print_path_colors.h"
#include "service/printpath/trakt2.h"

namespace trakt2 {
namespace {

// The two fallback values are used by the subject DataGuide row alone; its name and length come
// from kSubjectTexts.
struct JobTexts {
  int printChoice;
  const char* reviewLine1;
  const char* reviewLine2;
  const char* jobTitle;
  const char* analysisText;  // nullptr: the subject's name
  int pageCount;             // 0: the subject's DataGuide pages
};

const JobTexts kJobTexts[] = {
    {PRINT_CHECKUP_FORM, " Please Review Printed Financial/Check-Up ",
     "  For Important Financial Planning Items.", "Guides-Print Financial Chk-Up",
     " N/A-Financial Check-Up", 2},
    {PRINT_ALL_DATAGUIDES, "   Please Review Printed Data Guide for ",
     "Important Notes Relative to Required Data.", "Guides-Print All Data Guides",
     " All Subjects Data Guides", 15},
    {PRINT_TUTORIAL_CHECKLIST, "Please Review Printed Tutorial/Check-List ",
     "   For Important Program Instructions.", "Guides-Print Tutorial Ck-List",
     " N/A-Tutorial Check-List", 2},
    {PRINT_SUBJECT_DATAGUIDE, "   Please Review Printed Data Guide for ",
     "Important Notes Relative to Required Data.", "Summary - Subject Data Guide", nullptr, 0},
    {PRINT_SUMMARY_REPORT, "   Please Review Printed Summary Report ",
     " For Overview of Your Financial Situation.", "Guides-Print Summary Report",
     " All Subjects Summary Report", 1},
};

struct SubjectTexts {
  const char* name;
  int dataGuidePages;
};

// Indexed by subjectCode 1-10.
const SubjectTexts kSubjectTexts[] = {
    {" Income/Expense Analysis", 2},      {" Income/Expense Analysis", 2},
    {" Assets/Liabilities Analysis", 3},  {" Economic Assumptions/Impact", 1},
    {" Education Funding Analysis", 2},   {" Retirement Planning ", 3},
    {" Life Insurance (Cap Needs)", 2},   {" Estate Preservation", 1},
    {" Disability Income Protection", 1}, {" Overview Summary", 0},
};

// Gives null for a choice without a row; both callers test for that and leave their texts
// unchanged.
const JobTexts* FindJob(int printChoice) {
  for (const JobTexts& job : kJobTexts)
    if (job.printChoice == printChoice) return &job;
  return nullptr;
}

const SubjectTexts* FindSubject(int subjectCode) {
  // Codes count from 1 and rows from 0, so code 3 reads row 2, Assets/Liabilities. IsKnownSubject
  // has to refuse everything outside 1-10, or the index would leave the table.
  return IsKnownSubject(subjectCode) ? &kSubjectTexts[subjectCode - 1] : nullptr;
}

}  // namespace

void Trakt2Program::RunPrintActionModule() {
  action_ = PrintActionState{};
  DrawPrintActionScreen();
  // This is the one job with a cover sheet. The flag selects the prompt in WaitForPrintGo and is
  // cleared by BeginPrintingStep.
  if (handOver_.printChoice == PRINT_ALL_DATAGUIDES) {
    action_.coverSheetPending = 1;
    action_.stepTitle = "Print Cover Sheet";
    action_.statusText = "Print Cover Sheet for Item Selected";
  }
  ShowStatusRows();
  PrintAt(16, 18, "Printing Status: Processing", kBrightWhite, kBlue);
  if (handOver_.printChoice == PRINT_ALL_DATAGUIDES) {
    PrintAt(16, 46, "Cover Sheet Page  ", kBrightWhite, kBlue);
    // On a refusal printChoice is unchanged, so StartPrintPath goes straight back to the main
    // program.
    if (!WaitForPrintGo()) return;
    PrintCoverSheet();
    // The job can also be cancelled while the cover sheet prints; without this test the prompt for
    // the first page would still appear.
    if (pipeline_->cancelled()) return;
  }
  ShowStepTitle();
  // Must come before the page line is built: in a job without a cover sheet nothing has set the
  // page counts yet.
  SetJobTexts();
  PrintAt(16, 46,
          "Page" + plat::NumText(action_.pageNumber) + "of" + plat::NumText(action_.pageCount) +
              (action_.pageCount == 1 ? "Page" : "Pages"),
          kBrightWhite, kBlue);
  // The cover sheet already counted as a page for the user, hence "Next" in that job.
  action_.statusText = handOver_.printChoice == PRINT_ALL_DATAGUIDES
                           ? "Processing Next Page for Printing"
                           : "Processing First Page for Printing";
  ShowStatusRows();
  ShowWaitMark();
  if (!WaitForPrintGo()) return;
  MouseHide();
  ShowWaitMark();
  PrintBlanks(19, 22, 46, kBlack, kBrown);
  PrintBlanks(5, 57, 12, kBlack, kBrown);
  switch (handOver_.printChoice) {
    case PRINT_CHECKUP_FORM:
    // No break is needed after the StartProgram calls, since they do not come back; the
    // [[noreturn]] ReturnToMainProgram relies on the same.
    case PRINT_TUTORIAL_CHECKLIST:
      // The form printer reads the job as the main program handed it over.
      StartProgram(FindSwitchRule("TRAKT2", "form job")->starts);
    case PRINT_ALL_DATAGUIDES:
    case PRINT_SUBJECT_DATAGUIDE:
      StartProgram(FindSwitchRule("TRAKT2", "dataguide job")->starts);
    case PRINT_SUMMARY_REPORT:
      // This report is printed by the present program, so the module only marks the choice and
      // returns to StartPrintPath.
      StartSummaryReport();
      return;
    default:
      return;
  }
}

void Trakt2Program::DrawPrintActionScreen() {
  PaintScreenFrame();
  WinDefine(2, 13, 69, 4, 20, "", 1, WIN_FRAME_DOUBLE);
  WinSetColors(kBlack, kWhite, kBlack, kWhite, kWhite, kWhite, kBrightWhite, kBlack);
  WinOpen(2);
  // Window-relative rows and columns: window 2 starts at row 4, column 13.
  WinDrawSeparator(2, 3, WIN_FRAME_DOUBLE, 205);
  WinDrawSeparator(2, 15, WIN_FRAME_DOUBLE, 205);
  // The screen position is the window's start plus the relative value minus one: row 12 is 4 + 12
  // - 1 = 15, and columns 4 and 54 are 16 and 66.
  WinDrawBox(2, 4, 54, 12, 14, WIN_FRAME_DOUBLE);  // status box, rows 15-17
  WinDrawBox(2, 9, 49, 4, 6, WIN_FRAME_SINGLE);    // analysis box, rows 7-9
  WinDrawBox(2, 4, 54, 7, 10, WIN_FRAME_SINGLE);   // message box, rows 10-13

  // These are screen coordinates again: 49 blanks from column 17 end at 65, just inside the box
  // sides at 16 and 66.
  PrintBlanks(11, 17, 49, kBlack, kCyan);
  PrintBlanks(12, 17, 49, kBlack, kCyan);
  if (const JobTexts* job = FindJob(handOver_.printChoice)) {
    PrintAt(11, 21, job->reviewLine1, kBlack, kCyan);
    PrintAt(12, 21, job->reviewLine2, kBlack, kCyan);
  }
  PrintBlanks(8, 22, 39, kBlack, kCyan);
  PrintAt(8, 23, "Analysis:", kBlack, kCyan);

  PrintBlanks(5, 14, 55, kBrightWhite, kBrown);
  PrintBlanks(19, 14, 55, kBrightWhite, kBrown);
  PrintAt(5, 32, "Print Action Module", kBrightWhite, kBrown);
  PrintAt(5, 57, "[Esc=Cancel]", kWhite, kBrown);
  PrintBlanks(16, 17, 49, kBrightWhite, kBlue);
}

void Trakt2Program::ShowStatusRows() {
  // Clearing first keeps the tail of a longer earlier text from showing behind a shorter one.
  ClearStatusRows(kBrightWhite, kBlue, kBlack, kWhite);
  PrintAt(23, 6, action_.statusText, kBlack, kWhite);
}

void Trakt2Program::ShowStepTitle() { ShowScreenTitle(action_.stepTitle); }

void Trakt2Program::SetJobTexts() {
  // The subject's name goes in first and the job's own text, if it has one, replaces it. A subject
  // DataGuide job with code 5 keeps " Education Funding Analysis" and gets 2 pages; with an
  // unknown code the count is 0.
  const SubjectTexts* subject = FindSubject(handOver_.subjectCode);
  if (subject != nullptr) action_.analysisText = subject->name;
  if (const JobTexts* job = FindJob(handOver_.printChoice)) {
    action_.jobTitle = job->jobTitle;
    if (job->analysisText != nullptr) action_.analysisText = job->analysisText;
    action_.pageNumber = 1;
    action_.pageCount = job->pageCount != 0 ? job->pageCount
                        : subject != nullptr ? subject->dataGuidePages
                                             : 0;
  }
  ShowScreenTitle(action_.jobTitle);
  // "Analysis:" fills columns 23-31, so the text starts right behind it and its leading blank
  // makes the gap.
  PrintAt(8, 32, action_.analysisText, kBlack, kCyan);
}

bool Trakt2Program::WaitForPrintGo() {
  // Before the cover sheet this is the first call, so it puts up the job title and analysis. A
  // repeat gives the same values, as they depend on handOver_ alone.
  SetJobTexts();
  GoAheadPrompt prompt;
  prompt.text = action_.coverSheetPending == 1 ? "[ Press Return To Print Cover Sheet ]"
                                               : "[ Press Return To Print First Page ]";
  prompt.row = 19;
  prompt.col = 22;
  prompt.parkRow = 19;
  prompt.parkCol = 21;
  return pipeline_->WaitForGo(prompt);
}

void Trakt2Program::BeginPrintingStep(const char* stepTitle, const char* statusText) {
  // Wipes the prompt that WaitForPrintGo placed at row 19, column 22.
  PrintBlanks(19, 22, 46, kBlack, kBrown);
  action_.stepTitle = stepTitle;
  action_.statusText = statusText;
  ShowStepTitle();
  ShowStatusRows();
  action_.coverSheetPending = 0;
  ShowWaitMark();
  pipeline_->SendStartLine();
}

void Trakt2Program::PrintCoverSheet() {
  BeginPrintingStep("Printing Cover Sheet", "Printing Cover Sheet for Item Selected");
  PrintCoverSheetLines(*pipeline_);
  pipeline_->FinishPage("");
}

void Trakt2Program::StartSummaryReport() {
  BeginPrintingStep("Printing Summary Report", "Printing Summary/Overview Report");
  // The changed value tells StartPrintPath to print the report once the module has returned.
  handOver_.printChoice = PRINT_SUMMARY_REPORT_RUN;
}

}  // namespace trakt2
