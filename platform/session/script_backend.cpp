/*
 * Plays queued keys and clicks to the run in the order they were added. Once the queue is empty,
 * reads find nothing for a while and then throw with a dump of the screen. Each object installs
 * itself as the back-end and puts its predecessor back when destroyed, so nested ones must end in
 * reverse order.
 */
#include "platform/session/script_backend.h"

#include <cctype>

#include "platform/session/control.h"

namespace plat {

ScriptBackend::ScriptBackend() {
  previous_ = HasBackend() ? &TheBackend() : nullptr;
  SetBackend(this);
}

ScriptBackend::~ScriptBackend() { SetBackend(previous_); }

ScriptBackend& ScriptBackend::Key(int key, int times) {
  for (int i = 0; i < times; ++i) {
    InputEvent ev;
    ev.kind = InputEvent::kKey;
    ev.key = key;
    queue_.push_back(ev);
  }
  return *this;
}

ScriptBackend& ScriptBackend::Keys(std::initializer_list<int> keys) {
  for (int k : keys) Key(k);
  return *this;
}

ScriptBackend& ScriptBackend::Type(std::string_view cp437) {
  // The cast keeps bytes above 127 positive: 0xC4 queues key 196, not -60 where char is signed.
  for (char c : cp437) Key(static_cast<uint8_t>(c));
  return *this;
}

ScriptBackend& ScriptBackend::Alt(char letter) {
  InputEvent ev;
  ev.kind = InputEvent::kKey;
  ev.key = WIN_KEY_ALT;
  ev.altLetter = std::tolower(static_cast<unsigned char>(letter));
  queue_.push_back(ev);
  return *this;
}

ScriptBackend& ScriptBackend::Click(int row, int col) {
  InputEvent ev;
  ev.kind = InputEvent::kClick;
  ev.row = row;
  ev.col = col;
  queue_.push_back(ev);
  return *this;
}

void ScriptBackend::Present(const Screen&) { ++presents; }

InputEvent ScriptBackend::Read(int timeoutMs) {
  if (timeoutMs > 0) ++timedReads;
  if (!queue_.empty()) {
    emptyPolls_ = 0;
    InputEvent ev = queue_.front();
    queue_.pop_front();
    return ev;
  }
  // An endless wait throws at once; with a limit of 500, the 501st empty poll in a row does.
  if (timeoutMs < 0 || ++emptyPolls_ > emptyPollLimit) {
    emptyPolls_ = 0;
    throw ScriptExhausted(TheScreen().Dump());
  }
  return InputEvent{};
}

}  // namespace plat
