#include "engine/core/Random.hpp"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937_64>& seeded() {
  static std::optional<std::mt19937_64> generator;
  return generator;
}

}  // namespace

std::uint32_t random32() {
  if (auto& g = seeded()) {
    return static_cast<std::uint32_t>((*g)() >> 32);
  }
  return arc4random();
}

float randomMinus1To1() {
  // 24 bits are all a float's mantissa holds.
  const float unit = static_cast<float>(random32() >> 8) / static_cast<float>(1u << 24);
  return unit * 2.0f - 1.0f;
}

void seedRandom(std::optional<std::uint64_t> seed) {
  if (seed) {
    seeded().emplace(*seed);
  } else {
    seeded().reset();
  }
}

}  // namespace engine
