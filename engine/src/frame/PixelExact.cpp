#include "PixelExact.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.hpp"

namespace engine {
namespace {

constexpr double kTolerance = 1.0 / 1024.0;

// The whole number within kTolerance of v, if there is one (false for NaN and infinities).
bool whole(double v, double& rounded) {
  rounded = std::round(v);
  return std::abs(v - rounded) <= kTolerance;
}

}  // namespace

bool mapsTexelsOneToOne(std::span<const Vec2> pixels, std::span<const Vec2> texels) {
  constexpr std::size_t kMost = 4;
  const std::size_t n = std::min(pixels.size(), texels.size());
  if (n < 3 || n > kMost) return false;
  double px[kMost], py[kMost], tx[kMost], ty[kMost];
  for (std::size_t i = 0; i < n; ++i) {
    if (!whole(pixels[i].x, px[i]) || !whole(pixels[i].y, py[i]) || !whole(texels[i].x, tx[i]) ||
        !whole(texels[i].y, ty[i])) {
      return false;
    }
  }
  const double area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (area == 0) return false;
  // Whole numbers all: the steps compare exactly. Each axis may run mirrored, on its own.
  for (const double sx : {1.0, -1.0}) {
    for (const double sy : {1.0, -1.0}) {
      bool matches = true;
      for (std::size_t i = 1; i < n && matches; ++i) {
        matches = tx[i] - tx[0] == sx * (px[i] - px[0]) && ty[i] - ty[0] == sy * (py[i] - py[0]);
      }
      if (matches) return true;
    }
  }
  return false;
}

bool quadsMapOneToOne(const DrawList& list, const DrawBatch& batch, const float* xy) {
  const float w = static_cast<float>(batch.texture->width()), h = static_cast<float>(batch.texture->height());
  for (std::uint32_t q = batch.firstIndex; q + 5 < batch.firstIndex + batch.indexCount; q += 6) {
    const auto base = static_cast<std::size_t>(list.indices()[q]);
    Vec2 pixels[4], texels[4];
    for (std::size_t k = 0; k < 4; ++k) {
      const Vertex& v = list.vertices()[base + k];
      pixels[k] = {xy[2 * (base + k)], xy[2 * (base + k) + 1]};
      texels[k] = {v.u * w, v.v * h};
    }
    if (!mapsTexelsOneToOne(pixels, texels)) return false;
  }
  return true;
}

bool trianglesMapOneToOne(std::span<const Vertex> vertices, const std::vector<int>& indices, const float* xy, int w,
                          int h) {
  for (std::size_t q = 0; q + 2 < indices.size(); q += 3) {
    Vec2 pixels[3], texels[3];
    for (std::size_t k = 0; k < 3; ++k) {
      const auto i = static_cast<std::size_t>(indices[q + k]);
      pixels[k] = {xy[2 * i], xy[2 * i + 1]};
      texels[k] = {vertices[i].u * static_cast<float>(w), vertices[i].v * static_cast<float>(h)};
    }
    if (!mapsTexelsOneToOne(pixels, texels)) return false;
  }
  return true;
}

bool coversOutput(const Vec2 (&c)[4], float w, float h) {
  const auto same = [](float a, float b) { return std::abs(double{a} - b) <= kTolerance; };
  const bool upright = same(c[0].y, c[1].y) && same(c[2].y, c[3].y) && same(c[0].x, c[3].x) && same(c[1].x, c[2].x);
  if (!upright) return false;
  const float left = std::min(c[0].x, c[1].x), right = std::max(c[0].x, c[1].x);
  const float top = std::min(c[0].y, c[3].y), bottom = std::max(c[0].y, c[3].y);
  return left <= 0 && top <= 0 && right >= w && bottom >= h;
}

}  // namespace engine
