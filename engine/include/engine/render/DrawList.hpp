// What one frame draws, built by walking the scene graph and handed to a renderer: textured
// triangles in design points (y up), batched into runs that share a texture and a blend mode.
// Building it touches no pixels, so headless frames can build it cheaply or skip it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace engine {

class Texture;

enum class BlendMode : std::uint8_t {
  Alpha,     // source over, straight alpha
  Additive,  // source alpha added onto the destination
  Multiply,  // destination times source colour
  Replace,   // source in place of the destination: for opaque pictures, which then show the same
             // pixels as with Alpha without the destination being read
};

struct Vertex {
  Vec2 position;  // design points
  float u = 0.0f, v = 0.0f;  // 0..1 across the texture, v = 0 at the image's top row
  Color4B color;
};

// A run of triangles that share one texture (null: untextured) and one blend mode.
struct DrawBatch {
  const Texture* texture = nullptr;
  BlendMode blend = BlendMode::Alpha;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  // corners in the order bottom-left, bottom-right, top-right, top-left. A quad that lies wholly
  // outside the cull rectangle is left out: it would cover no pixel.
  void addQuad(const Texture* texture, BlendMode blend, const Vertex (&corners)[4]);
  // Many quads written in place (particles): room for up to maxQuads quads after the list's own,
  // four corners each as addQuad takes them, valid until the list next changes. keepQuads then
  // keeps the first `written` of them as quads of one texture and blend, or none when the box
  // from `low` to `high` (all their corners lie in it, design points) lies wholly outside the
  // cull rectangle or has no area: the quads are culled together, not one by one.
  Vertex* roomForQuads(std::size_t maxQuads);
  void keepQuads(const Texture* texture, BlendMode blend, std::size_t written, Vec2 low, Vec2 high);
  void clear();

  // Quads wholly outside this rectangle (design points) are not added; a renderer sets it to
  // the canvas it draws. Edges count as inside. Unset, every quad is added.
  void setCullRect(const Rect& visible);
  void clearCullRect();
  // Whether quads of images with wide transparent borders are cut to the image's opaque part
  // (Texture.hpp). For GPU renderers only: SDL's software filler rounds a cut quad's edges and
  // texture steps differently, which moves edges inside the image by a pixel.
  void setTrimming(bool trim) { trimming_ = trim; }

  // Grows without filling what it adds: every vertex in it was written by a caller.
  template <class T>
  struct UnfilledAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = UnfilledAllocator<U>;
    };
    UnfilledAllocator() = default;
    template <class U>
    explicit UnfilledAllocator(const UnfilledAllocator<U>&) {}
    template <class U>
    void construct(U*) {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  using Vertices = std::vector<Vertex, UnfilledAllocator<Vertex>>;

  const Vertices& vertices() const { return vertices_; }
  // The triangles of the quads, six indices each: the first 6 x quadCount() are this list's.
  // The pattern depends only on a quad's place, so what a longer list once needed is kept
  // (it may run past the list's own) and a frame writes no indices.
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  bool outsideCullRect(float minX, float minY, float maxX, float maxY) const;
  void startBatch(const Texture* texture, BlendMode blend);
  void appendQuadIndices();
  void growIndices();

  Vertices vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  std::size_t roomStart_ = 0;  // where the room roomForQuads made starts, in vertices
  bool culling_ = false;
  bool trimming_ = false;
  float cullMinX_ = -std::numeric_limits<float>::infinity();
  float cullMinY_ = -std::numeric_limits<float>::infinity();
  float cullMaxX_ = std::numeric_limits<float>::infinity();
  float cullMaxY_ = std::numeric_limits<float>::infinity();
};

}  // namespace engine
