// Drawing costs for a screen of 150 sprites, a third of them turning or fading:
// - building what is to be drawn (the draw list) after a frame's update, without pixels;
// - one drawn frame in a real window (needs DISPLAY, e.g. under xvfb-run) through the Renderer,
//   against the very same quads handed to SDL_RenderGeometry directly (one call per image run,
//   and one call per quad), frame by frame in turn, so the ratio is the renderer's own overhead.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchWindow.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "render/TextureSdl.hpp"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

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
  return Texture::Sdl::fromSurface(s, "bench image");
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

// The screen's quads, already in pixels, straight to SDL: one call per image run, or one per quad.
struct BareFrame {
  BareFrame(SDL_Renderer* r, bool callPerQuad) : renderer(r) {
    Director::instance().runningScene()->visit(list, Affine::identity(), 255.0f);
    for (const Vertex& v : list.vertices()) {
      vertices.push_back({{v.position.x, kHeight - v.position.y},
                          {v.color.r, v.color.g, v.color.b, v.color.a},
                          {v.u, v.v}});
    }
    for (const DrawBatch& b : list.batches()) {
      SDL_Texture* t = Texture::Sdl::copyFor(*b.texture, r);
      // As the renderer leaves them: blended, smoothed.
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      if (callPerQuad) {
        for (std::uint32_t q = 0; q < b.indexCount; q += 6) runs.push_back({t, static_cast<int>(b.firstIndex + q), 6});
      } else {
        runs.push_back({t, static_cast<int>(b.firstIndex), static_cast<int>(b.indexCount)});
      }
    }
  }
  void draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Run& run : runs) {
      SDL_RenderGeometry(renderer, run.texture, vertices.data(), static_cast<int>(vertices.size()),
                         list.indices().data() + run.first, run.count);
    }
    SDL_RenderPresent(renderer);
  }

  struct Run {
    SDL_Texture* texture;
    int first, count;
  };
  SDL_Renderer* renderer;
  DrawList list;
  std::vector<SDL_Vertex> vertices;
  std::vector<Run> runs;
};

// The renderer's frame and the bare ones, frame by frame in turn in the same window, so a
// machine whose speed drifts (other programs, the X server) affects all three alike. The time
// reported is the renderer's; the counters give each one's mean and the renderer's ratio to the
// bare call per image run.
void BM_WindowFrameRendererAgainstBareSdl(benchmark::State& state) {
  SpriteScreen screen;
  BenchWindow w;
  if (!w.renderer) {
    state.SkipWithError(("no window (run under xvfb-run -a): " + w.error).c_str());
    return;
  }
  state.SetLabel(w.driverName);
  BareFrame perRun(w.renderer->sdl().renderer, false);
  BareFrame perQuad(w.renderer->sdl().renderer, true);
  double ours = 0, bareRun = 0, bareQuad = 0;
  for (auto _ : state) {
    const double t = secondsOf([&] { w.renderer->renderFrame(Director::instance().frame()); });
    bareRun += secondsOf([&] { perRun.draw(); });
    bareQuad += secondsOf([&] { perQuad.draw(); });
    ours += t;
    state.SetIterationTime(t);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["renderer_us"] = 1e6 * ours / n;
  state.counters["bare_run_us"] = 1e6 * bareRun / n;
  state.counters["bare_quad_us"] = 1e6 * bareQuad / n;
  state.counters["ratio_to_bare"] = bareRun > 0 ? ours / bareRun : 0.0;
}

}  // namespace

int main(int argc, char** argv) {
  return runWindowBenchmarks(argc, argv, [] {
    benchmark::RegisterBenchmark("BM_WindowFrameRendererAgainstBareSdl", BM_WindowFrameRendererAgainstBareSdl)
        ->Unit(benchmark::kMicrosecond)
        ->UseManualTime();
  });
}
