// The demo tour: a plain script (the runner's own language, see Script.hpp) that walks through
// every screen and takes a picture of each. It is text on purpose: a new screen is a few more
// lines here. Times follow the game's own timeline (the loading screen's 10 s, the 2.5 s before a
// play area opens, the 1 s transitions); points are where the buttons and views stand.
#pragma once

#include <string_view>

namespace desktop {

std::string_view demoTourScript();

}  // namespace desktop
