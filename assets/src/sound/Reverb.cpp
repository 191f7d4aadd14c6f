/*
 * Simulates a room by feeding each mono sample to two independent banks, left and right, of four
 * parallel combs followed by two all-passes in series. The delay lines keep their contents between
 * calls, so samples must arrive in order and a new sound needs a new Reverb, as withRoom creates.
 */
#include "sound/Reverb.hpp"

namespace assetgen::sound {

namespace {

constexpr std::size_t kCombLengths[4] = {1116, 1188, 1277, 1356};
constexpr std::size_t kAllPassLengths[2] = {556, 441};
// The right side's lines are 23 samples longer, 1139 against 1116 for the first comb, so the two
// outputs differ and sound wide.
constexpr std::size_t kStereoSpread = 23;

}  // namespace

Reverb::Reverb(double roomSize, double damping)
    : feedback_(static_cast<float>(roomSize)), damping_(static_cast<float>(damping)) {
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 4; ++i) combs_[side][static_cast<std::size_t>(i)].line.assign(kCombLengths[i] + side * kStereoSpread, 0.0f);
    for (int i = 0; i < 2; ++i)
      allPasses_[side][static_cast<std::size_t>(i)].line.assign(kAllPassLengths[i] + side * kStereoSpread, 0.0f);
  }
}

float Reverb::comb(Comb& c, float x, float feedback, float damping) {
  const float out = c.line[c.index];
  // A one-pole low-pass in the feedback path makes high frequencies fade sooner; more damping
  // gives a darker tail.
  c.filtered = out * (1.0f - damping) + c.filtered * damping;
  c.line[c.index] = x + c.filtered * feedback;
  if (++c.index == c.line.size()) c.index = 0;
  return out;
}

float Reverb::allPass(AllPass& a, float x) {
  const float delayed = a.line[a.index];
  const float out = delayed - x;
  a.line[a.index] = x + delayed * 0.5f;
  if (++a.index == a.line.size()) a.index = 0;
  return out;
}

std::pair<float, float> Reverb::process(float input) {
  float out[2];
  for (int side = 0; side < 2; ++side) {
    float sum = 0.0f;
    for (Comb& c : combs_[side]) sum += comb(c, input, feedback_, damping_);
    for (AllPass& a : allPasses_[side]) sum = allPass(a, sum);
    out[side] = sum * 0.25f;
  }
  return {out[0], out[1]};
}

Pcm Reverb::render(const Pcm& monoInput, bool periodic) {
  const std::size_t n = monoInput.frames();
  Pcm wet(2, n);
  if (periodic) {
    // Let the room fill with the loop's own last seconds so its start already carries the tail.
    const std::size_t warm = std::min<std::size_t>(n, secondsToFrames(4.0));
    // The output is discarded, as only the filled delay lines matter. A loop shorter than 4 s is
    // played through once.
    for (std::size_t i = n - warm; i < n; ++i) process(monoInput.at(i, 0));
  }
  for (std::size_t i = 0; i < n; ++i) {
    const auto [l, r] = process(monoInput.at(i, 0));
    wet.at(i, 0) = l;
    wet.at(i, 1) = r;
  }
  return wet;
}

Pcm withRoom(const Pcm& monoDry, float wetGain, double roomSize, double damping) {
  Reverb room(roomSize, damping);
  const Pcm wet = room.render(monoDry, false);
  Pcm out = monoDry;
  // Averages both sides to mono and writes channel 0 only, so the input must be mono.
  for (std::size_t i = 0; i < out.frames(); ++i) out.at(i, 0) += wetGain * 0.5f * (wet.at(i, 0) + wet.at(i, 1));
  return out;
}

}  // namespace assetgen::sound
