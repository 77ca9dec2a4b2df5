// The colour variables of the programs that change their palette on a
// monochrome adapter: the PC colours, or a black-and-white set.
#pragma once
#include <array>

struct ScreenPalette {
  int black, blue, green, cyan, red, magenta, brown, white, brightWhite, lightBlue;
};

// The PC's colour numbers, for the screens that keep their colours on every display.
namespace pc_colour {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
                     kBrown = 6, kWhite = 7, kBrightWhite = 15;
}  // namespace pc_colour

inline constexpr int kMonochromeDisplay = 1;  // VideoDisplayType() of a monochrome adapter

inline constexpr ScreenPalette kColourPalette{0, 1, 2, 3, 4, 5, 6, 7, 15, 9};
// The black-and-white sets differ only in magenta: white for the main program,
// the services and the print pipeline (and the education viewer), black for
// the report viewers.
inline constexpr ScreenPalette kMonochromePalette{0, 0, 7, 7, 7, 7, 0, 7, 7, 0};
inline constexpr ScreenPalette kViewerMonochromePalette{0, 0, 7, 7, 7, 0, 0, 7, 7, 0};

// The black-and-white set when displayType is 1 (monochrome), else the colours.
ScreenPalette ScreenPaletteForDisplay(int displayType,
                                      const ScreenPalette& monochrome = kMonochromePalette);

// The menu bar's colours for MenuSetColors, and the set of a monochrome display.
inline constexpr std::array<int, 12> kMenuColours = {0, 7, 0, 7, 0, 6, 15, 0, 8, 6, 7, 15};
inline constexpr std::array<int, 12> kMonochromeMenuColours = {7, 0, 7, 0, 7, 0, 0, 7, 0, 0, 0, 7};
