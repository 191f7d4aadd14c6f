// Writes the dress-up photo to its file without stalling the frame: the engine's atomic PNG
// writer runs on a thread of its own (a temporary file beside the target, flushed to the disk and
// renamed over it), so "Image_Save.png" is at every moment either the previous photo or the new
// one, whole. A write that fails (a folder that refuses files, a full disk, a failed
// encode) leaves the previous file as it was and is reported in one log line, written on the main
// thread when the write is collected.
//
// One write runs at a time. A photo taken while one is being written waits as the next one; a
// newer photo takes its place, as it would replace it on the disk a moment later anyway.
//
// Ownership: the saver keeps the pictures alive (and lets them go on the main thread, where the
// textures are drawn) until their write is collected; destroying the saver writes the waiting
// photo and waits for it.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace engine {
class Texture;
}

class PhotoSaver {
 public:
  PhotoSaver() = default;
  ~PhotoSaver();
  PhotoSaver(const PhotoSaver&) = delete;
  PhotoSaver& operator=(const PhotoSaver&) = delete;

  // Writes the picture, which is stored upside down as a render target keeps it, upright to
  // `target`: at once, or after the write in progress. Never waits.
  void save(std::shared_ptr<engine::Texture> upside_down, std::filesystem::path target);
  // Collects a write that has ended and starts the waiting one, without waiting; true when
  // nothing is left to write.
  bool collect_if_done();
  // Writes everything, waiting for it.
  void wait();
  // A write is running (another may be waiting behind it).
  bool busy() const { return worker_.joinable(); }
  // Whether the last collected write reached its file.
  bool last_saved() const { return last_saved_; }

 private:
  struct Photo {
    std::shared_ptr<engine::Texture> picture;
    std::filesystem::path target;
  };
  void start(Photo photo);
  void collect();

  std::thread worker_;
  std::atomic<bool> done_{false};
  Photo writing_;
  std::optional<Photo> waiting_;
  std::string failure_;  // written by the worker, read after the join
  bool last_saved_ = false;
};
