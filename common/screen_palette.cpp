#include "common/screen_palette.h"

namespace {
constexpr ScreenPalette kColours{0, 1, 2, 3, 4, 5, 6, 7, 15, 9};
constexpr ScreenPalette kMonochrome{0, 0, 7, 7, 7, 7, 0, 7, 7, 0};
}  // namespace

ScreenPalette ScreenPaletteForDisplay(int displayType) {
  return displayType == 1 ? kMonochrome : kColours;
}
