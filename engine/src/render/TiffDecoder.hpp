// A TIFF's pixels, through SDL_image's loader: particle files may embed their image as TIFF,
// though the game's own embed PNG. On the desktop SDL_image is opened on the first TIFF, not
// linked (core/SharedLibrary.hpp): with libtiff, libjpeg, libwebp and theirs it is eight
// libraries a start would otherwise map for a format the game does not ship.
//
// Ownership: the caller owns the surface returned.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine {

// The pixels in the loader's own format, or null with the reason in `problem`. The header's
// checks are the caller's.
SDL_Surface* decodeTiff(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace engine
