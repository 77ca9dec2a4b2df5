// The colour variables of the programs that change their palette on a
// monochrome adapter: the PC colours, or black and white.
#pragma once

struct ScreenPalette {
  int black, blue, green, cyan, red, magenta, brown, white, brightWhite, lightBlue;
};

// The black-and-white palette when displayType is 1 (monochrome), else the colours.
ScreenPalette ScreenPaletteForDisplay(int displayType);
