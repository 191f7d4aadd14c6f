#include "sound/Level.hpp"

#include "sound/Loudness.hpp"

#include <cmath>

namespace assetgen::sound {

void normalise(Pcm& pcm) {
  const double loudness = gatedLoudnessDb(pcm.samples.data(), pcm.frames(), pcm.channels);
  if (loudness < -150.0) return;
  const double gain = std::pow(10.0, (kTargetLoudnessDb - loudness) / 20.0);
  constexpr double kKnee = 0.6;
  constexpr double kSpan = kPeakCeiling - kKnee;
  for (float& x : pcm.samples) {
    double y = x * gain;
    const double a = std::fabs(y);
    if (a > kKnee) y = std::copysign(kKnee + kSpan * std::tanh((a - kKnee) / kSpan), y);
    x = static_cast<float>(y);
  }
}

}  // namespace assetgen::sound
