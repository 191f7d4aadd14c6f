// Textures drawn by more than one renderer, pixels let go once a GPU copy holds them, and the
// opaque part of images with wide transparent borders, which quads are cut to.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/frame/Renderer.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "render/TextureSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/Pixels.hpp"

using namespace engine;
using namespace testsupport;

namespace {

// A w x h image, transparent but for an opaque w0 x h0 block with its top-left corner at (x0, y0).
void writeBordered(const std::filesystem::path& file, int w, int h, int x0, int y0, int w0, int h0) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  SDL_Rect block{x0, y0, w0, h0};
  SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 200, 40, 90, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

class Textures : public EngineTest {};

TEST_F(Textures, EachRendererKeepsItsOwnCopy) {
  image("card.png", 16, 8);
  const auto t = TextureCache::load("card.png");
  auto a = Renderer::headless(32, 32);
  auto b = Renderer::headless(32, 32);
  SDL_Texture* first = Texture::Sdl::copyFor(*t, a->sdl().renderer);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(Texture::Sdl::copyFor(*t, b->sdl().renderer), nullptr);
  EXPECT_EQ(Texture::Sdl::copyFor(*t, a->sdl().renderer), first) << "a capture through another renderer evicts nothing";
  b.reset();
  EXPECT_EQ(Texture::Sdl::copyFor(*t, a->sdl().renderer), first);
}

TEST_F(Textures, PixelsLetGoAfterUploadComeBackFromTheFileWhenNeeded) {
  writeBordered(assets.path() / "layer.png", 40, 30, 5, 6, 10, 12);
  const auto t = TextureCache::load("layer.png");
  const auto made = paintedTexture(4, 4, kRed, kGreen, 2);
  auto gpu = Renderer::headless(64, 64);  // stands in for the window's GPU renderer
  auto other = Renderer::headless(64, 64);
  Texture::Sdl::setPixelsHeldBy(gpu->sdl().renderer);
  ASSERT_NE(Texture::Sdl::copyFor(*t, gpu->sdl().renderer), nullptr);
  ASSERT_NE(Texture::Sdl::copyFor(*made, gpu->sdl().renderer), nullptr);
  EXPECT_FALSE(t->hasPixels()) << "an asset image lets its pixels go";
  EXPECT_TRUE(made->hasPixels()) << "an image made in memory has no file to come back from";
  EXPECT_EQ(t->width(), 40);
  EXPECT_EQ(t->height(), 30);

  ASSERT_NE(Texture::Sdl::copyFor(*t, other->sdl().renderer), nullptr) << "a software renderer gets the pixels again";
  SDL_Surface* back = Texture::Sdl::surfaceOf(*t);
  ASSERT_NE(back, nullptr);
  const auto* p = static_cast<const Uint8*>(back->pixels) + 10 * back->pitch + 8 * 4;
  EXPECT_EQ(p[0], 200);
  EXPECT_EQ(p[3], 255);
  Texture::Sdl::setPixelsHeldBy(nullptr);
}

// A screen lets go of its images all at once; destroying their copies waits for the frames after.
TEST_F(Textures, CopiesOfImagesLetGoAreDestroyedOverLaterFramesAndTheRestWithTheirRenderer) {
  auto gpu = Renderer::headless(8, 8);
  auto other = Renderer::headless(8, 8);
  std::vector<std::shared_ptr<Texture>> screen;
  for (int i = 0; i < 3; ++i) {
    screen.push_back(solidTexture(4, 4, kRed));
    ASSERT_NE(Texture::Sdl::copyFor(*screen.back(), gpu->sdl().renderer), nullptr);
  }
  ASSERT_NE(Texture::Sdl::copyFor(*screen.front(), other->sdl().renderer), nullptr);
  screen.clear();

  // No time to spare: one copy a frame all the same, so that they all go, and only the asking
  // renderer's.
  EXPECT_EQ(Texture::Sdl::destroyRetired(gpu->sdl().renderer, 0.0), 2u);
  EXPECT_EQ(Texture::Sdl::destroyRetired(gpu->sdl().renderer, 0.0), 1u);
  EXPECT_EQ(Texture::Sdl::destroyRetired(gpu->sdl().renderer, 1e9), 0u);
  EXPECT_EQ(Texture::Sdl::destroyRetired(gpu->sdl().renderer, 1e9), 0u) << "nothing to destroy";

  // A renderer that goes takes its waiting copies along: none is left for a renderer made after
  // it (at the same address, it may be) to destroy a second time.
  SDL_Renderer* gone = other->sdl().renderer;
  other.reset();
  EXPECT_EQ(Texture::Sdl::destroyRetired(gone, 1e9), 0u);
}

struct CutCase {
  const char* name;
  bool flipX, flipY;
  float rotation;
};

class CutQuads : public EngineTest, public ::testing::WithParamInterface<CutCase> {};

// The cut quad covers the opaque block where the whole quad shows it, with the same texture
// coordinates there; the node's size and box stay the whole image's.
TEST_P(CutQuads, ShowTheOpaquePartWhereTheWholeQuadShowsIt) {
  const CutCase& c = GetParam();
  writeBordered(assets.path() / "mask.png", 200, 100, 150, 20, 20, 30);
  auto* s = layer->addChild(Sprite::create("mask.png"));
  s->setPosition(300, 400);
  s->setScale(1.5f);
  s->setRotation(c.rotation);
  s->setFlippedX(c.flipX);
  s->setFlippedY(c.flipY);
  ASSERT_TRUE(s->texture()->isTrimmed());
  const Rect box = s->boundingBox();

  DrawList whole, cut;
  cut.setTrimming(true);
  scene->visit(whole, Affine::identity(), 255.0f);
  scene->visit(cut, Affine::identity(), 255.0f);
  EXPECT_EQ(s->contentSize(), (Size{200, 100}));
  EXPECT_EQ(s->boundingBox(), box);
  ASSERT_EQ(whole.quadCount(), 1u);
  ASSERT_EQ(cut.quadCount(), 1u);

  // Where in the whole quad a texture coordinate lands (the quad is a parallelogram).
  const auto& w = whole.vertices();
  const auto at = [&](float u, float v) {
    const float s0 = (u - w[0].u) / (w[1].u - w[0].u);
    const float t0 = (v - w[0].v) / (w[3].v - w[0].v);
    return w[0].position + (w[1].position - w[0].position) * s0 + (w[3].position - w[0].position) * t0;
  };
  for (const Vertex& v : cut.vertices()) {
    EXPECT_GE(v.u, 148.0f / 200 - 1e-5f) << c.name;
    EXPECT_LE(v.u, 172.0f / 200 + 1e-5f) << c.name;
    EXPECT_GE(v.v, 18.0f / 100 - 1e-5f) << c.name;
    EXPECT_LE(v.v, 52.0f / 100 + 1e-5f) << c.name;
    const Vec2 expected = at(v.u, v.v);
    EXPECT_NEAR(v.position.x, expected.x, 1e-3) << c.name;
    EXPECT_NEAR(v.position.y, expected.y, 1e-3) << c.name;
  }
  s->setBlendMode(BlendMode::Multiply);
  DrawList multiplied;
  multiplied.setTrimming(true);
  scene->visit(multiplied, Affine::identity(), 255.0f);
  EXPECT_EQ(multiplied.vertices()[0].u, w[0].u) << "a multiplied image stays whole: transparent pixels darken";
}

INSTANTIATE_TEST_SUITE_P(Sprites, CutQuads,
                         ::testing::Values(CutCase{"Plain", false, false, 0}, CutCase{"FlippedX", true, false, 0},
                                           CutCase{"FlippedY", false, true, 0}, CutCase{"Turned", false, false, 33},
                                           CutCase{"FlippedBothTurned", true, true, -120}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(Textures, SmallOrFullImagesAreNotCut) {
  writeBordered(assets.path() / "full.png", 50, 50, 0, 0, 50, 50);
  writeBordered(assets.path() / "mostly.png", 50, 50, 3, 3, 44, 44);
  writeBordered(assets.path() / "clear.png", 50, 50, 0, 0, 0, 0);
  EXPECT_FALSE(TextureCache::load("full.png")->isTrimmed());
  EXPECT_FALSE(TextureCache::load("mostly.png")->isTrimmed());
  EXPECT_FALSE(TextureCache::load("clear.png")->isTrimmed());
}

}  // namespace
