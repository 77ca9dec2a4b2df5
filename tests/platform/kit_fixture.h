// Shared by the kit's screen tests: a scripted session with fresh kit state
// and a screen painted with text that shows whether every cell came back.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/session/control.h"
#include "platform/kit/kit.h"
#include "platform/kit/screen.h"
#include "tests/support/session.h"

class KitTest : public ::testing::Test {
 protected:
  KitTest() { plat::ResetKitState(); }

  // Every cell a different letter and colour pair.
  static void Paint() {
    for (int r = 1; r <= plat::kRows; ++r)
      for (int c = 1; c <= plat::kCols; ++c)
        plat::TheScreen().Put(r, c, static_cast<uint8_t>('a' + (r * 7 + c) % 26),
                              plat::MakeAttr((r + c) % 16, (r * 3 + c) % 8));
  }
  static std::vector<plat::Cell> Cells() {
    std::vector<plat::Cell> out;
    for (int r = 1; r <= plat::kRows; ++r)
      for (int c = 1; c <= plat::kCols; ++c) out.push_back(plat::TheScreen().At(r, c));
    return out;
  }
  // The first cell that differs, as "row,col", or "" when the screens match.
  static std::string FirstDifference(const std::vector<plat::Cell>& before) {
    auto now = Cells();
    for (size_t i = 0; i < now.size(); ++i)
      if (!(now[i] == before[i]))
        return std::to_string(i / plat::kCols + 1) + "," + std::to_string(i % plat::kCols + 1);
    return "";
  }
  static uint8_t Ch(int row, int col) { return plat::TheScreen().At(row, col).ch; }
  static uint8_t At(int row, int col) { return plat::TheScreen().At(row, col).attr; }
  static std::string Text(int row, int col, int len) {
    return plat::TheScreen().Text(row, col, len);
  }

  testing_support::ScriptedSession session;
  plat::ScriptBackend& script = session.script;
};
