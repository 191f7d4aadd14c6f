#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <chrono>

#include "TextureHeader.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// The bytes the image's pixels will take, from its header; 0 for a file its decode refuses on
// the header alone (not a PNG, an unreadable header, too large a side), which costs no pixels.
std::size_t decodedBytes(std::span<const std::uint8_t> bytes) {
  if (sniffImageType(bytes) != ImageType::Png) return 0;
  const auto size = readImageSize(bytes, ImageType::Png);
  if (!size || size->width > kMaxTextureSide || size->height > kMaxTextureSide) return 0;
  return std::size_t{size->width} * size->height * 4;
}

// The texture together with its room in the budget: the room is given back when the last
// holder of the texture lets go (the pointer shares the pair's count).
std::shared_ptr<Texture> charged(std::shared_ptr<Texture> texture, ImageBudget::Reservation room) {
  struct Charged {
    ImageBudget::Reservation room;  // declared first: given back after the pixels are freed
    std::shared_ptr<Texture> texture;
  };
  auto pair = std::make_shared<Charged>(Charged{std::move(room), std::move(texture)});
  return std::shared_ptr<Texture>(pair, pair->texture.get());
}

double mebibytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// The share of what is left of an upload budget that the next band of rows is sized to fill.
constexpr double kAimedShare = 0.5;

double msSince(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

}  // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::load(const std::string& file) { return load(file, Files::assetRoot()); }

std::shared_ptr<Texture> TextureCache::load(const std::string& file, const std::filesystem::path& root) {
  if (auto bytes = Files::readAsset(file, root)) {
    return Texture::fromEncoded(bytes->data(), bytes->size(), file);
  }
  return nullptr;
}

ImageDecoder::Result TextureCache::loadWithinBudget(const std::string& file, const std::filesystem::path& root,
                                                   ImageDecoder::Where where) {
  auto bytes = Files::readAsset(file, root);
  if (!bytes) {
    return nullptr;
  }
  const std::size_t need = decodedBytes(*bytes);
  auto room = where == ImageDecoder::Where::Worker
                  ? budget_.reserveAhead(need)
                  : budget_.reserveNow(need, [this](std::size_t wanted) { makeRoom(wanted); });
  if (!room) {
    if (where == ImageDecoder::Where::Worker) {
      return std::nullopt;
    }
    engine::log("image refused: %s needs %.1f MiB decoded, more than the %.1f MiB left of the %.1f MiB image budget "
                "(images in use hold the rest)",
                file.c_str(), mebibytes(need), mebibytes(budget_.free()), mebibytes(budget_.limit()));
    refused_.insert(file);
    return nullptr;
  }
  auto texture = Texture::fromEncoded(bytes->data(), bytes->size(), file);
  return texture ? charged(std::move(texture), std::move(*room)) : nullptr;
}

void TextureCache::makeRoom(std::size_t bytes) {
  dropHeldByNobody(false);
  if (budget_.free() >= bytes) {
    return;
  }
  dropHeldByNobody(true);
  if (decoder_) {
    decoder_->dropFinished();
  }
}

void TextureCache::dropHeldByNobody(bool evenWanted) {
  std::erase_if(textures_, [&](const auto& entry) {
    const bool heldElsewhere = entry.second == nullptr || entry.second.use_count() > 1;
    return !heldElsewhere && (evenWanted || !wanted_.contains(entry.first));
  });
}

ImageDecoder& TextureCache::decoder() {
  if (!decoder_) {
    decoder_ = std::make_unique<ImageDecoder>(
        [this](const std::string& file, const std::filesystem::path& root, ImageDecoder::Where where) {
          return loadWithinBudget(file, root, where);
        });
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
    texture = *loadWithinBudget(std::string(file), Files::assetRoot(), ImageDecoder::Where::Taker);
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

bool TextureCache::takeOneFinished() {
  auto finished = decoder_->takeFinished(1);
  // Without workers (the browser) the frame decodes what was asked ahead itself, one file at
  // least, so a screen asked for ahead is ready when it comes.
  if (finished.empty() && decoder_->decodeQueuedHere()) {
    finished = decoder_->takeFinished(1);
  }
  if (finished.empty()) {
    return false;
  }
  auto& [file, texture] = finished.front();
  uploading_ = textures_.emplace(std::move(file), std::move(texture)).first->second;
  uploadingRows_ = 0;
  uploadingCopyMade_ = false;
  return true;
}

bool TextureCache::takeNextUpload() {
  while (!madeAhead_.empty()) {
    uploading_ = madeAhead_.front();
    uploadingRows_ = 0;
    uploadingCopyMade_ = false;
    madeAhead_.pop_front();
    if (!uploading_.expired()) return true;
  }
  return decoder_ != nullptr && takeOneFinished();
}

void TextureCache::uploadAhead(const std::shared_ptr<const Texture>& texture) {
  if (texture != nullptr) madeAhead_.push_back(texture);
}

bool TextureCache::makeUploadingCopy(const Texture& texture, bool first, double leftMs, const RowUpload& upload) {
  const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(texture.width()) * texture.height();
  if (!first && pace_.predictCopyMs(bytes) > kAimedShare * leftMs) {
    return false;
  }
  const auto before = std::chrono::steady_clock::now();
  upload(texture, 0);
  pace_.recordCopy(bytes, msSince(before));
  uploadingCopyMade_ = true;
  return true;
}

void TextureCache::uploadFinished(double budgetMs, const RowUpload& upload) {
  const auto start = std::chrono::steady_clock::now();
  for (bool first = true; first || msSince(start) < budgetMs; first = false) {
    if (uploading_.expired() && !takeNextUpload()) {
      return;
    }
    if (const std::shared_ptr<const Texture> texture = uploading_.lock()) {
      // The copy is made first, weighed as its rows are: what it costs is gone from the budget.
      if (!uploadingCopyMade_ && !makeUploadingCopy(*texture, first, budgetMs - msSince(start), upload)) {
        return;
      }
      const std::size_t rowBytes = std::size_t{4} * static_cast<std::size_t>(texture->width());
      const double rowMs = pace_.predictMs(rowBytes);
      // A band is sized to half of what is left, not all of it: the pace is an average, and a
      // band that costs twice its forecast still ends within the budget.
      const double aimed = kAimedShare * (budgetMs - msSince(start));
      const double fitting = rowMs > 0.0 ? aimed / rowMs : static_cast<double>(texture->height());
      const int rowsLeft = texture->height() - uploadingRows_;
      const int rows = static_cast<int>(std::clamp(fitting, 0.0, static_cast<double>(rowsLeft)));
      if (rows == 0 && !first) {
        return;  // not a row more fits: the next frame's first
      }
      const int asked = std::max(rows, 1);
      const auto before = std::chrono::steady_clock::now();
      const int sent = upload(*texture, asked);
      pace_.record(rowBytes * static_cast<std::size_t>(sent), msSince(before));
      uploadingRows_ += sent;
      // Fewer sent than asked: the copy was complete already (drawn meanwhile) or refused.
      if (sent == asked && uploadingRows_ < texture->height()) {
        return;  // the budget is spent: its next rows are the next frame's first
      }
    }
    uploading_.reset();
    uploadingRows_ = 0;
    uploadingCopyMade_ = false;
  }
}

void TextureCache::dropUnused() {
  dropHeldByNobody(false);
  // A refusal for want of room holds for one screen: the next may have the room.
  for (const std::string& file : refused_) {
    textures_.erase(file);
  }
  refused_.clear();
  if (decoder_) {
    decoder_->dropExcept([this](std::string_view file) { return wanted_.contains(file); });
  }
  wanted_.clear();
}

void TextureCache::clear() {
  if (decoder_) decoder_->clear();
  uploading_.reset();
  uploadingRows_ = 0;
  uploadingCopyMade_ = false;
  madeAhead_.clear();
  textures_.clear();
  wanted_.clear();
  refused_.clear();
}

}  // namespace engine
