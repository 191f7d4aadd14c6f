// A node that draws an image. Its size is the size of its drawn rectangle; its anchor defaults to
// the centre. A sprite whose image could not be loaded is empty: size 0, draws nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/DrawList.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

class Texture;

class Sprite : public Node {
 public:
  // From the texture cache of the context in force (see Node); never null (an unknown file, or
  // no context, gives an empty sprite).
  static std::unique_ptr<Sprite> create(std::string_view file);
  static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);

  // Swaps the image but keeps the drawn rectangle (position within the image and size): the node
  // keeps its size, and a new image of the same size simply replaces the old one.
  void setTexture(std::shared_ptr<Texture> texture);
  void setTexture(std::string_view file);
  // Shows a whole image (an animation frame): the drawn rectangle becomes the image's.
  void setDisplayFrame(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Pixels of the image that are drawn, top-left origin.
  Rect textureRect() const { return textureRect_; }

  bool isFlippedX() const { return flipX_; }
  bool isFlippedY() const { return flipY_; }
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  BlendMode blendMode() const { return blend_; }
  void setBlendMode(BlendMode b) { blend_ = b; }

  const char* typeName() const override { return "Sprite"; }
  std::string contentDescription() const override;

 protected:
  Sprite();
  void draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const override;
  bool hasContentToDraw() const override { return texture_ != nullptr; }

 private:
  std::shared_ptr<Texture> texture_;
  Rect textureRect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blend_ = BlendMode::Alpha;
};

// Adds one textured quad for a rectangle of a texture, drawn over (0,0)-(size) in node space.
void addTexturedQuad(DrawList& list, const Texture* texture, const Rect& pixels, Size size, const Affine& toWorld,
                     Color4B color, BlendMode blend, bool flipX, bool flipY);

}  // namespace engine
