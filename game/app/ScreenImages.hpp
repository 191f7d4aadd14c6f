// The images a screen shows when it is built, read off its layout rows, so that they can be
// decoded ahead of the build (the engine's texture cache, prefetch). What the rows do not name
// (the settings panel's buttons, bursts) loads when the screen asks for it, as before.
#pragma once

#include <string>
#include <vector>

#include "game/app/SceneFlow.hpp"

namespace scene_flow {

std::vector<std::string> images_of(Screen screen);

// Asks the texture cache to decode the screen's images ahead.
void prefetch(Screen screen);

}  // namespace scene_flow
