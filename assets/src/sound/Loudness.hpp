// Loudness of the game's sounds: a gated RMS, so a 60 ms click and a 40 s song are compared by
// how loud they are while they sound, not by how much silence surrounds them.
// Header-only so that the sound tests measure decoded files with the very same yardstick.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace assetgen::sound {

inline constexpr double kTargetLoudnessDb = -18.0;  // gated RMS, dB relative to full scale
inline constexpr double kPeakCeiling = 0.89;        // about -1 dBFS before encoding

// Mean power of 50 ms windows (hop 25 ms); windows quieter than 20 dB below the loudest one are
// left out; the result is the RMS of the rest in dBFS. Channels are averaged by power.
inline double gatedLoudnessDb(const float* interleaved, std::size_t frames, int channels) {
  constexpr std::size_t kWindow = 2205;
  constexpr std::size_t kHop = 1102;
  if (frames == 0 || channels <= 0) return -200.0;
  std::vector<double> powers;
  const std::size_t window = std::min(kWindow, frames);
  for (std::size_t start = 0; start + window <= frames; start += kHop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i)
      for (int c = 0; c < channels; ++c) {
        const double x = interleaved[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        sum += x * x;
      }
    powers.push_back(sum / static_cast<double>(window * static_cast<std::size_t>(channels)));
    if (window == frames) break;
  }
  const double loudest = *std::max_element(powers.begin(), powers.end());
  if (loudest <= 0.0) return -200.0;
  double sum = 0.0;
  int count = 0;
  for (double p : powers)
    if (p >= loudest * 0.01) {
      sum += p;
      ++count;
    }
  return 10.0 * std::log10(sum / count);
}

inline double peakOf(const float* samples, std::size_t count) {
  double peak = 0.0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
  return peak;
}

}  // namespace assetgen::sound
