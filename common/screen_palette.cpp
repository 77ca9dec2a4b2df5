/*
 * Picks a program's colour set once from its display type.
 */
#include "common/screen_palette.h"

ScreenPalette ScreenPaletteForDisplay(int displayType, const ScreenPalette& monochrome) {
  return displayType == kMonochromeDisplay ? monochrome : kColourPalette;
}
