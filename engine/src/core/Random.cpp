#include "engine/core/Random.hpp"

#include <cstdlib>
#include <random>
#ifdef __EMSCRIPTEN__
#include <sys/random.h>
#endif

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
#ifdef __EMSCRIPTEN__
  // No arc4random in the browser's libc: a generator seeded once from the browser's entropy
  // (each getentropy() is a call out to JavaScript, too slow for particles).
  static std::mt19937_64 unseeded = [] {
    std::uint64_t seed = 0;
    getentropy(&seed, sizeof seed);
    return std::mt19937_64(seed);
  }();
  return static_cast<std::uint32_t>(unseeded() >> 32);
#else
  return arc4random();
#endif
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
