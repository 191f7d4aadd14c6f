// Costs of the dress-up screen on the generated art, headless:
// - creating the screen (86 nodes) with the texture cache warm;
// - one item application (pacing, texture swap, burst) with the look's picture cached, and with
//   it decoded first (the cache emptied before each one);
// - the frame of a camera tap: the capture of the screen into a 768 x 1024 picture in software,
//   the handing off of the save and the popup's nodes;
// - the save itself, PNG encoding and the durable write, as the background thread does it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/Director.hpp"
#include "engine/app/ProcessState.hpp"
#include "engine/core/Files.hpp"
#include "engine/frame/RenderTarget.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/ui/Menu.hpp"
#include "game/app/GlobalState.hpp"
#include "game/dressup/Dressup_playarea.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Headless {
  Headless() {
    engine::resetProcessState();
    auto& d = engine::Director::instance();
    d.setOpenGLView(engine::GLView::create("bench"));
    d.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    engine::Files::setAssetRoot(QUILLABY_ASSET_DIR);
    data = std::filesystem::temp_directory_path() / "quillaby-bench-dressup";
    std::filesystem::create_directories(data);
    engine::Files::setWritableFolder(data);
    resetGlobalState();
  }
  ~Headless() {
    engine::resetProcessState();
    std::filesystem::remove_all(data);
  }
  // A running dress-up screen with its buttons slid in.
  Dressup_playarea* run() {
    auto& d = engine::Director::instance();
    d.runWithScene(Dressup_playarea::createScene());
    d.mainLoop(0.6);
    return static_cast<Dressup_playarea*>(d.runningScene()->children().front());
  }
  static engine::Vec2 centre(const engine::Node* n) { return n->parent()->convertToWorldSpace(n->boundingBox().center()); }
  static void touch(engine::Vec2 p) {
    auto& d = engine::Director::instance();
    d.eventDispatcher().setEnabled(true);
    d.touchBegan(p);
    d.touchEnded(p);
  }

  engine::HeadlessDriver driver;
  std::filesystem::path data;
};

void BM_CreateScreenWarm(benchmark::State& state) {
  Headless h;
  h.run();  // warms the cache
  for (auto _ : state) {
    auto screen = Dressup_playarea::create();
    benchmark::DoNotOptimize(screen.get());
  }
}
BENCHMARK(BM_CreateScreenWarm)->Unit(benchmark::kMicrosecond);

// The dress column open; the taps alternate between two dresses so that each one swaps.
void applications(benchmark::State& state, bool cold) {
  Headless h;
  Dressup_playarea* s = h.run();
  Headless::touch(Headless::centre(s->dress_button));
  engine::Director::instance().mainLoop(1.0);
  const engine::Vec2 items[] = {Headless::centre(s->dress_items[2]), Headless::centre(s->dress_items[3])};
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Time for the last burst to end and the lock to lift, as a player would wait.
    engine::Director::instance().mainLoop(1.0);
    if (cold) engine::Director::instance().textureCache().clear();
    engine::Director::instance().eventDispatcher().setEnabled(true);
    state.ResumeTiming();
    engine::Director::instance().touchBegan(items[n++ % 2]);
  }
}

void BM_ApplyItemWarm(benchmark::State& state) { applications(state, false); }
BENCHMARK(BM_ApplyItemWarm)->Unit(benchmark::kMicrosecond);

void BM_ApplyItemCold(benchmark::State& state) { applications(state, true); }
BENCHMARK(BM_ApplyItemCold)->Unit(benchmark::kMicrosecond);

// The touch on the camera and the frame after it, which builds the popup.
void BM_CameraTapFrame(benchmark::State& state) {
  Headless h;
  Dressup_playarea* s = h.run();
  Headless::touch(Headless::centre(s->dress_button));
  engine::Director::instance().mainLoop(1.0);
  for (auto _ : state) {
    Headless::touch(Headless::centre(s->camera_button));
    engine::Director::instance().mainLoop(kFrame);
    state.PauseTiming();
    s->photo_saver.wait();
    engine::Director::instance().mainLoop(1.2);
    Headless::touch(Headless::centre(s->close_item));
    engine::Director::instance().mainLoop(0.7);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CameraTapFrame)->Unit(benchmark::kMillisecond);

// The background save alone: encoding the captured picture and writing it durably.
void BM_PhotoSave(benchmark::State& state) {
  Headless h;
  Dressup_playarea* s = h.run();
  auto target = engine::RenderTarget::create(768, 1024);
  target->begin();
  target->draw(*s);
  target->end();
  PhotoSaver saver;
  for (auto _ : state) {
    saver.save(target->texture(), h.data / "Image_Save.png");
    saver.wait();
  }
  state.counters["saved"] = saver.last_saved() ? 1 : 0;
}
BENCHMARK(BM_PhotoSave)->Unit(benchmark::kMillisecond);

}  // namespace
