#include "sound/Cheers.hpp"

#include "sound/Dsp.hpp"
#include "sound/Reverb.hpp"
#include "sound/Speech.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen::sound {

namespace {

// Cuts what lies outside the first and last samples above -50 dBFS, keeping a few ms of air.
Pcm trimSilence(const Pcm& speech) {
  constexpr float kThreshold = 0.003f;
  const std::size_t n = speech.frames();
  std::size_t first = 0, last = n;
  while (first < n && std::fabs(speech.at(first, 0)) < kThreshold) ++first;
  while (last > first && std::fabs(speech.at(last - 1, 0)) < kThreshold) --last;
  if (first >= last) return speech;
  const std::size_t margin = secondsToFrames(0.01);
  first = first > margin ? first - margin : 0;
  last = std::min(n, last + margin);
  Pcm out(1, last - first);
  for (std::size_t i = first; i < last; ++i) out.at(i - first, 0) = speech.at(i, 0);
  return out;
}

// One singer of the little chorus: her pitch on espeak's scale, how late she comes in and how loud.
struct Singer {
  int pitch;
  double delaySeconds;
  float gain;
};
// The same voice at three pitches keeps one timing, so the three girls speak together; a few
// milliseconds apart they sound like a group rather than an echo.
constexpr Singer kChorus[] = {{80, 0.0, 0.62f}, {66, 0.011, 0.42f}, {94, 0.019, 0.36f}};

Pcm polish(const std::vector<Pcm>& takes) {
  std::size_t frames = 0;
  std::vector<Pcm> voices;
  for (const Pcm& raw : takes) {
    voices.push_back(raw.samples.empty() ? raw : trimSilence(raw));
    frames = std::max(frames, voices.back().frames());
  }
  if (frames == 0) return Pcm{};
  // Room for the late singers and the tail, then a warm room around the group.
  Pcm dry(1, frames + secondsToFrames(0.3));
  for (std::size_t v = 0; v < voices.size(); ++v)
    mixInto(dry, voices[v], secondsToFrames(kChorus[v].delaySeconds), kChorus[v].gain);
  // The synthesiser's voices stand a little off zero (up to -43 dBFS in one phrase); nothing of a
  // girl's voice lies as low as this filter cuts.
  Biquad offZero = Biquad::highPass(70.0);
  for (float& x : dry.samples) x = offZero.process(x);
  Pcm out = withRoom(dry, 0.3f, 0.7, 0.55);
  fade(out, 0.004, 0.14);
  return out;
}

const std::vector<Pcm>& allCheers() {
  static std::once_flag once;
  static std::vector<Pcm> cheers;
  std::call_once(once, [] {
    std::vector<std::string> phrases;
    for (const CheerLine& line : kCheers) phrases.emplace_back(line.text);
    std::vector<Voice> voices;
    for (const Singer& singer : kChorus) {
      Voice voice;
      voice.pitch = singer.pitch;
      voices.push_back(voice);
    }
    const std::vector<std::vector<Pcm>> bySinger = speakPhrases(phrases, voices);
    for (std::size_t i = 0; i < phrases.size(); ++i) {
      std::vector<Pcm> takes;
      for (const auto& takesOfSinger : bySinger) takes.push_back(takesOfSinger[i]);
      cheers.push_back(polish(takes));
    }
  });
  return cheers;
}

}  // namespace

Pcm spokenCheer(std::size_t index) {
  const std::vector<Pcm>& cheers = allCheers();
  return index < cheers.size() ? cheers[index] : Pcm{};
}

}  // namespace assetgen::sound
