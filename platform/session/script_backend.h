// The back-end for tests: a queue of keys and clicks in, the screen read back.
#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/session/backend.h"
#include "platform/kit/keys.h"

namespace plat {

class ScriptBackend : public Backend {
 public:
  ScriptBackend();
  ~ScriptBackend() override;

  // Queue input.
  ScriptBackend& Key(int key, int times = 1);
  ScriptBackend& Keys(std::initializer_list<int> keys);
  ScriptBackend& Type(std::string_view cp437);  // each byte as a key
  ScriptBackend& Alt(char letter);
  ScriptBackend& Click(int row, int col);
  size_t pending() const { return queue_.size(); }

  // What the run did.
  int beeps = 0;
  std::vector<int> sleepsMs;
  std::string printed;                // every byte that reached the printer
  std::vector<std::string> programs;  // every program started, in order
  std::string date = "12-21-2026";    // today for the run; "" for the system date
  int presents = 0;
  int timedReads = 0;  // reads that would wait up to a timeout for input
  int displayType = 3;
  // Polls that found nothing, in a row, before the run is stopped.
  int emptyPollLimit = 500;

  void Present(const Screen& screen) override;
  InputEvent Read(int timeoutMs) override;
  void Beep() override { ++beeps; }
  void Sleep(int ms) override { sleepsMs.push_back(ms); }
  int DisplayType() override { return displayType; }
  void Restore() override {}
  void Printed(std::string_view bytes) override { printed.append(bytes); }
  void ProgramStarted(const std::string& name) override { programs.push_back(name); }
  std::string FixedDate() override { return date; }

 private:
  std::deque<InputEvent> queue_;
  int emptyPolls_ = 0;
  Backend* previous_ = nullptr;
};

}  // namespace plat
