// Images by file name from the asset folder, loaded on first use and kept for the whole run.
// A missing or undecodable file is logged once and yields null; the sprite that asked for it
// is then empty (size 0) and the game goes on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.hpp"

namespace engine {

class TextureCache {
 public:
  std::shared_ptr<Texture> get(std::string_view file);
  bool contains(std::string_view file) const;
  void clear();

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Null entries remember files that failed, so each failure is logged once.
  std::unordered_map<std::string, std::shared_ptr<Texture>, Hash, std::equal_to<>> textures_;
};

}  // namespace engine
