// The soak: thirty minutes of play time in one launch, the monkey aimed at what each screen can
// be touched on (so play areas are entered, items applied, bursts and popups set off, again and
// again), with resident memory and frame time sampled every ten seconds of play.
//
// What is resident at a moment is mostly the decoded images of the screens then alive, and they
// differ screen by screen (from 8 to 48 MiB): two samples taken on different screens differ by
// that much without any drift. What creeps is the rest: the resident memory beyond the images
// the game holds (the image budget's count). Its median over the five minutes after the warm-up
// (five minutes too, or a sixth of a shorter play) is compared with its median over the last five
// minutes: the drift in per cent of the first (rss_drift_pct), held to a bound
// (rss_drift_bound_pct, 5 %; a drop is no breach), with rss_drift_over_bound 1 when it broke it.
// The other counters: both medians, the process's peak resident memory, glibc's heaps at the end
// (what they hold), and the frame time of the first ten seconds after the warm-up and of the
// last ten. The curve goes to standard error, one line per minute, and a closing line there says
// whether the drift stayed within its bound. A broken bound, or a play too short for three
// windows of the warm-up's length, ends the program with exit code 1.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "desktop/Monkey.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Allocator.hpp"
#include "engine/core/Files.hpp"
#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"

namespace {

// QUILLABY_SOAK_MINUTES shortens (or lengthens) the play for a quick look.
double playSeconds() {
  const char* minutes = std::getenv("QUILLABY_SOAK_MINUTES");
  return 60.0 * (minutes != nullptr ? std::max(1.0, std::atof(minutes)) : 30.0);
}
constexpr double kSampleSeconds = 10.0;
constexpr double kWarmUpSeconds = 5 * 60;
// The most the resident memory beyond the images may grow, in per cent of its value after the warm-up.
constexpr double kDriftBoundPct = 5.0;

constexpr double kMiB = 1 << 20;

struct Sample {
  double playSeconds;
  double residentMiB;
  double imagesMiB;
  double microsecondsPerFrame;
  double heapHeldMiB = 0.0, heapInUseMiB = 0.0;  // glibc's heaps, where there are
  double beyondImagesMiB() const { return residentMiB - imagesMiB; }
};

Sample takeSample(double play, double frames, std::chrono::steady_clock::duration wall) {
  Sample s{play, static_cast<double>(desktop::residentKiB()) / 1024.0,
           static_cast<double>(engine::Director::instance().textureCache().imageBudget().used()) / kMiB,
           std::chrono::duration<double, std::micro>(wall).count() / std::max(1.0, frames)};
#if defined(__GLIBC__)
  const struct mallinfo2 heaps = mallinfo2();
  s.heapHeldMiB = static_cast<double>(heaps.arena) / kMiB;
  s.heapInUseMiB = static_cast<double>(heaps.uordblks) / kMiB;
#endif
  return s;
}

// The median of the resident memory beyond the images over the samples in (from, to] seconds.
double medianBeyondImages(const std::vector<Sample>& samples, double from, double to) {
  std::vector<double> values;
  for (const Sample& s : samples) {
    if (s.playSeconds > from && s.playSeconds <= to + 1e-9) values.push_back(s.beyondImagesMiB());
  }
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void printCurve(const std::vector<Sample>& samples) {
  for (const Sample& s : samples) {
    if (std::fmod(s.playSeconds + 1e-6, 60.0) > kSampleSeconds / 2) continue;
    std::fprintf(stderr,
                 "soak: minute %4.0f  resident %6.1f MiB = images %5.1f + %5.1f beyond"
                 "  heaps %5.1f MiB, %5.1f in use  %6.1f us per frame\n",
                 s.playSeconds / 60.0, s.residentMiB, s.imagesMiB, s.beyondImagesMiB(), s.heapHeldMiB, s.heapInUseMiB,
                 s.microsecondsPerFrame);
  }
}

// Set by the benchmark, read by main: whether the drift broke its bound or could not be told.
bool soakFailed = false;

void judgeDrift(benchmark::State& state, const std::vector<Sample>& samples) {
  // The windows are measured on the play that ran, which a violation may have cut short.
  const double played = samples.empty() ? 0.0 : samples.back().playSeconds;
  const double window = std::min(kWarmUpSeconds, played / 6);
  const double warm = medianBeyondImages(samples, window, 2 * window);
  const double end = medianBeyondImages(samples, played - window, played);
  if (played < 3 * window || window < kSampleSeconds || warm <= 0.0 || end <= 0.0) {
    std::fprintf(stderr, "soak: MEMORY DRIFT UNKNOWN: %.0f s of play are too few for a warm-up and two windows after it\n",
                 played);
    soakFailed = true;
    return;
  }
  const double drift = (end - warm) * 100.0 / warm;
  const bool broken = drift > kDriftBoundPct;
  state.counters["rss_beyond_images_warm_mib"] = warm;
  state.counters["rss_beyond_images_end_mib"] = end;
  state.counters["rss_drift_pct"] = drift;
  state.counters["rss_drift_bound_pct"] = kDriftBoundPct;
  state.counters["rss_drift_over_bound"] = broken ? 1.0 : 0.0;
  state.counters["heap_held_end_mib"] = samples.back().heapHeldMiB;
  const auto firstAfterWarmUp =
      std::find_if(samples.begin(), samples.end(), [window](const Sample& s) { return s.playSeconds > window; });
  state.counters["frame_us_warm"] = firstAfterWarmUp->microsecondsPerFrame;
  state.counters["frame_us_end"] = samples.back().microsecondsPerFrame;
  std::fprintf(stderr, "soak: %s %.1f %% %s %.0f %% %s (beyond the images: %.1f MiB after the warm-up, %.1f at the end)\n",
               broken ? "MEMORY DRIFT" : "memory drift", drift, broken ? "BREAKS ITS" : "within its", kDriftBoundPct,
               broken ? "BOUND" : "bound", warm, end);
  soakFailed = broken;
}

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
    options.sampleEvery = kSampleSeconds;
    auto last = std::chrono::steady_clock::now();
    double lastPlay = 0.0;
    options.sample = [&](double play) {
      const auto now = std::chrono::steady_clock::now();
      // Headless frames are 1/60 s of play each.
      samples.push_back(takeSample(play, (play - lastPlay) * 60.0, now - last));
      last = now;
      lastPlay = play;
    };
    const desktop::MonkeyReport report = desktop::runMonkey(app, options);
    if (report.violation) state.SkipWithError(report.violation->c_str());
    state.counters["events"] = static_cast<double>(report.events);
    state.counters["rss_peak_mib"] = static_cast<double>(report.peakResidentKiB) / 1024.0;
  }
  printCurve(samples);
  judgeDrift(state, samples);
}

}  // namespace

BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

// The game's own start (desktop/main.cpp) sets the allocator first; so does its stand-in here.
int main(int argc, char** argv) {
  engine::keepLargeBlocksOffTheHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return soakFailed ? 1 : 0;
}
