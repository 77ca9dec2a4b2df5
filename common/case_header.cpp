/*
 * Turns the case header into its 256-byte record and back, with one field table driving both
 * directions so that they cannot drift apart. Saving builds on this: WriteCaseHeader may first
 * reload the stored header, then stamps the date and writes record 1.
 */
#include "common/case_header.h"

#include "common/handover.h"
#include "platform/convert.h"
#include "platform/date.h"
#include "platform/files/record_file.h"

namespace {

struct TextField {
  std::string CaseHeaderRecord::*member;
  size_t offset;
  size_t width;
};

// Each field starts where the one before ends: the memo at 0 + 30 = 30, the date at 30 + 24 = 54.
// The last ends at 124, and the bytes after it stay zero.
constexpr TextField kFields[] = {
    {&CaseHeaderRecord::caseName, 0, 30},         {&CaseHeaderRecord::caseMemo, 30, 24},
    {&CaseHeaderRecord::lastAccessDate, 54, 10},  {&CaseHeaderRecord::newCaseFlag, 64, 4},
    {&CaseHeaderRecord::spareCaseText, 68, 24},   {&CaseHeaderRecord::personalDate, 92, 10},
    {&CaseHeaderRecord::yourFirstName, 102, 10},  {&CaseHeaderRecord::spouseFirstName, 112, 10},
    {&CaseHeaderRecord::namesSetFlag, 122, 2},
};

}  // namespace

plat::Bytes CaseHeaderToBytes(const CaseHeaderRecord& header) {
  plat::Bytes b(kCaseHeaderRecordLength, 0);
  for (const TextField& f : kFields) {
    std::string text = header.*f.member;
    // The memo goes back as its 20 held characters and 4 blanks.
    if (f.member == &CaseHeaderRecord::caseMemo) text = text.substr(0, kCaseMemoHeldWidth);
    plat::PutText(b, f.offset, f.width, text);
  }
  return b;
}

CaseHeaderRecord CaseHeaderFromBytes(const plat::Bytes& bytes) {
  CaseHeaderRecord header;
  for (const TextField& f : kFields) header.*f.member = plat::GetText(bytes, f.offset, f.width);
  // Trimmed again after the cut, because a blank inside the 24 stored characters can become the
  // last of the 20 kept.
  header.caseMemo = plat::TrimRight(header.caseMemo.substr(0, kCaseMemoHeldWidth));
  return header;
}

void CreateCaseHeaderIfMissing() { plat::CreateIfMissing(kCaseHeaderFile); }

CaseHeaderRecord ReadCaseHeader() {
  return CaseHeaderFromBytes(plat::ReadRecord(kCaseHeaderFile, 1, kCaseHeaderRecordLength));
}

// The header is changed for the caller too. Outside the two name edits, unsaved changes in it are
// lost to the stored values.
void WriteCaseHeader(CaseHeaderRecord& header, int actionCode) {
  if (actionCode != ACTION_EDIT_CASE_NAME && actionCode != ACTION_EDIT_YOUR_NAME) {
    CreateCaseHeaderIfMissing();
    header = ReadCaseHeader();
  }
  // Needed for the name edits, which skip the block above.
  CreateCaseHeaderIfMissing();
  header.lastAccessDate = TodayDate();
  plat::WriteRecord(kCaseHeaderFile, 1, CaseHeaderToBytes(header));
}

int NewCaseFlagValue(const CaseHeaderRecord& header) { return plat::WholeFromText(header.newCaseFlag); }
int NamesSetFlagValue(const CaseHeaderRecord& header) { return plat::WholeFromText(header.namesSetFlag); }
