#include "sound/Cheers.hpp"

#include "sound/Dsp.hpp"
#include "sound/Reverb.hpp"
#include "sound/Speech.hpp"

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

Pcm polish(const Pcm& raw) {
  if (raw.samples.empty()) return raw;
  Pcm voice = trimSilence(raw);
  // Room for the tail, then a little reverb so the synthetic voice sits with the music.
  Pcm dry(1, voice.frames() + secondsToFrames(0.25));
  mixInto(dry, voice, 0);
  Pcm out = withRoom(dry, 0.24f, 0.6, 0.5);
  fade(out, 0.004, 0.12);
  return out;
}

const std::vector<Pcm>& allCheers() {
  static std::once_flag once;
  static std::vector<Pcm> cheers;
  std::call_once(once, [] {
    std::vector<std::string> phrases;
    for (const CheerLine& line : kCheers) phrases.emplace_back(line.text);
    Voice voice;
    for (const Pcm& raw : speakPhrases(phrases, voice)) cheers.push_back(polish(raw));
  });
  return cheers;
}

}  // namespace

Pcm spokenCheer(std::size_t index) {
  const std::vector<Pcm>& cheers = allCheers();
  return index < cheers.size() ? cheers[index] : Pcm{};
}

}  // namespace assetgen::sound
