// The images a screen shows when it is built, read off its layout rows, so that they can be
// decoded ahead of the build (scene_flow::prefetch): the image lists GameApplication hands the
// flow with each screen's factory. What the rows do not name
// (the settings panel's buttons, bursts) loads when the screen asks for it, as before.
#pragma once

#include <string>
#include <vector>

#include "game/app/SceneFlow.hpp"

namespace scene_flow {

std::vector<std::string> images_of(Screen screen);

}  // namespace scene_flow
