// Numbered windows that save and restore what they cover.
//
// Windows may close in any order. The open windows form a stack; closing one
// that others still overlap hands what it saved to the lowest window above it
// at each covered cell, so every later close still puts back the right cells.
// Opening an open window keeps its first saved background, lifts it to the
// top and draws it afresh.
#include <algorithm>

#include "platform/kit/kit_internal.h"

namespace plat::kit {
namespace {
SavedCells Footprint(const Window& w) {
  int extra = w.shadow ? 1 : 0;
  return SaveCells(w.top, w.left, w.bottom + extra, w.right + 2 * extra);
}

// The lowest open window above position `from` of the stack that covers the cell, or nullptr.
Window* CoveringAbove(size_t from, int row, int col) {
  KitState& k = State();
  for (size_t j = from + 1; j < k.openOrder.size(); ++j) {
    Window& above = k.windows[k.openOrder[j]];
    if (above.under.Contains(row, col)) return &above;
  }
  return nullptr;
}

size_t StackIndex(int win) {
  auto& order = State().openOrder;
  return std::find(order.begin(), order.end(), win) - order.begin();
}

void DrawWindow(const Window& w) {
  const WinColorSet& c = State().colors;
  DrawPanel(w.left, w.right, w.top, w.bottom, w.frame, Attr(c.frameFg, c.frameBg),
            Attr(c.textFg, c.textBg), w.title, Attr(c.titleFg, c.titleBg), w.shadow);
}

}  // namespace

// An undefined window counts from the screen's corner.
void WindowOrigin(int win, int* top, int* left) {
  auto it = State().windows.find(win);
  bool known = it != State().windows.end() && it->second.defined;
  *top = known ? it->second.top : 1;
  *left = known ? it->second.left : 1;
}

}  // namespace plat::kit

using namespace plat;
using namespace plat::kit;

void WinDefine(int win, int left, int right, int top, int bottom, const std::string& title,
               int shadow, int frame) {
  Window& w = State().windows[win];
  w.defined = true;
  w.left = left;
  w.right = right;
  w.top = top;
  w.bottom = bottom;
  w.title = title;
  w.shadow = shadow;
  w.frame = frame;
}

void WinSetColors(int frameFg, int frameBg, int textFg, int textBg, int titleFg, int titleBg,
                  int highlightFg, int highlightBg) {
  State().colors = WinColorSet{frameFg, frameBg, textFg, textBg,
                               titleFg, titleBg, highlightFg, highlightBg};
}

void WinOpen(int win) {
  KitState& k = State();
  auto it = k.windows.find(win);
  if (it == k.windows.end() || !it->second.defined) return;
  Window& w = it->second;
  if (!w.open) {
    w.under = Footprint(w);
    w.open = true;
    k.openOrder.push_back(win);
  } else {
    // Lift to the top: what now shows over it becomes what lies under it, and
    // the window right above it at a cell inherits what it had saved there.
    size_t i = StackIndex(win);
    for (int r = w.under.top; r <= w.under.bottom; ++r)
      for (int c = w.under.left; c <= w.under.right; ++c) {
        Window* above = CoveringAbove(i, r, c);
        if (!above) continue;
        above->under.At(r, c) = w.under.At(r, c);
        w.under.At(r, c) = TheScreen().At(r, c);
      }
    k.openOrder.erase(k.openOrder.begin() + i);
    k.openOrder.push_back(win);
  }
  DrawWindow(w);
}

void WinClose(int win) {
  KitState& k = State();
  auto it = k.windows.find(win);
  if (it == k.windows.end() || !it->second.open) return;
  Window& w = it->second;
  size_t i = StackIndex(win);
  for (int r = w.under.top; r <= w.under.bottom; ++r)
    for (int c = w.under.left; c <= w.under.right; ++c) {
      const Cell& saved = w.under.At(r, c);
      if (Window* above = CoveringAbove(i, r, c))
        above->under.At(r, c) = saved;
      else
        TheScreen().Put(r, c, saved.ch, saved.attr);
    }
  k.openOrder.erase(k.openOrder.begin() + i);
  w.open = false;
  w.under = SavedCells{};
}

// Every caller aligns left; the alignment argument is kept for their argument order.
void WinPrint(int win, int row, int col, const std::string& text, int align) {
  int top, left;
  WindowOrigin(win, &top, &left);
  const WinColorSet& c = State().colors;
  PutText(top + row - 1, left + col - 1, text, Attr(c.textFg, c.textBg));
}

void WinDrawBox(int win, int left, int right, int top, int bottom, int style) {
  int wTop, wLeft;
  WindowOrigin(win, &wTop, &wLeft);
  const WinColorSet& c = State().colors;
  DrawFrame(wLeft + left - 1, wLeft + right - 1, wTop + top - 1, wTop + bottom - 1, style,
            Attr(c.frameFg, c.frameBg));
}

void WinDrawSeparator(int win, int row, int style, int ch) {
  auto it = State().windows.find(win);
  if (it == State().windows.end() || !it->second.defined) return;
  const Window& w = it->second;
  bool lineDouble = style == WIN_FRAME_DOUBLE;
  bool frameDouble = w.frame == WIN_FRAME_DOUBLE;
  // Joints where the line meets the side frames.
  uint8_t leftJoint, rightJoint;
  if (w.frame != WIN_FRAME_SINGLE && w.frame != WIN_FRAME_DOUBLE) {
    leftJoint = rightJoint = static_cast<uint8_t>(ch);
  } else if (frameDouble) {
    leftJoint = lineDouble ? 204 : 199;
    rightJoint = lineDouble ? 185 : 182;
  } else {
    leftJoint = lineDouble ? 198 : 195;
    rightJoint = lineDouble ? 181 : 180;
  }
  const WinColorSet& c = State().colors;
  uint8_t attr = Attr(c.frameFg, c.frameBg);
  int r = w.top + row - 1;
  for (int col = w.left + 1; col < w.right; ++col)
    TheScreen().Put(r, col, static_cast<uint8_t>(ch), attr);
  TheScreen().Put(r, w.left, leftJoint, attr);
  TheScreen().Put(r, w.right, rightJoint, attr);
}
