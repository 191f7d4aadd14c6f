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
//
// Decoded images share one budget (ImageBudget: 1 GiB by default, 4 bytes a pixel, counted from
// the decode until the last holder lets the image go). An image that does not fit first makes
// room: the images no one but the cache holds and no one asked ahead for go, then the rest that
// no one holds (those asked ahead for, and decodes not yet taken). One that still does not fit is
// refused, with one log line, and its sprite draws nothing; the refusal holds until the next
// change of screen. A decode ahead of need never makes room: it is put off until the image is
// needed.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/ImageBudget.hpp"
#include "engine/render/ImageDecoder.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/UploadPace.hpp"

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
  // Whether such a file's decode has finished, so that uploadFinished() can take it.
  bool isDecodedAhead(std::string_view file) const { return decoder_ && decoder_->isReady(file); }
  // Sends up to `maxRows` more rows of the image to the renderer's copy; returns how many it
  // sent, fewer than asked once the copy is complete. Asked for 0 rows, it makes the copy (if
  // there is none yet) and sends nothing.
  using RowUpload = std::function<int(const Texture& texture, int maxRows)>;
  // Takes images asked for ahead whose decode has finished into the cache and has `upload` send
  // their rows to the renderer, within `budgetMs` milliseconds: a renderer calls it after each
  // frame, so a screen's images reach the GPU over the frames before the screen shows instead of
  // all in its first frame. Each upload is weighed before it is made (uploadPace()), the making
  // of the image's copy as its rows, and sized to half of what is left of the budget, so that one
  // costing twice its forecast still fits: what would overrun waits, in the cache already, for
  // the next frame, and an image larger than a budget goes up in bands of rows over several
  // frames. One row at least goes up a frame, if any image is ready, so every image gets there.
  void uploadFinished(double budgetMs, const RowUpload& upload);
  // An image made in memory (a captured picture) goes up the same way, in bands over the next
  // frames before the images decoded ahead, so that its first draw finds it on the GPU. Held
  // weakly: one let go meanwhile is passed over.
  void uploadAhead(const std::shared_ptr<const Texture>& texture);
  // What uploads have cost so far, by which the next one is weighed.
  UploadPace& uploadPace() { return pace_; }
  // Drops the images only the cache holds, and prefetched ones not taken, unless prefetched
  // since the last drop.
  void dropUnused();
  // Drops every image; the budget's limit stays.
  void clear();

  // The limit of the decoded images' budget, in bytes; a setting, kept across clear().
  void setImageBudget(std::size_t bytes) { budget_.setLimit(bytes); }
  const ImageBudget& imageBudget() const { return budget_; }

  // The checked load every image goes through: read, header checks, decode. Null on failure,
  // with its log line. The second form reads inside `root` rather than the asset root. These count
  // against no budget; the cache's own loads do.
  static std::shared_ptr<Texture> load(const std::string& file);
  static std::shared_ptr<Texture> load(const std::string& file, const std::filesystem::path& root);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  ImageDecoder& decoder();
  // Takes one finished decode into the cache as the next to upload; false when none is ready.
  bool takeOneFinished();
  // Makes the next image handed to uploadAhead(), else the next finished decode, the one to
  // upload; false when there is none.
  bool takeNextUpload();
  // Has `upload` make the renderer's copy of the image being uploaded, if its forecast fits half
  // of the `leftMs` left of the budget or it is the frame's `first` work; false: the next frame's.
  bool makeUploadingCopy(const Texture& texture, bool first, double leftMs, const RowUpload& upload);
  // The checked load within the budget; a worker's is put off (nothing) when there is no room.
  ImageDecoder::Result loadWithinBudget(const std::string& file, const std::filesystem::path& root,
                                        ImageDecoder::Where where);
  void makeRoom(std::size_t bytes);
  // Drops the images only the cache holds; those asked ahead for too when `evenWanted`.
  void dropHeldByNobody(bool evenWanted);

  // Null entries remember files that failed, so each failure is logged once.
  std::unordered_map<std::string, std::shared_ptr<Texture>, Hash, std::equal_to<>> textures_;
  std::unordered_set<std::string, Hash, std::equal_to<>> wanted_;  // prefetched since the last drop
  std::unordered_set<std::string, Hash, std::equal_to<>> refused_;  // no room, since the last drop
  ImageBudget budget_;
  UploadPace pace_;
  std::weak_ptr<const Texture> uploading_;  // its upload (or its last rows) put off to the next frame; or none
  int uploadingRows_ = 0;                   // how many of its rows have gone up
  bool uploadingCopyMade_ = false;          // whether its copy has been made
  std::deque<std::weak_ptr<const Texture>> madeAhead_;  // handed to uploadAhead(), oldest first
  // Made on the first prefetch; declared last, so that its workers end before what they use.
  std::unique_ptr<ImageDecoder> decoder_;
};

}  // namespace engine
