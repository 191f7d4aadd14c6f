// Particle systems in a frame: (a) one frame of update (actions, timers, particles) plus building
// the draw list, and (b) headless frames per second without drawing, for a screen of 150 sprites
// (a third rotating or fading) and 10 live particle systems of 200 particles each. The
// particles-only variants show the particle share of both; (c) one frame of (a) against a lean
// loop doing the same work (LeanParticles.hpp), the two in turn in one process, the ratio
// reported as a counter.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "LeanParticles.hpp"
#include "ScratchFolder.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

using namespace engine;
using namespace engine::actions;

namespace {

// 200 particles living 1 s, emitted forever: the pool stays full.
const char* kSpray = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>emitterType</key><integer>0</integer><key>maxParticles</key><real>200</real>
<key>duration</key><real>-1</real><key>particleLifespan</key><real>1</real>
<key>particleLifespanVariance</key><real>0</real><key>angle</key><real>90</real>
<key>angleVariance</key><real>40</real><key>speed</key><real>150</real><key>speedVariance</key><real>30</real>
<key>sourcePositionVariancex</key><real>10</real><key>sourcePositionVariancey</key><real>4</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>-200</real>
<key>radialAcceleration</key><real>10</real><key>radialAccelVariance</key><real>0</real>
<key>tangentialAcceleration</key><real>5</real><key>tangentialAccelVariance</key><real>0</real>
<key>startParticleSize</key><real>16</real><key>startParticleSizeVariance</key><real>4</real>
<key>finishParticleSize</key><real>4</real><key>finishParticleSizeVariance</key><real>0</real>
<key>rotationStart</key><real>0</real><key>rotationStartVariance</key><real>0</real>
<key>rotationEnd</key><real>180</real><key>rotationEndVariance</key><real>0</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.8</real><key>startColorBlue</key><real>0.9</real>
<key>startColorAlpha</key><real>1</real><key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>0</real>
<key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
<key>positionType</key><integer>0</integer><key>textureFileName</key><string>spark.png</string>
</dict></plist>
)";

// The engine has no fade action (the game needs none): a small one for the fading third.
class FadeTo : public TemporalAction {
 public:
  FadeTo(double seconds, std::uint8_t to) : TemporalAction(seconds), to_(to) {}
  void begin() override { from_ = target()->opacity(); }
  void update(float t) override {
    target()->setOpacity(static_cast<std::uint8_t>(static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t));
  }

 private:
  std::uint8_t from_ = 255, to_;
};
std::unique_ptr<FadeTo> fadeTo(double seconds, std::uint8_t to) { return std::make_unique<FadeTo>(seconds, to); }

struct Screen {
  explicit Screen(int sprites) {
    for (const char* name : {"card.png", "spark.png"}) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, 0xff8080ff);
      IMG_SavePNG(s, (folder / name).string().c_str());
      SDL_FreeSurface(s);
    }
    std::ofstream(folder / "spray.plist") << kSpray;
    Files::setAssetRoot(folder.path());
    auto& d = Director::instance();
    d.setOpenGLView(GLView::create("bench"));
    d.openGLView()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
    auto owned = Scene::create();
    scene = owned.get();
    layer = scene->addChild(std::make_unique<Layer>());
    for (int i = 0; i < sprites; ++i) {
      auto* s = layer->addChild(Sprite::create("card.png"));
      s->setPosition(static_cast<float>(i % 15) * 50.0f, static_cast<float>(i / 15) * 100.0f);
      if (i % 6 == 0) s->runAction(repeatForever(sequence(rotateTo(1.0, 5), rotateTo(1.0, -5))));
      if (i % 6 == 3) s->runAction(repeatForever(sequence(fadeTo(0.8, 80), fadeTo(0.8, 255))));
    }
    for (int i = 0; i < 10; ++i) {
      auto* p = layer->addChild(ParticleSystem::create("spray.plist"), 5);
      p->setPosition(70.0f * static_cast<float>(i) + 50.0f, 300.0f);
    }
    d.runWithScene(std::move(owned));
    // Two seconds: every pool is full and every buffer at its working size.
    driver.frames(120);
  }
  ScratchFolder folder{"particles"};
  HeadlessDriver driver;
  Scene* scene = nullptr;
  Layer* layer = nullptr;
  DrawList list;
};

void frameAndDrawList(benchmark::State& state, int sprites) {
  Screen screen(sprites);
  for (auto _ : state) {
    screen.driver.frame();
    screen.list.clear();
    screen.scene->visit(screen.list, Affine::identity(), 255.0f);
    benchmark::DoNotOptimize(screen.list.quadCount());
  }
  state.counters["quads"] = static_cast<double>(screen.list.quadCount());
}

void headlessFrames(benchmark::State& state, int sprites) {
  Screen screen(sprites);
  for (auto _ : state) {
    screen.driver.frame();
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// (a)
void BM_FrameAndDrawList_150Sprites_10Systems(benchmark::State& state) { frameAndDrawList(state, 150); }
void BM_FrameAndDrawList_10SystemsOnly(benchmark::State& state) { frameAndDrawList(state, 0); }
// (b)
void BM_HeadlessFrame_150Sprites_10Systems(benchmark::State& state) { headlessFrames(state, 150); }
void BM_HeadlessFrame_10SystemsOnly(benchmark::State& state) { headlessFrames(state, 0); }

BENCHMARK(BM_FrameAndDrawList_150Sprites_10Systems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameAndDrawList_10SystemsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame_150Sprites_10Systems)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame_10SystemsOnly)->Unit(benchmark::kMicrosecond);

// (c) Frame by frame, ours then the lean loop's, each timed on its own: the ratio of the sums
// holds when the machine's speed drifts, as both see the same drift.
void BM_FrameAgainstLeanLoop(benchmark::State& state) {
  const auto sprites = static_cast<int>(state.range(0));
  Screen screen(sprites);
  LeanParticles lean(sprites);
  using Clock = std::chrono::steady_clock;
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    const auto start = Clock::now();
    screen.driver.frame();
    screen.list.clear();
    screen.scene->visit(screen.list, Affine::identity(), 255.0f);
    benchmark::DoNotOptimize(screen.list.quadCount());
    const auto middle = Clock::now();
    lean.frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(lean.quadCount());
    theirs += Clock::now() - middle;
    ours += middle - start;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["ours_us"] = std::chrono::duration<double, std::micro>(ours).count() / n;
  state.counters["lean_us"] = std::chrono::duration<double, std::micro>(theirs).count() / n;
  state.counters["ours_per_lean"] = std::chrono::duration<double>(ours) / std::chrono::duration<double>(theirs);
  state.counters["quads"] = static_cast<double>(screen.list.quadCount());
  state.counters["lean_quads"] = static_cast<double>(lean.quadCount());
}
BENCHMARK(BM_FrameAgainstLeanLoop)->ArgName("sprites")->Arg(150)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The cost a screen pays for finished bursts it keeps as children: one frame (update and draw
// list) after 300 (five minutes of one cheer a second) or 18000 (one a frame) have finished.
void BM_FrameWithFinishedBursts(benchmark::State& state) {
  Screen screen(150);
  // A short, small burst: emits for 0.1 s into a pool of 20.
  std::string pop = kSpray;
  pop.replace(pop.find("<real>-1</real>"), 15, "<real>0.1</real>");
  pop.replace(pop.find("<real>200</real>"), 16, "<real>20</real>");
  std::ofstream(screen.folder / "pop.plist") << pop;
  for (int i = 0; i < state.range(0); ++i) {
    screen.layer->addChild(ParticleSystem::create("pop.plist"), 5);
  }
  screen.driver.frames(150);  // every burst has finished
  for (auto _ : state) {
    screen.driver.frame();
    screen.list.clear();
    screen.scene->visit(screen.list, Affine::identity(), 255.0f);
    benchmark::DoNotOptimize(screen.list.quadCount());
  }
}
BENCHMARK(BM_FrameWithFinishedBursts)->Arg(0)->Arg(300)->Arg(18000)->Unit(benchmark::kMicrosecond);

}  // namespace
