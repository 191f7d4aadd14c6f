#include "sound/Level.hpp"

#include "sound/Loudness.hpp"

#include <cmath>

namespace assetgen::sound {

namespace {

double loudnessOf(const Pcm& pcm) { return gatedLoudnessDb(pcm.samples.data(), pcm.frames(), pcm.channels); }

// Gain, then a tanh knee above 0.6 that approaches the ceiling but never reaches it.
Pcm withGain(const Pcm& pcm, double gainDb) {
  constexpr double kKnee = 0.6;
  constexpr double kSpan = kPeakCeiling - kKnee;
  const double gain = std::pow(10.0, gainDb / 20.0);
  Pcm out = pcm;
  for (float& x : out.samples) {
    double y = x * gain;
    const double a = std::fabs(y);
    if (a > kKnee) y = std::copysign(kKnee + kSpan * std::tanh((a - kKnee) / kSpan), y);
    x = static_cast<float>(y);
  }
  return out;
}

}  // namespace

void normalise(Pcm& pcm) {
  const double loudness = loudnessOf(pcm);
  if (loudness < -150.0) return;
  // The knee takes a little loudness from peaky sounds; a few rounds make up for it.
  double gainDb = kTargetLoudnessDb - loudness;
  Pcm levelled = withGain(pcm, gainDb);
  for (int round = 0; round < 3; ++round) {
    const double shortfall = kTargetLoudnessDb - loudnessOf(levelled);
    if (std::fabs(shortfall) < 0.05) break;
    gainDb += shortfall;
    levelled = withGain(pcm, gainDb);
  }
  pcm = std::move(levelled);
}

}  // namespace assetgen::sound
