#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/files/record_file.h"
#include "platform/session/runner.h"
#include "platform/session/script_backend.h"
#include "platform/kit/screen.h"
#include "platform/session/services.h"
#include "tests/support/session.h"

namespace {

using plat::SessionResult;

std::vector<std::string> g_log;

// A stand-in program: its body comes from the test; its life is logged.
class StandIn : public plat::Program {
 public:
  // The body is a copy made for this one instance. What the lambda captured by reference is shared
  // by the copies, so a counter such as mainRuns goes on counting when the program is started
  // again.
  StandIn(std::string name, std::function<void()> body) : name_(std::move(name)), body_(std::move(body)) {
    g_log.push_back("start " + name_);
  }
  ~StandIn() override { g_log.push_back("end " + name_); }
  void Run() override { body_(); }

 private:
  std::string name_;
  std::function<void()> body_;
};

// Puts stand-ins in place of programs for one test and puts the old ones back.
class Road {
 public:
  ~Road() {
    for (auto& [name, factory] : saved_) plat::SetProgramFactory(name, factory);
  }
  void Define(const std::string& name, std::function<void()> body) {
    // The factory captures name and body by value because it is called long after Define has
    // returned.
    auto old = plat::SetProgramFactory(
        name, [name, body] { return std::make_unique<StandIn>(name, body); });
    saved_.emplace(name, old);
  }
  // Sets an empty factory: the name stays known, but starting it ends the session with "is not
  // built". The old factory is saved as in Define.
  void Remove(const std::string& name) { saved_.emplace(name, plat::SetProgramFactory(name, {})); }

 private:
  std::map<std::string, plat::ProgramFactory> saved_;
};

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // Declared before road, so it is destroyed after it: the factories are put back while the
  // session still exists.
  testing_support::ScriptedSession session;
  Road road;
};

// Without a test asking for it, a session keeps no record that grows at every switch.
TEST_F(RunnerTest, OnlyATestKeepsTheRoad) {
  int runs = 0;
  road.Define("VTALVO", [&] {
    // The count must stay at 50, so EndSession may not let the StartProgram below take effect.
    if (++runs == 50) EndSession(0);
    StartProgram("TRAKT3");
  });
  road.Define("TRAKT3", [] { StartProgram("VTALVO"); });
  // Calls the runner directly. The same kind of run through session.Run does fill result.road, as
  // the next test shows.
  SessionResult result = plat::RunSession("VTALVO");
  EXPECT_EQ(result.how, SessionResult::kEnded);
  EXPECT_EQ(runs, 50);
  EXPECT_TRUE(result.road.empty());
}

TEST_F(RunnerTest, AChainOfSwitchesRunsInOneProcessAndKeepsTheScreen) {
  int mainRuns = 0;
  road.Define("VTALVO", [&] {
    // The entry is started twice: the first run prints and switches on, the second ends the
    // session with the status 4 expected below.
    if (++mainRuns == 2) EndSession(4);
    PrintAt(2, 1, "main", 15, 1);
    StartProgram("TRAKt8");  // names as the programs pass them
  });
  road.Define("TRAKT8", [&] {
    EXPECT_EQ(plat::TheScreen().Text(2, 1, 4), "main");
    plat::WriteRecord("vpopn.ctr", 1, plat::Bytes(128, 99));
    PrintAt(3, 1, "input");
    StartProgram("trakt3");
  });
  road.Define("TRAKT3", [&] {
    // The record written by TRAKT8 must be readable in the next program, whether or not it has
    // reached the disk yet.
    EXPECT_EQ(plat::ReadRecord("vpopn.ctr", 1, 128), plat::Bytes(128, 99));
    StartProgram("VTALVO");
  });

  SessionResult result = session.Run("vtalvo");
  EXPECT_EQ(result.how, SessionResult::kEnded);
  EXPECT_EQ(result.status, 4);
  std::vector<std::string> expected = {"VTALVO", "TRAKT8", "TRAKT3", "VTALVO"};
  // The road holds the normalised names, although the programs were asked for as "vtalvo",
  // "TRAKt8" and "trakt3".
  EXPECT_EQ(result.road, expected);
  EXPECT_EQ(session.script.programs, expected);
  // Each program is gone before the next one starts.
  std::vector<std::string> lives = {"start VTALVO", "end VTALVO", "start TRAKT8", "end TRAKT8",
                                    "start TRAKT3", "end TRAKT3", "start VTALVO", "end VTALVO"};
  EXPECT_EQ(g_log, lives);
  EXPECT_EQ(session.Text(3, 1, 5), "input");
}

TEST_F(RunnerTest, ARunEndsWhenTheEntryReturns) {
  // The body neither switches nor ends the session; a plain return counts as a normal end with
  // status 0.
  road.Define("TRAKT6", [] {});
  SessionResult result = session.Run("Trakt6");
  EXPECT_EQ(result.how, SessionResult::kEnded);
  EXPECT_EQ(result.status, 0);
}

TEST_F(RunnerTest, UnknownAndUnbuiltProgramsEndTheSessionWithAMessage) {
  road.Define("VTALVO", [] { StartProgram("TRAKT99"); });
  road.Define("TRAKT2", [] { StartProgram("TRAKt5"); });
  road.Remove("TRAKT5");
  // The first case fails at a switch and the second at the entry itself. The last two reach the
  // same unbuilt program both ways, and the message names it in capitals however it was asked for.
  struct {
    const char* first;
    const char* inMessage;
  } cases[] = {{"VTALVO", "TRAKT99"}, {"TRAKT17", "TRAKT17"}, {"", "no program"},
               {"TRAKT2", "TRAKT5 is not built"}, {"trakt5", "TRAKT5 is not built"}};
  // The sessions run one after another on one fixture, so a failed session must leave the next one
  // able to start.
  for (const auto& c : cases) {
    SessionResult result = session.Run(c.first);
    EXPECT_EQ(result.how, SessionResult::kError) << c.first;
    EXPECT_EQ(result.status, 1) << c.first;
    EXPECT_NE(result.message.find(c.inMessage), std::string::npos) << result.message;
  }
}

TEST_F(RunnerTest, UntrappedErrorsEndTheSessionWithTheirMessage) {
  // A fatal error's text becomes the message unchanged. Another exception, as in TRAKT4, gets a
  // message that names the program it came from.
  road.Define("TRAKT3", [] { FatalSessionError("Cannot write vmast.dat: No space left on device"); });
  road.Define("TRAKT4", [] { throw std::out_of_range("vector"); });
  SessionResult fatal = session.Run("TRAKT3");
  EXPECT_EQ(fatal.how, SessionResult::kError);
  EXPECT_EQ(fatal.message, "Cannot write vmast.dat: No space left on device");
  SessionResult internal = session.Run("TRAKT4");
  EXPECT_EQ(internal.how, SessionResult::kError);
  EXPECT_EQ(internal.status, 1);
  EXPECT_NE(internal.message.find("TRAKT4"), std::string::npos);
}

TEST_F(RunnerTest, AScriptThatRunsOutStopsTheRunWithTheScreen) {
  road.Define("VTALVO", [] {
    PrintAt(5, 1, "waiting here");
    // The loop has no exit of its own; it is left by the exception WaitEvent throws once no event
    // is queued.
    for (;;) plat::WaitEvent();
  });
  SessionResult result = session.Run("VTALVO");
  EXPECT_EQ(result.how, SessionResult::kScriptExhausted);
  EXPECT_NE(result.message.find("waiting here"), std::string::npos);
}

TEST_F(RunnerTest, ATestCanStopBeforeAProgram) {
  road.Define("VTALVO", [] { StartProgram("TRAKT8"); });
  SessionResult result = session.Run("VTALVO", "TRAKT8");
  EXPECT_EQ(result.how, SessionResult::kStopped);
  EXPECT_EQ(result.stoppedAt, "TRAKT8");
  // A road that goes round without ever waiting for a key still ends.
  road.Define("TRAKT8", [] { StartProgram("TRAKT8"); });
  // No stop name is given here, so kStopped also covers a run cut off for going round without end.
  EXPECT_EQ(session.Run("TRAKT8").how, SessionResult::kStopped);
}

// Reads the file itself, past any records still pending. A file that does not exist gives empty
// Bytes, which the tests use to mean "not written yet".
plat::Bytes OnDisk(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return plat::Bytes(std::istreambuf_iterator<char>(in), {});
}

// What a session saves stays pending across a switch and reaches the disk, as
// one, before the screen is next shown; the rest at the session's end.
TEST_F(RunnerTest, SavedFilesReachTheDiskBeforeTheScreenShowsThem) {
  // Samples the file at the moment of each Present, so a sync that came after the screen was shown
  // would be caught.
  struct DiskAtPresent : plat::ScriptBackend {
    std::vector<plat::Bytes> seen;
    void Present(const plat::Screen& screen) override {
      ScriptBackend::Present(screen);
      seen.push_back(OnDisk("vmast.dat"));
    }
  } backend;
  std::vector<bool> awaiting;
  road.Define("TRAKT8", [&] {
    plat::WriteRecord("vmod1.dat", 1, plat::Bytes(512, 1));
    StartProgram("TRAKT3");
  });
  road.Define("TRAKT3", [&] {
    // True here because of the vmod1.dat record TRAKT8 left pending; the second sample, after the
    // wait, is false because the wait has synced both files.
    awaiting.push_back(plat::SavedFilesAwaitSync());
    EXPECT_EQ(OnDisk("vmod1.dat"), plat::Bytes());
    plat::WriteRecord("vmast.dat", 1, plat::Bytes(512, 1));
    backend.Key(WIN_KEY_ENTER);
    plat::WaitEvent();
    awaiting.push_back(plat::SavedFilesAwaitSync());
    plat::WriteRecord("vmast.dat", 1, plat::Bytes(512, 2));
    EndSession(0);
  });
  EXPECT_EQ(session.Run("TRAKT8").how, SessionResult::kEnded);
  EXPECT_EQ(awaiting, (std::vector<bool>{true, false}));
  // The one wait gives one Present. This is an ASSERT because seen[0] below would be out of range
  // on an empty vector.
  ASSERT_EQ(backend.seen.size(), 1u);
  // The ones were synced by the wait; the twos, written after it, reach the disk only when the
  // session ends.
  EXPECT_EQ(backend.seen[0], plat::Bytes(512, 1));
  EXPECT_EQ(OnDisk("vmod1.dat"), plat::Bytes(512, 1));
  EXPECT_EQ(OnDisk("vmast.dat"), plat::Bytes(512, 2));
  EXPECT_FALSE(plat::SavedFilesAwaitSync());
}

// A session that ends on an error changes nothing since the user was last asked.
TEST_F(RunnerTest, ASessionEndedByAnErrorDropsWhatItSavedSinceTheLastWait) {
  road.Define("TRAKT8", [&] {
    plat::WriteRecord("vmod1.dat", 1, plat::Bytes(512, 1));
    session.script.Key(WIN_KEY_ENTER);
    // This wait marks the point an error falls back to: the ones are on disk from here on, while
    // the twos and the whole of vmast.dat are dropped.
    plat::WaitEvent();
    plat::WriteRecord("vmod1.dat", 1, plat::Bytes(512, 2));
    StartProgram("TRAKT3");
  });
  road.Define("TRAKT3", [&] {
    plat::WriteRecord("vmast.dat", 1, plat::Bytes(512, 2));
    FatalSessionError("the disk is gone");
  });
  EXPECT_EQ(session.Run("TRAKT8").how, SessionResult::kError);
  EXPECT_EQ(OnDisk("vmod1.dat"), plat::Bytes(512, 1));
  EXPECT_EQ(OnDisk("vmast.dat"), plat::Bytes());
  EXPECT_FALSE(plat::SavedFilesAwaitSync());
  // Reads through the record layer too, so the dropped twos may not survive in memory for a later
  // session.
  EXPECT_EQ(plat::ReadRecord("vmod1.dat", 1, 512), plat::Bytes(512, 1));
}

TEST_F(RunnerTest, NamesAreMatchedWithoutRegardToCase) {
  EXPECT_EQ(plat::NormalProgramName("TRAKt16"), "TRAKT16");
  EXPECT_EQ(plat::NormalProgramName("vtalvo"), "VTALVO");
  // An empty result means there is no such program. Only case is forgiven: the trailing blank in
  // the next line is not trimmed.
  EXPECT_EQ(plat::NormalProgramName("TRAKT0"), "");
  EXPECT_EQ(plat::NormalProgramName("TRAKT1 "), "");
  EXPECT_EQ(plat::ProgramNames().size(), 17u);
}

}  // namespace
