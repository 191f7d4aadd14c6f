#include "engine/core/Random.hpp"

#include <random>

namespace engine {
namespace {

// One draw from the system's entropy: the seed of unseeded play.
std::uint64_t systemSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// The one generator every number comes from, seeded from the system on first use; the game
// draws from the main thread only.
std::mt19937_64& generator() {
  static std::mt19937_64 g(systemSeed());
  return g;
}

}  // namespace

std::uint32_t random32() { return static_cast<std::uint32_t>(generator()() >> 32); }

float randomMinus1To1() {
  // 24 bits are all a float's mantissa holds.
  const float unit = static_cast<float>(random32() >> 8) / static_cast<float>(1u << 24);
  return unit * 2.0f - 1.0f;
}

void seedRandom(std::optional<std::uint64_t> seed) { generator().seed(seed ? *seed : systemSeed()); }

}  // namespace engine
