// Where each scene of a transition is drawn at a given progress: pure functions from the progress
// (0 at the start, 1 at the end) to meshes over the two scene pictures, in design points (y up)
// with texture coordinates into the scene's picture (v = 0 at its top row). No pixels here, so the
// shapes can be checked on their own; the renderer draws the meshes with the scenes' pictures,
// in order, over a cleared output.
#pragma once

#include <vector>

#include "engine/frame/Transition.hpp"
#include "engine/render/DrawList.hpp"

namespace engine::transition {

enum class Picture { Outgoing, Incoming };

struct Mesh {
  Picture picture = Picture::Outgoing;
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // triangles
};

// The meshes to draw, bottom first.
std::vector<Mesh> frame(TransitionKind kind, double progress, Size canvas);
// The same into the meshes of an earlier frame, whose buffers are reused: a transition allocates
// on its first frame only.
void frameInto(TransitionKind kind, double progress, Size canvas, std::vector<Mesh>& meshes);

// --- The shapes, one per kind --------------------------------------------------------------------
// Move in from the left: the incoming scene's x offset (from -width to 0, easing out).
float moveInOffset(double progress, float width);
// Flips: the visible scene and its scale across the turning axis (1 flat, 0 edge-on).
struct FlipState {
  Picture picture;
  float scale;
};
FlipState flipState(double progress);
// Vertical bar wipe: the height, from the bottom, of what is left of the outgoing picture.
float wipeEdge(double progress, float height);
// Page turn backwards: how far the incoming page is still curled (1 all turned away, 0 flat).
float pageCurlAmount(double progress);

// A page of size `page` (with its picture) bent around a cylinder whose axis crosses the page
// at a slant: curl 0 lies flat, curl 1 has turned it entirely off the page. The page's cells are
// ordered so that drawing them in order paints the nearer surface over the farther one.
struct CurlOptions {
  int columns = 24;
  int rows = 32;
  float radiusFraction = 0.12f;  // cylinder radius as a part of the page width
  float slantDegrees = 12.0f;     // tilt of the axis from the vertical
};
Mesh pageCurl(float curl, Size page, Picture picture, const CurlOptions& options = {});
void pageCurlInto(Mesh& mesh, float curl, Size page, Picture picture, const CurlOptions& options = {});

// A rectangle of the canvas showing the same rectangle of the picture (a full-screen quad when
// the rectangle is the canvas).
Mesh pictureQuad(Picture picture, const Rect& onCanvas, const Rect& ofPicture, Size canvas, Color4B tint = {});
void pictureQuadInto(Mesh& mesh, Picture picture, const Rect& onCanvas, const Rect& ofPicture, Size canvas,
                     Color4B tint = {});

}  // namespace engine::transition
