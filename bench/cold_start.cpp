// The cold start against bare SDL: the game and a bare SDL program (coldstart/bare_sdl_start.cpp:
// the same window, the images the game's first frame draws, one frame presented) started in
// turn, game then bare, 15 times each after one start of each not counted. Each reports when its
// first frame showed after its process started (--frame-report's line); the counters are the
// medians of both (game_ms, bare_ms), their ratio (ratio_to_bare), the median of the pairs' own
// ratios (pair_ratio) and the load average over the minute before (load_1min). Needs a display
// (bench/cold-start.sh runs it under xvfb-run). QUILLABY_COLD_START_GAME names another build of the
// game to start instead, for a before and after.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFolder.hpp"

namespace {

constexpr int kStarts = 15;

// What the loading screen's first frame draws: everything else it shows starts off the canvas.
constexpr std::array<const char*, 6> kFirstFrameImages = {"Loading_Background.png", "Tree-1.png", "Tree-2.png",
                                                          "Tree-3.png",             "Bird-1.png", "boy1.png"};

// The milliseconds of the "frames: first shown N ms" line the command prints; none without it.
std::optional<double> firstShownMs(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), &pclose);
  if (!out) return std::nullopt;
  std::optional<double> ms;
  char line[512];
  while (std::fgets(line, sizeof line, out.get()) != nullptr) {
    double value = 0;
    if (std::sscanf(line, "frames: first shown %lf ms", &value) == 1) ms = value;
  }
  return ms;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double loadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

void BM_ColdStartAgainstBareSdl(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    state.SkipWithError("no display (run under xvfb-run -a, as bench/cold-start.sh does)");
    return;
  }
  ScratchFolder scratch("cold-start");
  const auto script = scratch / "quit.txt";
  // A few frames after the first, then the window closes and the report is printed.
  std::ofstream(script) << "at 0.1 quit\n";
  const char* other = std::getenv("QUILLABY_COLD_START_GAME");
  const std::string game = std::string("exec '") + (other != nullptr ? other : QUILLABY_GAME_PROGRAM) + "' --frame-report --script '" +
                           script.string() + "' --data '" + (scratch / "data").string() + "' 2>/dev/null";
  std::string bare = std::string("exec '") + QUILLABY_BARE_PROGRAM + "' '" + QUILLABY_ASSET_DIR + "'";
  for (const char* image : kFirstFrameImages) bare += std::string(" ") + image;
  bare += " 2>/dev/null";

  firstShownMs(game);
  firstShownMs(bare);
  std::vector<double> games, bares, ratios;
  for (auto _ : state) {
    const auto g = firstShownMs(game);
    const auto b = firstShownMs(bare);
    if (!g || !b) {
      state.SkipWithError(!g ? "the game printed no frame report" : "the bare program printed no frame report");
      return;
    }
    games.push_back(*g);
    bares.push_back(*b);
    ratios.push_back(*g / *b);
  }
  state.counters["game_ms"] = median(games);
  state.counters["bare_ms"] = median(bares);
  state.counters["ratio_to_bare"] = median(games) / median(bares);
  state.counters["pair_ratio"] = median(ratios);
  state.counters["load_1min"] = loadAverage();
}
BENCHMARK(BM_ColdStartAgainstBareSdl)->Iterations(kStarts)->Unit(benchmark::kMillisecond);

}  // namespace
