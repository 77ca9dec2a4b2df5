// Small screen-writing helpers of the main program's screens.
#pragma once
#include <string>

#include "common/screen_frame.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"

namespace vtalvo {

// The Enter key's picture in the key-help lines, and the up-down arrow.
inline constexpr const char* kEnterGlyph = "\x11\xc4\xd9";
inline constexpr const char* kUpDownGlyph = "\x12";

// One event of the kit's event read on an item.
struct ItemEvent {
  int kind, item, key;
  bool Click(int on) const { return kind == WIN_EVENT_CLICK && item == on; }
  bool Key(int k) const { return kind == WIN_EVENT_KEY && key == k; }
};
inline ItemEvent EditItem(int item) {
  WinEditItem(item);
  return ItemEvent{WinEvent(0), WinEvent(1), WinEvent(2)};
}

}  // namespace vtalvo
