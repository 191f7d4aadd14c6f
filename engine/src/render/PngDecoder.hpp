// A PNG's pixels, decoded as RGBA32 (R, G, B, A bytes in that order, alpha straight): palettes,
// grey and bit depths below 8 widened, 16-bit samples cut to their high byte, a tRNS colour key
// made transparent, interlacing undone, and alpha 255 where the file has none. These are the
// pixels SDL_image's PNG loader gives, turned into RGBA32, but where it errs: a colour key on
// grey or on 16-bit samples makes exactly the key's pixels transparent on the desktop.
//
// On the desktop the decoder is libpng itself, read from memory: SDL_image would bring its TIFF,
// JPEG and WebP libraries (and theirs) into every start for the one format the game reads. In the
// browser it is SDL_image's PNG loader, which is built into the page.
//
// Ownership: the caller owns the surface returned.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct SDL_Surface;

namespace engine {

// The pixels, or null with the decoder's reason in `problem`. The bytes are read within their
// span only, whatever the file's chunks claim; the header's size checks are the caller's.
SDL_Surface* decodePng(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace engine
