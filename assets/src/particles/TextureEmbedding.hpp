// Turns a particle texture into the `textureImageData` string of a particle file: the image as
// PNG, gzip-compressed, in base64.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen::particles {

using TextureDraw = void (*)(cairo_t*, int, int);

// PNG bytes of the drawing on a transparent square canvas; empty if cairo fails (logged).
std::vector<std::uint8_t> renderPng(TextureDraw draw, int size);
// gzip stream (zlib's gzip wrapper, no file name, no time stamp); empty on failure (logged).
std::vector<std::uint8_t> gzipped(const std::vector<std::uint8_t>& bytes);
// Standard alphabet, padded, one line.
std::string base64(const std::vector<std::uint8_t>& bytes);

inline std::string embeddedTexture(TextureDraw draw, int size) { return base64(gzipped(renderPng(draw, size))); }

}  // namespace assetgen::particles
