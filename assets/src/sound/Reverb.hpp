// A small stereo room (parallel damped combs into all-passes) that gives the music and the
// chimes some air. Input mono, output stereo; the right channel uses slightly longer delays.
#pragma once

#include "sound/Pcm.hpp"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace assetgen::sound {

class Reverb {
 public:
  // roomSize in [0, 1) is the comb feedback; damping in [0, 1) darkens the tail.
  Reverb(double roomSize, double damping);

  std::pair<float, float> process(float input);

  // Wet signal of a whole buffer (mono in, stereo out). With `periodic`, the buffer is treated
  // as a loop: the tail of its end rings on into its start.
  Pcm render(const Pcm& monoInput, bool periodic);

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t index = 0;
    float filtered = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    std::size_t index = 0;
  };
  static float comb(Comb& c, float x, float feedback, float damping);
  static float allPass(AllPass& a, float x);

  float feedback_;
  float damping_;
  std::array<Comb, 4> combs_[2];
  std::array<AllPass, 2> allPasses_[2];
};

// A mono sound with some of this room mixed back in (both wet channels averaged), still mono.
// The dry buffer should already hold silence for the tail to ring into.
Pcm withRoom(const Pcm& monoDry, float wetGain, double roomSize, double damping);

}  // namespace assetgen::sound
