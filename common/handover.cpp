/*
 * Converts the two control records between structs and disk bytes, and holds the rules for the
 * codes they carry. Offset tables drive both directions, so a field listed once is written and
 * read at the same place. LoadHandOver and SaveHandOver create the hand-over file before touching
 * it, while the plain read and write forms go straight to the record. A program about to switch
 * finds its rule with FindSwitchRule and puts the rule's codes into the struct with
 * ApplySwitchRule; the record then has to be written separately.
 */
#include "common/handover.h"

#include "common/case_header.h"
#include "platform/convert.h"
#include "platform/files/record_file.h"

namespace {

// Pairs a member with its byte offset, so one loop can serve a group of fields. The member is
// 16-bit in memory even where the disk holds a four-byte single; the table an entry stands in
// decides which conversion is used.
struct Int16Field {
  int16_t HandOverRecord::*member;
  size_t offset;
};

// Fields 1-6 are 16-bit integers; fields 7-16 whole numbers stored as singles.
constexpr Int16Field kHandOverIntegers[] = {
    {&HandOverRecord::helpRequest, 0},  {&HandOverRecord::helpTopic, 2},
    {&HandOverRecord::spareInt3, 4},    {&HandOverRecord::spareInt4, 6},
    {&HandOverRecord::reservedInt5, 8}, {&HandOverRecord::reservedInt6, 10},
};
// Offsets go up by 4 because each value takes a single's four bytes. The last one, at 48, ends at
// byte 51, just before the spare text at 52.
constexpr Int16Field kHandOverNumbers[] = {
    {&HandOverRecord::screenForeground, 12},   {&HandOverRecord::screenBackground, 16},
    {&HandOverRecord::reservedNumber, 20},     {&HandOverRecord::actionCode, 24},
    {&HandOverRecord::printChoice, 28},        {&HandOverRecord::backgroundFillChar, 32},
    {&HandOverRecord::setupMarker, 36},        {&HandOverRecord::subjectCode, 40},
    {&HandOverRecord::caseNumber, 44},         {&HandOverRecord::spareNumber, 48},
};
constexpr size_t kSpareTextOffset = 52;

struct OptionInteger {
  int16_t CaseOptionsRecord::*member;
  size_t offset;
};
// The jump from 6 to 12 leaves bytes 8 to 11 for analysisType, which is stored as a single and
// therefore handled outside this table.
constexpr OptionInteger kOptionIntegers[] = {
    {&CaseOptionsRecord::bypassOption, 0}, {&CaseOptionsRecord::secondPersonExcluded, 2},
    {&CaseOptionsRecord::spareOption3, 4}, {&CaseOptionsRecord::printerType, 6},
    {&CaseOptionsRecord::educationChildCount, 12},
};
constexpr size_t kAnalysisTypeOffset = 8;

struct OptionText {
  std::string CaseOptionsRecord::*member;
  size_t offset;
  size_t width;
};
// The texts lie end to end: 14 + 14 = 28, 28 + 12 = 40, 40 + 10 = 50. Widening one without moving
// the later offsets would make it overlap its neighbour.
constexpr OptionText kOptionTexts[] = {
    {&CaseOptionsRecord::spareLabel, 14, 14},
    {&CaseOptionsRecord::checkUpDate, 28, 12},
    {&CaseOptionsRecord::firstNameForReports, 40, kReportNameWidth},
    {&CaseOptionsRecord::spouseNameForReports, 50, kReportNameWidth},
};

// Limits the code to the 16-bit range, so a damaged value such as 100000 becomes 32767 instead of
// wrapping round to an unrelated code.
int16_t CodeField(const plat::Bytes& b, size_t offset) {
  return plat::SaturateInt16(plat::CodeFromSingle(plat::GetSingle(b, offset)));
}

}  // namespace

plat::Bytes HandOverToBytes(const HandOverRecord& record) {
  // The fields end at byte 70 (52 + 18); the zero fill covers the rest of the record.
  plat::Bytes b(kControlRecordLength, 0);
  for (const Int16Field& f : kHandOverIntegers) plat::PutI16(b, f.offset, record.*f.member);
  for (const Int16Field& f : kHandOverNumbers)
    plat::PutSingle(b, f.offset, static_cast<float>(record.*f.member));
  plat::PutText(b, kSpareTextOffset, kSpareTextWidth, record.spareText);
  return b;
}

HandOverRecord HandOverFromBytes(const plat::Bytes& bytes) {
  HandOverRecord record;
  for (const Int16Field& f : kHandOverIntegers) record.*f.member = plat::GetI16(bytes, f.offset);
  for (const Int16Field& f : kHandOverNumbers) record.*f.member = CodeField(bytes, f.offset);
  record.spareText = plat::GetText(bytes, kSpareTextOffset, kSpareTextWidth);
  return record;
}

plat::Bytes CaseOptionsToBytes(const CaseOptionsRecord& record) {
  plat::Bytes b(kControlRecordLength, 0);
  for (const OptionInteger& f : kOptionIntegers) plat::PutI16(b, f.offset, record.*f.member);
  plat::PutSingle(b, kAnalysisTypeOffset, static_cast<float>(record.analysisType));
  for (const OptionText& f : kOptionTexts) plat::PutText(b, f.offset, f.width, record.*f.member);
  return b;
}

CaseOptionsRecord CaseOptionsFromBytes(const plat::Bytes& bytes) {
  CaseOptionsRecord record;
  for (const OptionInteger& f : kOptionIntegers) record.*f.member = plat::GetI16(bytes, f.offset);
  record.analysisType = CodeField(bytes, kAnalysisTypeOffset);
  for (const OptionText& f : kOptionTexts) record.*f.member = plat::GetText(bytes, f.offset, f.width);
  return record;
}

void OpenHandOverFile() { plat::CreateIfMissing(kHandOverFile); }

HandOverRecord ReadHandOverRecord() {
  return HandOverFromBytes(plat::ReadRecord(kHandOverFile, 1, kControlRecordLength));
}

void WriteHandOverRecord(const HandOverRecord& handOver) {
  plat::WriteRecord(kHandOverFile, 1, HandOverToBytes(handOver));
}

void WriteHandOverRecordBlankSpare(const HandOverRecord& handOver) {
  OpenHandOverFile();
  // Blanking a copy leaves the caller's spareText as it was.
  HandOverRecord blanked = handOver;
  blanked.spareText.clear();  // written blank-padded to its width
  WriteHandOverRecord(blanked);
}

void WriteHandOverRecord(const HandOverRecord& handOver, CaseOptionsRecord& caseOptions,
                         const CaseHeaderRecord& caseHeader) {
  WriteHandOverRecord(handOver);
  // The names are derived before the options are written, or the file would keep the previous
  // ones. The caller's caseOptions changes as well.
  DeriveReportNames(caseOptions, caseHeader);
  WriteCaseOptionsRecord(caseOptions, handOver.caseNumber);
}

HandOverRecord LoadHandOver() {
  // Creating the file first means that a first run reads an empty file, which gives a record of
  // zeros.
  OpenHandOverFile();
  return ReadHandOverRecord();
}

void SaveHandOver(const HandOverRecord& handOver, CaseOptionsRecord& caseOptions,
                  const CaseHeaderRecord& caseHeader) {
  OpenHandOverFile();
  WriteHandOverRecord(handOver, caseOptions, caseHeader);
}

CaseOptionsRecord ReadCaseOptionsRecord(int caseNumber) {
  return CaseOptionsFromBytes(
      plat::ReadRecord(kCaseOptionsFile, CaseNumberOrDefault(caseNumber), kControlRecordLength));
}

void WriteCaseOptionsRecord(const CaseOptionsRecord& caseOptions, int caseNumber) {
  plat::WriteRecord(kCaseOptionsFile, CaseNumberOrDefault(caseNumber), CaseOptionsToBytes(caseOptions));
}

void DeriveReportNames(CaseOptionsRecord& caseOptions, const CaseHeaderRecord& caseHeader) {
  if (NamesSetFlagValue(caseHeader) != 0) {
    // Trimming comes after the cut, because the cut itself can leave a blank at the end: "Mary
    // Anne Lee" is cut to "Mary Anne " and kept as "Mary Anne".
    caseOptions.firstNameForReports = plat::TrimRight(caseHeader.yourFirstName.substr(0, kReportNameWidth));
    std::string spouse = plat::TrimRight(caseHeader.spouseFirstName.substr(0, kReportNameWidth));
    // No screen edits the spouse's name, so a blank one keeps the generic label.
    caseOptions.spouseNameForReports = spouse.empty() ? "Spouse" : spouse;
  } else {
    caseOptions.firstNameForReports = "Yourself";
    caseOptions.spouseNameForReports = "Spouse";
  }
}

// Only case 1 exists: a damaged hand-over must not make a program read or
// write another record (or grow a file to the record it names).
int CaseNumberOrDefault(int) { return CASE_NUMBER_DEFAULT; }

// 25 gives 5, while 20 is not above the offset and stays 20. The result can still be out of range
// (35 gives 15), so this does not replace IsKnownSubject.
int SubjectWithoutDataGuideOffset(int subject) {
  return subject > DATAGUIDE_CODE_OFFSET ? subject - DATAGUIDE_CODE_OFFSET : subject;
}

int BypassOptionOrDefault(int bypassOption) {
  return bypassOption < BYPASS_NONE || bypassOption > BYPASS_BOTH ? BYPASS_NONE : bypassOption;
}

bool IsInternationalAnalysis(int analysisType) { return analysisType >= ANALYSIS_INTERNATIONAL; }

int PrinterTypeOrDefault(int printerType) {
  return printerType < PRINTER_FIRST || printerType > PRINTER_LAST ? PRINTER_LASER_STOP : printerType;
}

// The default is applied before the odd test: 0 becomes 1 and stops between pages, where the bare
// remainder of 0 would say it does not.
bool PrinterStopsBetweenPages(int printerType) { return PrinterTypeOrDefault(printerType) % 2 == 1; }

// Relies on the order of the codes: only the two laser types are 2 or below. An unknown type such
// as 9 becomes 1 first and gets 60.
int PrinterLinesPerPage(int printerType) {
  return PrinterTypeOrDefault(printerType) <= PRINTER_LASER_CONTINUOUS ? 60 : 66;
}

// Types without a case here, and unknown ones, get no sequence. In the literals the hex escape
// ends at the asterisk; a hex digit placed directly after 1b would be read as part of it.
std::string PrinterStartSequence(int printerType) {
  switch (PrinterTypeOrDefault(printerType)) {
    case PRINTER_DOT_DRAFT_STOP:
    case PRINTER_DOT_DRAFT_CONTINUOUS: return "\x1b*0";
    case PRINTER_DOT_FINAL_STOP:
    case PRINTER_DOT_FINAL_CONTINUOUS: return "\x1b*1";
    default: return "";
  }
}

// Tests the range, so 32 counts as a job although no constant names it, while a status such as 23
// does not.
bool PrintJobPending(int printChoice) {
  return printChoice >= PRINT_JOB_FIRST && printChoice <= PRINT_JOB_LAST;
}

bool IsKnownSubject(int subject) { return subject >= SUBJECT_FIRST && subject <= SUBJECT_LAST; }

// Rows that do not write the hand-over record have SWITCH_KEEP for both codes. Program names are
// in capitals, so a starts value such as "TRAKt3" does not match the program "TRAKT3" in the
// lookup.
const SwitchRule kSwitchRules[] = {
    {"VTALVO", "switch", true, true, SWITCH_KEEP, SWITCH_KEEP, "module chosen"},
    {"VTALVO", "installation", true, true, ACTION_RUN_SETUP, SWITCH_KEEP, "TRAKt3"},
    {"VTALVO", "session end", true, true, ACTION_NONE, PRINT_NONE, ""},
    {"TRAKT3", "recompute", false, false, SWITCH_KEEP, SWITCH_KEEP, "VTALVO"},
    {"TRAKT3", "catalogue", false, false, SWITCH_KEEP, SWITCH_KEEP, "VTALVO"},
    {"TRAKT3", "installation", true, false, SWITCH_KEEP, SWITCH_KEEP, "VTALVO"},
    {"DATA INPUT", "save", true, true, ACTION_RECOMPUTE, SWITCH_KEEP, "TRAKt3"},
    {"DATA INPUT", "discard", false, false, SWITCH_KEEP, SWITCH_KEEP, "VTALVO"},
    {"TRAKT12", "exit", true, true, SWITCH_KEEP, SWITCH_KEEP, "VTALVO"},
    {"VIEWER", "return", false, false, SWITCH_KEEP, SWITCH_KEEP, "VTALVO"},
    {"TRAKT1", "return", true, false, ACTION_RETURNED, SWITCH_KEEP, "VTALVO"},
    {"TRAKT1", "form printed", true, false, ACTION_RETURNED, PRINT_DONE, "VTALVO"},
    {"TRAKT1", "check-up printed", true, true, ACTION_RETURNED, PRINT_DONE, "VTALVO"},
    {"TRAKT2", "form job", false, false, SWITCH_KEEP, SWITCH_KEEP, "TRAKt1"},
    {"TRAKT2", "dataguide job", false, false, SWITCH_KEEP, SWITCH_KEEP, "TRAKt4"},
    {"TRAKT2", "return", true, false, ACTION_RETURNED, PRINT_NONE, "VTALVO"},
    {"TRAKT2", "print form", true, false, ACTION_PRINT, SWITCH_KEEP, "VTALVO"},
    {"TRAKT4", "return", true, false, ACTION_RETURNED, PRINT_DONE, "VTALVO"},
    {"TRAKT7", "return", true, false, ACTION_RETURNED, PRINT_DONE, "VTALVO"},
    {"TRAKT6", "deleted", true, true, ACTION_CASE_DELETED, STATUS_CASE_DELETED, "VTALVO"},
    {"TRAKT6", "cancelled", true, false, ACTION_DELETE_CASE, PRINT_NONE, "VTALVO"},
};
// Computed here because the header declares the array without a size, so code that includes only
// the header cannot work it out.
const size_t kSwitchRuleCount = sizeof kSwitchRules / sizeof kSwitchRules[0];

// The comparison is exact, including upper and lower case. The result points into the constant
// table, so it stays valid and must not be freed.
const SwitchRule* FindSwitchRule(std::string_view program, std::string_view occasion) {
  for (const SwitchRule& rule : kSwitchRules)
    if (program == rule.program && occasion == rule.occasion) return &rule;
  return nullptr;
}

// Changes only the struct and does not look at the rule's write flags, so the caller has to act on
// those. The keep mark is -1 because 0 is a real code: "session end" sets both codes to 0,
// "switch" leaves both alone.
void ApplySwitchRule(const SwitchRule& rule, HandOverRecord& handOver) {
  if (rule.actionCode != SWITCH_KEEP) handOver.actionCode = static_cast<int16_t>(rule.actionCode);
  if (rule.printChoice != SWITCH_KEEP) handOver.printChoice = static_cast<int16_t>(rule.printChoice);
}
