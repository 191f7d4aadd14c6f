// How long an image takes to reach the GPU, learnt from the uploads themselves: milliseconds per
// byte as a moving average, so that a frame can tell before an upload whether it still fits the
// frame's budget, instead of finding out after it. Making the GPU's copy (allocating a texture of
// the image's size) is learnt apart from sending its rows: it is paid once per image, up front,
// and on a software GL it costs about as much as the rows. Plain arithmetic, no clock of its own.
#pragma once

#include <cstddef>

namespace engine {

class UploadPace {
 public:
  // Before any upload is measured, a mebibyte is taken to cost this many milliseconds: about a
  // software GL's speed on a busy machine, so the first frames do not overrun on a guess.
  static constexpr double kFirstMsPerMebibyte = 1.5;
  // Likewise for making a copy, per mebibyte of the image it is made for.
  static constexpr double kFirstCopyMsPerMebibyte = 0.75;

  // The milliseconds an upload of `bytes` is expected to take.
  double predictMs(std::size_t bytes) const { return rows_.predictMs(bytes); }
  // One measured upload. A quarter of the weight goes to it: one slow upload (the machine busy
  // for a moment) moves the estimate without ruling it.
  void record(std::size_t bytes, double ms) { rows_.record(bytes, ms); }
  // The same for making the copy of an image of `bytes`.
  double predictCopyMs(std::size_t bytes) const { return copies_.predictMs(bytes); }
  void recordCopy(std::size_t bytes, double ms) { copies_.record(bytes, ms); }

 private:
  class Rate {
   public:
    explicit Rate(double firstMsPerMebibyte) : msPerByte_(firstMsPerMebibyte / (1 << 20)) {}
    double predictMs(std::size_t bytes) const { return msPerByte_ * static_cast<double>(bytes); }
    void record(std::size_t bytes, double ms);

   private:
    double msPerByte_;
  };
  Rate rows_{kFirstMsPerMebibyte};
  Rate copies_{kFirstCopyMsPerMebibyte};
};

}  // namespace engine
