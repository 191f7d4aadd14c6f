// Decodes images on a few worker threads while the game runs, so that the main thread only
// uploads them: files are asked for ahead of need, and taken when they are needed. Taking a file
// that a worker has in hand waits for that one decode; a file no worker has started yet is
// decoded on the spot by the caller, so nothing ever waits behind a queue.
//
// What a decode logs (a missing or broken file) is held back and logged by take(), on the
// caller's thread, where a decode on the spot would have logged it: the log keeps its order.
//
// A request carries the folder the file is read from, taken on the requesting thread: the
// workers read no process state (the asset root may be set anew between two requests).
//
// Ownership: the decoder owns its threads and the textures decoded and not yet taken; a taken
// texture belongs to the caller. Destroying the decoder drops what is queued and waits for the
// decodes under way.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Texture;

class ImageDecoder {
 public:
  // Where a decode runs: on a worker, ahead of need, or in take(), for a file needed now.
  enum class Where { Worker, Taker };
  // The texture of one file, read from `folder` (null on failure), or nothing when a worker puts
  // the file off (no room for it now): it then waits, undecoded, for take() to decode it on the
  // spot. A decode in take() always gives the texture or null.
  using Result = std::optional<std::shared_ptr<Texture>>;
  using Decode = std::function<Result(const std::string& file, const std::filesystem::path& folder, Where where)>;

  // Workers start on the first request, which first settles SDL's lazily made shared state on
  // the requesting thread (the main thread, in the game). By default one fewer than the
  // machine's cores, at most three and at least one: the main thread keeps a core. With none,
  // queued files wait for decodeQueuedHere() or take().
  explicit ImageDecoder(Decode decode, unsigned workers = defaultWorkerCount());
  ~ImageDecoder();
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  static unsigned defaultWorkerCount();

  // Queues the file, to be read from `folder`, unless it is queued, being decoded, or decoded
  // and not yet taken.
  void request(const std::string& file, std::filesystem::path folder = {});
  // The texture of a requested file (null if its decode failed), once: the file is forgotten
  // here. Nothing for a file that was not requested.
  std::optional<std::shared_ptr<Texture>> take(std::string_view file);
  // Up to `count` files whose decodes have finished, succeeded and logged nothing, taken as
  // take() would (the failures wait for take(), which logs them where a load would).
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> takeFinished(std::size_t count);
  // Where no worker runs (none asked for, or a platform without threads), decodes the oldest
  // queued file on the calling thread, so what is asked ahead is still decoded ahead of need,
  // one file a call. False, and nothing done, when a worker runs or nothing waits.
  bool decodeQueuedHere();
  // Whether the file was requested and not yet taken.
  bool has(std::string_view file) const;
  // Whether its decode has finished (false for files not requested).
  bool isReady(std::string_view file) const;
  // Drops everything queued and not yet taken, after waiting for the decodes under way.
  void clear();
  // Ends the workers after the decodes under way; later requests are refused. The end of the
  // process does this for every decoder, before the statics a decode reads are gone.
  void stop();
  // Drops the files queued or decoded and not yet taken for which `keep` says no; one under way
  // is dropped when it finishes.
  void dropExcept(const std::function<bool(std::string_view)>& keep);
  // Drops the textures decoded and not yet taken (their files are decoded again if taken); the
  // queue and the decodes under way stay.
  void dropFinished();

 private:
  enum class State { Queued, Decoding, Done };
  struct Entry {
    State state = State::Queued;
    std::filesystem::path folder;  // where the request said to read the file
    std::shared_ptr<Texture> texture;
    std::vector<std::string> heldLog;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void work();
  // Decodes the queue's front with the lock let go meanwhile, and files the result.
  void decodeFront(std::unique_lock<std::mutex>& lock);
  // Runs the decode with the log held back into the entry's lines.
  Result decodeInto(const std::string& file, const std::filesystem::path& folder, Where where,
                    std::vector<std::string>& heldLog);

  Decode decode_;
  unsigned workerCount_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // workers: something queued, or stop
  std::condition_variable done_;  // takers: a decode finished
  std::deque<std::string> queue_;
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::size_t decoding_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
