#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// The part of a quad that shows its image's opaque part (Texture.hpp), into `out`; false when it
// shows none of it. Only the quads sprites make are cut (a parallelogram, u along the bottom
// edge, v along the left one, one colour); others are copied as they are. The cut edges sample
// exactly what they did, so what is drawn does not change, only the transparent area around it
// is no longer filled.
bool cutToOpaquePart(const Texture& texture, const Vertex (&in)[4], Vertex (&out)[4]) {
  const Vertex &bl = in[0], &br = in[1], &tr = in[2], &tl = in[3];
  const Vec2 across = br.position - bl.position;
  const Vec2 up = tl.position - bl.position;
  const Vec2 far = bl.position + across + up;
  const bool spriteQuad = bl.u == tl.u && br.u == tr.u && bl.v == br.v && tl.v == tr.v && bl.color == br.color &&
                          bl.color == tr.color && bl.color == tl.color &&
                          std::abs(far.x - tr.position.x) < 0.01f && std::abs(far.y - tr.position.y) < 0.01f;
  std::copy(std::begin(in), std::end(in), std::begin(out));
  if (!spriteQuad) {
    return true;
  }
  const Texture::UvRect& o = texture.opaqueUv();
  const float uLo = std::max(std::min(bl.u, br.u), o.u0), uHi = std::min(std::max(bl.u, br.u), o.u1);
  const float vLo = std::max(std::min(bl.v, tl.v), o.v0), vHi = std::min(std::max(bl.v, tl.v), o.v1);
  if (uLo >= uHi || vLo >= vHi) {
    return false;
  }
  // Where the cut edges lie along the quad's edges, 0 at the bottom-left corner.
  const auto along = [](float from, float to, float value) { return to != from ? (value - from) / (to - from) : 0.0f; };
  const bool uRises = bl.u < br.u;
  const bool vRises = bl.v < tl.v;
  const float s0 = along(bl.u, br.u, uRises ? uLo : uHi), s1 = along(bl.u, br.u, uRises ? uHi : uLo);
  const float t0 = along(bl.v, tl.v, vRises ? vLo : vHi), t1 = along(bl.v, tl.v, vRises ? vHi : vLo);
  const auto corner = [&](float s, float t) {
    Vertex v = bl;
    v.position = bl.position + across * s + up * t;
    v.u = bl.u + (br.u - bl.u) * s;
    v.v = bl.v + (tl.v - bl.v) * t;
    return v;
  };
  out[0] = corner(s0, t0);
  out[1] = corner(s1, t0);
  out[2] = corner(s1, t1);
  out[3] = corner(s0, t1);
  return true;
}

}  // namespace

bool DrawList::outsideCullRect(float minX, float minY, float maxX, float maxY) const {
  // A quad of no area (a node scaled to 0) covers no pixel either.
  return maxX < cullMinX_ || minX > cullMaxX_ || maxY < cullMinY_ || minY > cullMaxY_ || !(maxX > minX) ||
         !(maxY > minY);
}

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Vertex (&given)[4]) {
  // Multiplying by a transparent pixel still darkens what is below, and replacing by one clears
  // it: those quads stay whole.
  Vertex cut[4];
  const bool trim = trimming_ && texture != nullptr && texture->isTrimmed() && blend != BlendMode::Multiply &&
                    blend != BlendMode::Replace;
  if (trim && !cutToOpaquePart(*texture, given, cut)) {
    return;
  }
  const Vertex (&corners)[4] = trim ? cut : given;
  if (culling_) {
    const auto x = [&](int i) { return corners[i].position.x; };
    const auto y = [&](int i) { return corners[i].position.y; };
    if (outsideCullRect(std::min(std::min(x(0), x(1)), std::min(x(2), x(3))),
                        std::min(std::min(y(0), y(1)), std::min(y(2), y(3))),
                        std::max(std::max(x(0), x(1)), std::max(x(2), x(3))),
                        std::max(std::max(y(0), y(1)), std::max(y(2), y(3))))) {
      return;
    }
  }
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    startBatch(texture, blend);
  }
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  if (indices_.size() < vertices_.size() / 4 * 6) {
    appendQuadIndices();
  }
  batches_.back().indexCount += 6;
}

Vertex* DrawList::roomForQuads(std::size_t maxQuads) {
  roomStart_ = vertices_.size();
  vertices_.resize(roomStart_ + 4 * maxQuads);
  return vertices_.data() + roomStart_;
}

void DrawList::keepQuads(const Texture* texture, BlendMode blend, std::size_t written, Vec2 low, Vec2 high) {
  if (written > 0 && culling_ && outsideCullRect(low.x, low.y, high.x, high.y)) {
    written = 0;
  }
  // The batch starts where the room did; the resizes drop the room past the quads kept and
  // touch none of them.
  vertices_.resize(roomStart_);
  if (written == 0) {
    return;
  }
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    startBatch(texture, blend);
  }
  vertices_.resize(roomStart_ + 4 * written);
  growIndices();
  batches_.back().indexCount += static_cast<std::uint32_t>(written * 6);
}

void DrawList::growIndices() {
  while (indices_.size() < vertices_.size() / 4 * 6) {
    appendQuadIndices();
  }
}

void DrawList::startBatch(const Texture* texture, BlendMode blend) {
  batches_.push_back({texture, blend, static_cast<std::uint32_t>(vertices_.size() / 4 * 6), 0});
}

void DrawList::appendQuadIndices() {
  const int base = static_cast<int>(indices_.size() / 6 * 4);
  for (const int k : {0, 1, 2, 0, 2, 3}) {
    indices_.push_back(base + k);
  }
}

void DrawList::clear() {
  vertices_.clear();
  batches_.clear();
}

void DrawList::setCullRect(const Rect& visible) {
  cullMinX_ = visible.minX();
  cullMinY_ = visible.minY();
  cullMaxX_ = visible.maxX();
  cullMaxY_ = visible.maxY();
  culling_ = true;
}

void DrawList::clearCullRect() {
  cullMinX_ = cullMinY_ = -std::numeric_limits<float>::infinity();
  cullMaxX_ = cullMaxY_ = std::numeric_limits<float>::infinity();
  culling_ = false;
}

}  // namespace engine
