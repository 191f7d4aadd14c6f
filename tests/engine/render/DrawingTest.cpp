// Golden checks of the renderer on small hand-made scenes, drawn by SDL's software renderer into
// memory and probed pixel by pixel. Design canvases are small so that every case is quick.
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/frame/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "render/TextureSdl.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

class Drawing : public ::testing::Test {
 protected:
  // A scene drawn from a design canvas of `design` onto an output of w x h pixels.
  Color4B at(int x, int y) { return pixelAt(*frame, x, y); }
  void draw(Size design, int w, int h) {
    renderer = Renderer::headless(w, h);
    ASSERT_NE(renderer, nullptr);
    renderer->drawNode(root, design);
    frame = renderer->readPixels();
    ASSERT_NE(frame, nullptr);
  }
  Sprite* add(std::shared_ptr<Texture> texture, Vec2 at, int z = 0) {
    auto* s = root.addChild(Sprite::createWithTexture(std::move(texture)), z);
    s->setPosition(at);
    return s;
  }

  Scene root;
  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Texture> frame;
};

TEST_F(Drawing, RotatedScaledHalfTransparentSpriteLandsOnItsPixels) {
  // 20 x 10 image, red left half and green right half; twice as big and a quarter turn clockwise
  // it stands 20 wide and 40 tall about (30, 70): red on top, green below.
  Sprite* s = add(paintedTexture(20, 10, kRed, kGreen, 10), {30, 70});
  s->setScale(2.0f);
  s->setRotation(90);
  s->setOpacity(128);
  draw({100, 100}, 100, 100);

  // Pixel rows count from the top: design y 70 is pixel row 30.
  EXPECT_TRUE(closeTo(at(30, 20), {128, 0, 0, 255})) << "upper half is the image's left half, at half strength";
  EXPECT_TRUE(closeTo(at(30, 40), {0, 128, 0, 255})) << "lower half is the image's right half";
  EXPECT_TRUE(closeTo(at(25, 45), {0, 128, 0, 255}));
  EXPECT_TRUE(closeTo(at(36, 15), {128, 0, 0, 255}));
  for (auto [x, y] : {std::pair{30, 5}, {30, 55}, {15, 30}, {45, 30}, {70, 70}}) {
    EXPECT_TRUE(closeTo(at(x, y), kBlack)) << "outside at " << x << ", " << y;
  }
}

// A quad far larger than the output (a particle of a million points, a sprite scaled without
// bound) is cut to what the output shows before it is cut into cells: it draws at once, and
// every part of the image lands where it belongs.
TEST_F(Drawing, QuadsFarLargerThanTheOutputDrawOnlyTheirVisiblePart) {
  const Color4B kWhite{255, 255, 255, 255};
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) putPixel(s, x, y, y < 100 ? (x < 100 ? kRed : kGreen) : (x < 100 ? kBlue : kWhite));
  }
  // Ten times the output across, reaching past it on every side.
  Sprite* sprite = add(engine::Texture::Sdl::fromSurface(s, "quadrants"), {50, 50});
  sprite->setScale(5.0f);
  struct Probe {
    int x, y;
    Color4B unturned, quarterTurn;  // a quarter turn clockwise takes the top left to the top right
  };
  const Probe probes[] = {{25, 25, kRed, kBlue}, {75, 25, kGreen, kRed}, {25, 75, kBlue, kWhite}, {75, 75, kWhite, kGreen}};
  for (const float rotation : {0.0f, 90.0f}) {
    sprite->setRotation(rotation);
    draw({100, 100}, 100, 100);
    for (const Probe& p : probes) {
      EXPECT_TRUE(closeTo(at(p.x, p.y), rotation == 0 ? p.unturned : p.quarterTurn)) << p.x << ", " << p.y << " at " << rotation;
    }
  }
  // A hundred thousand times the output, turned a little: one colour over every pixel.
  Sprite* huge = add(solidTexture(2, 2, kGreen), {30, 70}, 1);
  huge->setScale(5.0e6f);  // 2 x 2 points: ten million points across
  huge->setRotation(30);
  draw({100, 100}, 100, 100);
  for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}, {50, 50}}) {
    EXPECT_TRUE(closeTo(at(x, y), kGreen)) << x << ", " << y;
  }
}

TEST_F(Drawing, AQuadWithACornerThatIsNotFiniteDrawsNothing) {
  Sprite* s = add(solidTexture(20, 20, kRed), {20, 20});
  s->setScale(std::numeric_limits<float>::infinity(), 1.0f);
  add(solidTexture(10, 10, kBlue), {45, 20});
  draw({50, 40}, 50, 40);
  EXPECT_TRUE(closeTo(at(20, 20), kBlack));
  EXPECT_TRUE(closeTo(at(45, 20), kBlue)) << "the quads around it still draw";
}

TEST_F(Drawing, AScreenSizedImageDrawsWithoutSeamsInSoftware) {
  // A full 768 x 1024 backdrop: SDL's software filler, given it as two triangles, smears and
  // wraps it. Quadrants of four colours must each come out whole.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 768; ++x) {
      putPixel(s, x, y, y < 512 ? (x < 384 ? kRed : kGreen) : (x < 384 ? kBlue : kBlack));
    }
  }
  add(engine::Texture::Sdl::fromSurface(s, "backdrop"), {384, 512});
  draw({768, 1024}, 768, 1024);
  for (int y = 8; y < 1024; y += 24) {
    for (int x = 8; x < 768; x += 24) {
      if (std::abs(x - 384) < 4 || std::abs(y - 512) < 4) continue;
      const Color4B want = y < 512 ? (x < 384 ? kRed : kGreen) : (x < 384 ? kBlue : kBlack);
      ASSERT_TRUE(closeTo(at(x, y), want)) << "at " << x << ", " << y;
    }
  }
}

struct OrderCase {
  const char* name;
  int redZ, blueZ;
  Color4B onTop;
};

class DrawingOrder : public Drawing, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawingOrder, TheLaterOrHigherNodeCoversTheOther) {
  // Red is added first; blue second, overlapping its right half.
  add(solidTexture(20, 20, kRed), {20, 20}, GetParam().redZ);
  add(solidTexture(20, 20, kBlue), {30, 20}, GetParam().blueZ);
  draw({50, 40}, 50, 40);
  EXPECT_TRUE(closeTo(at(25, 20), GetParam().onTop)) << "where they overlap";
  EXPECT_TRUE(closeTo(at(12, 20), kRed));
  EXPECT_TRUE(closeTo(at(38, 20), kBlue));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawingOrder,
                         ::testing::Values(OrderCase{"SameZLaterOnTop", 0, 0, kBlue},
                                           OrderCase{"HigherZOnTop", 1, 0, kRed},
                                           OrderCase{"NegativeZBelow", 0, -1, kRed}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Drawing, ExactFitStretchesEachAxisOnItsOwn) {
  // The bottom-left quarter of a 100 x 100 canvas on a 200 x 50 output: 100 wide, 25 tall.
  Sprite* s = add(solidTexture(50, 50, kRed), {25, 25});
  (void)s;
  draw({100, 100}, 200, 50);
  EXPECT_TRUE(closeTo(at(2, 48), kRed));
  EXPECT_TRUE(closeTo(at(97, 27), kRed));
  EXPECT_TRUE(closeTo(at(103, 40), kBlack)) << "right of the quarter";
  EXPECT_TRUE(closeTo(at(50, 22), kBlack)) << "above the quarter";
}

TEST_F(Drawing, FlippedSpritesShowTheirImageMirrored) {
  Sprite* upright = add(stackedTexture(20, 20, kRed, kGreen), {15, 20});
  Sprite* flipped = add(stackedTexture(20, 20, kRed, kGreen), {45, 20});
  Sprite* mirrored = add(paintedTexture(20, 20, kRed, kGreen, 10), {75, 20});
  flipped->setFlippedY(true);
  mirrored->setFlippedX(true);
  (void)upright;
  draw({90, 40}, 90, 40);
  EXPECT_TRUE(closeTo(at(15, 15), kRed)) << "upright: red on top";
  EXPECT_TRUE(closeTo(at(15, 25), kGreen));
  EXPECT_TRUE(closeTo(at(45, 15), kGreen)) << "flipped vertically: green on top";
  EXPECT_TRUE(closeTo(at(45, 25), kRed));
  EXPECT_TRUE(closeTo(at(70, 20), kGreen)) << "flipped horizontally: green on the left";
  EXPECT_TRUE(closeTo(at(80, 20), kRed));
}

TEST_F(Drawing, AdditiveAndMultiplyBlendOntoWhatIsBelow) {
  add(solidTexture(40, 20, {100, 200, 50, 255}), {20, 10});
  add(solidTexture(20, 20, {0, 0, 100, 255}), {10, 10})->setBlendMode(BlendMode::Additive);
  add(solidTexture(20, 20, {128, 255, 0, 255}), {30, 10})->setBlendMode(BlendMode::Multiply);
  draw({40, 20}, 40, 20);
  EXPECT_TRUE(closeTo(at(10, 10), {100, 200, 150, 255})) << "added";
  EXPECT_TRUE(closeTo(at(30, 10), {50, 200, 0, 255})) << "multiplied";
}

// Each draw is as its vertices say, whatever modulation the image's texture was left with: by an
// earlier half-transparent draw (SDL's software path for axis-aligned quads draws through the
// texture's own modulation), or by anybody else who drew the texture.
TEST_F(Drawing, AnImageDrawnHalfTransparentIsOpaqueTheNextTime) {
  auto image = solidTexture(20, 20, kRed);
  Sprite* s = add(image, {20, 20});
  renderer = Renderer::headless(40, 40);
  for (float turn : {0.0f, 30.0f}) {
    s->setRotation(0);
    s->setOpacity(128);
    renderer->drawNode(root, {40, 40});
    EXPECT_TRUE(closeTo(pixelAt(*renderer->readPixels(), 20, 20), {128, 0, 0, 255}));
    s->setOpacity(255);
    s->setRotation(turn);
    renderer->drawNode(root, {40, 40});
    EXPECT_TRUE(closeTo(pixelAt(*renderer->readPixels(), 20, 20), kRed)) << "second draw turned by " << turn;
  }
  SDL_Texture* copy = Texture::Sdl::copyFor(*image, renderer->sdl().renderer);
  SDL_SetTextureAlphaMod(copy, 40);
  SDL_SetTextureColorMod(copy, 0, 255, 255);
  renderer->drawNode(root, {40, 40});
  EXPECT_TRUE(closeTo(pixelAt(*renderer->readPixels(), 20, 20), kRed)) << "after the texture was left modulated";
}

TEST_F(Drawing, HiddenNodesAndTheirChildrenAreNotDrawn) {
  Sprite* hidden = add(solidTexture(20, 20, kRed), {10, 10});
  hidden->addChild(Sprite::createWithTexture(solidTexture(10, 10, kBlue)))->setPosition(30, 10);
  hidden->setVisible(false);
  draw({40, 40}, 40, 40);
  EXPECT_TRUE(closeTo(at(10, 30), kBlack));
  EXPECT_TRUE(closeTo(at(30, 20), kBlack));
}

// A window's renderer (SDL's dummy video driver gives it a software frame buffer): resizing the
// window keeps the canvas filled, as the output size is read every frame.
TEST(WindowDrawing, ResizingKeepsTheCanvasFilled) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 60, 80, SDL_WINDOW_RESIZABLE);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    auto renderer = Renderer::Sdl::forWindow(window);
    ASSERT_NE(renderer, nullptr);
    Scene root;
    root.addChild(Sprite::createWithTexture(solidTexture(30, 40, kRed)))->setPosition(15, 20);
    for (auto [w, h] : {std::pair{60, 80}, {120, 50}}) {
      SDL_SetWindowSize(window, w, h);
      SDL_PumpEvents();
      ASSERT_EQ(renderer->width(), w);
      ASSERT_EQ(renderer->height(), h);
      renderer->drawNode(root, {30, 40});
      auto frame = renderer->readPixels();
      ASSERT_NE(frame, nullptr);
      EXPECT_TRUE(closeTo(pixelAt(*frame, 1, 1), kRed)) << w << " x " << h;
      EXPECT_TRUE(closeTo(pixelAt(*frame, w - 2, h - 2), kRed)) << w << " x " << h;
      renderer->present();
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
