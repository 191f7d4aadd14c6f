// Particles' quads, written once, straight into the draw list. Worked out field by field first
// (corners and colours of every particle, four at a time: the kernels' pointers reach nothing
// else, so the compiler uses vector operations), then stored as vertices with the box they fill.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "ParticlePool.hpp"
#include "SinCos.hpp"
#include "engine/render/DrawList.hpp"

namespace engine::particles {
namespace {

constexpr float kRadiansPerDegree = static_cast<float>(M_PI) / 180.0f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
std::uint32_t toByte(float unit, float scale) { return static_cast<std::uint32_t>(clamp01(unit) * scale + 0.5f); }

float min4(float a, float b, float c, float d) { return std::min(std::min(a, b), std::min(c, d)); }
float max4(float a, float b, float c, float d) { return std::max(std::max(a, b), std::max(c, d)); }

// Every particle's four corners (bottom-left, bottom-right, top-right, top-left) and colour,
// reused from system to system and frame to frame.
struct Worked {
  std::vector<float> x[4], y[4];
  std::vector<std::uint32_t> color;
  void fit(std::size_t n) {
    if (color.size() >= n) return;
    for (auto& v : x) v.resize(n);
    for (auto& v : y) v.resize(n);
    color.resize(n);
  }
};

void cornerKernel(std::size_t end, const QuadLook& look, const float* __restrict originX,
                  const float* __restrict originY, const float* __restrict px, const float* __restrict py,
                  const float* __restrict size, const float* __restrict rotation, float* __restrict x0,
                  float* __restrict y0, float* __restrict x1, float* __restrict y1, float* __restrict x2,
                  float* __restrict y2, float* __restrict x3, float* __restrict y3) {
  const Affine toDraw = look.originToDraw;
  const Affine linear = look.linear;
  const float ySign = look.ySign;
  for (std::size_t i = 0; i < end; ++i) {
    const float half = size[i] * 0.5f;
    const Vec2 centre = toDraw.apply({originX[i], originY[i]}) + linear.apply({px[i], py[i] * ySign});
    const float spin = rotation[i];
    const SinCos turn = sinCos(-spin * ySign * kRadiansPerDegree);
    const float cs = spin != 0.0f ? turn.cos : 1.0f;
    const float sn = spin != 0.0f ? turn.sin : 0.0f;
    // The quad's half axes, turned by the particle's spin and then by the node's transform.
    const Vec2 ex = linear.apply({cs * half, sn * half});
    const Vec2 ey = linear.apply({-sn * half, cs * half});
    const Vec2 bl = centre - ex - ey, br = centre + ex - ey, tr = centre + ex + ey, tl = centre - ex + ey;
    x0[i] = bl.x;
    y0[i] = bl.y;
    x1[i] = br.x;
    y1[i] = br.y;
    x2[i] = tr.x;
    y2[i] = tr.y;
    x3[i] = tl.x;
    y3[i] = tl.y;
  }
}

// Colours as Color4B's bytes, in memory order r, g, b, a.
static_assert(std::endian::native == std::endian::little);
void colorKernel(std::size_t end, const QuadLook& look, const float* __restrict r, const float* __restrict g,
                 const float* __restrict b, const float* __restrict a, std::uint32_t* __restrict color) {
  const auto opacity = static_cast<float>(look.opacity);
  const auto tintR = static_cast<float>(look.tint.r), tintG = static_cast<float>(look.tint.g),
             tintB = static_cast<float>(look.tint.b);
  for (std::size_t i = 0; i < end; ++i) {
    color[i] = toByte(r[i], tintR) | toByte(g[i], tintG) << 8 | toByte(b[i], tintB) << 16 | toByte(a[i], opacity) << 24;
  }
}

}  // namespace

void drawQuads(const ParticlePool& pool, std::size_t live, const QuadLook& look, const Texture* texture,
               BlendMode blend, DrawList& list) {
  static thread_local Worked w;
  w.fit(pool.capacity());
  cornerKernel(live, look, pool.originX, pool.originY, pool.x, pool.y, pool.size, pool.rotation, w.x[0].data(),
               w.y[0].data(), w.x[1].data(), w.y[1].data(), w.x[2].data(), w.y[2].data(), w.x[3].data(),
               w.y[3].data());
  colorKernel(live, look, pool.r, pool.g, pool.b, pool.a, w.color.data());

  Vertex* const first = list.roomForQuads(live);
  Vertex* out = first;
  float lowX = std::numeric_limits<float>::infinity(), lowY = lowX;
  float highX = -lowX, highY = -lowX;
  constexpr float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f}, kV[4] = {1.0f, 1.0f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < live; ++i) {
    Color4B c;  // the four channels packed in one word; memcpy, as the browser's library lacks bit_cast
    static_assert(sizeof c == sizeof w.color[i]);
    std::memcpy(static_cast<void*>(&c), &w.color[i], sizeof c);
    for (int k = 0; k < 4; ++k) out[k] = {{w.x[k][i], w.y[k][i]}, kU[k], kV[k], c};
    // Particles of no size or alpha draw nothing: the next quad takes the place.
    if (pool.size[i] * 0.5f > 0.0f && c.a != 0) {
      lowX = std::min(lowX, min4(w.x[0][i], w.x[1][i], w.x[2][i], w.x[3][i]));
      lowY = std::min(lowY, min4(w.y[0][i], w.y[1][i], w.y[2][i], w.y[3][i]));
      highX = std::max(highX, max4(w.x[0][i], w.x[1][i], w.x[2][i], w.x[3][i]));
      highY = std::max(highY, max4(w.y[0][i], w.y[1][i], w.y[2][i], w.y[3][i]));
      out += 4;
    }
  }
  list.keepQuads(texture, blend, static_cast<std::size_t>(out - first) / 4, {lowX, lowY}, {highX, highY});
}

}  // namespace engine::particles
