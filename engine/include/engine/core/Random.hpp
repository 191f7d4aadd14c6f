// The random source the game draws from: the C library's arc4random by default, or a seeded
// generator so that tests and scripted runs repeat exactly.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A uniformly distributed 32-bit number from the source in force.
std::uint32_t random32();

// A uniformly distributed float in [-1, 1], from the same source.
float randomMinus1To1();

// With a seed: a deterministic generator from now on; without: back to arc4random.
void seedRandom(std::optional<std::uint64_t> seed);

}  // namespace engine
