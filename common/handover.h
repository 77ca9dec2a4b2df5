// The two control records that cross every program switch (the hand-over
// record in vpopn.ctr and the case options record in vopn1.ctr), the code
// tables they carry, and the routines that read and write them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/record_codec.h"

struct CaseHeaderRecord;

// ---- Files ----
inline constexpr const char* kHandOverFile = "vpopn.ctr";
inline constexpr const char* kCaseOptionsFile = "vopn1.ctr";
inline constexpr size_t kControlRecordLength = 128;
inline constexpr size_t kSpareTextWidth = 18;
inline constexpr size_t kReportNameWidth = 10;

// ---- actionCode ----
inline constexpr int ACTION_NONE = 0;
inline constexpr int ACTION_RETURNED = 1;
inline constexpr int ACTION_SUBJECT_MENU = 3;
inline constexpr int ACTION_PRINT = 6;
inline constexpr int ACTION_DELETE_CASE = 9;
inline constexpr int ACTION_EXIT = 14;
inline constexpr int ACTION_ADD_CHILD = 16;
inline constexpr int ACTION_INPUT_ALL = 17;
inline constexpr int ACTION_EDIT_DATA = 18;
inline constexpr int ACTION_VIEW_REPORT = 19;
inline constexpr int ACTION_GUIDE_TUTORIAL = 21;
inline constexpr int ACTION_GUIDE_CHECKUP = 27;
inline constexpr int ACTION_OPTIONS_BYPASS = 31;
inline constexpr int ACTION_OPTIONS_ANALYSIS_TYPE = 32;
inline constexpr int ACTION_OPTIONS_PRINTER = 33;
inline constexpr int ACTION_SAVE_CASE = 41;
inline constexpr int ACTION_DELETE_CASE_MENU = 42;
inline constexpr int ACTION_EDIT_CASE_NAME = 43;
inline constexpr int ACTION_CASE_DELETED = 45;
inline constexpr int ACTION_EDIT_YOUR_NAME = 49;
inline constexpr int ACTION_RUN_SETUP = 66;
inline constexpr int ACTION_RECOMPUTE = 99;

// ---- printChoice: pending print jobs (31-37) and management statuses (30 and below) ----
inline constexpr int PRINT_NONE = 0;
inline constexpr int PRINT_DONE = 1;
inline constexpr int STATUS_CASE_DELETED = 9;
inline constexpr int STATUS_CASE_SAVED = 10;
inline constexpr int STATUS_YOUR_NAME_EDITED = 12;
inline constexpr int STATUS_CASE_NAME_EDITED = 13;
inline constexpr int STATUS_BYPASS_CHANGED = 18;
inline constexpr int STATUS_ANALYSIS_TYPE_CHANGED = 20;
inline constexpr int STATUS_PRINTER_CHANGED = 23;
inline constexpr int PRINT_CHECKUP_FORM = 31;
inline constexpr int PRINT_ALL_DATAGUIDES = 33;
inline constexpr int PRINT_TUTORIAL_CHECKLIST = 34;
inline constexpr int PRINT_SUBJECT_DATAGUIDE = 35;
inline constexpr int PRINT_SUMMARY_REPORT_RUN = 36;
inline constexpr int PRINT_SUMMARY_REPORT = 37;
inline constexpr int PRINT_JOB_FIRST = 31;
inline constexpr int PRINT_JOB_LAST = 37;

// ---- helpRequest and helpTopic ----
inline constexpr int HELP_NONE = 0;
inline constexpr int HELP_SHOW_TOPIC = 11;
inline constexpr int HELP_MAIN_INDEX = 20;
inline constexpr int HELP_TECHNICAL_INDEX = 31;
inline constexpr int HELP_REQUEST_STARTS_HELP = 10;  // a request above this starts the help program
inline constexpr int HELP_CONTEXT_SUMMARY = 1;
inline constexpr int HELP_TOPIC_SUMMARY_MENU = 19;

// ---- subjectCode ----
inline constexpr int SUBJECT_BUDGET = 1;
inline constexpr int SUBJECT_BUDGET_ALT = 2;
inline constexpr int SUBJECT_NET_WORTH = 3;
inline constexpr int SUBJECT_ECONOMIC = 4;
inline constexpr int SUBJECT_EDUCATION = 5;
inline constexpr int SUBJECT_RETIREMENT = 6;
inline constexpr int SUBJECT_LIFE_INSURANCE = 7;
inline constexpr int SUBJECT_ESTATE = 8;
inline constexpr int SUBJECT_INCOME_PROTECTION = 9;
inline constexpr int SUBJECT_OVERVIEW = 10;
inline constexpr int SUBJECT_FIRST = 1;
inline constexpr int SUBJECT_LAST = 10;
inline constexpr int DATAGUIDE_CODE_OFFSET = 20;

// ---- printerType: odd values stop between pages; 1 and 2 print 60 lines a page ----
inline constexpr int PRINTER_LASER_STOP = 1;
inline constexpr int PRINTER_LASER_CONTINUOUS = 2;
inline constexpr int PRINTER_DOT_DRAFT_STOP = 3;
inline constexpr int PRINTER_DOT_DRAFT_CONTINUOUS = 4;
inline constexpr int PRINTER_DOT_FINAL_STOP = 5;
inline constexpr int PRINTER_DOT_FINAL_CONTINUOUS = 6;
inline constexpr int PRINTER_DAISY_STOP = 7;
inline constexpr int PRINTER_DAISY_CONTINUOUS = 8;
inline constexpr int PRINTER_FIRST = 1;
inline constexpr int PRINTER_LAST = 8;

// ---- analysisType and bypassOption ----
inline constexpr int ANALYSIS_US = 1;
inline constexpr int ANALYSIS_INTERNATIONAL = 3;
inline constexpr int BYPASS_NONE = 1;
inline constexpr int BYPASS_EDUCATION = 2;
inline constexpr int BYPASS_RETIREMENT = 3;
inline constexpr int BYPASS_BOTH = 4;

// ---- Other constants ----
inline constexpr int SETUP_DONE = 100;
inline constexpr int DEFAULT_SCREEN_FOREGROUND = 0;
inline constexpr int DEFAULT_SCREEN_BACKGROUND = 7;
inline constexpr int DEFAULT_FILL_CHAR = 176;
inline constexpr int CASE_NUMBER_DEFAULT = 1;

// Record 1 of vpopn.ctr. The number fields are singles on disk, whole numbers here.
struct HandOverRecord {
  int16_t helpRequest = 0;
  int16_t helpTopic = 0;
  int16_t spareInt3 = 0;
  int16_t spareInt4 = 0;
  int16_t reservedInt5 = 0;
  int16_t reservedInt6 = 0;
  int16_t screenForeground = 0;
  int16_t screenBackground = 0;
  int16_t reservedNumber = 0;
  int16_t actionCode = 0;
  int16_t printChoice = 0;
  int16_t backgroundFillChar = 0;
  int16_t setupMarker = 0;
  int16_t subjectCode = 0;
  int16_t caseNumber = 0;
  int16_t spareNumber = 0;
  std::string spareText;  // up to 18 characters, without trailing blanks
  bool operator==(const HandOverRecord&) const = default;
};

// Record caseNumber of vopn1.ctr. Texts are held without trailing blanks.
struct CaseOptionsRecord {
  int16_t bypassOption = 0;
  int16_t secondPersonExcluded = 0;
  int16_t spareOption3 = 0;
  int16_t printerType = 0;
  int16_t analysisType = 0;
  int16_t educationChildCount = 0;
  std::string spareLabel;            // 14
  std::string checkUpDate;           // 12 (mm-dd-yyyy)
  std::string firstNameForReports;   // 10
  std::string spouseNameForReports;  // 10
  bool operator==(const CaseOptionsRecord&) const = default;
};

// Byte images of the records (unmapped bytes zero) and back; a short buffer reads as zeros.
plat::Bytes HandOverToBytes(const HandOverRecord& record);
HandOverRecord HandOverFromBytes(const plat::Bytes& bytes);
plat::Bytes CaseOptionsToBytes(const CaseOptionsRecord& record);
CaseOptionsRecord CaseOptionsFromBytes(const plat::Bytes& bytes);

// Creates vpopn.ctr empty when it does not exist.
void OpenHandOverFile();
// Record 1 of vpopn.ctr; numbers rounded and saturated, a never-written record reads as zeros.
HandOverRecord ReadHandOverRecord();
// Writes only record 1 of vpopn.ctr (the module programs' form).
void WriteHandOverRecord(const HandOverRecord& handOver);
// The print path's, the DataGuide printer's and the help viewer's form: creates
// the file when missing and writes record 1 with spareText as 18 blanks.
void WriteHandOverRecordBlankSpare(const HandOverRecord& handOver);
// The main program's form: record 1, then the report names derived from the
// case header into caseOptions, then caseOptions at record caseNumber.
void WriteHandOverRecord(const HandOverRecord& handOver, CaseOptionsRecord& caseOptions,
                         const CaseHeaderRecord& caseHeader);
HandOverRecord LoadHandOver();
void SaveHandOver(const HandOverRecord& handOver, CaseOptionsRecord& caseOptions,
                  const CaseHeaderRecord& caseHeader);

// The case's options record; every case number is taken as 1, the only case.
CaseOptionsRecord ReadCaseOptionsRecord(int caseNumber);
void WriteCaseOptionsRecord(const CaseOptionsRecord& caseOptions, int caseNumber);
// Report names from the header: its first names when namesSetFlag reads non-zero
// (a blank spouse name still gives "Spouse"), else "Yourself" and "Spouse".
void DeriveReportNames(CaseOptionsRecord& caseOptions, const CaseHeaderRecord& caseHeader);

// Safe readings of the codes (unknown values take the table's default).
int CaseNumberOrDefault(int caseNumber);        // every number -> 1, the only case
int SubjectWithoutDataGuideOffset(int subject);  // above 20 -> subject - 20
int BypassOptionOrDefault(int bypassOption);     // outside 1-4 -> BYPASS_NONE
bool IsInternationalAnalysis(int analysisType);  // 3 and above; below 3 is US
int PrinterTypeOrDefault(int printerType);       // outside 1-8 -> PRINTER_LASER_STOP
bool PrinterStopsBetweenPages(int printerType);
int PrinterLinesPerPage(int printerType);        // 60 or 66
std::string PrinterStartSequence(int printerType);  // ESC "*0", ESC "*1" or empty
bool PrintJobPending(int printChoice);           // 31 to 37
bool IsKnownSubject(int subject);                // 1 to 10

// What each program writes into the control records before it switches, and
// what it starts; actionCode and printChoice are SWITCH_KEEP when left as held.
inline constexpr int SWITCH_KEEP = -1;
struct SwitchRule {
  const char* program;
  const char* occasion;
  bool writesHandOver;
  bool writesCaseOptions;
  int actionCode;
  int printChoice;
  const char* starts;  // "" when the session ends
};
extern const SwitchRule kSwitchRules[];
extern const size_t kSwitchRuleCount;
// The rule of a program for an occasion; nullptr when there is none.
const SwitchRule* FindSwitchRule(std::string_view program, std::string_view occasion);
// Sets the codes the rule names; the other fields stay as held.
void ApplySwitchRule(const SwitchRule& rule, HandOverRecord& handOver);
