// Seeded random keys and clicks across program switches, from a fresh case, a
// case whose record files hold random bytes, and every program started on a
// random hand-over: no run may end in an error (run under the asan preset, a
// memory fault or undefined behaviour stops it too), and no switch loop may
// run on without reading input.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "common/handover.h"
#include "platform/kit/keys.h"
#include "tests/support/case_files.h"
#include "tests/support/session.h"

namespace main_test {
namespace {

constexpr const char* kRecordFiles[] = {
    "vpopn.ctr", "vopn1.ctr", "vcse1.dat", "vcse1.ctr", "vmod1.dat", "vmod2.dat",
    "vmod3.dat", "vmod4.dat", "vmod5.dat", "vmod7.dat", "vmod8.dat", "vmod9.dat",
    "vmodp6.dat", "vmast.dat", "vmas1.dat", "vmas2.dat", "vmas3.dat", "vcat1.cat",
    "vcat2.cat", "vcat5.cat", "vcat6.cat", "vcat7.cat", "vcat9.cat", "vedup1.dat",
    "vedup2.dat", "vedup1.tmp", "vmced.dat", "vmced1.dat"};

// Enter fills 3 of the 22 entries, so random roads open menus and accept fields more often than
// they cancel. Codes 0, 1 and 31 lie below the range that the plain character branch of
// QueueRandomInput can produce.
constexpr int kEditKeys[] = {
    WIN_KEY_ENTER, WIN_KEY_ENTER, WIN_KEY_ENTER, WIN_KEY_ESC,  WIN_KEY_TAB, WIN_KEY_BACKTAB,
    WIN_KEY_UP,    WIN_KEY_DOWN,  WIN_KEY_LEFT,  WIN_KEY_RIGHT, WIN_KEY_PGUP, WIN_KEY_PGDN,
    WIN_KEY_HOME,  WIN_KEY_END,   WIN_KEY_INS,   WIN_KEY_DEL,  WIN_KEY_BACKSPACE,
    WIN_KEY_CTRL_H, 127, 0, 1, 31};

// Out of 100 steps, about 20 type a number, 35 press an editing key, 10 a function key, 10 an Alt
// letter, 13 a plain character, and 12 click. The count is of steps, not keys: a number step
// queues up to 12 characters and the key that leaves the field.
void QueueRandomInput(plat::ScriptBackend& script, std::mt19937& rng, int count) {
  for (int i = 0; i < count; ++i) {
    const unsigned r = rng() % 100;
    if (r < 20) {  // a number typed into a field
      // The digit 9 holds 4 of the 16 places, which makes large values more likely.
      for (unsigned n = 1 + rng() % 12; n > 0; --n) script.Key("0123456789999-.,"[rng() % 16]);
      script.Key(rng() % 2 ? WIN_KEY_ENTER : WIN_KEY_TAB);
    } else if (r < 55) {
      script.Key(kEditKeys[rng() % std::size(kEditKeys)]);
    } else if (r < 65) {
      script.Key(WinKeyF(1 + static_cast<int>(rng() % 10)));
    } else if (r < 75) {
      script.Alt("abcdefghijklmnopqrstuvwxyz"[rng() % 26]);
    } else if (r < 88) {
      script.Key(32 + static_cast<int>(rng() % 224));  // printable and high bytes
    } else {
      script.Click(1 + static_cast<int>(rng() % 27), 1 + static_cast<int>(rng() % 82));
    }
  }
}

// The length runs from 0 to maxLength - 1, so empty files occur too. maxLength must not be 0,
// because it is the divisor.
void WriteRandomBytes(const char* fileName, std::mt19937& rng, size_t maxLength) {
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  for (size_t n = rng() % maxLength; n > 0; --n) out.put(static_cast<char>(rng()));
}

enum class Start { kFreshCase, kRandomFiles, kRandomHandOver };

// Runs one seeded road; returns what went wrong, or "".
std::string RunRoad(Start start, unsigned seed) {
  testing_support::ScriptedSession session;
  // File contents, codes and keys all draw from this one generator in turn, so a reported seed
  // replays its road. An added or removed draw changes everything after it.
  std::mt19937 rng(seed);
  std::string first = "VTALVO";
  switch (start) {
    case Start::kFreshCase:
      session.script.Key(WIN_KEY_ENTER);  // the installation alert
      break;
    case Start::kRandomFiles:
      testing_support::WriteInstalledCase();
      testing_support::WriteCatalogueFiles();
      // About half the files are replaced, by fewer than 64 or fewer than 4000 bytes, so damaged
      // records meet intact ones.
      for (const char* f : kRecordFiles)
        if (rng() % 2) WriteRandomBytes(f, rng, rng() % 2 ? 64 : 4000);
      break;
    case Start::kRandomHandOver: {
      testing_support::WriteInstalledCase();
      testing_support::WriteCatalogueFiles();
      for (const char* f : kRecordFiles)
        if (rng() % 4 == 0) WriteRandomBytes(f, rng, 3000);
      // Three times in four the code lies in 0 to last, and otherwise it is any 16-bit value,
      // negative ones included.
      auto code = [&](int last) {
        return rng() % 4 ? static_cast<int>(rng() % (last + 1)) : static_cast<int16_t>(rng());
      };
      HandOverRecord h = testing_support::MainProgramHandOver(code(99), code(12));
      h.printChoice = static_cast<int16_t>(code(40));
      h.helpRequest = static_cast<int16_t>(code(31));
      h.helpTopic = static_cast<int16_t>(code(60));
      // Written after the random files, so none of them can replace it.
      WriteHandOverRecord(h);
      // Consecutive seeds take the programs in turn, so the 17 seeds of this case reach every
      // program only while the list has at most 17 names.
      first = plat::ProgramNames()[seed % plat::ProgramNames().size()];
      break;
    }
  }
  QueueRandomInput(session.script, rng, 300 + static_cast<int>(rng() % 500));

  plat::SessionOptions options;
  options.maxPrograms = 200;
  // One more than is queued, a count no switch can find, so the first switch is not taken for one
  // without input.
  size_t pendingAtLastSwitch = session.script.pending() + 1;
  int switchesWithoutInput = 0;
  std::string loop;
  options.allowSwitch = [&](const std::string& name) {
    // Any input read since the last switch resets the count. Eight switches in a row without input
    // are allowed and the ninth is refused.
    switchesWithoutInput = session.script.pending() == pendingAtLastSwitch ? switchesWithoutInput + 1 : 0;
    pendingAtLastSwitch = session.script.pending();
    if (switchesWithoutInput <= 8) return true;
    loop = "programs switch to " + name + " again and again without reading input";
    return false;
  };
  plat::SessionResult r = plat::RunSession(first, options);
  // Checked before the session's own result, because only this text tells why the switch was
  // refused. A run that merely uses up its keys counts as a pass.
  if (!loop.empty()) return loop;
  if (r.how == plat::SessionResult::kError) return r.message;
  return "";
}

TEST(HostileInputTest, SeededRandomRoadsEndWithoutAnError) {
  const struct {
    Start start;
    const char* what;
    unsigned firstSeed;
  } cases[] = {
      {Start::kFreshCase, "fresh case", 100},
      {Start::kRandomFiles, "record files of random bytes", 200},
      {Start::kRandomHandOver, "each program on a random hand-over", 300},
  };
  for (const auto& c : cases) {
    for (unsigned seed = c.firstSeed; seed < c.firstSeed + 17; ++seed) {
      std::string fault = RunRoad(c.start, seed);
      EXPECT_EQ(fault, "") << c.what << ", seed " << seed;
    }
  }
}

}  // namespace
}  // namespace main_test
