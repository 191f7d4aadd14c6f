/*
 * Turns layout rows into a tree of engine nodes, changes that tree by member name, and renders it
 * to a picture. The constructor attaches each row's node and records it by name, which is how both
 * later rows and edits find their target. Edits are plain values until apply() carries them out,
 * and they accumulate on the same tree. Bad data doesn't stop the work: it is logged and added to
 * one problem count shared by building and editing.
 */
#include "NodeTable.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

namespace compose {

// Each builder fills only the field its kind reads in apply(): file for a texture, flag for
// visibility, value for the rest.
Edit setTexture(std::string member, std::string file) {
  return {std::move(member), Edit::Kind::Texture, std::move(file), {}, true};
}
Edit setVisible(std::string member, bool visible) { return {std::move(member), Edit::Kind::Visible, {}, {}, visible}; }
// The opacity travels in value.x as a float, which holds 0 to 255 exactly, so the cast back in
// apply() loses nothing.
Edit setOpacity(std::string member, std::uint8_t opacity) {
  return {std::move(member), Edit::Kind::Opacity, {}, {float(opacity), 0.0f}, true};
}
Edit setScale(std::string member, float scale) { return setScale(std::move(member), {scale, scale}); }
Edit setScale(std::string member, engine::Vec2 scale) { return {std::move(member), Edit::Kind::Scale, {}, scale, true}; }
Edit moveTo(std::string member, engine::Vec2 position) {
  return {std::move(member), Edit::Kind::Move, {}, position, true};
}

namespace {

// A sprite without a texture is still returned, so its member stays reachable and a later texture
// edit can find it.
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
    // An Invisible node stays visible to the engine, so an opacity edit alone brings it up; a
    // Hidden one needs a visibility edit.
    if (row.show == Show::Invisible) node->setOpacity(0);
    engine::Node* parent = screen;
    if (!row.parent.empty()) {
      // Only rows already built are in the map, so a parent must stand above its children in the
      // table; a row naming itself or a later row lands on the screen layer.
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
    // With a repeated name the earlier node stays in the tree and is still drawn, along with
    // children attached to it; only the map entry moves on.
    members_[row.member] = parent->addChild(std::move(node), row.z);
  }
}

engine::Node* Composition::member(const std::string& name) const {
  const auto it = members_.find(name);
  return it == members_.end() ? nullptr : it->second;
}

// Order matters when two edits touch the same property of a member: the last one wins.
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
        // For example, a 420 x 300 look on a layer drawing 400 x 300 is counted as a problem, yet
        // the new texture stays set.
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
  // With home at (0,0) and a region starting at (200,500), the scene moves to (-200,-500), so
  // design point (200,500) is drawn at the origin. Without the restore, the next draw would start
  // from the shifted place.
  scene_->setPosition(home - region.origin);
  renderer.drawNode(*scene_, region.size);
  scene_->setPosition(home);
}

// The renderer's savePng takes no scene, so the drawing has to come first.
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
