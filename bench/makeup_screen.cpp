// The makeup screen on the real art, headless: creating it (83 sprites and the settings panel)
// with every image already in the texture cache, and one item application (pacing, sound, the
// look from the cache, the burst with its particle system) with its look in the cache and with
// the look still to be read and decoded from its file.
#include <benchmark/benchmark.h>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"

namespace {

struct Game {
  Game() {
    engine::Files::setAssetRoot(QUILLABY_ASSET_DIR);
    resetGlobalState();
    driver.launch(app);
  }
  // A fresh makeup screen running, the lips open with their first page in the column.
  Makeup_screen_playarea* openLips() {
    engine::Director::instance().replaceScene(Makeup_screen_playarea::createScene());
    // The last screen's burst may have left input off; its re-enabling went with it.
    engine::Director::instance().eventDispatcher().setEnabled(true);
    driver.frame();
    auto* s = driver.screen<Makeup_screen_playarea>();
    driver.tap(s->strip_next_button->position());
    driver.tap(s->lips_button->position());
    driver.advance(1.0);
    driver.clearEvents();
    return s;
  }
  // One tap on an item, straight to the screen's handler (the burst's lock would drop the next).
  static void tapItem(Makeup_screen_playarea* s, engine::Vec2 at) {
    engine::Touch touch;
    touch.location = at;
    s->onTouchBegan(touch);
  }
  engine::HeadlessDriver driver;
  GameApplication app;
};

void BM_MakeupScreen_CreateWarm(benchmark::State& state) {
  Game game;
  game.openLips();  // every image of the screen is in the cache from here on
  for (auto _ : state) {
    auto scene = Makeup_screen_playarea::createScene();
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MakeupScreen_CreateWarm)->Unit(benchmark::kMicrosecond);

// Bursts pile up while no frame runs: a fresh screen every so many applications.
constexpr int kApplicationsPerScreen = 32;

void BM_MakeupScreen_ApplyWarm(benchmark::State& state) {
  Game game;
  Makeup_screen_playarea* s = game.openLips();
  const engine::Vec2 at = s->lips_items[3]->position();
  Game::tapItem(s, at);  // the look is in the cache from here on
  int applied = 0;
  for (auto _ : state) {
    Game::tapItem(s, at);
    if (++applied % kApplicationsPerScreen == 0) {
      state.PauseTiming();
      s = game.openLips();
      state.ResumeTiming();
    }
  }
  state.counters["painted"] = s->lips_layer->contentDescription() == "lips_use_3.png";
}
BENCHMARK(BM_MakeupScreen_ApplyWarm)->Unit(benchmark::kMicrosecond);

void BM_MakeupScreen_ApplyCold(benchmark::State& state) {
  Game game;
  Makeup_screen_playarea* s = game.openLips();
  const engine::Vec2 at = s->lips_items[3]->position();
  int applied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The sprites keep their own images; only the look has to come from its file again.
    engine::Director::instance().textureCache().clear();
    if (++applied % kApplicationsPerScreen == 0) s = game.openLips();
    state.ResumeTiming();
    Game::tapItem(s, at);
  }
  state.counters["painted"] = s->lips_layer->contentDescription() == "lips_use_3.png";
}
// A fixed count: every new screen after a cleared cache reads all its images again.
BENCHMARK(BM_MakeupScreen_ApplyCold)->Unit(benchmark::kMicrosecond)->Iterations(320);

}  // namespace
