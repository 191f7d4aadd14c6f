// The soak: thirty minutes of play time in one launch, the monkey aimed at what each screen can
// be touched on (so play areas are entered, items applied, bursts and popups set off, again and
// again), with resident memory and frame time sampled every minute of play. After five minutes of
// warm-up both should stay flat: the counters give the largest drift of memory from its
// warm-up value (rss_drift_pct), the bound it is held to (rss_drift_bound_pct, 5 %), whether it
// broke it (rss_drift_over_bound, 1 when it did) and the frame time of the first and the last
// sampled minute. The curve goes to standard error, one line per minute, and a closing line
// there says whether the drift stayed within its bound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "desktop/Monkey.hpp"
#include "engine/core/Files.hpp"

namespace {

// QUILLABY_SOAK_MINUTES shortens (or lengthens) the play for a quick look.
double playSeconds() {
  const char* minutes = std::getenv("QUILLABY_SOAK_MINUTES");
  return 60.0 * (minutes != nullptr ? std::max(1.0, std::atof(minutes)) : 30.0);
}
constexpr double kWarmUpSeconds = 5 * 60;
// The most resident memory may drift from its warm-up value, in per cent of it.
constexpr double kDriftBoundPct = 5.0;

struct Sample {
  double playSeconds;
  long residentKiB;
  double microsecondsPerFrame;
};

void Soak(benchmark::State& state) {
  engine::Files::setAssetRoot(QUILLABY_ASSET_DIR);
  std::vector<Sample> samples;
  for (auto _ : state) {
    resetGlobalState();
    GameApplication app;
    desktop::MonkeyOptions options;
    options.seed = 30;
    options.events = 100000000;  // the play time ends the run
    options.eventsPerRun = options.events;
    options.playSecondsLimit = playSeconds();
    // Play, not leaving: few back keys and pauses, no trips to the background.
    options.mix.backKey = 1;
    options.mix.backgroundPair = 0;
    options.mix.idle = 2;
    auto last = std::chrono::steady_clock::now();
    double lastPlay = 0.0;
    options.sample = [&](double play) {
      const auto now = std::chrono::steady_clock::now();
      const double frames = (play - lastPlay) * 60.0;
      samples.push_back({play, desktop::residentKiB(),
                         std::chrono::duration<double, std::micro>(now - last).count() / std::max(1.0, frames)});
      last = now;
      lastPlay = play;
    };
    const desktop::MonkeyReport report = desktop::runMonkey(app, options);
    if (report.violation) state.SkipWithError(report.violation->c_str());
    state.counters["events"] = static_cast<double>(report.events);
  }
  const double warmUp = std::min(kWarmUpSeconds, playSeconds() / 6);
  const auto warm = std::find_if(samples.begin(), samples.end(), [warmUp](const Sample& s) { return s.playSeconds >= warmUp; });
  if (warm == samples.end()) return;
  double drift = 0.0;
  for (auto s = warm; s != samples.end(); ++s) {
    drift = std::max(drift, std::abs(static_cast<double>(s->residentKiB - warm->residentKiB)) * 100.0 / static_cast<double>(warm->residentKiB));
  }
  for (const Sample& s : samples) {
    std::fprintf(stderr, "soak: minute %4.0f  resident %7.1f MiB  %7.1f us per frame\n", s.playSeconds / 60.0,
                 static_cast<double>(s.residentKiB) / 1024.0, s.microsecondsPerFrame);
  }
  state.counters["rss_warm_mib"] = static_cast<double>(warm->residentKiB) / 1024.0;
  state.counters["rss_end_mib"] = static_cast<double>(samples.back().residentKiB) / 1024.0;
  state.counters["rss_drift_pct"] = drift;
  state.counters["rss_drift_bound_pct"] = kDriftBoundPct;
  state.counters["rss_drift_over_bound"] = drift > kDriftBoundPct ? 1.0 : 0.0;
  if (drift > kDriftBoundPct) {
    std::fprintf(stderr, "soak: MEMORY DRIFT %.1f %% BREAKS ITS %.0f %% BOUND\n", drift, kDriftBoundPct);
  } else {
    std::fprintf(stderr, "soak: memory drift %.1f %% within its %.0f %% bound\n", drift, kDriftBoundPct);
  }
  state.counters["frame_us_warm"] = warm->microsecondsPerFrame;
  state.counters["frame_us_end"] = samples.back().microsecondsPerFrame;
}

}  // namespace

BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);
