// Small signal-processing blocks the sound generator builds its sounds from: filters, envelopes,
// mixing (optionally wrapping around, for loops), fades and the 2x resampler for speech.
// Frequencies are in Hz, times in seconds, all at kSampleRate.
#pragma once

#include "sound/Pcm.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace assetgen::sound {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// RBJ-cookbook biquad, transposed direct form II.
class Biquad {
 public:
  static Biquad lowPass(double hz, double q = 0.7071);
  static Biquad highPass(double hz, double q = 0.7071);
  // Band-pass with 0 dB gain at the centre.
  static Biquad bandPass(double hz, double q);

  // Takes another design's coefficients and keeps this filter's state: a moving filter.
  void retune(const Biquad& design) {
    b0_ = design.b0_;
    b1_ = design.b1_;
    b2_ = design.b2_;
    a1_ = design.a1_;
    a2_ = design.a2_;
  }

  float process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0.0, z2_ = 0.0;
};

// One-pole smoother; also the cheapest low-pass for noise colouring.
class OnePole {
 public:
  explicit OnePole(double hz) { setCutoff(hz); }
  void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kSampleRate); }
  float process(float x) {
    y_ += a_ * (x - y_);
    return static_cast<float>(y_);
  }

 private:
  double a_ = 0.0;
  double y_ = 0.0;
};

// exp(-t / tau) for t >= 0, so a decay reaches 1/e after tau seconds.
inline double decay(double t, double tau) { return t < 0.0 ? 0.0 : std::exp(-t / tau); }

// Attack-release shape: a raised-cosine rise over `attack`, then flat, then a raised-cosine fall
// over the last `release` seconds of `length`.
double attackRelease(double t, double length, double attack, double release);

// Adds `src` into `dst` starting at frame `offset`, scaled by gain. With `wrap`, the part past the
// end continues at the start, which keeps loops periodic. A mono source going into a stereo
// buffer is placed by `pan` (-1 left .. +1 right, equal power; 0 puts it in both at full gain).
void mixInto(Pcm& dst, const Pcm& src, std::size_t offset, float gain = 1.0f, bool wrap = false,
             float pan = 0.0f);

// Raised-cosine fades of the given lengths at the start and end (either may be 0).
void fade(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds);

// Applies `process(sample)` to a periodic signal as if it had been running forever: the
// filter runs over one extra period first, so its state at the loop start equals its state at
// the loop end. Good for filters whose memory is much shorter than the period.
template <typename Process>
void processCircular(std::vector<float>& periodic, Process&& process) {
  for (float x : periodic) process(x);
  for (float& x : periodic) x = process(x);
}

// White noise meant to be read circularly: a loop made from it repeats every `frames` samples.
std::vector<float> periodicWhite(std::size_t frames, std::uint64_t seed);

// 22.05 kHz to 44.1 kHz: the original samples stay, the new ones between them come from a
// Kaiser-windowed sinc, so no image above 11 kHz leaks into the result.
std::vector<float> upsample2x(const std::vector<float>& input);

}  // namespace assetgen::sound
