#include "engine/render/DrawList.hpp"

namespace engine {

void DrawList::addQuad(const Texture* texture, BlendMode blend, const Vertex (&corners)[4]) {
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  const int quadIndices[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
    batches_.push_back({texture, blend, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  indices_.insert(indices_.end(), std::begin(quadIndices), std::end(quadIndices));
  batches_.back().indexCount += 6;
}

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace engine
