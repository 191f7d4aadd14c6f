// A renderer that skips unchanged frames, on a window: a frame that would draw what the window
// shows already leaves it untouched, and anything that changes what it would show is drawn. A
// mark painted over the output before the second frame tells the two apart: a skipped frame
// keeps it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "engine/frame/Renderer.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

constexpr int kW = 64;
constexpr int kH = 48;

struct Change {
  const char* name;
  std::function<void(Sprite&, Renderer&, SDL_Window*)> make;
  bool drawn;
};

std::string changeName(const ::testing::TestParamInfo<Change>& change) {
  std::string name;
  for (const char* c = change.param.name; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
  }
  return name;
}

// A window showing one red sprite, drawn once by a renderer that skips unchanged frames.
class UnchangedFrames : public EngineTest, public ::testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("unchanged frames", 0, 0, kW, kH, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = Renderer::Sdl::forWindow(window);
    ASSERT_NE(renderer, nullptr);
    renderer->setSkipsUnchangedFrames(true);
    director().openGLView()->setDesignResolutionSize(kW, kH, ResolutionPolicy::ExactFit);
    auto still = Scene::create();
    sprite = still->addChild(Sprite::createWithTexture(solidTexture(kW, kH, kRed)));
    sprite->setPosition(kW / 2.0f, kH / 2.0f);
    director().runWithScene(std::move(still));
    nextFrame();
  }
  void TearDown() override {
    renderer.reset();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void nextFrame() {
    driver.frame();
    renderer->renderFrame(director().frame());
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer> renderer;
  Sprite* sprite = nullptr;
};

TEST_P(UnchangedFrames, AreLeftAsShownAndChangedOnesDrawn) {
  GetParam().make(*sprite, *renderer, window);
  SDL_Renderer* sdl = renderer->sdl().renderer;
  SDL_SetRenderDrawColor(sdl, 0, 255, 0, 255);
  const SDL_Rect mark{0, 0, 4, 4};
  SDL_RenderFillRect(sdl, &mark);
  nextFrame();
  const auto shown = renderer->readPixels();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(closeTo(pixelAt(*shown, 1, 1), kGreen), !GetParam().drawn) << "the mark after " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UnchangedFrames,
    ::testing::Values(
        Change{"nothing", [](Sprite&, Renderer&, SDL_Window*) {}, false},
        Change{"a sprite moved", [](Sprite& s, Renderer&, SDL_Window*) { s.setPosition(kW / 2.0f + 1, kH / 2.0f); }, true},
        Change{"another image in its place",
               [](Sprite& s, Renderer&, SDL_Window*) { s.setTexture(solidTexture(kW, kH, kBlue)); }, true},
        Change{"the window resized", [](Sprite&, Renderer&, SDL_Window* w) { SDL_SetWindowSize(w, 2 * kW, 2 * kH); }, true},
        Change{"another clear colour", [](Sprite&, Renderer& r, SDL_Window*) { r.setClearColor(kBlue); }, true},
        Change{"a frame drawn and presented (a shot)",
               [](Sprite&, Renderer& r, SDL_Window*) {
                 r.draw(Director::instance().frame());
                 r.present();
               },
               true},
        Change{"a redraw asked for", [](Sprite&, Renderer& r, SDL_Window*) { r.redrawNextFrame(); }, true},
        Change{"skipping turned off", [](Sprite&, Renderer& r, SDL_Window*) { r.setSkipsUnchangedFrames(false); }, true}),
    changeName);

}  // namespace
