#include "NodeTable.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

namespace compose {

Edit setTexture(std::string member, std::string file) {
  return {std::move(member), Edit::Kind::Texture, std::move(file), {}, true};
}
Edit setVisible(std::string member, bool visible) { return {std::move(member), Edit::Kind::Visible, {}, {}, visible}; }
Edit setOpacity(std::string member, std::uint8_t opacity) {
  return {std::move(member), Edit::Kind::Opacity, {}, {float(opacity), 0.0f}, true};
}
Edit setScale(std::string member, float scale) { return setScale(std::move(member), {scale, scale}); }
Edit setScale(std::string member, engine::Vec2 scale) { return {std::move(member), Edit::Kind::Scale, {}, scale, true}; }
Edit moveTo(std::string member, engine::Vec2 position) {
  return {std::move(member), Edit::Kind::Move, {}, position, true};
}

namespace {

std::unique_ptr<engine::Node> makeNode(const NodeRow& row, int& problems) {
  if (row.image.empty()) {
    auto layer = std::make_unique<engine::Layer>();
    layer->init();
    return layer;
  }
  auto sprite = engine::Sprite::create(row.image);
  if (sprite->texture() == nullptr) {
    engine::log("compose: %s: image \"%s\" is missing", row.member.c_str(), row.image.c_str());
    ++problems;
  }
  return sprite;
}

// SDL's software renderer (2.26) maps the texture wrongly across large triangles: a picture the
// size of the canvas shows a skewed copy of itself beyond its diagonal. Pieces of at most
// kPiece points on a side come out right, so every quad is drawn as a grid of smaller ones.
constexpr float kPiece = 128.0f;

engine::Vertex mix(const engine::Vertex (&q)[4], float s, float t) {
  // Bilinear across the corners bottom-left, bottom-right, top-right, top-left.
  const auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
  const auto at = [&](auto field) {
    return lerp(lerp(field(q[0]), field(q[1]), s), lerp(field(q[3]), field(q[2]), s), t);
  };
  engine::Vertex v = q[0];
  v.position = {at([](const engine::Vertex& c) { return c.position.x; }),
                at([](const engine::Vertex& c) { return c.position.y; })};
  v.u = at([](const engine::Vertex& c) { return c.u; });
  v.v = at([](const engine::Vertex& c) { return c.v; });
  return v;
}

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

engine::DrawList inSmallPieces(const engine::DrawList& list) {
  engine::DrawList pieces;
  const auto& vertices = list.vertices();
  for (const engine::DrawBatch& batch : list.batches()) {
    // Every batch is made of whole quads: four vertices, six indices each.
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
      const int base = list.indices()[i];
      const engine::Vertex quad[4] = {vertices[std::size_t(base)], vertices[std::size_t(base) + 1],
                                      vertices[std::size_t(base) + 2], vertices[std::size_t(base) + 3]};
      const int across = std::max(1, int(std::ceil(distance(quad[0].position, quad[1].position) / kPiece)));
      const int up = std::max(1, int(std::ceil(distance(quad[0].position, quad[3].position) / kPiece)));
      for (int a = 0; a < across; ++a) {
        for (int b = 0; b < up; ++b) {
          const float s0 = float(a) / float(across), s1 = float(a + 1) / float(across);
          const float t0 = float(b) / float(up), t1 = float(b + 1) / float(up);
          const engine::Vertex piece[4] = {mix(quad, s0, t0), mix(quad, s1, t0), mix(quad, s1, t1), mix(quad, s0, t1)};
          pieces.addQuad(batch.texture, batch.blend, piece);
        }
      }
    }
  }
  return pieces;
}

}  // namespace

Composition::Composition(const Layout& layout) : scene_(engine::Scene::create()) {
  auto screenOwned = std::make_unique<engine::Layer>();
  screenOwned->init();
  engine::Node* screen = scene_->addChild(std::move(screenOwned));
  for (const NodeRow& row : layout) {
    std::unique_ptr<engine::Node> node = makeNode(row, problems_);
    node->setName(row.member);
    node->setPosition(row.position);
    node->setScale(row.scale.x, row.scale.y);
    node->setAnchorPoint(row.anchor);
    node->setVisible(row.show != Show::Hidden);
    if (row.show == Show::Invisible) node->setOpacity(0);
    engine::Node* parent = screen;
    if (!row.parent.empty()) {
      parent = member(row.parent);
      if (parent == nullptr) {
        engine::log("compose: %s: parent \"%s\" is not in the layout; put on the screen", row.member.c_str(),
                    row.parent.c_str());
        ++problems_;
        parent = screen;
      }
    }
    if (members_.contains(row.member)) {
      engine::log("compose: member \"%s\" appears twice; edits reach the later one", row.member.c_str());
      ++problems_;
    }
    members_[row.member] = parent->addChild(std::move(node), row.z);
  }
}

engine::Node* Composition::member(const std::string& name) const {
  const auto it = members_.find(name);
  return it == members_.end() ? nullptr : it->second;
}

void Composition::apply(const std::vector<Edit>& edits) {
  for (const Edit& edit : edits) {
    engine::Node* node = member(edit.member);
    if (node == nullptr) {
      engine::log("compose: no member \"%s\" to edit", edit.member.c_str());
      ++problems_;
      continue;
    }
    switch (edit.kind) {
      case Edit::Kind::Texture: {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (sprite == nullptr) {
          engine::log("compose: %s is not a sprite; texture \"%s\" not set", edit.member.c_str(), edit.file.c_str());
          ++problems_;
          break;
        }
        // The game swaps looks through the texture cache and keeps the drawn rectangle, so
        // a look drawn on a canvas of another size shows cropped or stretched, as it would there.
        sprite->setTexture(edit.file);
        const engine::Texture* texture = sprite->texture().get();
        const engine::Size drawn = sprite->textureRect().size;
        if (texture == nullptr) {
          engine::log("compose: %s: image \"%s\" is missing", edit.member.c_str(), edit.file.c_str());
          ++problems_;
        } else if (float(texture->width()) != drawn.width || float(texture->height()) != drawn.height) {
          engine::log("compose: %s: \"%s\" is %dx%d but the layer draws %gx%g of it", edit.member.c_str(),
                      edit.file.c_str(), texture->width(), texture->height(), double(drawn.width),
                      double(drawn.height));
          ++problems_;
        }
        break;
      }
      case Edit::Kind::Visible:
        node->setVisible(edit.flag);
        break;
      case Edit::Kind::Opacity:
        node->setOpacity(static_cast<std::uint8_t>(edit.value.x));
        break;
      case Edit::Kind::Scale:
        node->setScale(edit.value.x, edit.value.y);
        break;
      case Edit::Kind::Move:
        node->setPosition(edit.value);
        break;
    }
  }
}

void Composition::draw(engine::Renderer& renderer) const {
  draw(renderer, engine::Rect(0, 0, kCanvas.width, kCanvas.height));
}

void Composition::draw(engine::Renderer& renderer, const engine::Rect& region) const {
  // The scene is moved so that the region's corner lies at the origin and the canvas mapped to the
  // output is the region's size; it goes back to its place afterwards.
  const engine::Vec2 home = scene_->position();
  scene_->setPosition(home - region.origin);
  engine::DrawList list;
  scene_->visit(list, engine::Affine::identity(), 255.0f);
  scene_->setPosition(home);
  const engine::Node nothing;
  renderer.drawNode(nothing, region.size);
  renderer.drawList(inSmallPieces(list), region.size);
}

bool Composition::savePng(engine::Renderer& renderer, const std::filesystem::path& file) const {
  draw(renderer);
  return renderer.savePng(file);
}

bool Composition::savePng(engine::Renderer& renderer, const std::filesystem::path& file,
                          const engine::Rect& region) const {
  draw(renderer, region);
  return renderer.savePng(file);
}

}  // namespace compose
