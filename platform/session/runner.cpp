#include "platform/session/runner.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>

#include "platform/session/backend.h"
#include "platform/files/printer.h"
#include "platform/files/record_file.h"
#include "platform/kit/screen.h"

namespace plat {
namespace {

std::map<std::string, ProgramFactory>& Registry() {
  static std::map<std::string, ProgramFactory> registry;
  return registry;
}

std::vector<std::function<void()>>& StartHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const std::vector<std::string>& ProgramNames() {
  static const std::vector<std::string> names = {
      "VTALVO", "TRAKT1",  "TRAKT2",  "TRAKT3",  "TRAKT4",  "TRAKT5",
      "TRAKT6", "TRAKT7",  "TRAKT8",  "TRAKT9",  "TRAKT10", "TRAKT11",
      "TRAKT12", "TRAKT13", "TRAKT14", "TRAKT15", "TRAKT16"};
  return names;
}

std::string NormalProgramName(const std::string& name) {
  std::string upper = Upper(name);
  const auto& names = ProgramNames();
  return std::find(names.begin(), names.end(), upper) != names.end() ? upper : "";
}

bool RegisterProgram(const std::string& name, ProgramFactory factory) {
  std::string n = NormalProgramName(name);
  if (n.empty()) return false;
  Registry()[n] = std::move(factory);
  return true;
}

bool IsProgramBuilt(const std::string& name) {
  return Registry().count(NormalProgramName(name)) != 0;
}

ProgramFactory SetProgramFactory(const std::string& name, ProgramFactory factory) {
  std::string n = NormalProgramName(name);
  if (n.empty()) return {};
  ProgramFactory old;
  auto it = Registry().find(n);
  if (it != Registry().end()) {
    old = std::move(it->second);
    Registry().erase(it);
  }
  if (factory) Registry()[n] = std::move(factory);
  return old;
}

void AddProgramStartHook(std::function<void()> hook) { StartHooks().push_back(std::move(hook)); }

namespace {
// The session ends with an error: status 1 and the message.
void Fail(SessionResult& result, std::string message) {
  result.how = SessionResult::kError;
  result.status = 1;
  result.message = std::move(message);
}

// The run stops before the named program starts (tests).
void StopAt(SessionResult& result, std::string name) {
  result.how = SessionResult::kStopped;
  result.stoppedAt = std::move(name);
}

// What a program sent to the printer stays printed whatever ended it.
void FlushPrinterQuietly() {
  try {
    PrinterFlush();
  } catch (const FatalError&) {
  }
}

// What the session saved since the last wait is committed at its normal end
// and dropped at an error: a session that fails changes nothing it had not
// shown the user. A failure of the commit ends the session as any write
// failure does.
void FinishSavedFilesOf(SessionResult& result) {
  if (result.how == SessionResult::kError) {
    DropPendingFiles();
    return;
  }
  try {
    SyncSavedFiles();
  } catch (const FatalError& error) {
    Fail(result, error.message);
  }
}

int g_programsStarted = 0;

SessionResult RunPrograms(const std::string& firstProgram, const SessionOptions& options) {
  SessionResult result;
  std::string next = firstProgram;
  for (int count = 0;; ++count) {
    std::string name = NormalProgramName(next);
    if (name.empty()) {
      Fail(result, "no program named \"" + next + "\"");
      return result;
    }
    auto it = Registry().find(name);
    if (it == Registry().end()) {
      Fail(result, "program " + name + " is not built yet");
      if (options.recordRoad) result.road.push_back(name);
      return result;
    }
    if (count >= options.maxPrograms) {
      StopAt(result, name);
      return result;
    }
    if (options.recordRoad) result.road.push_back(name);
    g_programsStarted = count + 1;
    for (auto& hook : StartHooks()) hook();
    if (HasBackend()) TheBackend().ProgramStarted(name);
    try {
      std::unique_ptr<Program> program = it->second();
      program->Run();
      result.how = SessionResult::kEnded;
      result.status = 0;
      return result;
    } catch (const ProgramSwitch& sw) {
      // The files stay pending across a switch: a save road is made durable
      // as one, when the user is next shown or asked something.
      FlushPrinterQuietly();
      next = sw.name;
      // Asked by the name it will start under; a name of no program as given.
      const std::string asked = NormalProgramName(next).empty() ? next : NormalProgramName(next);
      if (options.allowSwitch && !options.allowSwitch(asked)) {
        StopAt(result, asked);
        return result;
      }
    } catch (const SessionEnd& end) {
      result.how = SessionResult::kEnded;
      result.status = end.status;
      return result;
    } catch (const FatalError& error) {
      Fail(result, error.message);
      return result;
    } catch (const ScriptExhausted& exhausted) {
      result.how = SessionResult::kScriptExhausted;
      result.message = "the script ran out of keys and clicks; the screen:\n" + exhausted.screen;
      return result;
    } catch (const std::exception& error) {
      // A fault of ours, not of the data: still end cleanly with the terminal restored.
      Fail(result, "internal error in " + name + ": " + error.what());
      return result;
    }
  }
}
}  // namespace

SessionResult RunSession(const std::string& firstProgram, const SessionOptions& options) {
  HoldWrites(true);
  SessionResult result = RunPrograms(firstProgram, options);
  g_programsStarted = 0;
  FlushPrinterQuietly();
  FinishSavedFilesOf(result);
  HoldWrites(false);
  return result;
}

bool FirstProgramOfSession() { return g_programsStarted == 1; }

}  // namespace plat

void StartProgram(const std::string& name) { throw plat::ProgramSwitch(name); }
void EndSession(int status) { throw plat::SessionEnd(status); }
void FatalSessionError(const std::string& message) { throw plat::FatalError(message); }
