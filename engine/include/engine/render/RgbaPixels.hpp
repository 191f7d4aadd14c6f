// A picture's pixels as the engine hands them on (to the PNG writer): 8 bits a channel, red first
// in memory, rows `pitch` bytes apart. Borrowed: whoever made the view keeps the pixels alive for
// as long as it is used.
#pragma once

#include <cstdint>

namespace engine {

struct RgbaPixels {
  const std::uint8_t* data = nullptr;  // null: no picture
  int width = 0;                       // pixels
  int height = 0;                      // pixels
  int pitch = 0;                       // bytes from one row to the next
};

}  // namespace engine
