// Writes PNG files with alpha so that a reader never sees a half-written file: the image goes to
// a temporary file in the target's folder, is flushed to disk, then renamed over the target.
// A failure at any step removes the temporary file, keeps an earlier target as it was and
// writes one log line.
#pragma once

#include <filesystem>

struct SDL_Surface;

namespace engine {

bool writePngAtomically(SDL_Surface* image, const std::filesystem::path& target);

}  // namespace engine
