// Pictures for drawing tests: textures of plain colours made in memory, and reading single pixels
// of a frame read back from a renderer (top-left origin, as SDL's surfaces are).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Geometry.hpp"
#include "engine/render/Texture.hpp"
#include "render/TextureSdl.hpp"

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Color4B c) {
  return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace testsupport {

using engine::Color4B;

inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};
inline constexpr Color4B kBlack{0, 0, 0, 255};

inline void putPixel(SDL_Surface* s, int x, int y, Color4B c) {
  auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

// A w x h image whose left part (x < splitX) is `left` and the rest `right`.
inline std::shared_ptr<engine::Texture> paintedTexture(int w, int h, Color4B left, Color4B right, int splitX) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      putPixel(s, x, y, x < splitX ? left : right);
    }
  }
  return engine::Texture::Sdl::fromSurface(s, "painted");
}

inline std::shared_ptr<engine::Texture> solidTexture(int w, int h, Color4B c) { return paintedTexture(w, h, c, c, w); }

// Top half `top`, bottom half `bottom`.
inline std::shared_ptr<engine::Texture> stackedTexture(int w, int h, Color4B top, Color4B bottom) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      putPixel(s, x, y, y < h / 2 ? top : bottom);
    }
  }
  return engine::Texture::Sdl::fromSurface(s, "stacked");
}

inline Color4B pixelAt(const engine::Texture& picture, int x, int y) {
  const SDL_Surface* s = engine::Texture::Sdl::surfaceOf(picture);
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult closeTo(Color4B actual, Color4B expected, int tolerance = 3) {
  const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure() << actual << " is not " << expected;
  }
  return ::testing::AssertionSuccess();
}

// Writes the picture where a person can look at it when a test needs explaining.
inline void keepPicture(const engine::Texture& picture, const std::string& name) {
  if (const char* folder = std::getenv("QUILLABY_TEST_PICTURES")) {
    IMG_SavePNG(engine::Texture::Sdl::surfaceOf(picture), (std::string(folder) + "/" + name + ".png").c_str());
  }
}

}  // namespace testsupport
