// Writes the dress-up photo to its file without stalling the frame: the PNG is encoded and
// written on a thread of its own, into a temporary file beside the target that is flushed to the
// disk and then renamed over it, so "Image_Save.png" is at every moment either the previous photo
// or the new one, whole. A write that fails (a folder that refuses files, a full disk, a failed
// encode) leaves the previous file as it was and is reported in one log line, written on the main
// thread when the write is collected.
//
// Ownership: the saver keeps the picture alive (and lets it go on the main thread, where the
// textures are drawn) until its write is collected; destroying the saver waits for the write.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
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

  // Starts writing the picture, which is stored upside down as a render target keeps it, upright
  // to `target`. A write still running is collected first (the frame waits for it then).
  void save(std::shared_ptr<engine::Texture> upside_down, std::filesystem::path target);
  // Collects a write that has ended, without waiting; true when none is left running.
  bool collect_if_done();
  // Waits for the write in progress and collects it.
  void wait();
  bool busy() const { return worker_.joinable(); }
  // Whether the last collected write reached its file.
  bool last_saved() const { return last_saved_; }

 private:
  void collect();

  std::thread worker_;
  std::atomic<bool> done_{false};
  std::shared_ptr<engine::Texture> picture_;
  std::filesystem::path target_;
  std::string failure_;  // written by the worker, read after the join
  bool last_saved_ = false;
};
