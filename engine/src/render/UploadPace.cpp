#include "engine/render/UploadPace.hpp"

namespace engine {

void UploadPace::Rate::record(std::size_t bytes, double ms) {
  // Tiny images say more about the call's overhead than the rate; they are too cheap to matter.
  constexpr std::size_t kSmallest = 64 * 1024;
  if (bytes < kSmallest || !(ms >= 0.0)) {
    return;
  }
  msPerByte_ = 0.75 * msPerByte_ + 0.25 * (ms / static_cast<double>(bytes));
}

}  // namespace engine
