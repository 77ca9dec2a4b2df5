// A case is whole after a crash or a power cut on any save road: each road run
// in a process killed before each of its file-changing calls, and every state
// a power cut may leave of its recorded calls, then the next start on what was
// left. The case is then as one of the road's screens showed it (or as it
// was before): every file old or new together, the results those of its
// inputs, a deletion all or nothing, an installed case with its catalogue,
// the education totals and lines those of the children's records (a screen may
// have shown them disagreeing, so they are checked themselves), and a check-up
// stamped only once all its pages are in the printer file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/category_file.h"
#include "common/education_files.h"
#include "common/handover.h"
#include "common/value_record.h"
#include "platform/files/case_lock.h"
#include "platform/files/record_file.h"
#include "platform/kit/screen.h"
#include "tests/input/education_case.h"
#include "tests/support/case_files.h"
#include "tests/support/durability.h"
#include "tests/support/session.h"

namespace {

namespace fs = std::filesystem;
using plat::SessionResult;
using testing_support::DirectoryState;
using testing_support::StateOfDirectory;

// The case's files: what was printed is not undone by a crash, so the printer
// file is left out (a stamped check-up is checked against it instead).
DirectoryState CaseState() {
  DirectoryState state = StateOfDirectory();
  state.erase("printer.txt");
  return state;
}

// The case directory as each screen of a run showed it.
struct DiskAtPresent : plat::ScriptBackend {
  std::vector<DirectoryState> shown;
  testing_support::FileCallLog* log = nullptr;
  void Present(const plat::Screen& screen) override {
    ScriptBackend::Present(screen);
    if (log != nullptr) log->Mark("present");
    if (shown.empty() || shown.back() != CaseState()) shown.push_back(CaseState());
  }
};

void Restore(const DirectoryState& state) {
  for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : state) std::ofstream(name, std::ios::binary) << bytes;
}

const int kAnalysedSubjects[] = {SUBJECT_BUDGET, SUBJECT_NET_WORTH, SUBJECT_ECONOMIC, SUBJECT_RETIREMENT,
                                 SUBJECT_LIFE_INSURANCE, SUBJECT_ESTATE, SUBJECT_INCOME_PROTECTION};

// An installed case with inputs for every subject and their results.
DirectoryState InstalledCase() {
  testing_support::ScriptedSession s;
  testing_support::WriteInstalledCase();
  testing_support::WriteCatalogueFiles();
  CaseHeaderRecord header;
  header.caseName = "Whole";
  testing_support::WriteCaseHeaderAsIs(header);
  testing_support::WriteSlots(kBudgetInputFile, {{1, 600}, {10, 4000}, {11, 250}, {20, 300}});
  testing_support::WriteSlots(kNetWorthInputFile, {{1, 5000}, {2, 525}, {12, 90000}, {25, 1000}});
  testing_support::WriteSlots(kEconomicInputFile, {{1, 400}, {2, 600}, {3, 3300}});
  testing_support::WriteSlots(kRetirementInputFile, {{1, 40}, {2, 65}, {3, 85}, {5, 50000}});
  testing_support::WriteSlots(kLifeInsuranceInputFile, {{1, 100000}, {2, 50000}});
  testing_support::WriteSlots(kEstateInputFile, {{1, 250000}, {2, 10000}});
  testing_support::WriteSlots(kIncomeProtectionInputFile, {{1, 4000}, {2, 60}});
  for (int subject : kAnalysedSubjects) {
    WriteHandOverRecord(testing_support::MainProgramHandOver(ACTION_RECOMPUTE, subject));
    SessionResult r = s.Run("TRAKT3", "VTALVO");
    EXPECT_EQ(r.how, SessionResult::kStopped) << r.message;
  }
  WriteHandOverRecord(testing_support::MainProgramHandOver(ACTION_RETURNED, 0));
  return StateOfDirectory();
}

struct Road {
  const char* name;
  const char* first;
  int actionCode;  // the hand-over the first program finds; 0: a fresh directory
  int subject;     // the subject whose results must be its inputs' (0: none; education's are its own)
  std::function<void(plat::ScriptBackend&)> keys;
  // Files the road finds beyond the installed case.
  std::function<void()> seed = nullptr;
  // The session dies inside the road (its keys run out) instead of reaching the Summary.
  bool dies = false;
};

void TypeAndSave(plat::ScriptBackend& keys) { keys.Type("42").Key(WIN_KEY_ENTER).Alt('x').Key('x'); }

// Two children saved by an earlier run.
void SeedChildren() {
  CaseOptionsRecord o = ReadCaseOptionsRecord(1);
  o.educationChildCount = 2;
  WriteCaseOptionsRecord(o, 1);
  input_test::StoreChildren({input_test::WorkedChild("Ann"), input_test::WorkedChild("Bob", "300")});
}

// Summary, Guides, Financial Planning Check-Up; leave the list; Print Form; OK in the
// Print Action Menu; the print path's go-ahead; the go-ahead between the form's pages.
void PrintCheckUpForm(plat::ScriptBackend& keys) {
  keys.Alt('g').Key('f').Key(WIN_KEY_ESC).Key(WIN_KEY_TAB).Key(WIN_KEY_ENTER);
  keys.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER);
}

const Road kRoads[] = {
    {"budget save", "TRAKT8", ACTION_EDIT_DATA, SUBJECT_BUDGET, TypeAndSave},
    {"net-worth save", "TRAKT10", ACTION_EDIT_DATA, SUBJECT_NET_WORTH, TypeAndSave},
    {"economic save", "TRAKT11", ACTION_EDIT_DATA, SUBJECT_ECONOMIC, TypeAndSave},
    {"estate save", "TRAKT11", ACTION_EDIT_DATA, SUBJECT_ESTATE, TypeAndSave},
    {"income protection save", "TRAKT11", ACTION_EDIT_DATA, SUBJECT_INCOME_PROTECTION, TypeAndSave},
    {"retirement save", "TRAKT13", ACTION_EDIT_DATA, SUBJECT_RETIREMENT, TypeAndSave},
    {"life insurance save", "TRAKT16", ACTION_EDIT_DATA, SUBJECT_LIFE_INSURANCE, TypeAndSave},
    {"education save of an edited child", "TRAKT12", ACTION_EDIT_DATA, SUBJECT_EDUCATION,
     [](plat::ScriptBackend& keys) {
       keys.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER, 5).Type("200");  // child 2's cost
       keys.Alt('x').Key('x');
     },
     SeedChildren},
    {"education edit dying after Select Child", "TRAKT12", ACTION_EDIT_DATA, SUBJECT_EDUCATION,
     [](plat::ScriptBackend& keys) {
       keys.Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER, 5).Type("999").Alt('o').Key('s');  // child 1 kept
       keys.Key(WIN_KEY_DOWN).Key(WIN_KEY_ENTER).Key(WIN_KEY_ENTER, 5).Type("150");
     },
     SeedChildren, true},
    {"education save of an added child", "TRAKT12", ACTION_EDIT_DATA, SUBJECT_EDUCATION,
     [](plat::ScriptBackend& keys) {
       keys.Alt('o').Key('a');
       input_test::TypeWorkedChild(keys, "Dee");
       keys.Alt('x').Key('x');
     },
     SeedChildren},
    {"case deletion", "TRAKT6", ACTION_DELETE_CASE, 0,
     [](plat::ScriptBackend& keys) { keys.Keys({WIN_KEY_TAB, WIN_KEY_ENTER}); }, SeedChildren},
    {"installation", "VTALVO", 0, 0, [](plat::ScriptBackend& keys) { keys.Key(WIN_KEY_ENTER); }},
    {"engine", "TRAKT3", ACTION_RECOMPUTE, SUBJECT_BUDGET, [](plat::ScriptBackend&) {}},
    {"check-up form print", "VTALVO", ACTION_RETURNED, 0, PrintCheckUpForm},
};

// The education files agree with each other and with the child count: each
// child's line is what its record computes to, the totals are the sum of the
// lines, and no line is left beyond the count.
void ExpectEducationWhole(const std::string& where) {
  const int count = std::clamp<int>(ReadCaseOptionsRecord(1).educationChildCount, 0, kMaxChildren);
  const ChildrenSummaryRecord summary = EducationTextsFromBytes(
      plat::ReadRecord(kChildrenSummaryFile, 1, kEducationRecordLength), EducationLayout::kSummary);
  const EducationTotalsRecord totals = ReadEducationTotals(1);
  if (count == 0) {
    EXPECT_EQ(totals, EducationTotalsRecord{}) << where << ": totals without children";
    return;
  }
  EXPECT_EQ(totals, SumEducationTotals(summary)) << where << ": totals not the sum of the children";
  for (int slot = 1; slot <= kMaxChildren; ++slot) {
    const std::string child = where + ", child " + std::to_string(slot);
    if (slot > count) {
      EXPECT_EQ(summary[SummaryField::childName(slot)], "") << child << " beyond the count " << count;
      continue;
    }
    EXPECT_NE(summary[SummaryField::childName(slot)], "") << child << " within the count " << count;
    // The line as the education input computes it from the record.
    const ChildEducationRecord record = ReadChildRecord(slot, 1);
    ChildWorkingTexts texts;
    LoadWorkingTexts(record, texts);
    texts.name = summary[SummaryField::childName(slot)];
    texts.age = summary[SummaryField::childAge(slot)];
    const EducationFunding funding = ComputeEducationFunding(texts);
    ChildrenSummaryRecord expected = summary;
    SetSummaryResults(expected, slot, funding);
    EXPECT_TRUE(expected == summary) << child << ": its line is not its record's";
    EXPECT_EQ(EducationNumber(record[ChildField::totalAdjustedCost]), funding.totalAdjustedCost) << child;
  }
}

// The road's case before it starts: for the engine, input saved whose
// recompute has not run yet.
DirectoryState Before(const Road& road, const DirectoryState& installed) {
  if (road.actionCode == 0) return {};
  testing_support::TempCaseDir dir;
  Restore(installed);
  WriteHandOverRecord(testing_support::MainProgramHandOver(road.actionCode, road.subject));
  if (road.actionCode == ACTION_RECOMPUTE) testing_support::WriteSlots(kBudgetInputFile, {{1, 4242}});
  if (road.seed) road.seed();
  return StateOfDirectory();
}

// Whatever a power cut anywhere in the recorded calls leaves on the disk, the
// next start rolls it forward or back to a case a screen showed.
void ExpectEveryPowerCutWhole(const Road& road, const DirectoryState& before,
                              const std::vector<DirectoryState>& shown,
                              const std::vector<testing_support::FileCall>& calls) {
  const std::vector<DirectoryState> cuts = testing_support::PowerCutStates(before, calls);
  testing_support::TempCaseDir dir;
  for (const DirectoryState& cut : cuts) {
    Restore(cut);
    plat::CaseLock nextStart;
    ASSERT_EQ(nextStart.Take(), "") << road.name;
    if (std::find(shown.begin(), shown.end(), CaseState()) != shown.end()) continue;
    std::string kept;
    for (const auto& [name, bytes] : cut) kept += " " + name + (bytes.empty() ? " (empty)" : "");
    ADD_FAILURE() << road.name << ": a power cut that kept" << kept << " left a case no screen showed";
  }
  std::printf("%s: %zu power-cut states\n", road.name, cuts.size());
}

TEST(CaseIntegrity, EveryRoadCutShortAnywhereLeavesAWholeCase) {
  const DirectoryState installed = InstalledCase();
  for (const Road& road : kRoads) {
    const DirectoryState before = Before(road, installed);
    std::vector<DirectoryState> shown{before};
    std::string printed;
    {
      testing_support::ScriptedSession s;
      Restore(before);
      DiskAtPresent backend;
      testing_support::FileCallLog log;
      backend.log = &log;
      road.keys(backend);
      SessionResult r = s.Run(road.first);
      ASSERT_EQ(r.how, SessionResult::kScriptExhausted) << road.name << ": " << r.message;
      EXPECT_EQ(testing_support::BrokenOrderRule(log.calls()), "") << road.name;
      shown.insert(shown.end(), backend.shown.begin(), backend.shown.end());
      printed = backend.printed;
      ExpectEveryPowerCutWhole(road, before, shown, log.calls());
      if (road.dies) {
        EXPECT_TRUE(CaseState() == before) << road.name << ": a session that died changed the case";
      } else {
        ASSERT_EQ(s.Text(2, 50, 27), "Summary and Management Menu") << road.name;
        EXPECT_NE(shown.back(), before) << road.name << " changed nothing";
      }
    }
    int k = 1;
    for (bool crashed = true; crashed; ++k) {
      testing_support::ScriptedSession s;
      Restore(before);
      road.keys(s.script);
      crashed = testing_support::CrashedBeforeCall(k, [&] { s.Run(road.first); });
      plat::CaseLock nextStart;
      ASSERT_EQ(nextStart.Take(), "") << road.name << " " << k;
      const std::string where = std::string(road.name) + ", killed before call " + std::to_string(k);
      DirectoryState now = CaseState();
      EXPECT_NE(std::find(shown.begin(), shown.end(), now), shown.end()) << where << ": a state no screen showed";
      // The next session starts and shows the Summary (or the installation alert).
      plat::ScriptBackend noKeys;
      SessionResult r = s.Run("VTALVO");
      EXPECT_NE(r.how, SessionResult::kError) << where << ": " << r.message;
      ExpectEducationWhole(where);
      // A check-up stamped as printed today has all its pages in the printer file.
      if (ReadCaseOptionsRecord(1).checkUpDate == std::getenv("TALVO_DATE")) {
        EXPECT_TRUE(StateOfDirectory()["printer.txt"] == printed) << where << ": stamped without its pages";
      }
      if (road.subject != 0 && road.subject != SUBJECT_EDUCATION && ReadHandOverRecord().setupMarker >= SETUP_DONE) {
        DirectoryState results = StateOfDirectory();
        WriteHandOverRecord(testing_support::MainProgramHandOver(ACTION_RECOMPUTE, road.subject));
        ASSERT_EQ(s.Run("TRAKT3", "VTALVO").how, SessionResult::kStopped) << where;
        for (const char* file : {kMasterResultsFile, kResultsFile1, kResultsFile2, kResultsFile3})
          EXPECT_TRUE(StateOfDirectory()[file] == results[file]) << where << ": " << file << " not its inputs' results";
      }
      if (ReadHandOverRecord().setupMarker >= SETUP_DONE) {
        for (const char* file : {kBudgetCategoryFile, kNetWorthCategoryFile, kEducationCategoryFile,
                                 kRetirementCategoryFile, kLifeInsuranceCategoryFile, kProtectionEstateCategoryFile})
          EXPECT_EQ(fs::file_size(file), kCategoryRecordLength) << where << ": " << file;
      }
    }
    if (!road.dies) {
      EXPECT_GT(k, 5) << road.name;
    }
    std::printf("%s: %d crash points\n", road.name, k - 2);
  }
}

// Something that is not a regular case file at a case file's name ends the
// session with a message naming it, status 1, and nothing changed: the
// deletion, which writes vmod2.dat, meets each kind. The user's files that
// look like temporary files are kept by the start.
TEST(CaseIntegrity, AnOddEntryInTheCaseEndsTheSessionNamingItAndChangesNothing) {
  const DirectoryState installed = InstalledCase();
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* message;
  } cases[] = {
      {"link", [] { fs::create_symlink("vmod1.dat", "vmod2.dat"); }, "vmod2.dat is a symbolic link, not a case file"},
      {"dangling link", [] { fs::create_symlink("nowhere/vmod2.dat", "vmod2.dat"); },
       "vmod2.dat is a symbolic link, not a case file"},
      {"named pipe", [] { ::mkfifo("vmod2.dat", 0644); }, "vmod2.dat is a named pipe, not a case file"},
      {"link to a device", [] { fs::create_symlink("/dev/zero", "vmod2.dat"); },
       "vmod2.dat is a symbolic link, not a case file"},
      {"directory", [] { fs::create_directory("vmod2.dat"); }, "vmod2.dat is a directory, not a case file"},
      {"oversized", [] { std::ofstream("vmod2.dat") << "x"; fs::resize_file("vmod2.dat", plat::kMaxCaseFileSize + 1); },
       "vmod2.dat is too large to be a case file"},
  };
  for (const Case& c : cases) {
    testing_support::ScriptedSession s;
    Restore(installed);
    fs::remove(kBudgetAltInputFile);
    c.make();
    std::ofstream("notes.new-draft1") << "the user's";
    std::ofstream("thesis.tex.new-backup") << "the user's";
    plat::CaseLock start;
    ASSERT_EQ(start.Take(), "") << c.what;
    const DirectoryState before = StateOfDirectory();
    EXPECT_EQ(before.count("notes.new-draft1") + before.count("thesis.tex.new-backup"), 2u) << c.what;
    WriteHandOverRecord(testing_support::MainProgramHandOver(ACTION_DELETE_CASE, 0));
    const DirectoryState handedOver = StateOfDirectory();
    s.script.Keys({WIN_KEY_TAB, WIN_KEY_ENTER});
    SessionResult r = s.Run("TRAKT6");
    EXPECT_EQ(r.how, SessionResult::kError) << c.what;
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.message.find(c.message), std::string::npos) << c.what << ": " << r.message;
    EXPECT_TRUE(StateOfDirectory() == handedOver) << c.what << ": the case changed";
    EXPECT_FALSE(fs::exists("nowhere")) << c.what;
  }
}

}  // namespace
