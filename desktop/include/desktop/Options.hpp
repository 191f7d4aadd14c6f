// The command line of `quillaby`, read into plain values; reading it does nothing else, so it can
// be tested on its own. helpText() is what --help prints and documents every flag.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct Options {
  bool help = false;
  bool headless = false;
  bool demo = false;
  bool frameReport = false;
  std::optional<std::filesystem::path> assets;
  std::optional<std::filesystem::path> data;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> shots;
  std::optional<std::uint64_t> seed;
  std::optional<std::uint64_t> monkey;  // events of a headless monkey run
  std::optional<std::uint64_t> imageBudgetMiB;  // the decoded images' budget
};

struct ParsedOptions {
  Options options;
  std::optional<std::string> error;  // what is wrong with the command line
};

// The arguments after the program name.
ParsedOptions parseOptions(const std::vector<std::string_view>& args);

std::string helpText(std::string_view program);

}  // namespace desktop
