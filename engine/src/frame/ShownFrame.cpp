#include "ShownFrame.hpp"

#include <algorithm>
#include <cstring>

#include "render/TextureSdl.hpp"

namespace engine {
namespace {

bool sameVertices(const DrawList::Vertices& a, const DrawList::Vertices& b) {
  static_assert(sizeof(Vertex) == 2 * sizeof(float) * 2 + sizeof(Color4B), "vertices compare as bytes: no padding");
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

bool sameBatches(const std::vector<DrawBatch>& a, const std::vector<DrawBatch>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawBatch& x, const DrawBatch& y) {
    return x.texture == y.texture && x.blend == y.blend && x.firstIndex == y.firstIndex && x.indexCount == y.indexCount;
  });
}

}  // namespace

void ShownFrame::findCopies(const DrawList& list, SDL_Renderer* renderer) {
  found_.clear();
  for (const DrawBatch& batch : list.batches()) {
    found_.push_back(batch.texture != nullptr ? Texture::Sdl::copyFor(*batch.texture, renderer) : nullptr);
  }
}

bool ShownFrame::shows(const DrawList& list, const Output& output, SDL_Renderer* renderer) {
  findCopies(list, renderer);
  return known_ && output == output_ && sameBatches(list.batches(), list_.batches()) &&
         sameVertices(list.vertices(), list_.vertices()) && found_ == copies_;
}

void ShownFrame::shownNow(const DrawList& list, const Output& output) {
  list_ = list;
  copies_ = found_;
  output_ = output;
  known_ = true;
}

}  // namespace engine
