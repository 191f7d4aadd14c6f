// Layouts as data: one row per node (image, position, scale, anchor, z-order, how it starts)
// turned into a tree of real engine nodes, edits that put the tree into a later state (a swapped
// texture, a shown mask, a moved panel), and the picture of the result as a PNG.
//
// Units: design points of the 768 x 1024 canvas, y up. The layout factors of the screens are 1.0
// at that size, so the tables hold design coordinates and scales as they are.
// Ownership: a Composition owns its scene; the member map holds non-owning pointers into it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace compose {

inline constexpr engine::Size kCanvas{768, 1024};

enum class Show : std::uint8_t {
  Shown,
  Hidden,     // setVisible(false)
  Invisible,  // visible but at opacity 0 (the masks that fade in)
};

struct NodeRow {
  NodeRow(std::string member_, std::string image_, engine::Vec2 position_, engine::Vec2 scale_ = {1.0f, 1.0f},
          int z_ = 0, Show show_ = Show::Shown, engine::Vec2 anchor_ = {0.5f, 0.5f}, std::string parent_ = {})
      : member(std::move(member_)),
        image(std::move(image_)),
        position(position_),
        scale(scale_),
        z(z_),
        show(show_),
        anchor(anchor_),
        parent(std::move(parent_)) {}

  std::string member;  // the name edits and log lines use
  std::string image;   // empty: a full-window layer that holds the rows naming it as parent
  engine::Vec2 position;
  engine::Vec2 scale{1.0f, 1.0f};
  int z = 0;
  Show show = Show::Shown;
  engine::Vec2 anchor{0.5f, 0.5f};
  std::string parent;  // empty: the screen layer
};

using Layout = std::vector<NodeRow>;

// One change made to a composed layout, in the terms the game's rules use.
struct Edit {
  enum class Kind : std::uint8_t { Texture, Visible, Opacity, Scale, Move };
  std::string member;
  Kind kind = Kind::Visible;
  std::string file;
  engine::Vec2 value;
  bool flag = true;
};

Edit setTexture(std::string member, std::string file);
Edit setVisible(std::string member, bool visible = true);
Edit setOpacity(std::string member, std::uint8_t opacity);
Edit setScale(std::string member, float scale);
Edit setScale(std::string member, engine::Vec2 scale);
Edit moveTo(std::string member, engine::Vec2 position);

class Composition {
 public:
  // Builds the rows in order under one screen layer. Missing images and unknown parents get a
  // log line each and are counted in problems(); the rest is built anyway.
  explicit Composition(const Layout& layout);

  // Applies the edits in order; an unknown member is logged, counted and skipped.
  void apply(const std::vector<Edit>& edits);

  engine::Node* member(const std::string& name) const;
  int problems() const { return problems_; }

  // Draws the whole canvas, or only a region of it (design points) stretched to the renderer's
  // output for a close look.
  void draw(engine::Renderer& renderer) const;
  void draw(engine::Renderer& renderer, const engine::Rect& region) const;
  // Draws as above and writes the picture. False, with a log line, when nothing was written.
  bool savePng(engine::Renderer& renderer, const std::filesystem::path& file) const;
  bool savePng(engine::Renderer& renderer, const std::filesystem::path& file, const engine::Rect& region) const;

 private:
  std::unique_ptr<engine::Scene> scene_;
  std::map<std::string, engine::Node*> members_;
  int problems_ = 0;
};

}  // namespace compose
