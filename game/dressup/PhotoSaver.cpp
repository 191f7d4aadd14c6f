/*
 * Runs one PNG write at a time on a worker thread, with at most one photo waiting behind it. A
 * joinable worker_ is the busy state, so an ended write still counts as busy until collect joins
 * it. The owner has to keep calling collect_if_done, or wait, for the waiting photo to start.
 */
#include "game/dressup/PhotoSaver.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/Texture.hpp"

PhotoSaver::~PhotoSaver() { wait(); }

void PhotoSaver::save(std::shared_ptr<engine::Texture> upside_down, std::filesystem::path target) {
  Photo photo{std::move(upside_down), std::move(target)};
  if (busy()) {
    waiting_ = std::move(photo);
  } else {
    start(std::move(photo));
  }
}

void PhotoSaver::start(Photo photo) {
  writing_ = std::move(photo);
  const engine::RgbaPixels pixels = writing_.picture != nullptr ? writing_.picture->pixels() : engine::RgbaPixels{};
  if (pixels.data == nullptr) {
    last_saved_ = false;
    engine::log("photo could not be saved: %s (nothing was drawn)", writing_.target.string().c_str());
    writing_ = {};
    return;
  }
  done_ = false;
  // The picture is stored upside down; the writer turns it upright as it encodes.
  worker_ = std::thread([this, pixels] {
    failure_ = engine::writePngFile(pixels, writing_.target, engine::PngRows::BottomUp);
    done_ = true;
  });
}

bool PhotoSaver::collect_if_done() {
  if (busy() && done_) {
    collect();
  }
  if (!busy() && waiting_) {
    Photo next = std::move(*waiting_);
    waiting_.reset();
    start(std::move(next));
  }
  return !busy() && !waiting_;
}

void PhotoSaver::wait() {
  while (busy()) {
    collect();
    collect_if_done();
  }
}

void PhotoSaver::collect() {
  // The join must come first: until the worker ends it writes failure_ and reads writing_, whose
  // picture also owns the pixels being encoded.
  worker_.join();
  last_saved_ = failure_.empty();
  if (!last_saved_) {
    engine::log("photo could not be saved: %s (%s)", writing_.target.string().c_str(), failure_.c_str());
  }
  writing_ = {};
}
