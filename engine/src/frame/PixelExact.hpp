// Two facts about a shape already placed in output pixels (y down), behind the painter's two
// shortcuts. Where an image's texels land one to one on whole pixels, nearest sampling reads the
// very texel smoothing would (every pixel centre falls on a texel centre) for a fraction of the
// work. Where one opaque image covers the whole output, what lies beneath it never shows, so the
// output needs no clearing and the image no blending. Pure functions: no SDL, no state.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

// Whether the triangle or parallelogram with these corners (pixels) and texel positions (texture
// coordinates times the image's size in pixels) takes every pixel's centre onto a texel's centre:
// each corner on a whole pixel and a whole texel, and the texels stepping by one per pixel along
// each axis, mirrored or not. Within 1/1024 of a pixel, so smoothing at any point inside could
// weigh a neighbouring texel by no more than that: less than half a step of 8-bit colour. Turned,
// scaled, sheared or degenerate shapes, and points that are not finite, do not.
bool mapsTexelsOneToOne(std::span<const Vec2> pixels, std::span<const Vec2> texels);
// The same for every quad of a textured batch of the list, and for every triangle of a mesh over
// a texture of w x h pixels; `xy` holds each vertex's pixel, x then y.
bool quadsMapOneToOne(const DrawList& list, const DrawBatch& batch, const float* xy);
bool trianglesMapOneToOne(std::span<const Vertex> vertices, const std::vector<int>& indices, const float* xy, int w,
                          int h);

// Whether the quad of corners bottom-left, bottom-right, top-right, top-left (pixels) is an
// upright rectangle, mirrored or not, that holds the whole w x h output, edges included. A turned
// one does not count, though it may cover: SDL's software filler leaves the output's edge pixels
// under a turned quad's edges to chance, and a background lies upright.
bool coversOutput(const Vec2 (&corners)[4], float w, float h);

}  // namespace engine
