// The five transitions as drawn: an all-red old scene and an all-blue new one, run through the
// director by the headless driver with the renderer installed, and probed at chosen moments. Each
// kind shows its own pattern, never a cross-fade of the two; input is off for the whole effect.
#include <SDL.h>
#include <gtest/gtest.h>

#include "EveryKind.hpp"

#include "engine/frame/Renderer.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

// A small canvas keeps the software renderer quick; the shapes scale with it.
constexpr int kW = 96;
constexpr int kH = 128;
constexpr Color4B kMix{128, 0, 128, 255};
constexpr Color4B kShadedBlue{0, 0, 217, 255};  // the back of a turned page

std::unique_ptr<Scene> sceneOf(Color4B colour, Layer** layerOut = nullptr) {
  auto scene = Scene::create();
  auto* layer = scene->addChild(std::make_unique<Layer>());
  layer->init();
  layer->addChild(Sprite::createWithTexture(solidTexture(kW, kH, colour)))->setPosition(kW / 2.0f, kH / 2.0f);
  if (layerOut != nullptr) *layerOut = layer;
  return scene;
}

class TransitionDrawing : public EngineTest {
 protected:
  TransitionDrawing() {
    director().openGLView()->setDesignResolutionSize(kW, kH, ResolutionPolicy::ExactFit);
    director().runWithScene(sceneOf(kRed));
    renderer = Renderer::headless(kW, kH);
    director().setFrameRenderer(renderer.get());
  }
  ~TransitionDrawing() override { director().setFrameRenderer(nullptr); }

  // Starts a one-second transition and runs it to the given progress (frames of 1/60 s).
  void runTo(TransitionKind kind, int sixtieths) {
    director().replaceScene(sceneOf(kBlue), Transition{kind, 1.0});
    driver.frames(sixtieths);
    ASSERT_NE(director().transition(), nullptr);
    ASSERT_NEAR(director().transition()->progress(), sixtieths / 60.0, 1e-9);
    frame = renderer->readPixels();
    keepPicture(*frame, std::string(transitionName(kind)) + "-" + std::to_string(sixtieths));
  }
  // A probe in design points (y up).
  Color4B at(float x, float y) const {
    return pixelAt(*frame, static_cast<int>(x), static_cast<int>(kH - 1 - y));
  }
  void expectNoMix() const {
    for (int y = 4; y < kH; y += 8) {
      for (int x = 4; x < kW; x += 8) {
        EXPECT_FALSE(closeTo(pixelAt(*frame, x, y), kMix, 40)) << "a cross-fade at " << x << ", " << y;
      }
    }
  }

  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Texture> frame;
};

TEST_F(TransitionDrawing, MoveInCoversMoreThanTheLeftHalfAtHalfTime) {
  runTo(TransitionKind::MoveInFromLeft, 30);
  // Eased out, the new scene's right edge is at 0.707 of the width.
  EXPECT_TRUE(closeTo(at(5, 64), kBlue));
  EXPECT_TRUE(closeTo(at(60, 64), kBlue));
  EXPECT_TRUE(closeTo(at(72, 64), kRed)) << "the old scene stays still beside it";
  EXPECT_TRUE(closeTo(at(92, 120), kRed));
  expectNoMix();
}

TEST_F(TransitionDrawing, HorizontalFlipNarrowsTheOldSceneThenTheNewOne) {
  runTo(TransitionKind::FlipHorizontal, 15);
  // A quarter in, the old scene is 0.707 of its width, centred: x from 14 to 82.
  EXPECT_TRUE(closeTo(at(48, 10), kRed));
  EXPECT_TRUE(closeTo(at(18, 120), kRed));
  EXPECT_TRUE(closeTo(at(8, 64), kBlack));
  EXPECT_TRUE(closeTo(at(88, 64), kBlack));
  expectNoMix();
  driver.frames(30);
  frame = renderer->readPixels();
  EXPECT_TRUE(closeTo(at(48, 64), kBlue)) << "three quarters in, the new scene turns in";
  EXPECT_TRUE(closeTo(at(8, 64), kBlack));
}

TEST_F(TransitionDrawing, VerticalFlipNarrowsAboutTheHorizontalAxis) {
  runTo(TransitionKind::FlipVertical, 15);
  // 0.707 of the height, centred: y from 19 to 109.
  EXPECT_TRUE(closeTo(at(5, 64), kRed));
  EXPECT_TRUE(closeTo(at(90, 24), kRed));
  EXPECT_TRUE(closeTo(at(48, 12), kBlack));
  EXPECT_TRUE(closeTo(at(48, 116), kBlack));
  expectNoMix();
  driver.frames(30);
  frame = renderer->readPixels();
  EXPECT_TRUE(closeTo(at(48, 64), kBlue));
  EXPECT_TRUE(closeTo(at(48, 12), kBlack));
}

TEST_F(TransitionDrawing, TheWipesBarHasCutAwayTheUpperHalfAtHalfTime) {
  runTo(TransitionKind::VerticalBarWipe, 30);
  EXPECT_TRUE(closeTo(at(10, 70), kBlue)) << "uncovered";
  EXPECT_TRUE(closeTo(at(85, 120), kBlue));
  EXPECT_TRUE(closeTo(at(10, 58), kRed)) << "what is left of the old picture";
  EXPECT_TRUE(closeTo(at(85, 2), kRed));
  expectNoMix();
}

TEST_F(TransitionDrawing, ThePageTurnsBackWithASlantedBentEdge) {
  runTo(TransitionKind::PageTurnBackward, 30);
  // The turned page (its back, shaded) covers the left; its bent edge slants, so one column is
  // old scene at the bottom and page at the top.
  EXPECT_TRUE(closeTo(at(20, 64), kShadedBlue, 12));
  EXPECT_TRUE(closeTo(at(90, 120), kRed)) << "the old scene not yet covered";
  EXPECT_TRUE(closeTo(at(42, 6), kRed));
  EXPECT_TRUE(closeTo(at(42, 122), kShadedBlue, 12));
  expectNoMix();
  driver.frames(25);
  frame = renderer->readPixels();
  EXPECT_TRUE(closeTo(at(6, 64), kBlue)) << "near the end the page's front lies flat on the left";
}

// Cleared to an opaque colour, the pictures are opaque and replace the output (the same pixels,
// without reading them); cleared to a see-through one, they blend over it.
TEST_F(TransitionDrawing, OpaquePicturesReplaceTheOutputAndSeeThroughOnesBlend) {
  for (const auto& [alpha, drawnWith] : {std::pair{255, SDL_BLENDMODE_NONE}, {128, SDL_BLENDMODE_BLEND}}) {
    SCOPED_TRACE(alpha);
    renderer->setClearColor({0, 0, 0, static_cast<std::uint8_t>(alpha)});
    runTo(TransitionKind::PageTurnBackward, 30);
    for (SDL_Texture* picture : renderer->sdl().pictures) {
      SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
      ASSERT_EQ(SDL_GetTextureBlendMode(picture, &mode), 0) << SDL_GetError();
      EXPECT_EQ(mode, drawnWith);
    }
    driver.frames(31);
  }
}

// At the game's own size the pictures are whole-screen triangles, which SDL's software filler
// cannot draw in one piece (seams and a wrapped copy of the picture): every probe of a grid must
// show the scene and the half of it that the slide puts there.
TEST_F(EngineTest, AScreenSizedMoveInDrawsWholeInSoftware) {
  constexpr int kGameW = 768;
  constexpr int kGameH = 1024;
  auto old = Scene::create();
  auto* oldLayer = old->addChild(std::make_unique<Layer>());
  oldLayer->addChild(Sprite::createWithTexture(solidTexture(kGameW, kGameH, kRed)))->setPosition(384, 512);
  director().runWithScene(std::move(old));
  auto renderer = Renderer::headless(kGameW, kGameH);
  director().setFrameRenderer(renderer.get());
  driver.frame();
  auto next = Scene::create();
  auto* incoming = next->addChild(std::make_unique<Layer>());
  incoming->addChild(Sprite::createWithTexture(paintedTexture(kGameW, kGameH, kGreen, kBlue, kGameW / 2)))
      ->setPosition(384, 512);
  director().replaceScene(std::move(next), Transition{TransitionKind::MoveInFromLeft, 1.0});
  driver.frames(30);
  const auto frame = renderer->readPixels();
  director().setFrameRenderer(nullptr);
  // Half way, eased out: the new scene spans x -225 .. 543, its halves meet at x 159.
  for (int y = 8; y < kGameH; y += 32) {
    for (int x = 8; x < kGameW; x += 32) {
      const bool nearAnEdge = (x >= 150 && x <= 170) || (x >= 535 && x <= 552);
      if (nearAnEdge) continue;
      const Color4B want = x < 150 ? kGreen : x < 535 ? kBlue : kRed;
      EXPECT_TRUE(closeTo(pixelAt(*frame, x, y), want)) << "at " << x << ", " << y;
    }
  }
}

// In a window (SDL's dummy driver gives it a software frame buffer) the last frame before a
// transition is drawn through the outgoing picture: it shows what a direct drawing shows, and the
// transition's first frame shows that picture without drawing the old scene again.
TEST_F(EngineTest, AWindowKeepsItsLastFrameBeforeATransitionAsTheOutgoingPicture) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, kW, kH, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto renderer = Renderer::Sdl::forWindow(window);
    ASSERT_NE(renderer, nullptr);
    director().openGLView()->setDesignResolutionSize(kW, kH, ResolutionPolicy::ExactFit);
    Layer* old = nullptr;
    director().runWithScene(sceneOf(kRed, &old));
    driver.frame();
    renderer->draw(director().frame());
    const auto direct = renderer->readPixels();

    // Asked for during the frame (by a timer): this frame is the old scene's last.
    director().replaceScene(sceneOf(kBlue), Transition{TransitionKind::VerticalBarWipe, 1.0});
    const Frame last = director().frame();
    ASSERT_TRUE(last.leaving);
    renderer->draw(last);
    const auto shown = renderer->readPixels();
    ASSERT_NE(shown, nullptr);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        ASSERT_EQ(pixelAt(*shown, x, y), pixelAt(*direct, x, y)) << "drawn through the picture, at " << x << ", " << y;
      }
    }
    renderer->present();

    // Nothing can show the old scene's later state: the transition shows its last frame.
    old->addChild(Sprite::createWithTexture(solidTexture(kW, kH, kGreen)))->setPosition(kW / 2.0f, kH / 2.0f);
    driver.frame();
    ASSERT_NE(director().transition(), nullptr);
    renderer->draw(director().frame());
    const auto first = renderer->readPixels();
    EXPECT_TRUE(closeTo(pixelAt(*first, kW / 2, kH / 2), kRed)) << "the old scene's picture, kept";
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window of twice the canvas's pixels (a high-density display): its transition pictures are the
// window's size, or with setPicturesAtCanvasSize the canvas's, and either way the wipe shows each
// scene where it belongs over the whole window.
TEST_F(EngineTest, TransitionPicturesAreTheCanvasSizeWhenAskedAndDrawTheSameWipe) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 2 * kW, 2 * kH, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  director().openGLView()->setDesignResolutionSize(kW, kH, ResolutionPolicy::ExactFit);
  for (const bool atCanvasSize : {false, true}) {
    SCOPED_TRACE(atCanvasSize ? "at the canvas's size" : "at the window's size");
    auto renderer = Renderer::Sdl::forWindow(window);
    ASSERT_NE(renderer, nullptr);
    renderer->setPicturesAtCanvasSize(atCanvasSize);
    director().runWithScene(sceneOf(kRed));
    director().replaceScene(sceneOf(kBlue), Transition{TransitionKind::VerticalBarWipe, 1.0});
    driver.frames(30);
    renderer->draw(director().frame());
    const auto frame = renderer->readPixels();
    ASSERT_NE(frame, nullptr);
    for (SDL_Texture* picture : renderer->sdl().pictures) {
      int w = 0, h = 0;
      ASSERT_EQ(SDL_QueryTexture(picture, nullptr, nullptr, &w, &h), 0) << SDL_GetError();
      EXPECT_EQ(w, atCanvasSize ? kW : 2 * kW);
      EXPECT_EQ(h, atCanvasSize ? kH : 2 * kH);
    }
    // Half way the bar has cut away the upper half of the old scene (rows from the top).
    for (int x = 4; x < 2 * kW; x += 16) {
      EXPECT_TRUE(closeTo(pixelAt(*frame, x, 8), kBlue)) << "uncovered, at x " << x;
      EXPECT_TRUE(closeTo(pixelAt(*frame, x, kH - 12), kBlue)) << "just above the bar, at x " << x;
      EXPECT_TRUE(closeTo(pixelAt(*frame, x, kH + 12), kRed)) << "just below it, at x " << x;
      EXPECT_TRUE(closeTo(pixelAt(*frame, x, 2 * kH - 4), kRed)) << "the old picture's bottom, at x " << x;
    }
    driver.frames(31);
    ASSERT_EQ(director().transition(), nullptr);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

class TransitionInput : public TransitionDrawing, public ::testing::WithParamInterface<TransitionKind> {};

TEST_P(TransitionInput, IsOffWhileItRunsAndOnAfter) {
  Layer* incoming = nullptr;
  int touches = 0;
  auto next = sceneOf(kBlue, &incoming);
  TouchListener counting;
  counting.onTouchBegan = [&](const Touch&) { return ++touches, true; };
  incoming->addTouchListener(counting);
  director().replaceScene(std::move(next), Transition{GetParam(), 1.0});
  driver.frames(30);
  driver.tap({48, 64});
  EXPECT_EQ(touches, 0) << "half way";
  driver.frames(31);
  EXPECT_EQ(director().transition(), nullptr);
  driver.tap({48, 64});
  EXPECT_EQ(touches, 1) << "after";
  EXPECT_EQ(driver.lines("input"), (std::vector<std::string>{"input: off", "input: on"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TransitionInput, testsupport::everyTransitionKind(), testsupport::transitionKindName);

}  // namespace
