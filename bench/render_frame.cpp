// Drawing costs for a screen of 150 sprites, a third of them turning or fading:
// - building what is to be drawn (the draw list) after a frame's update, without pixels;
// - one drawn frame in a real window (needs DISPLAY, e.g. under xvfb-run) through the Renderer,
//   against the very same quads handed to SDL_RenderGeometry directly (one call per image run,
//   and one call per quad), so the ratio is the renderer's own overhead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

// The headless driver picks SDL's dummy video driver unless one is chosen; with a display, the
// windows here must be real ones.
const bool kRealVideo = [] {
  if (std::getenv("DISPLAY") != nullptr) setenv("SDL_VIDEODRIVER", "x11", 0);
  return true;
}();

// Opacity from one value to another over the action's time.
class FadeBetween final : public TemporalAction {
 public:
  FadeBetween(double seconds, float from, float to) : TemporalAction(seconds), from_(from), to_(to) {}
  void update(float t) override { target()->setOpacity(static_cast<std::uint8_t>(from_ + (to_ - from_) * t)); }

 private:
  float from_, to_;
};

std::shared_ptr<Texture> image(int side, Uint32 rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(s, nullptr, rgba);
  return Texture::fromSurface(s, "bench image");
}

// The director running a screen of 150 sprites from three images, 50 of each in a row (as a
// screen's pieces usually come from a few sheets): 25 turning, 25 fading, 100 still.
struct SpriteScreen {
  SpriteScreen() {
    auto& d = Director::instance();
    d.setOpenGLView(GLView::create("bench"));
    d.openGLView()->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ExactFit);
    const std::shared_ptr<Texture> images[3] = {image(64, 0xff8080ff), image(96, 0x80ff80c0), image(128, 0x8080ffff)};
    auto scene = Scene::create();
    auto* layer = scene->addChild(std::make_unique<Layer>());
    for (int i = 0; i < 150; ++i) {
      auto* s = layer->addChild(Sprite::createWithTexture(images[i / 50]));
      s->setPosition(static_cast<float>((i * 97) % kWidth), static_cast<float>((i * 131) % kHeight));
      if (i % 6 == 0) {
        s->runAction(repeatForever(rotateBy(2.0, 360)));
      } else if (i % 6 == 3) {
        s->runAction(repeatForever(sequence(std::make_unique<FadeBetween>(1.0, 255.0f, 60.0f),
                                            std::make_unique<FadeBetween>(1.0, 60.0f, 255.0f))));
      }
    }
    d.runWithScene(std::move(scene));
    driver.frames(10);
  }
  HeadlessDriver driver;
};

void BM_UpdateAndBuildDrawList150Sprites(benchmark::State& state) {
  SpriteScreen screen;
  DrawList list;
  for (auto _ : state) {
    screen.driver.frame();
    list.clear();
    Director::instance().runningScene()->visit(list, Affine::identity(), 255.0f);
    benchmark::DoNotOptimize(list.vertices().data());
  }
}
BENCHMARK(BM_UpdateAndBuildDrawList150Sprites)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList150Sprites(benchmark::State& state) {
  SpriteScreen screen;
  DrawList list;
  for (auto _ : state) {
    list.clear();
    Director::instance().runningScene()->visit(list, Affine::identity(), 255.0f);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_BuildDrawList150Sprites)->Unit(benchmark::kMicrosecond);

// A window of the design size with the renderer SDL picks for it (no vsync), or nothing without
// a display.
struct Window {
  Window() {
    if (std::getenv("DISPLAY") == nullptr || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return;
    }
    window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
    renderer = window != nullptr ? Renderer::forWindow(window) : nullptr;
    if (renderer) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer->sdlRenderer(), &info);
      driverName = info.name;
    }
  }
  ~Window() {
    renderer.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::string driverName;
};

void BM_WindowFrameThroughRenderer(benchmark::State& state) {
  SpriteScreen screen;
  Window w;
  if (!w.renderer) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  state.SetLabel(w.driverName);
  for (auto _ : state) {
    w.renderer->renderFrame(Director::instance());
  }
}
BENCHMARK(BM_WindowFrameThroughRenderer)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same quads, already in pixels, straight to SDL.
void bareFrames(benchmark::State& state, bool callPerQuad) {
  SpriteScreen screen;
  Window w;
  if (!w.renderer) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  SDL_Renderer* r = w.renderer->sdlRenderer();
  DrawList list;
  Director::instance().runningScene()->visit(list, Affine::identity(), 255.0f);
  std::vector<SDL_Vertex> vertices;
  for (const Vertex& v : list.vertices()) {
    vertices.push_back({{v.position.x, kHeight - v.position.y},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.u, v.v}});
  }
  struct Run {
    SDL_Texture* texture;
    int first, count;
  };
  std::vector<Run> runs;
  for (const DrawBatch& b : list.batches()) {
    SDL_Texture* t = b.texture->sdlTexture(r);
    // As the renderer leaves them: blended, smoothed.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (callPerQuad) {
      for (std::uint32_t q = 0; q < b.indexCount; q += 6) runs.push_back({t, static_cast<int>(b.firstIndex + q), 6});
    } else {
      runs.push_back({t, static_cast<int>(b.firstIndex), static_cast<int>(b.indexCount)});
    }
  }
  state.SetLabel(w.driverName);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Run& run : runs) {
      SDL_RenderGeometry(r, run.texture, vertices.data(), static_cast<int>(vertices.size()),
                         list.indices().data() + run.first, run.count);
    }
    SDL_RenderPresent(r);
  }
}

void BM_WindowFrameBareGeometryPerImageRun(benchmark::State& state) { bareFrames(state, false); }
BENCHMARK(BM_WindowFrameBareGeometryPerImageRun)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WindowFrameBareGeometryPerQuad(benchmark::State& state) { bareFrames(state, true); }
BENCHMARK(BM_WindowFrameBareGeometryPerQuad)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
