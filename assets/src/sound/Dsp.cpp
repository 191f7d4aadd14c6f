/*
 * Implements the filter designs, envelopes, mixing and resampling on whole buffers. The Biquad
 * factories compute raw coefficients and leave the division by a0 to the private constructor.
 * Mixing adds without limiting, so sums may leave [-1, 1] until the caller levels them.
 */
#include "sound/Dsp.hpp"

#include "sound/Noise.hpp"

#include <algorithm>

namespace assetgen::sound {

Biquad Biquad::lowPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  // Numerator and denominator both sum to 2 - 2c, so a constant signal passes at gain 1. The
  // design needs hz between 0 and half the sample rate and a positive q.
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::highPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  // The numerator sums to zero, so a constant offset is removed entirely.
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::bandPass(double hz, double q) {
  const double w = kTwoPi * hz / kSampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  return Biquad(alpha, 0.0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double attackRelease(double t, double length, double attack, double release) {
  if (t < 0.0 || t > length) return 0.0;
  double g = 1.0;
  if (attack > 0.0 && t < attack) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  // When the rise and fall overlap, their gains multiply: with length, attack and release all 1,
  // the middle reaches only 0.25.
  const double left = length - t;
  if (release > 0.0 && left < release) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
  return g;
}

void mixInto(Pcm& dst, const Pcm& src, std::size_t offset, float gain, bool wrap, float pan) {
  const std::size_t total = dst.frames();
  if (total == 0) return;
  float channelGain[2] = {gain, gain};
  if (src.channels == 1 && dst.channels == 2 && pan != 0.0f) {
    const double angle = (std::clamp(static_cast<double>(pan), -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    // The factor sqrt2 makes the centre exactly full gain, matching the unpanned case; a
    // hard-panned side gets 1.41 times the gain.
    channelGain[0] = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
    channelGain[1] = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
  }
  for (std::size_t i = 0; i < src.frames(); ++i) {
    std::size_t frame = offset + i;
    if (frame >= total) {
      if (!wrap) break;
      // The modulo also handles sources longer than the loop: with 100 frames, frame 205 lands on
      // 5.
      frame %= total;
    }
    for (int c = 0; c < dst.channels; ++c) {
      // A mono source feeds each target channel, while a mono target takes only the first channel
      // of a stereo source.
      const int from = src.channels == 1 ? 0 : std::min(c, src.channels - 1);
      dst.at(frame, c) += channelGain[c & 1] * src.at(i, from);
    }
  }
}

void fade(Pcm& pcm, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t n = pcm.frames();
  const std::size_t in = std::min(n, secondsToFrames(fadeInSeconds));
  const std::size_t out = std::min(n, secondsToFrames(fadeOutSeconds));
  for (std::size_t i = 0; i < in; ++i) {
    // The half-frame offset makes both ends symmetric: over 4 frames the gains run from 0.038 to
    // 0.962. A zero length skips the loop and so the division.
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / in));
    for (int c = 0; c < pcm.channels; ++c) pcm.at(i, c) *= g;
  }
  for (std::size_t i = 0; i < out; ++i) {
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (i + 0.5) / out));
    for (int c = 0; c < pcm.channels; ++c) pcm.at(n - 1 - i, c) *= g;
  }
}

std::vector<float> periodicWhite(std::size_t frames, std::uint64_t seed) {
  Noise noise(seed);
  std::vector<float> out(frames);
  for (float& x : out) x = noise.white();
  return out;
}

namespace {

// Power series of the modified Bessel function; for arguments up to 8, as used below, the terms
// are negligible well before the last.
double besselI0(double x) {
  double sum = 1.0, term = 1.0;
  for (int k = 1; k < 30; ++k) {
    term *= (x / (2.0 * k)) * (x / (2.0 * k));
    sum += term;
  }
  return sum;
}

}  // namespace

std::vector<float> upsample2x(const std::vector<float>& input) {
  // Half-band interpolator: taps at odd half-sample offsets +-0.5, +-1.5, ...
  constexpr int kHalfTaps = 16;
  constexpr double kBeta = 8.0;
  double taps[kHalfTaps];
  for (int k = 0; k < kHalfTaps; ++k) {
    const double x = k + 0.5;
    const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
    // The largest x is 15.5 against 16.5, so r stays below 1 and the square root is real.
    const double r = x / (kHalfTaps + 0.5);
    taps[k] = sinc * besselI0(kBeta * std::sqrt(1.0 - r * r)) / besselI0(kBeta);
  }
  // Signed, because `left` goes below zero near the start; neighbours beyond either end count as
  // silence.
  const auto n = static_cast<long>(input.size());
  std::vector<float> out(input.size() * 2, 0.0f);
  for (long i = 0; i < n; ++i) {
    out[2 * i] = input[i];
    double acc = 0.0;
    for (int k = 0; k < kHalfTaps; ++k) {
      const long left = i - k;
      const long right = i + 1 + k;
      if (left >= 0) acc += taps[k] * input[left];
      if (right < n) acc += taps[k] * input[right];
    }
    // This sample lies midway between inputs i and i + 1, which both get the largest weight,
    // taps[0].
    out[2 * i + 1] = static_cast<float>(acc);
  }
  return out;
}

}  // namespace assetgen::sound
