#include "engine/scene/Sprite.hpp"

#include "engine/render/Texture.hpp"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Sprite> Sprite::create(std::string_view file) {
  std::unique_ptr<Sprite> sprite(new Sprite());
  sprite->setDisplayFrame(sprite->contextImage(file));
  return sprite;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
  std::unique_ptr<Sprite> sprite(new Sprite());
  sprite->setDisplayFrame(std::move(texture));
  return sprite;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Sprite::setTexture(std::string_view file) { setTexture(contextImage(file)); }

void Sprite::setDisplayFrame(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  textureRect_ = texture_ ? Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                          : Rect();
  setContentSize(textureRect_.size);
}

std::string Sprite::contentDescription() const { return texture_ ? texture_->name() : std::string("(no image)"); }

void addTexturedQuad(DrawList& list, const Texture* texture, const Rect& pixels, Size size, const Affine& toWorld,
                     Color4B color, BlendMode blend, bool flipX, bool flipY) {
  const float tw = texture != nullptr ? static_cast<float>(texture->width()) : 1.0f;
  const float th = texture != nullptr ? static_cast<float>(texture->height()) : 1.0f;
  float u0 = pixels.minX() / tw, u1 = pixels.maxX() / tw;
  // Image rows run top-down, node space runs bottom-up: the bottom edge samples the larger v.
  float vBottom = pixels.maxY() / th, vTop = pixels.minY() / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vBottom, vTop);
  const Vertex corners[4] = {
      {toWorld.apply({0, 0}), u0, vBottom, color},
      {toWorld.apply({size.width, 0}), u1, vBottom, color},
      {toWorld.apply({size.width, size.height}), u1, vTop, color},
      {toWorld.apply({0, size.height}), u0, vTop, color},
  };
  list.addQuad(texture, blend, corners);
}

void Sprite::draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const {
  if (!texture_ || opacity == 0) {
    return;
  }
  const Color3B tint = color();
  addTexturedQuad(list, texture_.get(), textureRect_, contentSize(), toWorld, {tint.r, tint.g, tint.b, opacity}, blend_,
                  flipX_, flipY_);
}

}  // namespace engine
