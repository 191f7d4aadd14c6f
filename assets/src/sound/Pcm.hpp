// Sound buffers of the generator: 44.1 kHz floating-point PCM, interleaved when stereo.
// Samples are nominally in [-1, 1]; nothing here clips, the loudness stage decides the level.
#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::sound {

inline constexpr int kSampleRate = 44100;

struct Pcm {
  int channels = 1;
  std::vector<float> samples;  // interleaved frames

  Pcm() = default;
  Pcm(int channelCount, std::size_t frameCount)
      : channels(channelCount), samples(frameCount * static_cast<std::size_t>(channelCount), 0.0f) {}

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  float& at(std::size_t frame, int channel) {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
  float at(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
  }
};

inline std::size_t secondsToFrames(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// A mono buffer of the given length in seconds, silent.
inline Pcm monoSeconds(double seconds) { return Pcm(1, secondsToFrames(seconds)); }

}  // namespace assetgen::sound
