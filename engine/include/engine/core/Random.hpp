// The random source the game draws from: one generator, seeded once from the system's entropy
// for unseeded play (so a number costs no system call), or from a given seed so that tests and
// scripted runs repeat exactly. For the main thread.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A uniformly distributed 32-bit number from the source in force.
std::uint32_t random32();

// A uniformly distributed float in [-1, 1], from the same source.
float randomMinus1To1();

// With a seed: the same sequence from now on for the same seed; without: a fresh seed from the
// system.
void seedRandom(std::optional<std::uint64_t> seed);

}  // namespace engine
