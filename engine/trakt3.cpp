// TRAKT3, the analysis engine and catalogue builder. It has no screen of its
// own: after a subject's data is saved it recomputes that subject into the
// result files and returns to the main program; started any other way it
// writes the six category files.
#include <string>

#include "common/category_file.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "engine/analysis_engine.h"
#include "engine/result_records.h"
#include "platform/files/record_file.h"
#include "platform/session/runner.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"

namespace {

// The input file of each subject the engine analyses.
struct SubjectInput {
  int subjectCode;
  const char* fileName;
};

constexpr SubjectInput kSubjectInputs[] = {
    {SUBJECT_BUDGET, kBudgetInputFile},
    {SUBJECT_BUDGET_ALT, kBudgetInputFile},
    {SUBJECT_NET_WORTH, kNetWorthInputFile},
    {SUBJECT_ECONOMIC, kEconomicInputFile},
    {SUBJECT_EDUCATION, kEducationInputFile},
    {SUBJECT_RETIREMENT, kRetirementInputFile},
    {SUBJECT_LIFE_INSURANCE, kLifeInsuranceInputFile},
    {SUBJECT_ESTATE, kEstateInputFile},
    {SUBJECT_INCOME_PROTECTION, kIncomeProtectionInputFile},
};

const char* InputFileOf(int subjectCode) {
  for (const SubjectInput& s : kSubjectInputs)
    if (s.subjectCode == subjectCode) return s.fileName;
  return nullptr;
}

constexpr int kReadyRow = 22;
constexpr int kReadyCol = 7;
constexpr int kReadyForeground = 7;  // white
constexpr int kReadyBackground = 1;  // blue
constexpr int kReadyPauseSeconds = 1;

class Trakt3Program : public plat::Program {
 public:
  void Run() override { StartEngine(); }

 private:
  void StartEngine() {
    ReadEngineControls();
    if (handOver_.actionCode == ACTION_RECOMPUTE) {
      RunAnalysis();
      StartProgram("VTALVO");
    }
    WriteCategoryFiles();
  }

  // The control records are read; only the installation's mark is written back.
  void ReadEngineControls() {
    OpenHandOverFile();
    handOver_ = ReadHandOverRecord();
    caseNumber_ = CaseNumberOrDefault(handOver_.caseNumber);
    caseOptions_ = ReadCaseOptionsRecord(caseNumber_);
    analysis_.secondPersonExcluded = caseOptions_.secondPersonExcluded;
    analysis_.analysisType = caseOptions_.analysisType;
  }

  // A subject code that names no analysis leaves every file as it is.
  void RunAnalysis() {
    const char* inputFile = InputFileOf(handOver_.subjectCode);
    if (inputFile == nullptr) return;
    LoadSubjectInput(inputFile);
    analysis_.inputValues = ReadValueRecord(inputFile, caseNumber_);
    AnalyseSubject();
  }

  void LoadSubjectInput(const char* inputFile) { CreateValueFileIfMissing(inputFile); }

  void AnalyseSubject() {
    engine::ResultRecords records(caseNumber_);
    records.LoadResultRecords(analysis_.results);
    analysis_.AnalyseSubject(handOver_.subjectCode);
    records.SaveResultRecords(analysis_.results);
  }

  // The working arrays run on from file to file: rows a file's own table
  // does not write keep the previous file's texts. The six files are one save;
  // the installation the main program started is marked done in it, after
  // them, so a case marked installed always has its whole catalogue.
  void WriteCategoryFiles() {
    plat::SaveBatch save;
    for (const CategoryTable& table : CatalogueTables()) {
      for (const CategoryRow& row : table.rows) categories_.Set(row.row, row.code, row.caption);
      WriteCategoryFile(table.fileName, categories_);
    }
    if (handOver_.actionCode == ACTION_RUN_SETUP && handOver_.setupMarker < SETUP_DONE) {
      handOver_.setupMarker = SETUP_DONE;
      WriteHandOverRecord(handOver_);
    }
    save.Commit();
    if (handOver_.setupMarker == SETUP_DONE) StartProgram("VTALVO");
    SetColor(kReadyForeground, kReadyBackground);
    Locate(kReadyRow, kReadyCol);
    PrintText("| Ready |");
    PrintLineEnd();
    // The terminal is given back at the session's end; hold the message long
    // enough to be read.
    Pause(kReadyPauseSeconds);
    EndSession(0);
  }

  HandOverRecord handOver_;
  CaseOptionsRecord caseOptions_;
  int caseNumber_ = 1;
  engine::AnalysisEngine analysis_;
  CategoryRecord categories_;
};

}  // namespace

TALVO_PROGRAM("TRAKT3", Trakt3Program);
