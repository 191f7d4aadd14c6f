// How deeply a property list nests, found without building it. libplist parses and frees
// containers recursively, so a file of a few megabytes nesting arrays a hundred thousand deep
// overflows the stack inside it; such a file is measured here first and refused. A particle file
// is one dictionary of numbers and strings: a few levels at most.
#pragma once

#include <cstdint>
#include <span>

namespace engine::particles {

inline constexpr int kMaxPlistDepth = 32;

enum class Nesting { WithinLimit, TooDeep, Unreadable };

// Whether the bytes nest no deeper than `limit`: for XML, elements inside elements (comments,
// CDATA sections and declarations skipped); for a binary plist ("bplist00"), containers inside
// containers reached from the top object, a reference cycle counting as too deep. A binary plist
// whose tables cannot be followed is Unreadable (libplist would not read it either).
Nesting measureNesting(std::span<const std::uint8_t> bytes, int limit = kMaxPlistDepth);

}  // namespace engine::particles
