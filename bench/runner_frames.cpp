// Headless frames per second of the runner loop without drawing: one frame of the headless
// driver plus the script player's step, as `quillaby --headless --script` runs them. On the real
// game (title screen, level selection), on a synthetic scene of 150 sprites (a third of them
// turning) with 10 live particle systems of 200 particles, and the whole demo tour
// through runHeadless as one figure of wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ostream>
#include <streambuf>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "desktop/DemoTour.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "desktop/Script.hpp"
#include "desktop/ScriptPlayer.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

using namespace engine;

namespace {

// A script that never comes due: the player's share of a frame is its check of the next command.
class IdleTarget final : public desktop::ScriptTarget {
 public:
  void touchDown(Vec2) override {}
  void touchMove(Vec2) override {}
  void touchUp(Vec2) override {}
  void key(KeyCode) override {}
  void background() override {}
  void foreground() override {}
  void shot(const std::string&) override {}
  void dump() override {}
};

struct RunnerLoop {
  RunnerLoop() : player(desktop::parseScript("at 1e12 quit\n").commands) { Files::setAssetRoot(QUILLABY_ASSET_DIR); }
  void frame() {
    driver.frame();
    player.step(driver.clock(), target);
  }
  void run(benchmark::State& state) {
    for (auto _ : state) {
      frame();
      // Nobody prints here: keep the recorded events from piling up.
      if (driver.events().size() > 1000) driver.clearEvents();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  HeadlessDriver driver;
  desktop::ScriptPlayer player;
  IdleTarget target;
};

// The game launched and run to the title screen (11 s: the loading screen lasts 10).
void launchToTitle(RunnerLoop& loop, GameApplication& game) {
  resetGlobalState();
  loop.driver.launch(game);
  loop.driver.runUntil(11.0);
}

void BM_RunnerFrame_GameTitleScreen(benchmark::State& state) {
  RunnerLoop loop;
  GameApplication game;
  launchToTitle(loop, game);
  loop.run(state);
}
BENCHMARK(BM_RunnerFrame_GameTitleScreen)->Unit(benchmark::kMicrosecond);

void BM_RunnerFrame_GameLevelSelection(benchmark::State& state) {
  RunnerLoop loop;
  GameApplication game;
  launchToTitle(loop, game);
  loop.driver.tap({447.89f, 586.88f});  // the play button
  loop.driver.runUntil(14.0);
  loop.run(state);
}
BENCHMARK(BM_RunnerFrame_GameLevelSelection)->Unit(benchmark::kMicrosecond);

void BM_RunnerFrame_150SpritesAndParticleSystems(benchmark::State& state) {
  RunnerLoop loop;
  auto& director = Director::instance();
  director.setOpenGLView(GLView::create("bench"));
  director.openGLView()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  auto scene = Scene::create();
  auto* layer = scene->addChild(std::make_unique<Layer>());
  for (int i = 0; i < 150; ++i) {
    auto sprite = Sprite::create("Bird-1.png");
    sprite->setPosition(static_cast<float>(i % 15) * 50.0f, static_cast<float>(i / 15) * 100.0f);
    // A frame without drawing never reads opacity, so a fade would cost what a turn costs: the
    // moving third spins or rocks.
    if (i % 6 == 0) sprite->runAction(actions::repeatForever(actions::rotateBy(1.0, 360)));
    if (i % 6 == 3) {
      sprite->runAction(actions::repeatForever(actions::sequence(actions::rotateTo(0.5, -8), actions::rotateTo(0.5, 8))));
    }
    layer->addChild(std::move(sprite));
  }
  int systems = 0;
  for (int i = 0; i < state.range(0); ++i) {
    if (auto particles = ParticleSystem::create("shower_particle.plist")) {
      particles->setPosition(76.8f * static_cast<float>(i), 512.0f);
      layer->addChild(std::move(particles), 5);
      ++systems;
    }
  }
  director.runWithScene(std::move(scene));
  loop.driver.frames(120);
  std::size_t live = 0;
  for (Node* child : layer->children()) {
    if (auto* p = dynamic_cast<ParticleSystem*>(child)) live += p->particleCount();
  }
  state.counters["particle_systems"] = systems;
  state.counters["live_particles"] = static_cast<double>(live);
  loop.run(state);
}
// The argument is the number of particle systems: 10 as asked, 0 to show the sprites' own share.
BENCHMARK(BM_RunnerFrame_150SpritesAndParticleSystems)->Arg(10)->Arg(0)->Unit(benchmark::kMicrosecond);

// The demo tour end to end, printing into nothing and taking no pictures: the runner's own cost
// for the tour's play (to its last command, the quit: 163.5 s), launch and screen changes
// included.
void BM_DemoTourHeadless(benchmark::State& state) {
  struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
  } sink;
  std::ostream out(&sink);
  const auto tour = desktop::parseScript(desktop::demoTourScript()).commands;
  desktop::RunnerOptions options;
  options.writeShot = [](const std::filesystem::path&, std::string&) { return true; };
  Files::setAssetRoot(QUILLABY_ASSET_DIR);
  for (auto _ : state) {
    resetGlobalState();
    GameApplication game;
    if (desktop::runHeadless(game, tour, options, out) != 0) {
      state.SkipWithError("the tour did not run to its end");
      return;
    }
  }
  // A run that returns 0 has played every command: the runner's clock stopped at the last one.
  double played = 0.0;
  for (const auto& command : tour) played = std::max(played, command.time);
  state.counters["game_seconds"] = played;
  state.counters["game_seconds_per_second"] =
      benchmark::Counter(played * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time: the decode workers and the audio thread work for the tour too.
BENCHMARK(BM_DemoTourHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
