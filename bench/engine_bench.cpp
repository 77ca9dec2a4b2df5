// TRAKT3 timed as the planner runs it: one recompute of each subject with
// its control, input and result file reads and writes, and the catalogue run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "common/handover.h"
#include "common/value_record.h"
#include "platform/session/runner.h"
#include "platform/session/script_backend.h"

namespace {

// A case directory of its own for the benchmark's life.
class BenchCaseDir {
 public:
  // The current directory is saved before the move, since the destructor has to return to it. The
  // process id and a random number keep two benchmark runs at once out of each other's directory.
  // Record files are opened by bare names, so once the directory is current they land here.
  BenchCaseDir() {
    previous_ = std::filesystem::current_path();
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("talvo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directory(path_);
    std::filesystem::current_path(path_);
  }
  // Going back comes first, so that the process never stands in a directory that is being removed.
  // The error_code overloads keep a failure from throwing, which in a destructor would end the
  // program.
  ~BenchCaseDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path path_, previous_;
};

// Fills from slot 1, as value records count their items from 1: Values({800, 300}) sets r[1] to
// 800 and r[2] to 300. Slots past the list keep what a new ValueRecord holds.
ValueRecord Values(std::initializer_list<int32_t> first) {
  ValueRecord r;
  int k = 1;
  for (int32_t v : first) r[k++] = v;
  return r;
}

struct Subject {
  const char* name;
  int code;
  const char* inputFile;
  ValueRecord input;
};

// The benchmark argument is an index into this table, so a new row also needs a wider DenseRange
// below; 0 to 7 covers these eight.
const Subject kSubjects[] = {
    {"budget", SUBJECT_BUDGET, kBudgetInputFile, Values({4200, 2500, 300, 650, 1800, 420, 200, 150, 380, 260, 240, 500, 900, 520, 100})},
    {"net worth", SUBJECT_NET_WORTH, kNetWorthInputFile,
     Values({2000, 50, 10000, 400, 500, 0, 30000, 700, 20000, 600, 0, 0, 80000, 650, 20000, 500, 40000, 600, 0, 0,
             250000, 15000, 22000, 5000, 3000, 0, 10000, 2000, 180000, 12000, 5000, 3000, 0, 1000})},
    {"economic", SUBJECT_ECONOMIC, kEconomicInputFile, Values({800, 300, 2800, 15000})},
    {"education", SUBJECT_EDUCATION, kEducationInputFile, Values({})},
    {"retirement", SUBJECT_RETIREMENT, kRetirementInputFile,
     Values({800, 300, 2800, 700, 300, 2000, 45, 65, 50, 62, 40000, 3000, 700, 150000, 6000, 750, 5000, 500, 200,
             1800, 250, 600, 0, 20000, 90000, 4000, 700, 2000, 650, 6000, 0, 0, 1400, 250, 300, 0, 10000})},
    {"life insurance", SUBJECT_LIFE_INSURANCE, kLifeInsuranceInputFile,
     Values({4000, 1500, 500, 0, 10, 15000, 25000, 250000, 100000, 30000, 3000, 2500, 800, 200, 0, 12000, 5000, 200,
             0, 1000})},
    {"estate", SUBJECT_ESTATE, kEstateInputFile, Values({15000, 400000, 900000, 150000, 50000, 25000, 60000, 0, 0})},
    {"income protection", SUBJECT_INCOME_PROTECTION, kIncomeProtectionInputFile,
     Values({3000, 500, 400, 0, 0, 100, 200, 0, 50, 2500, 300, 200, 100, 1800, 50, 75, 150, 25})},
};

// Refuses every switch to another program, so a session ends with kStopped when TRAKT3 hands over,
// and no other program's work is timed. Both benchmarks take kStopped as success.
plat::SessionOptions StopAtMainProgram() {
  plat::SessionOptions options;
  options.allowSwitch = [](const std::string&) { return false; };
  return options;
}

void BM_Recompute(benchmark::State& state) {
  const Subject& subject = kSubjects[state.range(0)];
  BenchCaseDir dir;
  plat::ScriptBackend backend;
  HandOverRecord handOver;
  handOver.actionCode = ACTION_RECOMPUTE;
  handOver.setupMarker = SETUP_DONE;
  handOver.subjectCode = static_cast<int16_t>(subject.code);
  handOver.caseNumber = 1;
  WriteHandOverRecord(handOver);
  WriteCaseOptionsRecord(CaseOptionsRecord{}, 1);
  WriteValueRecord(subject.inputFile, 1, subject.input);
  plat::SessionOptions options = StopAtMainProgram();
  // A working copy; subject.input stays the baseline that the toggle in the loop compares with.
  ValueRecord input = subject.input;
  for (auto _ : state) {
    // A changed input every time, so that the results are written as after a save.
    state.PauseTiming();
    // Alternates between two values: for the budget 4200 becomes 4300, then 4200 again. The record
    // written before the loop holds the baseline, so even the first run sees a change.
    input[1] = input[1] == subject.input[1] ? subject.input[1] + 100 : subject.input[1];
    WriteValueRecord(subject.inputFile, 1, input);
    // The clock runs for the session alone; writing the input record is left out.
    state.ResumeTiming();
    plat::SessionResult result = plat::RunSession("TRAKT3", options);
    if (result.how != plat::SessionResult::kStopped) state.SkipWithError(result.message.c_str());
  }
  state.SetLabel(subject.name);
}
BENCHMARK(BM_Recompute)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// Unlike a recompute, this run takes no input record, so nothing is rewritten between iterations
// and the whole loop is timed.
void BM_CatalogueRun(benchmark::State& state) {
  BenchCaseDir dir;
  plat::ScriptBackend backend;
  HandOverRecord handOver;
  handOver.actionCode = ACTION_RUN_SETUP;
  handOver.setupMarker = SETUP_DONE;
  WriteHandOverRecord(handOver);
  plat::SessionOptions options = StopAtMainProgram();
  for (auto _ : state) {
    plat::SessionResult result = plat::RunSession("TRAKT3", options);
    if (result.how != plat::SessionResult::kStopped) state.SkipWithError(result.message.c_str());
  }
}
BENCHMARK(BM_CatalogueRun)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main for the whole benchmark program; other benchmark sources only register theirs, and
// a second main would not link.
BENCHMARK_MAIN();
