// Test helper: an image from the asset folder decoded to 8-bit RGBA, for pixel checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assettest {

std::string assetPath(const std::string& name);

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // row by row, top row first

  bool valid() const { return width > 0 && height > 0; }
  std::uint8_t alpha(int x, int y) const {
    return rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)) * 4 + 3];
  }
};

// Decodes with SDL2_image; an empty Pixels when the file is missing or does not decode.
Pixels loadPixels(const std::string& name);

}  // namespace assettest
