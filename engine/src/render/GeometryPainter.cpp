/*
 * Turns coloured, textured vertices in design points into SDL_RenderGeometryRaw calls. Both paint
 * overloads first run toPixels, which fills xy_ with one pixel position per vertex, and finish in
 * submit, which takes positions from a separate array but colours and texture coordinates from the
 * vertices themselves. A draw list goes out batch by batch, either with its indices shifted to the
 * batch's own vertices or, on a software renderer, cut into small cells by paintTiled.
 */
#include "GeometryPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Only SDL's built-in modes: the software renderer has no custom blend functions.
constexpr std::array<SDL_BlendMode, 3> kBlendModes = {
    SDL_BLENDMODE_BLEND,  // Alpha
    SDL_BLENDMODE_ADD,    // Additive
    SDL_BLENDMODE_MOD,    // Multiply
};

SDL_BlendMode toSdl(BlendMode blend) { return kBlendModes[static_cast<std::size_t>(blend)]; }

// Quads up to this many pixels on a side draw correctly with SDL's software filler.
constexpr float kLargestSoftwareCell = 256.0f;

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mixByte = [t](std::uint8_t x, std::uint8_t y) {
    // Worked in float so that a falling channel does not wrap, and 0.5 is added because the cast
    // truncates: 10 to 20 at t = 0.25 gives 12.5, stored as 13.
    return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
  };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          mix(a.u, b.u),
          mix(a.v, b.v),
          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
           mixByte(a.color.a, b.color.a)}};
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

GeometryPainter::GeometryPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // The flags are read only when the query succeeded; after a failed one the renderer counts as
  // not software.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A 960 x 640 design on a 1920 x 960 output gives sx = 2, sy = 1.5 and outputHeight = 960. An
// empty design keeps a scale of 1 instead of dividing by zero.
CanvasMapping CanvasMapping::exactFit(Size design, int outputWidth, int outputHeight) {
  const float w = static_cast<float>(outputWidth);
  const float h = static_cast<float>(outputHeight);
  if (design.width <= 0 || design.height <= 0) {
    return {1.0f, 1.0f, h};
  }
  return {w / design.width, h / design.height, h};
}

// Overwrites xy_, keeping it parallel to the vertices: vertex i lands in floats 2i and 2i + 1.
// With sx = 2, sy = 1.5 and a height of 960, (100, 50) becomes (200, 885).
void GeometryPainter::toPixels(const Vertex* vertices, std::size_t count, const CanvasMapping& mapping) {
  xy_.resize(count * 2);
  float* out = xy_.data();
  for (std::size_t i = 0; i < count; ++i) {
    out[2 * i] = vertices[i].position.x * mapping.sx;
    out[2 * i + 1] = mapping.outputHeight - vertices[i].position.y * mapping.sy;
  }
}

void GeometryPainter::paint(const DrawList& list, const CanvasMapping& mapping) {
  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  if (vertices.empty()) {
    return;
  }
  toPixels(vertices.data(), vertices.size(), mapping);
  for (const DrawBatch& batch : list.batches()) {
    if (batch.indexCount == 0) {
      continue;
    }
    SDL_Texture* texture = nullptr;
    if (batch.texture != nullptr) {
      texture = batch.texture->sdlTexture(renderer_);
      // To submit, a null texture means plain coloured triangles, so a batch whose texture could
      // not be had is skipped rather than drawn as solid quads.
      if (texture == nullptr) {
        continue;  // logged by the texture
      }
    }
    if (software_) {
      paintTiled(texture, batch, vertices, indices);
      continue;
    }
    // Hand SDL only the batch's own vertices: it checks every vertex it is given, per call.
    const int* first = indices.data() + batch.firstIndex;
    const auto [lo, hi] = std::minmax_element(first, first + batch.indexCount);
    // The lowest index becomes 0 and the position and vertex pointers move up by as much: a batch
    // using vertices 20 to 23 is sent as 0 to 3 with a count of 4. The indices still point at the
    // same corners.
    const int base = *lo;
    rebased_.resize(batch.indexCount);
    for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
      rebased_[i] = first[i] - base;
    }
    submit(texture, batch.blend, xy_.data() + 2 * base, vertices.data() + base, *hi - base + 1, rebased_.data(),
           static_cast<int>(batch.indexCount));
  }
}

// Splits each quad into a grid of cells no longer than kLargestSoftwareCell on a side and submits
// the whole batch in one call. It reads xy_, so toPixels must have run on these same vertices.
void GeometryPainter::paintTiled(SDL_Texture* texture, const DrawBatch& batch, const std::vector<Vertex>& vertices,
                                 const std::vector<int>& indices) {
  tiled_.clear();
  tiledIndices_.clear();
  // A draw list's batch is whole quads: six indices over four corners BL, BR, TR, TL.
  for (std::uint32_t q = batch.firstIndex; q + 5 < batch.firstIndex + batch.indexCount; q += 6) {
    // Relies on a quad's first index being its bottom-left corner, with the other three corners
    // right after it in the vertex array.
    const int base = indices[q];
    Vertex c[4];
    for (int k = 0; k < 4; ++k) {
      c[k] = vertices[static_cast<std::size_t>(base + k)];
      // Pixels replace design points here, because the cell limit is measured in output pixels.
      c[k].position = {xy_[2 * static_cast<std::size_t>(base + k)], xy_[2 * static_cast<std::size_t>(base + k) + 1]};
    }
    const float across = std::max(distance(c[0].position, c[1].position), distance(c[3].position, c[2].position));
    const float up = std::max(distance(c[0].position, c[3].position), distance(c[1].position, c[2].position));
    // The longer of two opposite sides decides, so 600 by 200 pixels gives 3 by 1 cells. At least
    // one cell is kept, since a side of length 0 would otherwise make the divisions below 0 / 0.
    const int nx = std::max(1, static_cast<int>(std::ceil(across / kLargestSoftwareCell)));
    const int ny = std::max(1, static_cast<int>(std::ceil(up / kLargestSoftwareCell)));
    const int first = static_cast<int>(tiled_.size());
    for (int j = 0; j <= ny; ++j) {
      const float t = static_cast<float>(j) / static_cast<float>(ny);
      // Each row runs between points on the left and right edges, so position, texture coordinates
      // and colour are all blended across the quad. Neighbouring cells share these grid points and
      // leave no seam.
      const Vertex left = lerp(c[0], c[3], t);
      const Vertex right = lerp(c[1], c[2], t);
      for (int i = 0; i <= nx; ++i) {
        tiled_.push_back(lerp(left, right, static_cast<float>(i) / static_cast<float>(nx)));
      }
    }
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        // A row holds nx + 1 points, so the point above is nx + 1 further on. With first = 0, nx =
        // 3, j = 0 and i = 1, bl is 1, tl is 5 and the cell is 1, 2, 6, 1, 6, 5.
        const int bl = first + j * (nx + 1) + i;
        const int tl = bl + nx + 1;
        const int cell[6] = {bl, bl + 1, tl + 1, bl, tl + 1, tl};
        tiledIndices_.insert(tiledIndices_.end(), std::begin(cell), std::end(cell));
      }
    }
  }
  tiledXy_.resize(tiled_.size() * 2);
  for (std::size_t i = 0; i < tiled_.size(); ++i) {
    tiledXy_[2 * i] = tiled_[i].position.x;
    tiledXy_[2 * i + 1] = tiled_[i].position.y;
  }
  submit(texture, batch.blend, tiledXy_.data(), tiled_.data(), static_cast<int>(tiled_.size()),
         tiledIndices_.data(), static_cast<int>(tiledIndices_.size()));
}

// Sends everything in one call with the indices as given, so they must count from the start of
// this vertex array.
void GeometryPainter::paint(SDL_Texture* texture, BlendMode blend, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices, const CanvasMapping& mapping) {
  if (vertices.empty() || indices.empty()) {
    return;
  }
  toPixels(vertices.data(), vertices.size(), mapping);
  submit(texture, blend, xy_.data(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
         static_cast<int>(indices.size()));
}

void GeometryPainter::submit(SDL_Texture* texture, BlendMode blend, const float* xy, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount) {
  if (texture != nullptr) {
    // SDL's software path for axis-aligned quads leaves the texture's modulation at the last
    // vertex colour; the vertex colours carry tint and opacity, so the texture's must be neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, toSdl(blend));
    // Smooth when the canvas is stretched; set once, as some drivers act on it at once.
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture, &scale) == 0 && scale != SDL_ScaleModeLinear) {
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
  } else {
    // Without a texture SDL takes the blend mode from the renderer's draw state.
    SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
  }
  // The cast below reads vertex colours in place as SDL_Color, so the two types must agree in size
  // and in channel order; only the size is checked here.
  static_assert(sizeof(SDL_Color) == sizeof(Color4B));
  if (SDL_RenderGeometryRaw(renderer_, texture, xy, 2 * sizeof(float),
                            reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex), &vertices->u,
                            sizeof(Vertex), vertexCount, indices, indexCount, sizeof(int)) != 0 &&
      !reportedFailure_) {
    // Once: a failing renderer fails every frame.
    engine::log("drawing failed: %s", SDL_GetError());
    reportedFailure_ = true;
  }
}

}  // namespace engine
