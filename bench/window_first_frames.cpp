// The frames that come first, in a real window (needs DISPLAY, e.g. under xvfb-run -a) on the
// generated art, each one timed from the start of the director's frame to the end of its present:
// - the opening of the dress-up from level selection (the tap on its view, the 2.5 s wait, the
//   bar wipe's frames), with a renderer made just before, its off-screen pictures prepared as the
//   game's start prepares them, and not; the counters give the longest frame of each, in turn;
// - the camera tap on the dress-up: the tap's frame and the frame after it, where the photo drawn
//   on the GPU is read back.
// - what preparing the off-screen pictures costs the start, on a fresh window.
// A fresh window for each round, so that every round meets a GL that has drawn nothing yet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "BenchWindow.hpp"
#include "HeadlessDirector.hpp"
#include "engine/app/Director.hpp"
#include "game/app/GlobalState.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/screens/level_screen.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

double frameMs() {
  const auto start = std::chrono::steady_clock::now();
  engine::Director::instance().mainLoop(kFrame);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The next case starts on a fresh run, as the headless director began this one: silent, on the
// same assets, a plain view of the canvas.
void startAfresh(engine::Director& d) {
  engine::resetProcessState();
  engine::setLogSink([](std::string_view) {});
  d.setOpenGLView(engine::GLView::create("bench"));
  d.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
}

void tap(engine::Vec2 p) {
  auto& d = engine::Director::instance();
  d.touchBegan(p);
  d.touchEnded(p);
}

// The longest frame from the tap on the dress-up's view to a quarter second into its wipe.
double longestOpeningFrame(bool prepared) {
  BenchWindow w;
  if (!w.renderer) return 0.0;
  auto& d = engine::Director::instance();
  if (prepared) w.renderer->prepareOffscreen(d.winSize());
  d.setFrameRenderer(w.renderer.get());
  resetGlobalState();
  d.runWithScene(level_screen::createScene());
  for (int i = 0; i < 150; ++i) d.mainLoop(kFrame);  // its views in, its images up
  tap({367, 301});
  double longest = 0.0;
  for (int i = 0; i < 60 * 3; ++i) longest = std::max(longest, frameMs());
  d.setFrameRenderer(nullptr);
  startAfresh(d);
  return longest;
}

void BM_WindowDressupOpeningLongestFrame(benchmark::State& state) {
  HeadlessDirector director;
  double prepared = 0, bare = 0;
  for (auto _ : state) {
    const double withPictures = longestOpeningFrame(true);
    if (withPictures == 0.0) {
      state.SkipWithError("no window");
      break;
    }
    bare += longestOpeningFrame(false);
    prepared += withPictures;
    state.SetIterationTime(withPictures / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["prepared_max_ms"] = prepared / n;
  state.counters["unprepared_max_ms"] = bare / n;
}

void BM_WindowCameraTapFrames(benchmark::State& state) {
  HeadlessDirector director;
  const auto data = std::filesystem::temp_directory_path() / "quillaby-bench-camera";
  std::filesystem::create_directories(data);
  engine::Files::setWritableFolder(data);
  double tapFrames = 0, nextFrames = 0;
  for (auto _ : state) {
    BenchWindow w;
    if (!w.renderer) {
      state.SkipWithError(("no window: " + w.error).c_str());
      break;
    }
    auto& d = engine::Director::instance();
    w.renderer->prepareOffscreen(d.winSize());
    d.setFrameRenderer(w.renderer.get());
    resetGlobalState();
    d.runWithScene(Dressup_playarea::createScene());
    for (int i = 0; i < 90; ++i) d.mainLoop(kFrame);
    auto* screen = static_cast<Dressup_playarea*>(d.runningScene()->children().front());
    d.eventDispatcher().setEnabled(true);
    tap(screen->camera_button->parent()->convertToWorldSpace(screen->camera_button->boundingBox().center()));
    frameMs();  // the touch's own frame: the popup is built on the tick after it
    const double tapFrame = frameMs();
    const double nextFrame = frameMs();
    tapFrames += tapFrame;
    nextFrames += nextFrame;
    state.SetIterationTime((tapFrame + nextFrame) / 1000.0);
    screen->photo_saver.wait();
    d.setFrameRenderer(nullptr);
    startAfresh(d);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tap_frame_ms"] = tapFrames / n;
  state.counters["next_frame_ms"] = nextFrames / n;
  std::filesystem::remove_all(data);
}

void BM_WindowPrepareOffscreen(benchmark::State& state) {
  for (auto _ : state) {
    BenchWindow w;
    if (!w.renderer) {
      state.SkipWithError(("no window: " + w.error).c_str());
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    w.renderer->prepareOffscreen({768, 1024});
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return runWindowBenchmarks(argc, argv, [] {
    benchmark::RegisterBenchmark("BM_WindowDressupOpeningLongestFrame", BM_WindowDressupOpeningLongestFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_WindowCameraTapFrames", BM_WindowCameraTapFrames)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(8);
    benchmark::RegisterBenchmark("BM_WindowPrepareOffscreen", BM_WindowPrepareOffscreen)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(8);
  });
}
