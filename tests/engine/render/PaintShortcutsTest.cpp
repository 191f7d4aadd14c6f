// The painter's two shortcuts, which must never change a pixel: nearest sampling where an image's
// texels land one to one on whole pixels (when, here; its pixels are a GPU's, in the real-window
// tests), and an opaque background over the whole output drawn without blending and without the
// clear beneath it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/frame/Renderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/PixelExact.hpp"
#include "frame/RendererSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

struct MappingCase {
  const char* name;
  std::vector<Vec2> pixels, texels;
  bool oneToOne;
};

TEST(PixelExact, OnlyWholeStepsOfOneTexelAPixelMapOneToOne) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Corners bottom-left, bottom-right, top-right, top-left of a 4 x 2 image, or one triangle.
  const MappingCase cases[] = {
      {"placed on whole pixels", {{10, 20}, {14, 20}, {14, 18}, {10, 18}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, true},
      {"mirrored across", {{14, 20}, {10, 20}, {10, 18}, {14, 18}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, true},
      {"a triangle of a larger image", {{3, 3}, {9, 3}, {3, 7}}, {{40, 10}, {46, 10}, {40, 14}}, true},
      {"off by a hair", {{10.0004f, 20}, {14.0004f, 20}, {14.0004f, 18}, {10.0004f, 18}},
       {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, true},
      {"half a pixel off", {{10.5f, 20}, {14.5f, 20}, {14.5f, 18}, {10.5f, 18}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, false},
      {"twice as large", {{10, 20}, {18, 20}, {18, 16}, {10, 16}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, false},
      {"a quarter turn", {{10, 20}, {10, 16}, {12, 16}, {12, 20}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, false},
      {"half a texel into the image", {{10, 20}, {14, 20}, {14, 18}, {10, 18}}, {{0.5f, 2}, {4.5f, 2}, {4.5f, 0}, {0.5f, 0}}, false},
      {"a skewed last corner", {{10, 20}, {14, 20}, {15, 18}, {10, 18}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, false},
      {"no area", {{10, 20}, {14, 20}, {14, 20}, {10, 20}}, {{0, 2}, {4, 2}, {4, 2}, {0, 2}}, false},
      {"not finite", {{nan, 20}, {14, 20}, {14, 18}, {10, 18}}, {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, false},
  };
  for (const MappingCase& c : cases) {
    EXPECT_EQ(mapsTexelsOneToOne(c.pixels, c.texels), c.oneToOne) << c.name;
  }
}

// A w x h image, opaque colour `left` left of column `split` and `right` from there on, but for
// the pixel at (x, y), given an alpha of its own.
void writeImage(const std::filesystem::path& file, int w, int h, int split, Color4B left, Color4B right, int x, int y,
                Uint8 alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) putPixel(s, column, row, column < split ? left : right);
  }
  Color4B odd = x < split ? left : right;
  odd.a = alpha;
  putPixel(s, x, y, odd);
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

const Color4B kRose{200, 40, 90, 255};

class OpaqueCover : public EngineTest {
 protected:
  // An output of 40 x 30 pixels that shows a stale frame: magenta, where a clear would be black.
  void SetUp() override {
    EngineTest::SetUp();
    showStaleFrame();
  }
  void showStaleFrame() {
    renderer = Renderer::headless(40, 30);
    ASSERT_NE(renderer, nullptr);
    Scene stale;
    renderer->setClearColor(kStale);
    renderer->drawNode(stale, {40, 30});
    renderer->setClearColor(kBlack);
  }
  SDL_BlendMode blendOf(const Texture& t) const {
    SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(Texture::Sdl::copyFor(t, renderer->sdl().renderer), &blend);
    return blend;
  }
  static constexpr Color4B kStale{255, 0, 255, 255};
  std::unique_ptr<Renderer> renderer;
};

TEST_F(OpaqueCover, ImagesAreOpaqueOnlyWithEveryPixelOpaque) {
  writeImage(assets.path() / "opaque.png", 30, 20, 30, kRose, kRose, 29, 19, 255);
  writeImage(assets.path() / "last.png", 30, 20, 30, kRose, kRose, 29, 19, 254);
  writeImage(assets.path() / "first.png", 30, 20, 30, kRose, kRose, 0, 0, 0);
  EXPECT_TRUE(TextureCache::load("opaque.png")->isFullyOpaque());
  EXPECT_FALSE(TextureCache::load("last.png")->isFullyOpaque()) << "its last pixel shows what is below";
  EXPECT_FALSE(TextureCache::load("first.png")->isFullyOpaque());
  EXPECT_FALSE(solidTexture(4, 4, kRed)->isFullyOpaque()) << "made in memory: not measured";
}

struct CoverCase {
  const char* name;
  bool seeThroughPixel;  // at the output's top-left pixel
  Vec2 position;
  float scale;
  float rotation;
  std::uint8_t opacity;
  bool covers;
};

// A background that covers the whole output with opaque pixels is drawn replacing it, and shows
// everywhere; any other shows the clear colour wherever it leaves the output uncovered or lets it
// through, and blends as sprites do.
TEST_F(OpaqueCover, OnlyAnOpaqueImageOverTheWholeOutputReplacesItWithoutAClear) {
  writeImage(assets.path() / "opaque.png", 40, 30, 40, kRose, kRose, 0, 0, 255);
  writeImage(assets.path() / "holed.png", 40, 30, 40, kRose, kRose, 0, 0, 0);
  const CoverCase cases[] = {
      {"exactly over the output", false, {20, 15}, 1, 0, 255, true},
      {"larger", false, {20, 15}, 3, 0, 255, true},
      {"larger but turned", false, {20, 15}, 3, 20, 255, false},
      {"a pixel short", false, {21, 15}, 1, 0, 255, false},
      {"with a see-through pixel", true, {20, 15}, 1, 0, 255, false},
      {"not quite opaque", false, {20, 15}, 1, 0, 254, false},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    showStaleFrame();
    Scene tree;
    const auto image = TextureCache::load(c.seeThroughPixel ? "holed.png" : "opaque.png");
    Sprite* background = tree.addChild(Sprite::createWithTexture(image));
    background->setPosition(c.position);
    background->setScale(c.scale);
    background->setRotation(c.rotation);
    background->setOpacity(c.opacity);

    renderer->drawNode(tree, {40, 30});
    const auto frame = renderer->readPixels();
    ASSERT_NE(frame, nullptr);
    for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 29}, {39, 29}, {20, 15}}) {
      const Color4B seen = pixelAt(*frame, x, y);
      EXPECT_NE(seen, kStale) << "the stale frame shows at " << x << ", " << y;
      if (c.covers) {
        EXPECT_EQ(seen, kRose) << x << ", " << y;
      }
    }
    if (c.seeThroughPixel) {
      EXPECT_EQ(pixelAt(*frame, 0, 0), kBlack);
    }
    EXPECT_EQ(blendOf(*image), c.covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
}

// The background's image drawn again, small, in the same batch: drawn after it, and blended.
TEST_F(OpaqueCover, TheRestOfTheBackgroundsBatchIsDrawnOverIt) {
  const Color4B kGold{230, 180, 20, 255};
  writeImage(assets.path() / "halves.png", 40, 30, 20, kRose, kGold, 0, 0, 255);
  Scene tree;
  const auto image = TextureCache::load("halves.png");
  tree.addChild(Sprite::createWithTexture(image))->setPosition(20, 15);
  Sprite* small = tree.addChild(Sprite::createWithTexture(image));
  small->setPosition(10, 15);  // 10 x 7.5 points over the rose half: gold from column 10 on
  small->setScale(0.25f);
  renderer->drawNode(tree, {40, 30});
  const auto frame = renderer->readPixels();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(pixelAt(*frame, 3, 15), kRose);
  EXPECT_EQ(pixelAt(*frame, 13, 15), kGold) << "the small copy is missing";
  EXPECT_EQ(pixelAt(*frame, 30, 15), kGold);
  EXPECT_EQ(blendOf(*image), SDL_BLENDMODE_BLEND);
}

}  // namespace
