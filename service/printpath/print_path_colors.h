// The print path's colour set (it keeps it on every display) and the blanking
// its screens do everywhere.
#pragma once
#include <string>

#include "platform/screen.h"

namespace trakt2 {

inline constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kBrown = 6, kWhite = 7,
                     kBrightWhite = 15;

inline void Blanks(int row, int col, int count, int fg, int bg) {
  PrintAt(row, col, std::string(static_cast<size_t>(count), ' '), fg, bg);
}

}  // namespace trakt2
