// How long an image takes to reach the GPU, learnt from the uploads themselves: milliseconds per
// byte as a moving average, so that a frame can tell before an upload whether it still fits the
// frame's budget, instead of finding out after it. Plain arithmetic, no clock of its own.
#pragma once

#include <cstddef>

namespace engine {

class UploadPace {
 public:
  // Before any upload is measured, a mebibyte is taken to cost this many milliseconds: about a
  // software GL's speed on a busy machine, so the first frames do not overrun on a guess.
  static constexpr double kFirstMsPerMebibyte = 1.5;

  // The milliseconds an upload of `bytes` is expected to take.
  double predictMs(std::size_t bytes) const { return msPerByte_ * static_cast<double>(bytes); }
  // One measured upload. A quarter of the weight goes to it: one slow upload (the machine busy
  // for a moment) moves the estimate without ruling it.
  void record(std::size_t bytes, double ms);

 private:
  double msPerByte_ = kFirstMsPerMebibyte / (1 << 20);
};

}  // namespace engine
