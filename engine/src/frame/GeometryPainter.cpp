#include "GeometryPainter.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "PixelExact.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"
#include "render/TextureSdl.hpp"

namespace engine {
namespace {

// Only SDL's built-in modes: the software renderer has no custom blend functions.
constexpr std::array<SDL_BlendMode, 4> kBlendModes = {
    SDL_BLENDMODE_BLEND,  // Alpha
    SDL_BLENDMODE_ADD,    // Additive
    SDL_BLENDMODE_MOD,    // Multiply
    SDL_BLENDMODE_NONE,   // Replace
};

SDL_BlendMode toSdl(BlendMode blend) { return kBlendModes[static_cast<std::size_t>(blend)]; }

// Quads up to this many pixels on a side draw correctly with SDL's software filler.
constexpr double kLargestSoftwareCell = 256.0;
constexpr double kMaxCellsAcross = 64.0;

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  auto mixByte = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
  };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          mix(a.u, b.u),
          mix(a.v, b.v),
          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
           mixByte(a.color.a, b.color.a)}};
}

// A box of the quad's own parameters (s along BL->BR, t along BL->TL), within [0, 1].
struct ParameterRange {
  double s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  bool empty() const { return !(s0 < s1) || !(t0 < t1); }
};

// The parameters of the part of the quad that can reach the w x h output: the box around the
// output's corners taken back into the quad's parameters, cut to the quad. Nothing for a quad
// that lies wholly outside, or that has no area.
ParameterRange visiblePart(const Vertex (&c)[4], float w, float h) {
  const ParameterRange none{0, 0, 0, 0};
  float left = c[0].position.x, right = left, top = c[0].position.y, bottom = top;
  for (const Vertex& v : c) {
    left = std::min(left, v.position.x);
    right = std::max(right, v.position.x);
    top = std::min(top, v.position.y);
    bottom = std::max(bottom, v.position.y);
  }
  if (right <= 0 || bottom <= 0 || left >= w || top >= h) return none;
  if (left >= 0 && top >= 0 && right <= w && bottom <= h) return {};  // wholly inside
  const double ox = c[0].position.x, oy = c[0].position.y;
  const double sx = c[1].position.x - ox, sy = c[1].position.y - oy;
  const double tx = c[3].position.x - ox, ty = c[3].position.y - oy;
  const double det = sx * ty - sy * tx;
  if (!(std::abs(det) > 1e-9)) return none;
  ParameterRange r{1, 0, 1, 0};
  for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, {double{w}, 0.0}, {double{w}, double{h}}, {0.0, double{h}}}) {
    const double px = cx - ox, py = cy - oy;
    const double s = (px * ty - py * tx) / det;
    const double t = (sx * py - sy * px) / det;
    r.s0 = std::min(r.s0, s);
    r.s1 = std::max(r.s1, s);
    r.t0 = std::min(r.t0, t);
    r.t1 = std::max(r.t1, t);
  }
  return {std::max(r.s0, 0.0), std::min(r.s1, 1.0), std::max(r.t0, 0.0), std::min(r.t1, 1.0)};
}

// SDL refuses a whole call when one texture coordinate lies outside 0..1, which rounding in the
// mixes below can do by a hair.
float unitRange(double uv) { return static_cast<float>(std::clamp(uv, 0.0, 1.0)); }

// The point of the quad at parameters (s, t), worked out in double so that a cell of a huge
// quad lands where it should; kept within a band around the w x h output, which no visible
// cell leaves, so that SDL never sees a coordinate it cannot hold.
Vertex pointOf(const Vertex (&c)[4], double s, double t, float w, float h) {
  auto mix = [s, t](double bl, double br, double tr, double tl) {
    return (1 - t) * ((1 - s) * bl + s * br) + t * ((1 - s) * tl + s * tr);
  };
  constexpr double kBand = 16384.0;
  const double x = mix(c[0].position.x, c[1].position.x, c[2].position.x, c[3].position.x);
  const double y = mix(c[0].position.y, c[1].position.y, c[2].position.y, c[3].position.y);
  const Vertex bottom = lerp(c[0], c[1], static_cast<float>(s));
  const Vertex topRow = lerp(c[3], c[2], static_cast<float>(s));
  Vertex v = lerp(bottom, topRow, static_cast<float>(t));
  v.position = {static_cast<float>(std::clamp(x, -kBand, w + kBand)), static_cast<float>(std::clamp(y, -kBand, h + kBand))};
  v.u = unitRange(mix(c[0].u, c[1].u, c[2].u, c[3].u));
  v.v = unitRange(mix(c[0].v, c[1].v, c[2].v, c[3].v));
  return v;
}

double distance(Vec2 a, Vec2 b) { return std::hypot(double{a.x} - b.x, double{a.y} - b.y); }

// Cells along a side of so many pixels, for SDL's software filler.
int cellsFor(double pixels) {
  return static_cast<int>(std::clamp(std::ceil(pixels / kLargestSoftwareCell), 1.0, kMaxCellsAcross));
}

// The point of triangle c at (s, t): c0 + s (c1 - c0) + t (c2 - c0), with its texture coordinates
// and colour in proportion.
Vertex pointOf(const Vertex (&c)[3], double s, double t) {
  const double r = 1 - s - t;
  auto mix = [r, s, t](double a, double b, double d) { return r * a + s * b + t * d; };
  auto mixByte = [&](std::uint8_t a, std::uint8_t b, std::uint8_t d) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix(a, b, d)), 0L, 255L));
  };
  return {{static_cast<float>(mix(c[0].position.x, c[1].position.x, c[2].position.x)),
           static_cast<float>(mix(c[0].position.y, c[1].position.y, c[2].position.y))},
          unitRange(mix(c[0].u, c[1].u, c[2].u)),
          unitRange(mix(c[0].v, c[1].v, c[2].v)),
          {mixByte(c[0].color.r, c[1].color.r, c[2].color.r), mixByte(c[0].color.g, c[1].color.g, c[2].color.g),
           mixByte(c[0].color.b, c[1].color.b, c[2].color.b), mixByte(c[0].color.a, c[1].color.a, c[2].color.a)}};
}

}  // namespace

GeometryPainter::GeometryPainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

CanvasMapping CanvasMapping::exactFit(Size design, int outputWidth, int outputHeight) {
  const float w = static_cast<float>(outputWidth);
  const float h = static_cast<float>(outputHeight);
  if (design.width <= 0 || design.height <= 0) {
    return {1.0f, 1.0f, h, w};
  }
  return {w / design.width, h / design.height, h, w};
}

void GeometryPainter::toPixels(const Vertex* vertices, std::size_t count, const CanvasMapping& mapping, bool quads) {
  xy_.resize(count * 2);
  float* out = xy_.data();
  const std::size_t group = quads ? 4 : 1;
  for (std::size_t first = 0; first < count; first += group) {
    const std::size_t end = std::min(count, first + group);
    bool placeable = true;
    for (std::size_t i = first; i < end; ++i) {
      out[2 * i] = vertices[i].position.x * mapping.sx;
      out[2 * i + 1] = mapping.outputHeight - vertices[i].position.y * mapping.sy;
      placeable = placeable && std::isfinite(out[2 * i]) && std::isfinite(out[2 * i + 1]);
    }
    if (!placeable) std::fill(out + 2 * first, out + 2 * end, 0.0f);
  }
}

void GeometryPainter::clear(Color4B colour) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(renderer_);
}

void GeometryPainter::paint(const DrawList& list, const CanvasMapping& mapping) {
  if (list.vertices().empty()) return;
  toPixels(list.vertices().data(), list.vertices().size(), mapping, true);
  chooseSampling(list);
  for (const DrawBatch& batch : list.batches()) paintBatch(batch, list, mapping);
}

void GeometryPainter::paintOverClear(const DrawList& list, const CanvasMapping& mapping, Color4B clearColour) {
  if (!list.vertices().empty()) toPixels(list.vertices().data(), list.vertices().size(), mapping, true);
  chooseSampling(list);
  if (list.vertices().empty() || !startsWithOpaqueCover(list, mapping)) {
    clear(clearColour);
    for (const DrawBatch& batch : list.batches()) paintBatch(batch, list, mapping);
    return;
  }
  // The cover alone replaces the output; the rest of its batch, if any, blends as it asked.
  const DrawBatch& first = list.batches().front();
  paintBatch({first.texture, BlendMode::Replace, first.firstIndex, 6}, list, mapping);
  paintBatch({first.texture, first.blend, first.firstIndex + 6, first.indexCount - 6}, list, mapping);
  for (auto batch = list.batches().begin() + 1; batch != list.batches().end(); ++batch) {
    paintBatch(*batch, list, mapping);
  }
}

bool GeometryPainter::startsWithOpaqueCover(const DrawList& list, const CanvasMapping& mapping) const {
  const DrawBatch& first = list.batches().front();
  if (first.texture == nullptr || !first.texture->isFullyOpaque() || first.indexCount < 6 ||
      (first.blend != BlendMode::Alpha && first.blend != BlendMode::Replace)) {
    return false;
  }
  const auto base = static_cast<std::size_t>(list.indices()[first.firstIndex]);
  const std::span<const Vertex> quad(list.vertices().data() + base, 4);
  // A texture the renderer refused draws nothing, and would leave the last frame showing.
  return std::all_of(quad.begin(), quad.end(), [](const Vertex& v) { return v.color.a == 255; }) &&
         quadCoversOutput(quad, mapping) && Texture::Sdl::copyFor(*first.texture, renderer_) != nullptr;
}

bool GeometryPainter::quadCoversOutput(std::span<const Vertex> corners, const CanvasMapping& mapping) {
  if (corners.size() != 4) return false;
  Vec2 pixels[4];
  for (std::size_t k = 0; k < 4; ++k) {
    pixels[k] = {corners[k].position.x * mapping.sx, mapping.outputHeight - corners[k].position.y * mapping.sy};
  }
  return coversOutput(pixels, mapping.outputWidth, mapping.outputHeight);
}

void GeometryPainter::paintBatch(const DrawBatch& batch, const DrawList& list, const CanvasMapping& mapping) {
  if (batch.indexCount == 0) return;
  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  SDL_Texture* texture = nullptr;
  if (batch.texture != nullptr) {
    texture = Texture::Sdl::copyFor(*batch.texture, renderer_);
    if (texture == nullptr) return;  // logged by the texture
  }
  if (software_) {
    paintTiled(texture, batch, vertices, indices, mapping);
    return;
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

// Before the list's first draw, so that no sampling changes under draws already queued: nearest
// for an image only when every quad of it in the list lies one to one, so that an image drawn
// both ways in a frame (a flash of a sprite that also stands still) costs no flush between them.
void GeometryPainter::chooseSampling(const DrawList& list) {
  sampling_.clear();
  for (const DrawBatch& batch : list.batches()) {
    if (batch.texture != nullptr) sampling_.push_back({batch.texture, quadsMapOneToOne(list, batch, xy_.data())});
  }
  std::sort(sampling_.begin(), sampling_.end(), [](const auto& a, const auto& b) { return std::less<const Texture*>{}(a.first, b.first); });
  for (std::size_t i = 0; i < sampling_.size();) {
    std::size_t end = i;
    bool oneToOne = true;
    for (; end < sampling_.size() && sampling_[end].first == sampling_[i].first; ++end) oneToOne &= sampling_[end].second;
    if (SDL_Texture* texture = Texture::Sdl::copyFor(*sampling_[i].first, renderer_)) sampleFor(texture, oneToOne);
    i = end;
  }
}

void GeometryPainter::sampleFor(SDL_Texture* texture, bool oneToOne) {
  const SDL_ScaleMode wanted = oneToOne ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode now = SDL_ScaleModeBest;
  if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == wanted) return;
  // SDL hands a texture's sampling to the driver at once, not in draw order: draws of it still
  // queued would take the new one, so they go first.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, wanted);
}

void GeometryPainter::paintTiled(SDL_Texture* texture, const DrawBatch& batch, std::span<const Vertex> vertices,
                                 const std::vector<int>& indices, const CanvasMapping& mapping) {
  tiled_.clear();
  tiledIndices_.clear();
  // A draw list's batch is whole quads: six indices over four corners BL, BR, TR, TL, each quad
  // the image of the unit square under an affine map (s, t) -> c0 + s (c1 - c0) + t (c3 - c0).
  for (std::uint32_t q = batch.firstIndex; q + 5 < batch.firstIndex + batch.indexCount; q += 6) {
    const int base = indices[q];
    Vertex c[4];
    for (int k = 0; k < 4; ++k) {
      c[k] = vertices[static_cast<std::size_t>(base + k)];
      c[k].position = {xy_[2 * static_cast<std::size_t>(base + k)], xy_[2 * static_cast<std::size_t>(base + k) + 1]};
    }
    const ParameterRange range = visiblePart(c, mapping.outputWidth, mapping.outputHeight);
    if (range.empty()) continue;
    // Cells of at most kLargestSoftwareCell pixels over the visible part; a sliver so thin that
    // it would need more than kMaxCellsAcross gets larger cells instead.
    const double across = std::max(distance(c[0].position, c[1].position), distance(c[3].position, c[2].position));
    const double up = std::max(distance(c[0].position, c[3].position), distance(c[1].position, c[2].position));
    const int nx = cellsFor(across * (range.s1 - range.s0));
    const int ny = cellsFor(up * (range.t1 - range.t0));
    const int first = static_cast<int>(tiled_.size());
    for (int j = 0; j <= ny; ++j) {
      const double t = range.t0 + (range.t1 - range.t0) * j / ny;
      for (int i = 0; i <= nx; ++i) {
        const double s = range.s0 + (range.s1 - range.s0) * i / nx;
        tiled_.push_back(pointOf(c, s, t, mapping.outputWidth, mapping.outputHeight));
      }
    }
    for (int j = 0; j < ny; ++j) {
      for (int i = 0; i < nx; ++i) {
        const int bl = first + j * (nx + 1) + i;
        const int tl = bl + nx + 1;
        const int cell[6] = {bl, bl + 1, tl + 1, bl, tl + 1, tl};
        tiledIndices_.insert(tiledIndices_.end(), std::begin(cell), std::end(cell));
      }
    }
  }
  submitTiled(texture, batch.blend);
}

void GeometryPainter::paint(SDL_Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                            const std::vector<int>& indices, const CanvasMapping& mapping) {
  if (vertices.empty() || indices.empty()) {
    return;
  }
  toPixels(vertices.data(), vertices.size(), mapping, false);
  if (int tw = 0, th = 0; texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0) {
    sampleFor(texture, trianglesMapOneToOne(vertices, indices, xy_.data(), tw, th));
  }
  if (software_) {
    paintSubdivided(texture, blend, vertices, indices, mapping);
    return;
  }
  submit(texture, blend, xy_.data(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
         static_cast<int>(indices.size()));
}

void GeometryPainter::paintSubdivided(SDL_Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
                                      const std::vector<int>& indices, const CanvasMapping& mapping) {
  tiled_.clear();
  tiledIndices_.clear();
  for (std::size_t q = 0; q + 2 < indices.size(); q += 3) {
    Vertex c[3];
    float left = 0, right = 0, top = 0, bottom = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      const auto i = static_cast<std::size_t>(indices[q + k]);
      c[k] = vertices[i];
      c[k].position = {xy_[2 * i], xy_[2 * i + 1]};
      left = k == 0 ? c[k].position.x : std::min(left, c[k].position.x);
      right = k == 0 ? c[k].position.x : std::max(right, c[k].position.x);
      top = k == 0 ? c[k].position.y : std::min(top, c[k].position.y);
      bottom = k == 0 ? c[k].position.y : std::max(bottom, c[k].position.y);
    }
    if (right <= 0 || bottom <= 0 || left >= mapping.outputWidth || top >= mapping.outputHeight) continue;
    const int n = cellsFor(std::max({distance(c[0].position, c[1].position), distance(c[1].position, c[2].position),
                                     distance(c[2].position, c[0].position)}));
    // Row j of the triangular grid holds n - j + 1 points; rows before it hold j (n + 1) - j (j - 1) / 2.
    const int first = static_cast<int>(tiled_.size());
    auto at = [first, n](int i, int j) { return first + j * (n + 1) - j * (j - 1) / 2 + i; };
    for (int j = 0; j <= n; ++j) {
      for (int i = 0; i <= n - j; ++i) {
        tiled_.push_back(pointOf(c, static_cast<double>(i) / n, static_cast<double>(j) / n));
      }
    }
    for (int j = 0; j < n; ++j) {
      for (int i = 0; i < n - j; ++i) {
        const int up[3] = {at(i, j), at(i + 1, j), at(i, j + 1)};
        tiledIndices_.insert(tiledIndices_.end(), std::begin(up), std::end(up));
        if (i + 1 < n - j) {
          const int down[3] = {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
          tiledIndices_.insert(tiledIndices_.end(), std::begin(down), std::end(down));
        }
      }
    }
  }
  submitTiled(texture, blend);
}

void GeometryPainter::submit(SDL_Texture* texture, BlendMode blend, const float* xy, const Vertex* vertices,
                             int vertexCount, const int* indices, int indexCount) {
  if (texture != nullptr) {
    // SDL's software path for axis-aligned quads leaves the texture's modulation at the last
    // vertex colour; the vertex colours carry tint and opacity, so the texture's must be neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, toSdl(blend));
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

// Sends the tiled vertices and their triangles, once both are built.
void GeometryPainter::submitTiled(SDL_Texture* texture, BlendMode blend) {
  if (tiledIndices_.empty()) return;
  tiledXy_.resize(tiled_.size() * 2);
  for (std::size_t i = 0; i < tiled_.size(); ++i) {
    tiledXy_[2 * i] = tiled_[i].position.x;
    tiledXy_[2 * i + 1] = tiled_[i].position.y;
  }
  submit(texture, blend, tiledXy_.data(), tiled_.data(), static_cast<int>(tiled_.size()), tiledIndices_.data(),
         static_cast<int>(tiledIndices_.size()));
}

}  // namespace engine
