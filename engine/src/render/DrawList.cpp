#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <iterator>

namespace engine {

bool DrawList::outsideCullRect(const Vertex (&c)[4]) const {
  const float minX = std::min(std::min(c[0].position.x, c[1].position.x), std::min(c[2].position.x, c[3].position.x));
  const float maxX = std::max(std::max(c[0].position.x, c[1].position.x), std::max(c[2].position.x, c[3].position.x));
  const float minY = std::min(std::min(c[0].position.y, c[1].position.y), std::min(c[2].position.y, c[3].position.y));
  const float maxY = std::max(std::max(c[0].position.y, c[1].position.y), std::max(c[2].position.y, c[3].position.y));
  return maxX < cullMinX_ || minX > cullMaxX_ || maxY < cullMinY_ || minY > cullMaxY_;
}

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Vertex (&corners)[4]) {
  if (culling_ && outsideCullRect(corners)) {
    return;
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

void DrawList::addQuads(const Texture* texture, BlendMode blend, const Vertex* corners, std::size_t quadCount) {
  if (quadCount == 0) {
    return;
  }
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    startBatch(texture, blend);
  }
  const std::size_t before = vertices_.size();
  if (!culling_) {
    vertices_.insert(vertices_.end(), corners, corners + 4 * quadCount);
  } else {
    for (std::size_t q = 0; q < quadCount; ++q) {
      const Vertex (&quad)[4] = *reinterpret_cast<const Vertex(*)[4]>(corners + 4 * q);
      if (!outsideCullRect(quad)) vertices_.insert(vertices_.end(), quad, quad + 4);
    }
  }
  growIndices();
  batches_.back().indexCount += static_cast<std::uint32_t>((vertices_.size() - before) / 4 * 6);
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
