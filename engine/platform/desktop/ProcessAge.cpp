#include "engine/platform/desktop/ProcessAge.hpp"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace engine::desktop {

std::optional<unsigned long long> startTicksOfStatLine(std::string_view line) {
  // The second field, the program's name in parentheses, may hold spaces and parentheses of its
  // own: the fields after it start past the last ')'.
  const std::size_t close = line.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(close + 1);
  // Field 3 is the first after the name; the start time is field 22.
  for (int field = 3; field <= 22; ++field) {
    const std::size_t begin = rest.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(begin);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (field == 22) {
      unsigned long long ticks = 0;
      const auto [ptr, error] = std::from_chars(rest.data(), rest.data() + end, ticks);
      if (error != std::errc() || ptr != rest.data() + end) return std::nullopt;
      return ticks;
    }
    rest.remove_prefix(end);
  }
  return std::nullopt;
}

std::optional<double> processAgeSeconds() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  const std::optional<unsigned long long> start = startTicksOfStatLine(line);
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  // The kernel counts the start on the clock since boot, suspended time included.
  if (!start || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double sinceBoot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  return sinceBoot - static_cast<double>(*start) / static_cast<double>(ticksPerSecond);
}

}  // namespace engine::desktop
