// The print path's colour set: it keeps it on every display.
#pragma once
#include "common/screen_frame.h"
#include "common/screen_palette.h"
#include "platform/kit/screen.h"

namespace trakt2 {

using namespace pc_colour;

}  // namespace trakt2
