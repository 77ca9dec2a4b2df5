// The print path's colour set: it keeps it on every display.
#pragma once
#include "common/screen_frame.h"
#include "platform/screen.h"

namespace trakt2 {

inline constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kBrown = 6, kWhite = 7,
                     kBrightWhite = 15;

}  // namespace trakt2
