// Changing screens on the real art, headless (no drawing): the frame that builds a screen, cold
// (no image decoded yet), after the flow has asked for its images at the trigger and the
// trigger's wait has passed (the level selection's 2.5 s before a play area), and warm (every
// image in the cache and every particle file read, as after a first visit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "HeadlessDirector.hpp"
#include "engine/app/Director.hpp"
#include "engine/particles/ParticleDefinition.hpp"
#include "game/app/GameApplication.hpp"
#include "game/app/SceneFlow.hpp"

using namespace engine;
using scene_flow::Edge;

namespace {

struct Flow : HeadlessDirector {
  GameApplication game;  // hands the flow its screens
  Flow() {
    Director::instance().runWithScene(scene_flow::createScene(scene_flow::Screen::level_screen));
    frame();
  }
  static void frame() { Director::instance().mainLoop(1.0 / 60.0); }
  // Back on a fresh level selection, outside the measured time, with nothing decoded and no
  // particle file read, or with the particle files read before kept.
  static void levelScreen(bool cold) {
    Director::instance().replaceScene(scene_flow::createScene(scene_flow::Screen::level_screen));
    frame();
    frame();
    Director::instance().textureCache().clear();
    if (cold) clearParticleDefinitionCache();
  }
};

enum class Images { Cold, AskedAhead, Warm };

void changeFrame(benchmark::State& state, Edge edge, Images images) {
  Flow flow;
  if (images == Images::Warm) {
    // A first visit, untimed: it reads the screen's particle files, which the cache keeps.
    scene_flow::change(edge);
    Flow::frame();
  }
  for (auto _ : state) {
    state.PauseTiming();
    Flow::levelScreen(images != Images::Warm);
    if (images == Images::Warm) {
      for (const auto& f : scene_flow::images_of(scene_flow::edge(edge).to)) Director::instance().textureCache().get(f);
    }
    if (images == Images::AskedAhead) {
      scene_flow::trigger(edge);
      // The wait: 2.5 s of frames, and real time for the workers (headless frames take none).
      for (int i = 0; i < 150; ++i) Flow::frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    state.ResumeTiming();
    scene_flow::change(edge);
    Flow::frame();
  }
}

void BM_PlayAreaChangeFrame_Spa_Cold(benchmark::State& s) { changeFrame(s, Edge::SpaView, Images::Cold); }
void BM_PlayAreaChangeFrame_Spa_AskedAhead(benchmark::State& s) { changeFrame(s, Edge::SpaView, Images::AskedAhead); }
void BM_PlayAreaChangeFrame_Spa_Warm(benchmark::State& s) { changeFrame(s, Edge::SpaView, Images::Warm); }
void BM_PlayAreaChangeFrame_Makeup_Cold(benchmark::State& s) { changeFrame(s, Edge::MakeupView, Images::Cold); }
void BM_PlayAreaChangeFrame_Makeup_AskedAhead(benchmark::State& s) {
  changeFrame(s, Edge::MakeupView, Images::AskedAhead);
}
void BM_PlayAreaChangeFrame_Makeup_Warm(benchmark::State& s) { changeFrame(s, Edge::MakeupView, Images::Warm); }
void BM_PlayAreaChangeFrame_Dressup_Cold(benchmark::State& s) { changeFrame(s, Edge::DressupView, Images::Cold); }
void BM_PlayAreaChangeFrame_Dressup_AskedAhead(benchmark::State& s) {
  changeFrame(s, Edge::DressupView, Images::AskedAhead);
}
void BM_PlayAreaChangeFrame_Dressup_Warm(benchmark::State& s) { changeFrame(s, Edge::DressupView, Images::Warm); }
BENCHMARK(BM_PlayAreaChangeFrame_Spa_Cold)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Spa_AskedAhead)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Spa_Warm)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Makeup_Cold)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Makeup_AskedAhead)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Makeup_Warm)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Dressup_Cold)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Dressup_AskedAhead)->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK(BM_PlayAreaChangeFrame_Dressup_Warm)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
