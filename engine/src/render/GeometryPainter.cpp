#include "GeometryPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>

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

}  // namespace

CanvasMapping CanvasMapping::exactFit(Size design, int outputWidth, int outputHeight) {
  const float w = static_cast<float>(outputWidth);
  const float h = static_cast<float>(outputHeight);
  if (design.width <= 0 || design.height <= 0) {
    return {1.0f, 1.0f, h};
  }
  return {w / design.width, h / design.height, h};
}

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
      if (texture == nullptr) {
        continue;  // logged by the texture
      }
    }
    // Hand SDL only the batch's own vertices: it checks every vertex it is given, per call.
    const int* first = indices.data() + batch.firstIndex;
    const auto [lo, hi] = std::minmax_element(first, first + batch.indexCount);
    const int base = *lo;
    rebased_.resize(batch.indexCount);
    for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
      rebased_[i] = first[i] - base;
    }
    submit(texture, batch.blend, xy_.data() + 2 * base, vertices.data() + base, *hi - base + 1, rebased_.data(),
           static_cast<int>(batch.indexCount));
  }
}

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
    SDL_SetRenderDrawBlendMode(renderer_, toSdl(blend));
  }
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
