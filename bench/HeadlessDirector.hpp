// The director as benchmarks on the real art want it: the 768 x 1024 canvas, the game's assets, no
// window, no sound device, and the log lines the game writes going nowhere. Reset when done.
#pragma once

#include <cstdlib>
#include <string_view>

#include "engine/app/Director.hpp"
#include "engine/app/ProcessState.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

struct HeadlessDirector {
  HeadlessDirector() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::resetProcessState();
    engine::setLogSink([](std::string_view) {});
    engine::Files::setAssetRoot(QUILLABY_ASSET_DIR);
    auto& d = engine::Director::instance();
    d.setOpenGLView(engine::GLView::create("bench"));
    d.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
  }
  ~HeadlessDirector() { engine::resetProcessState(); }
  HeadlessDirector(const HeadlessDirector&) = delete;
  HeadlessDirector& operator=(const HeadlessDirector&) = delete;
};
