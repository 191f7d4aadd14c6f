// Hands triangles in design points to an SDL renderer: maps them to the output's pixels with the
// exact-fit stretch (each axis on its own, y flipped), sets the texture's blend mode and resets its
// colour and alpha modulation before every draw call, and batches as the draw list does.
// Internal to the renderers; holds scratch buffers so that steady frames allocate nothing.
#pragma once

#include <vector>

#include "engine/render/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Design point (x, y) lands on pixel (x * sx, outputHeight - y * sy).
struct CanvasMapping {
  float sx = 1.0f;
  float sy = 1.0f;
  float outputHeight = 0.0f;

  static CanvasMapping exactFit(Size design, int outputWidth, int outputHeight);
};

class GeometryPainter {
 public:
  explicit GeometryPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void paint(const DrawList& list, const CanvasMapping& mapping);
  // Triangles over one SDL texture (null: untextured).
  void paint(SDL_Texture* texture, BlendMode blend, const std::vector<Vertex>& vertices,
             const std::vector<int>& indices, const CanvasMapping& mapping);

 private:
  void toPixels(const Vertex* vertices, std::size_t count, const CanvasMapping& mapping);
  void submit(SDL_Texture* texture, BlendMode blend, const float* xy, const Vertex* vertices, int vertexCount,
              const int* indices, int indexCount);

  SDL_Renderer* renderer_;
  std::vector<float> xy_;
  std::vector<int> rebased_;
  bool reportedFailure_ = false;
};

}  // namespace engine
