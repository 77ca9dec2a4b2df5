// The colour variables of the programs that change their palette on a
// monochrome adapter: the PC colours, or a black-and-white set.
#pragma once

struct ScreenPalette {
  int black, blue, green, cyan, red, magenta, brown, white, brightWhite, lightBlue;
};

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
