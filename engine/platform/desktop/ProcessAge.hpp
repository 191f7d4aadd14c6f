// How long ago this process started, as the kernel recorded it (Linux's /proc/self/stat), so a
// report of the first frame counts the loading of the program and its libraries too, which a
// clock started by the program itself cannot see. Units: seconds; the kernel keeps the start in
// clock ticks (a hundredth of a second here), so the age is late by up to one tick.
#pragma once

#include <optional>
#include <string_view>

namespace engine::desktop {

// The start time field (the 22nd) of a /proc/<pid>/stat line, in clock ticks since boot; none
// when the line is not one.
std::optional<unsigned long long> startTicksOfStatLine(std::string_view line);

// Seconds since this process started; none where the kernel does not say (no /proc).
std::optional<double> processAgeSeconds();

}  // namespace engine::desktop
