#include "engine/render/TextureCache.hpp"

#include "engine/core/Files.hpp"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(std::string_view file) {
  if (auto it = textures_.find(file); it != textures_.end()) {
    return it->second;
  }
  std::shared_ptr<Texture> texture;
  if (auto bytes = Files::readAsset(file)) {
    texture = Texture::fromEncoded(bytes->data(), bytes->size(), std::string(file));
  }
  textures_.emplace(std::string(file), texture);
  return texture;
}

bool TextureCache::contains(std::string_view file) const {
  auto it = textures_.find(file);
  return it != textures_.end() && it->second != nullptr;
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace engine
