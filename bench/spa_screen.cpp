// The spa screen's hot paths on the real art: one move event of a held tool, as the touch-move
// handler does it (the sponge over the face, the plucker over the hairs), and creating the screen
// with the texture cache warm and cold. For the cold case, the share of the images and of the
// particle files is measured on its own.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "HeadlessDirector.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleDefinition.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/spa/SpaLayout.hpp"
#include "game/spa/SpaSteps.hpp"
#include "game/spa/spa_screen_playarea.hpp"

using namespace engine;

namespace {

// A director with the 768 x 1024 canvas and the game's assets; no window, no sound device, and
// the log lines the rules write go nowhere.
struct SpaBench : HeadlessDirector {
  spa_screen_playarea* runSpa() {
    Director::instance().runWithScene(spa_screen_playarea::createScene());
    return dynamic_cast<spa_screen_playarea*>(Director::instance().runningScene()->children().front());
  }
  static void frame() { Director::instance().mainLoop(1.0 / 60.0); }
  // Picks the step's tool up as a press on its icon does, wherever the panel stands.
  static void pickUp(spa_screen_playarea& s, int n) {
    s.tool_step = n;
    const Node* icon = s.tool_icons[static_cast<std::size_t>(spa::step(n).icon)];
    s.onTouchBegan(Touch{0, icon->position() + s.tool_panel_layer->position(), {}, {}});
  }
};

Touch at(Vec2 p) { return Touch{0, p, p, p}; }

void BM_SpaMove_SpongeOverTheFace(benchmark::State& state) {
  SpaBench bench;
  spa_screen_playarea* s = bench.runSpa();
  SpaBench::pickUp(*s, 1);
  const Touch over = at(s->soap_mask->position());
  for (auto _ : state) {
    // Keep the foam short of full, so that every move works and none finishes the step.
    s->soap_mask->setOpacity(0);
    s->onTouchMoved(over);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpaMove_SpongeOverTheFace);

// Each move over a hair's place plucks, restarts the snapping animation and adds a puff. A frame
// runs after every move, as at 60 moves a second, outside the measured time.
void BM_SpaMove_PluckerOverTheHairs(benchmark::State& state) {
  SpaBench bench;
  spa_screen_playarea* s = bench.runSpa();
  SpaBench::pickUp(*s, 6);
  const spa::Offset tip = spa::step(6).marker_at;
  const Vec2 hair = s->plucker_hair[1]->position();
  const Touch over = at({hair.x - tip.x, hair.y - tip.y});
  for (auto _ : state) {
    s->onTouchMoved(over);
    state.PauseTiming();
    SpaBench::frame();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["nodes"] = static_cast<double>(s->children().size());
}
BENCHMARK(BM_SpaMove_PluckerOverTheHairs);

void BM_SpaCreate_WarmCache(benchmark::State& state) {
  SpaBench bench;
  auto first = spa_screen_playarea::createScene();  // fills the caches
  state.counters["nodes"] = static_cast<double>(first->children().front()->children().size());
  for (auto _ : state) {
    auto scene = spa_screen_playarea::createScene();
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpaCreate_WarmCache)->Unit(benchmark::kMillisecond);

// Runs `work` once per iteration, each time after emptying the texture and particle caches
// outside the measured time.
template <class Work>
void coldly(benchmark::State& state, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    Director::instance().textureCache().clear();
    clearParticleDefinitionCache();
    state.ResumeTiming();
    work();
  }
}

void BM_SpaCreate_ColdCache(benchmark::State& state) {
  SpaBench bench;
  coldly(state, [&state] {
    auto scene = spa_screen_playarea::createScene();
    benchmark::DoNotOptimize(scene.get());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  });
}
BENCHMARK(BM_SpaCreate_ColdCache)->Unit(benchmark::kMillisecond);

// The cold cost's parts: decoding every image of the screen's rows and icons, and reading its four
// particle files.
void BM_SpaCold_ImagesOnly(benchmark::State& state) {
  SpaBench bench;
  TextureCache& textures = Director::instance().textureCache();
  coldly(state, [&textures] {
    for (const layout::NodeRow& row : spa_layout::kNodes) {
      if (row.image != nullptr && std::string_view(row.image).ends_with(".png")) {
        benchmark::DoNotOptimize(textures.get(row.image));
      }
    }
    for (const auto& icon : spa_layout::kIcons) benchmark::DoNotOptimize(textures.get(icon.home.image));
  });
}
BENCHMARK(BM_SpaCold_ImagesOnly)->Unit(benchmark::kMillisecond);

void BM_SpaCold_ParticleFilesOnly(benchmark::State& state) {
  SpaBench bench;
  coldly(state, [] {
    for (const char* file : {"shower_particle.plist", "steam.plist", "attrection_star.plist", "eyebrow.plist"}) {
      benchmark::DoNotOptimize(ParticleSystem::create(file));
    }
  });
}
BENCHMARK(BM_SpaCold_ParticleFilesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
