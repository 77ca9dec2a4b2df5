/*
 * Moves the engine's working values between memory and one case's four result files. Load before
 * the first save, because a save also writes staging slots that it does not fill itself.
 */
#include "engine/result_records.h"

#include "platform/files/record_file.h"

namespace engine {
namespace {

ValueRecord ReadResultFile(const char* fileName, int caseNumber) {
  CreateValueFileIfMissing(fileName);
  return ReadValueRecord(fileName, caseNumber);
}

void WriteResultFile(const char* fileName, int caseNumber, const ValueRecord& record) {
  CreateValueFileIfMissing(fileName);
  WriteValueRecord(fileName, caseNumber, record);
}

void CopySlots(const ValueRecord& from, ValueRecord& to, int first, int last) {
  for (int k = first; k <= last; ++k) to[k] = from[k];
}

}  // namespace

void ResultRecords::LoadResultRecords(ResultValues& working) {
  staging_ = ReadResultFile(kResultsFile2, caseNumber_);
  working.file2 = staging_;
  staging_ = ReadResultFile(kResultsFile1, caseNumber_);
  CopySlots(staging_, working.file1, 1, 39);
  staging_ = ReadResultFile(kResultsFile3, caseNumber_);
  // The staging record now holds all of vmas3.dat, slot 40 included, which
  // is what vmas1.dat's slot 40 is saved from.
  working.file3 = staging_;
  working.file1[Results1Slot::carryOver] = staging_[40];
  masterStaging_ = ReadResultFile(kMasterResultsFile, caseNumber_);
  working.master = masterStaging_;
  // Changes the working copy only; the file gets the same value at the next save.
  working.master[MasterSlot::netEstateTax] = working.master[MasterSlot::estateTaxDue];
}

void ResultRecords::SaveResultRecords(ResultValues& working) {
  {
    // The four files land together, made durable at once.
    plat::SaveBatch save;
    // Slot 40 is left out on purpose: staging_ still holds the one read from vmas3.dat, so this
    // file must be written before the next copy replaces it.
    CopySlots(working.file1, staging_, 1, 39);
    WriteResultFile(kResultsFile1, caseNumber_, staging_);
    CopySlots(working.file2, staging_, 1, 40);
    WriteResultFile(kResultsFile2, caseNumber_, staging_);
    // Slots 12-40 stay as just written to vmas2.dat, so a change to them in working.file3 is not
    // saved.
    CopySlots(working.file3, staging_, 1, 11);
    WriteResultFile(kResultsFile3, caseNumber_, staging_);
    masterStaging_ = working.master;
    masterStaging_[MasterSlot::netEstateTax] = working.master[MasterSlot::estateTaxDue];
    WriteResultFile(kMasterResultsFile, caseNumber_, masterStaging_);
    save.Commit();
  }
  // Refreshes the working slots that were saved from another record, such as slot 40 of file1.
  LoadResultRecords(working);
}

}  // namespace engine
