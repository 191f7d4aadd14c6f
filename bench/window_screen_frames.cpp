// Steady frames of each screen in a real window (needs DISPLAY, e.g. under xvfb-run -a) on the
// generated art: the screen is opened and left to settle (its views in, its images up), then each
// frame is timed in two parts, the drawing handed to SDL and the present, where a software GL
// paints the pixels. The time reported is the whole frame; the counters give each part's mean.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWindow.hpp"
#include "HeadlessDirector.hpp"
#include "engine/app/Director.hpp"
#include "game/app/GlobalState.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/screens/HelloWorld.hpp"
#include "game/screens/level_screen.hpp"
#include "game/spa/spa_screen_playarea.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_WindowScreenFrame(benchmark::State& state, std::unique_ptr<engine::Scene> (*create)()) {
  HeadlessDirector director;
  BenchWindow w;
  if (!w.renderer) {
    state.SkipWithError(("no window: " + w.error).c_str());
    return;
  }
  state.SetLabel(w.driverName);
  auto& d = engine::Director::instance();
  w.renderer->prepareOffscreen(d.winSize());
  d.setFrameRenderer(w.renderer.get());
  resetGlobalState();
  d.runWithScene(create());
  for (int i = 0; i < 150; ++i) d.mainLoop(kFrame);
  // The director's ticks from here on without drawing; each frame drawn and presented on its own.
  d.setFrameRenderer(nullptr);
  double drawing = 0, presenting = 0;
  for (auto _ : state) {
    d.mainLoop(kFrame);
    const double draw = secondsOf([&] { w.renderer->draw(d.frame()); });
    const double present = secondsOf([&] { w.renderer->present(); });
    drawing += draw;
    presenting += present;
    state.SetIterationTime(draw + present);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["draw_ms"] = 1e3 * drawing / n;
  state.counters["present_ms"] = 1e3 * presenting / n;
}

}  // namespace

int main(int argc, char** argv) {
  return runWindowBenchmarks(argc, argv, [] {
    const std::pair<const char*, std::unique_ptr<engine::Scene> (*)()> screens[] = {
        {"BM_WindowScreenFrame/title", &HelloWorld::createScene},
        {"BM_WindowScreenFrame/level_selection", &level_screen::createScene},
        {"BM_WindowScreenFrame/spa", &spa_screen_playarea::createScene},
        {"BM_WindowScreenFrame/makeup", &Makeup_screen_playarea::createScene},
        {"BM_WindowScreenFrame/dressup", &Dressup_playarea::createScene},
    };
    for (const auto& [name, create] : screens) {
      benchmark::RegisterBenchmark(name, BM_WindowScreenFrame, create)
          ->Unit(benchmark::kMillisecond)
          ->UseManualTime()
          ->Iterations(200);
    }
  });
}
