// Images by file name from the asset folder. A missing or undecodable file is logged once and
// yields null; the sprite that asked for it is then empty (size 0) and the game goes on.
//
// Images can be asked for ahead of need (prefetch): they are decoded on the decode pool's
// workers while the game runs, and get() takes them from there, waiting only for a decode a
// worker has in hand (a file no worker has started is decoded at once by get() itself). Every
// image goes through the same checked load (Files::readAsset, Texture::fromEncoded) wherever it
// is decoded.
//
// dropUnused() lets go of what no live screen holds and nobody asked ahead for since the last
// drop: the director calls it when a scene has gone. Failures stay remembered, so each is logged once.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/ImageDecoder.hpp"
#include "engine/render/Texture.hpp"

struct SDL_Renderer;

namespace engine {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();

  std::shared_ptr<Texture> get(std::string_view file);
  // Starts decoding the files that are neither cached nor under way; returns at once.
  void prefetch(std::span<const std::string> files);
  void prefetch(std::string_view file);
  bool contains(std::string_view file) const;
  // Whether the file was asked for ahead and is not yet taken by get().
  bool isPrefetched(std::string_view file) const;
  // Takes images asked for ahead whose decode has finished into the cache and makes the
  // renderer's copies of them, for about `budgetMs` milliseconds (one image at least, if any is
  // ready): a renderer calls it after each frame, so a screen's images reach the GPU over the
  // frames before the screen shows instead of all in its first frame.
  void uploadFinished(SDL_Renderer* renderer, double budgetMs);
  // Drops the images only the cache holds, and prefetched ones not taken, unless prefetched
  // since the last drop.
  void dropUnused();
  void clear();

  // The checked load every image goes through: read, header checks, decode. Null on failure,
  // with its log line. The second form reads inside `root` rather than the asset root.
  static std::shared_ptr<Texture> load(const std::string& file);
  static std::shared_ptr<Texture> load(const std::string& file, const std::filesystem::path& root);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  ImageDecoder& decoder();

  // Null entries remember files that failed, so each failure is logged once.
  std::unordered_map<std::string, std::shared_ptr<Texture>, Hash, std::equal_to<>> textures_;
  std::unordered_set<std::string, Hash, std::equal_to<>> wanted_;  // prefetched since the last drop
  std::unique_ptr<ImageDecoder> decoder_;  // made on the first prefetch
};

}  // namespace engine
