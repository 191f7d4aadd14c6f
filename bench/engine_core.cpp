// The engine core's hot paths: a frame of running actions, building and tearing down a screen,
// dispatching one touch, a frame that adds one child to a crowded parent, and the 19 random
// numbers a particle's birth draws in unseeded play.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ScratchFolder.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Random.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

using namespace engine;
using namespace engine::actions;

namespace {

// A headless director with a 768 x 1024 canvas and one small image in a scratch asset folder.
struct Bench {
  Bench() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xff8080ff);
    IMG_SavePNG(s, (folder.path() / "card.png").string().c_str());
    SDL_FreeSurface(s);
    Files::setAssetRoot(folder.path());
    auto& d = Director::instance();
    d.setOpenGLView(GLView::create("bench"));
    d.openGLView()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  }
  Layer* runEmptyScreen() {
    auto scene = Scene::create();
    auto* layer = scene->addChild(std::make_unique<Layer>());
    Director::instance().runWithScene(std::move(scene));
    return layer;
  }
  ScratchFolder folder{"core"};
  HeadlessDriver driver;
};

void BM_FrameOf1000RockingPulsingNodes(benchmark::State& state) {
  Bench bench;
  Layer* layer = bench.runEmptyScreen();
  for (int i = 0; i < 1000; ++i) {
    auto* n = layer->addChild(std::make_unique<Node>());
    n->runAction(repeatForever(sequence(rotateTo(1.0, -5), rotateTo(1.0, 5))));
    n->runAction(repeatForever(sequence(scaleTo(0.8, 0.9f), scaleTo(0.8, 1.0f))));
  }
  bench.driver.frames(10);
  for (auto _ : state) {
    bench.driver.frame();
  }
}
BENCHMARK(BM_FrameOf1000RockingPulsingNodes)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyScreenOf150CachedSprites(benchmark::State& state) {
  Bench bench;
  bench.runEmptyScreen();
  Director::instance().textureCache().get("card.png");
  for (auto _ : state) {
    auto scene = Scene::create();
    auto* layer = scene->addChild(std::make_unique<Layer>());
    for (int i = 0; i < 150; ++i) {
      auto* s = layer->addChild(Sprite::create("card.png"), i % 3);
      s->setPosition(static_cast<float>(i * 5), static_cast<float>(i * 6));
    }
    benchmark::DoNotOptimize(layer);
    scene.reset();
  }
}
BENCHMARK(BM_CreateAndDestroyScreenOf150CachedSprites)->Unit(benchmark::kMicrosecond);

void BM_DispatchTouchThrough150Nodes(benchmark::State& state) {
  Bench bench;
  Layer* layer = bench.runEmptyScreen();
  for (int i = 0; i < 150; ++i) {
    auto* s = layer->addChild(Sprite::create("card.png"));
    s->setPosition(static_cast<float>(i * 5), static_cast<float>(i * 6));
  }
  int hits = 0;
  TouchListener listener;
  listener.onTouchBegan = [&](const Touch& t) {
    for (Node* child : layer->children()) hits += child->boundingBox().containsPoint(t.location) ? 1 : 0;
    return true;
  };
  layer->addTouchListener(std::move(listener));
  for (auto _ : state) {
    bench.driver.touchDown({300, 400});
    bench.driver.touchUp({300, 400});
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_DispatchTouchThrough150Nodes)->Unit(benchmark::kMicrosecond);

// A screen that adds a burst every frame and keeps the finished ones as children: a parent with
// thousands of children (finished bursts at z 5 over a few hundred at z 0), one more each frame,
// then the frame and its draw list. A fixed 1,000 frames, so the parent grows by the same amount
// however fast the frame is.
void BM_FrameAddingOneChildToACrowdedParent(benchmark::State& state) {
  Bench bench;
  Layer* layer = bench.runEmptyScreen();
  const auto crowd = static_cast<int>(state.range(0));
  for (int i = 0; i < crowd; ++i) {
    layer->addChild(std::make_unique<Node>(), i % 10 == 0 ? 0 : 5);
  }
  Scene* scene = Director::instance().runningScene();
  DrawList list;
  bench.driver.frame();
  for (auto _ : state) {
    layer->addChild(std::make_unique<Node>(), 5);
    bench.driver.frame();
    list.clear();
    scene->visit(list, Affine::identity(), 255);
    benchmark::DoNotOptimize(list.quadCount());
  }
  state.counters["children"] = static_cast<double>(layer->children().size());
}
BENCHMARK(BM_FrameAddingOneChildToACrowdedParent)
    ->Arg(3600)
    ->Arg(18000)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

void BM_NineteenUnseededRandomNumbers(benchmark::State& state) {
  seedRandom(std::nullopt);
  for (auto _ : state) {
    for (int i = 0; i < 19; ++i) benchmark::DoNotOptimize(randomMinus1To1());
  }
}
BENCHMARK(BM_NineteenUnseededRandomNumbers);

}  // namespace
