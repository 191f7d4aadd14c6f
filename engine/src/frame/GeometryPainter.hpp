// Hands triangles in design points to an SDL renderer: maps them to the output's pixels with the
// exact-fit stretch (each axis on its own, y flipped), sets the texture's blend mode and resets its
// colour and alpha modulation before every draw call, and batches as the draw list does. Images
// are sampled smoothly, except where their texels land one to one on whole pixels (PixelExact.hpp).
// Internal to the renderers; holds scratch buffers so that steady frames allocate nothing.
#pragma once

#include <span>
#include <utility>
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
  float outputWidth = 0.0f;

  static CanvasMapping exactFit(Size design, int outputWidth, int outputHeight);
};

class GeometryPainter {
 public:
  explicit GeometryPainter(SDL_Renderer* renderer);

  // Fills the whole output with one colour, replacing what is there.
  void clear(Color4B colour);
  // Draws the list over what the output shows.
  void paint(const DrawList& list, const CanvasMapping& mapping);
  // Draws the list over the output cleared to `clearColour`. When the list's first quad is an
  // opaque image over the whole output (a background) nothing beneath it could show: the output
  // is not cleared, and that quad replaces its pixels rather than blending over them. The same
  // pixels, with a screenful less to paint and none to read.
  void paintOverClear(const DrawList& list, const CanvasMapping& mapping, Color4B clearColour);
  // Whether four corners (design points: bottom-left, bottom-right, top-right, top-left) placed on
  // the output's pixels make an upright rectangle over all of it (PixelExact.hpp).
  static bool quadCoversOutput(std::span<const Vertex> corners, const CanvasMapping& mapping);
  // Triangles over one SDL texture (null: untextured).
  void paint(SDL_Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
             const std::vector<int>& indices, const CanvasMapping& mapping);

 private:
  // Into xy_. A vertex with a coordinate that is not finite lands on pixel (0, 0); with `quads`
  // its whole quad does, so that it draws nothing rather than a sliver to nowhere.
  void toPixels(const Vertex* vertices, std::size_t count, const CanvasMapping& mapping, bool quads);
  // Whether the list's first quad is an opaque cover of the output.
  bool startsWithOpaqueCover(const DrawList& list, const CanvasMapping& mapping) const;
  // Nearest sampling where texels map one to one (the same pixels for less work), else smooth.
  void sampleFor(SDL_Texture* texture, bool oneToOne);
  void chooseSampling(const DrawList& list);
  void paintBatch(const DrawBatch& batch, const DrawList& list, const CanvasMapping& mapping);
  // SDL's software triangle filler overflows on triangles of a whole screen (SDL 2.26 draws
  // them with seams and wrapped texture); it gets each large quad as a grid of smaller ones.
  // Only the cells that can reach the output are made, so a quad of any size costs at most a
  // screenful of cells.
  void paintTiled(SDL_Texture* texture, const DrawBatch& batch, std::span<const Vertex> vertices,
                  const std::vector<int>& indices, const CanvasMapping& mapping);
  // The same for free triangles (the transitions' meshes): each large one as a triangular grid of
  // small ones; triangles that cannot reach the output are left out.
  void paintSubdivided(SDL_Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                       const std::vector<int>& indices, const CanvasMapping& mapping);
  void submitTiled(SDL_Texture* texture, BlendMode blend);
  void submit(SDL_Texture* texture, BlendMode blend, const float* xy, const Vertex* vertices, int vertexCount,
              const int* indices, int indexCount);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::vector<float> xy_;
  std::vector<int> rebased_;
  std::vector<Vertex> tiled_;
  std::vector<float> tiledXy_;
  std::vector<int> tiledIndices_;
  std::vector<std::pair<const Texture*, bool>> sampling_;  // each textured batch: maps one to one
  bool reportedFailure_ = false;
};

}  // namespace engine
