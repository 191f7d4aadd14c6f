#include "engine/render/TextureCache.hpp"

#include <chrono>

#include "engine/core/Files.hpp"

namespace engine {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::load(const std::string& file) { return load(file, Files::assetRoot()); }

std::shared_ptr<Texture> TextureCache::load(const std::string& file, const std::filesystem::path& root) {
  if (auto bytes = Files::readAsset(file, root)) {
    return Texture::fromEncoded(bytes->data(), bytes->size(), file);
  }
  return nullptr;
}

ImageDecoder& TextureCache::decoder() {
  if (!decoder_) {
    decoder_ = std::make_unique<ImageDecoder>(
        [](const std::string& file, const std::filesystem::path& root) { return load(file, root); });
  }
  return *decoder_;
}

std::shared_ptr<Texture> TextureCache::get(std::string_view file) {
  if (auto it = textures_.find(file); it != textures_.end()) {
    return it->second;
  }
  std::shared_ptr<Texture> texture;
  if (auto prefetched = decoder_ ? decoder_->take(file) : std::nullopt) {
    texture = std::move(*prefetched);
  } else {
    texture = load(std::string(file));
  }
  textures_.emplace(std::string(file), texture);
  return texture;
}

void TextureCache::prefetch(std::string_view file) {
  if (!wanted_.contains(file)) {
    wanted_.emplace(file);
  }
  if (!textures_.contains(file)) {
    // The asset root is read here, on the asking thread; the worker is handed it.
    decoder().request(std::string(file), Files::assetRoot());
  }
}

void TextureCache::prefetch(std::span<const std::string> files) {
  for (const std::string& file : files) {
    prefetch(std::string_view(file));
  }
}

bool TextureCache::contains(std::string_view file) const {
  auto it = textures_.find(file);
  return it != textures_.end() && it->second != nullptr;
}

bool TextureCache::isPrefetched(std::string_view file) const { return decoder_ && decoder_->has(file); }

void TextureCache::uploadFinished(SDL_Renderer* renderer, double budgetMs) {
  if (!decoder_) {
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto spent = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  do {
    auto finished = decoder_->takeFinished(1);
    if (finished.empty()) {
      return;
    }
    auto& [file, texture] = finished.front();
    texture->sdlTexture(renderer);
    textures_.emplace(std::move(file), std::move(texture));
  } while (spent() < budgetMs);
}

void TextureCache::dropUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    const bool heldElsewhere = it->second == nullptr || it->second.use_count() > 1;
    if (!heldElsewhere && !wanted_.contains(it->first)) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  if (decoder_) {
    decoder_->dropExcept([this](std::string_view file) { return wanted_.contains(file); });
  }
  wanted_.clear();
}

void TextureCache::clear() {
  if (decoder_) decoder_->clear();
  textures_.clear();
  wanted_.clear();
}

}  // namespace engine
