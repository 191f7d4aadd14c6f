// Pictures of the game as it is drawn: the running scene (or the transition in progress)
// rendered off-screen with the software renderer at the 768 x 1024 design size and saved as PNG.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Director;
}

namespace desktop {

// Renders the director's current frame and writes it to the file (its folder is created when
// missing). False, with the reason, when nothing was written.
bool captureScene(engine::Director& director, const std::filesystem::path& file, std::string& error);

}  // namespace desktop
