// The engine's own PNG encoder: whatever the level, SDL_image reads back exactly the pixels that
// were written, alpha included, for images of every shape the filter has edges for, and a picture
// stored bottom up reads back upright.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/PngWriter.hpp"

using namespace engine;

namespace {

// A picture that exercises each neighbour the filter predicts from: gradients, noise, flat runs
// and a transparent part.
SDL_Surface* busyPicture(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  unsigned noise = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<Uint8>(x * 7);
      p[1] = static_cast<Uint8>(y * 5 + x);
      p[2] = x % 3 == 0 ? static_cast<Uint8>(noise >> 24) : 200;
      p[3] = x < w / 3 ? 0 : static_cast<Uint8>(255 - y);
    }
  }
  return s;
}

RgbaPixels viewOf(const SDL_Surface* s) { return {static_cast<const std::uint8_t*>(s->pixels), s->w, s->h, s->pitch}; }

struct Shape {
  int w, h, level;
};

class PngRoundTrip : public ::testing::TestWithParam<Shape> {};

TEST_P(PngRoundTrip, ReadsBackAsWritten) {
  const Shape& c = GetParam();
  SDL_Surface* image = busyPicture(c.w, c.h);
  const auto png = encodePng(viewOf(image), c.level);
  ASSERT_FALSE(png.empty());
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  SDL_Surface* read = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_EQ(read->w, c.w);
  ASSERT_EQ(read->h, c.h);
  for (int y = 0; y < c.h; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<Uint8*>(read->pixels) + y * read->pitch,
                          static_cast<Uint8*>(image->pixels) + y * image->pitch, static_cast<std::size_t>(c.w) * 4),
              0)
        << "row " << y;
  }
  for (SDL_Surface* s : {image, decoded, read}) SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PngRoundTrip,
                         ::testing::Values(Shape{1, 1, 3}, Shape{1, 9, 1}, Shape{9, 1, 6}, Shape{37, 23, 0},
                                           Shape{64, 48, 9}, Shape{30, 20, 3}));

TEST(PngEncoder, NothingToEncodeGivesNoBytes) { EXPECT_TRUE(encodePng(RgbaPixels{}).empty()); }

TEST(PngEncoder, APictureStoredBottomUpIsWrittenUpright) {
  SDL_Surface* image = busyPicture(13, 7);
  const auto png = encodePng(viewOf(image), kPngZlibLevel, PngRows::BottomUp);
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  SDL_Surface* read = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < 7; ++y) {
    EXPECT_EQ(std::memcmp(static_cast<Uint8*>(read->pixels) + y * read->pitch,
                          static_cast<Uint8*>(image->pixels) + (6 - y) * image->pitch, 13 * 4),
              0)
        << "row " << y;
  }
  for (SDL_Surface* s : {image, decoded, read}) SDL_FreeSurface(s);
}

}  // namespace
