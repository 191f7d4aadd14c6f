// A real window for the window benchmarks (needs DISPLAY, e.g. under xvfb-run -a): the design
// size, the renderer SDL picks for it, no vsync. Owns the window and its renderer.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/frame/Renderer.hpp"
#include "frame/RendererSdl.hpp"

inline constexpr int kWindowWidth = 768;
inline constexpr int kWindowHeight = 1024;

// The headless driver picks SDL's dummy video driver unless one is chosen; with a display, the
// windows here must be real ones.
inline const bool kRealVideo = [] {
  if (std::getenv("DISPLAY") != nullptr) setenv("SDL_VIDEODRIVER", "x11", 0);
  return true;
}();

// A window of the design size with the renderer SDL picks for it (no vsync). Xvfb can refuse a
// window for a moment while other programs come and go: a few tries, and the last error is kept
// for the report.
struct BenchWindow {
  BenchWindow() {
    if (std::getenv("DISPLAY") == nullptr) {
      error = "DISPLAY is not set";
      return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("SDL cannot open the video: ") + SDL_GetError();
      return;
    }
    videoUp = true;
    for (int attempt = 0; attempt < 5 && renderer == nullptr; ++attempt) {
      if (attempt > 0) SDL_Delay(200);
      window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWindowWidth, kWindowHeight, 0);
      if (window == nullptr) {
        error = std::string("the window could not be made: ") + SDL_GetError();
        continue;
      }
      renderer = engine::Renderer::Sdl::forWindow(window);
      if (renderer == nullptr) {
        error = std::string("the renderer could not be made: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
      }
    }
    if (renderer) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer->sdl().renderer, &info);
      driverName = info.name;
    }
  }
  ~BenchWindow() {
    renderer.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    if (videoUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
  std::string driverName;
  std::string error;
  bool videoUp = false;
};

// How long `work` took, in seconds: the window benchmarks time a frame's parts one by one.
inline double secondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The main of a program of window benchmarks: `registerThem` registers them where a window can
// be made; elsewhere they are left out, with the reason, as Google Benchmark 1.7 cannot sum up
// repetitions of which some were skipped.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& registerThem) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Up for the whole program: SDL's X11 video, brought up and down for each of many windows,
  // comes to refuse ("x11 not available").
  const bool video = std::getenv("DISPLAY") != nullptr && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  {
    BenchWindow probe;
    if (probe.renderer) {
      registerThem();
    } else {
      std::fprintf(stderr, "window benchmarks left out (run under xvfb-run -a): %s\n", probe.error.c_str());
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
