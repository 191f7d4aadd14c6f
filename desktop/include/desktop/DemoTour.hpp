// The demo tour: the script desktop/scripts/demo-tour.txt (the runner's own language, see
// Script.hpp), built into the program at build time so that --demo needs no file beside it.
#pragma once

#include <string_view>

namespace desktop {

// The script's text, byte for byte; lives as long as the program.
std::string_view demoTourScript();

}  // namespace desktop
