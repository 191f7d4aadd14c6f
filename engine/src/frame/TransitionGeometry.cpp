#include "engine/frame/TransitionGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/actions/Easing.hpp"

namespace engine::transition {
namespace {

constexpr float kPi = 3.14159265358979f;

float clamp01(double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); }

// Texture coordinates of a canvas point on a picture of the whole canvas.
void setUv(Vertex& v, Vec2 ofPicture, Size canvas) {
  v.u = std::clamp(ofPicture.x / canvas.width, 0.0f, 1.0f);
  v.v = std::clamp(1.0f - ofPicture.y / canvas.height, 0.0f, 1.0f);
}

Rect whole(Size canvas) { return {0, 0, canvas.width, canvas.height}; }

}  // namespace

Mesh pictureQuad(Picture picture, const Rect& onCanvas, const Rect& ofPicture, Size canvas, Color4B tint) {
  Mesh mesh;
  pictureQuadInto(mesh, picture, onCanvas, ofPicture, canvas, tint);
  return mesh;
}

void pictureQuadInto(Mesh& mesh, Picture picture, const Rect& onCanvas, const Rect& ofPicture, Size canvas,
                     Color4B tint) {
  mesh.picture = picture;
  const Vec2 at[4] = {{onCanvas.minX(), onCanvas.minY()},
                      {onCanvas.maxX(), onCanvas.minY()},
                      {onCanvas.maxX(), onCanvas.maxY()},
                      {onCanvas.minX(), onCanvas.maxY()}};
  const Vec2 from[4] = {{ofPicture.minX(), ofPicture.minY()},
                        {ofPicture.maxX(), ofPicture.minY()},
                        {ofPicture.maxX(), ofPicture.maxY()},
                        {ofPicture.minX(), ofPicture.maxY()}};
  mesh.vertices.resize(4);
  for (int i = 0; i < 4; ++i) {
    mesh.vertices[i].position = at[i];
    mesh.vertices[i].color = tint;
    setUv(mesh.vertices[i], from[i], canvas);
  }
  mesh.indices.assign({0, 1, 2, 0, 2, 3});
}

float moveInOffset(double progress, float width) { return -width * (1.0f - easing::out(clamp01(progress), 2.0f)); }

FlipState flipState(double progress) {
  const float t = clamp01(progress);
  const float turn = std::cos(kPi * t);
  // The first half turns the old scene away, the second turns the new one in.
  if (t < 0.5f) {
    return {Picture::Outgoing, std::max(0.0f, turn)};
  }
  return {Picture::Incoming, std::max(0.0f, -turn)};
}

float wipeEdge(double progress, float height) { return height * (1.0f - clamp01(progress)); }

float pageCurlAmount(double progress) { return 1.0f - clamp01(progress); }

Mesh pageCurl(float curl, Size page, Picture picture, const CurlOptions& options) {
  Mesh mesh;
  pageCurlInto(mesh, curl, page, picture, options);
  return mesh;
}

void pageCurlInto(Mesh& mesh, float curl, Size page, Picture picture, const CurlOptions& options) {
  mesh.picture = picture;
  const int cols = std::max(1, options.columns);
  const int rows = std::max(1, options.rows);
  const float slant = options.slantDegrees * kPi / 180.0f;
  // Across the cylinder's axis, pointing at the bottom-right corner, which lifts first.
  const Vec2 across{std::cos(slant), -std::sin(slant)};
  const auto along = [&](Vec2 p) { return p.x * across.x + p.y * across.y; };
  const float sMin = std::min({along({0, 0}), along({page.width, 0}), along({0, page.height}),
                               along({page.width, page.height})});
  const float sMax = std::max({along({0, 0}), along({page.width, 0}), along({0, page.height}),
                               along({page.width, page.height})});
  const float radius = std::max(1.0f, options.radiusFraction * page.width);
  const float halfTurn = kPi * radius;
  // Curl 0: the axis beyond the page's far corner (all flat); curl 1: so far back that the page,
  // turned over, lies entirely beyond its near corner.
  const float axis = sMax + (sMin - halfTurn - sMax) * std::clamp(curl, 0.0f, 1.0f);

  mesh.vertices.resize(static_cast<std::size_t>((cols + 1) * (rows + 1)));
  for (int j = 0; j <= rows; ++j) {
    for (int i = 0; i <= cols; ++i) {
      Vertex& v = mesh.vertices[static_cast<std::size_t>(j * (cols + 1) + i)];
      const Vec2 flat{page.width * static_cast<float>(i) / static_cast<float>(cols),
                      page.height * static_cast<float>(j) / static_cast<float>(rows)};
      setUv(v, flat, page);
      const float s = along(flat);
      const float d = s - axis;
      float bent = s;
      float shade = 1.0f;
      if (d > 0.0f && d < halfTurn) {
        // Wrapped round the cylinder: the front darkens as it turns away, the back shows.
        const float angle = d / radius;
        bent = axis + radius * std::sin(angle);
        shade = angle <= kPi / 2 ? 0.7f + 0.3f * std::cos(angle) : 0.7f - 0.15f * std::cos(angle);
      } else if (d >= halfTurn) {
        // Past the cylinder: the page lies turned over, back up, mirrored about the axis.
        bent = axis - (d - halfTurn);
        shade = 0.85f;
      }
      v.position = flat + across * (bent - s);
      const auto grey = static_cast<std::uint8_t>(std::lround(255.0f * shade));
      v.color = {grey, grey, grey, 255};
    }
  }

  // The lift grows with the distance across the axis, so cells drawn in that order paint the
  // nearer surface last; the order does not depend on the curl.
  static thread_local std::vector<int> cells;
  cells.resize(static_cast<std::size_t>(cols * rows));
  std::iota(cells.begin(), cells.end(), 0);
  const auto centre = [&](int cell) {
    const float cx = (static_cast<float>(cell % cols) + 0.5f) / static_cast<float>(cols) * page.width;
    const float cy = (static_cast<float>(cell / cols) + 0.5f) / static_cast<float>(rows) * page.height;
    return along({cx, cy});
  };
  std::stable_sort(cells.begin(), cells.end(), [&](int a, int b) { return centre(a) < centre(b); });
  mesh.indices.clear();
  for (int cell : cells) {
    const int i = cell % cols, j = cell / cols;
    const int bl = j * (cols + 1) + i, br = bl + 1, tl = bl + cols + 1, tr = tl + 1;
    mesh.indices.insert(mesh.indices.end(), {bl, br, tr, bl, tr, tl});
  }
}

std::vector<Mesh> frame(TransitionKind kind, double progress, Size canvas) {
  std::vector<Mesh> meshes;
  frameInto(kind, progress, canvas, meshes);
  return meshes;
}

void frameInto(TransitionKind kind, double progress, Size canvas, std::vector<Mesh>& meshes) {
  const Rect all = whole(canvas);
  std::size_t used = 0;
  // The next mesh to fill, keeping the buffers of the mesh that stood there last frame.
  const auto next = [&]() -> Mesh& {
    if (used == meshes.size()) meshes.emplace_back();
    return meshes[used++];
  };
  switch (kind) {
    case TransitionKind::MoveInFromLeft: {
      const float dx = moveInOffset(progress, canvas.width);
      pictureQuadInto(next(), Picture::Outgoing, all, all, canvas);
      pictureQuadInto(next(), Picture::Incoming, {dx, 0, canvas.width, canvas.height}, all, canvas);
      break;
    }
    case TransitionKind::FlipHorizontal: {
      const FlipState flip = flipState(progress);
      const float w = canvas.width * flip.scale;
      pictureQuadInto(next(), flip.picture, {(canvas.width - w) / 2, 0, w, canvas.height}, all, canvas);
      break;
    }
    case TransitionKind::FlipVertical: {
      const FlipState flip = flipState(progress);
      const float h = canvas.height * flip.scale;
      pictureQuadInto(next(), flip.picture, {0, (canvas.height - h) / 2, canvas.width, h}, all, canvas);
      break;
    }
    case TransitionKind::VerticalBarWipe: {
      const Rect left{0, 0, canvas.width, wipeEdge(progress, canvas.height)};
      pictureQuadInto(next(), Picture::Incoming, all, all, canvas);
      if (left.size.height > 0) {
        pictureQuadInto(next(), Picture::Outgoing, left, left, canvas);
      }
      break;
    }
    case TransitionKind::PageTurnBackward:
      pictureQuadInto(next(), Picture::Outgoing, all, all, canvas);
      pageCurlInto(next(), pageCurlAmount(progress), canvas, Picture::Incoming);
      break;
  }
  meshes.resize(used);
}

}  // namespace engine::transition
