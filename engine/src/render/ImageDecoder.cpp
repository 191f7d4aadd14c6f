#include "engine/render/ImageDecoder.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/core/SdlThreads.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Every decoder alive, so that the end of the process can stop their threads before the statics
// they read (the asset folder, the texture registry) are destroyed. Never destroyed itself.
struct LiveDecoders {
  std::mutex mutex;
  std::vector<ImageDecoder*> decoders;
  bool stopsAtExit = false;
};
LiveDecoders& live() {
  static auto* instance = new LiveDecoders;
  return *instance;
}

void stopAllAtExit() {
  LiveDecoders& l = live();
  std::lock_guard lock(l.mutex);
  for (ImageDecoder* d : l.decoders) d->stop();
}

}  // namespace

ImageDecoder::ImageDecoder(Decode decode, unsigned workers)
    : decode_(std::move(decode)), workerCount_(workers) {
  LiveDecoders& l = live();
  std::lock_guard lock(l.mutex);
  // Handlers registered now run before the statics made so far are destroyed.
  if (!l.stopsAtExit) {
    std::atexit(stopAllAtExit);
    l.stopsAtExit = true;
  }
  l.decoders.push_back(this);
}

ImageDecoder::~ImageDecoder() {
  stop();
  LiveDecoders& l = live();
  std::lock_guard lock(l.mutex);
  std::erase(l.decoders, this);
}

void ImageDecoder::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
    std::erase_if(entries_, [](const auto& entry) { return entry.second.state == State::Queued; });
  }
  wake_.notify_all();
  for (std::thread& t : workers_) {
    if (t.joinable()) t.join();
  }
}

unsigned ImageDecoder::defaultWorkerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
}

void ImageDecoder::request(const std::string& file, std::filesystem::path folder) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || entries_.contains(file)) {
      return;
    }
    Entry entry;
    entry.folder = std::move(folder);
    entries_.emplace(file, std::move(entry));
    queue_.push_back(file);
#ifndef __EMSCRIPTEN__
    // In the browser there are no threads (they would need cross-origin isolation): what is
    // queued waits for take(), which decodes it on the spot.
    if (workers_.empty()) {
      settleSdlBeforeWorkers();
      for (unsigned i = 0; i < workerCount_; ++i) {
        workers_.emplace_back([this] {
          work();
          endSdlOnThisThread();
        });
      }
    }
#endif
  }
  wake_.notify_one();
}

ImageDecoder::Result ImageDecoder::decodeInto(const std::string& file, const std::filesystem::path& folder, Where where,
                                              std::vector<std::string>& heldLog) {
  LogHold hold(heldLog);
  Result result = decode_(file, folder, where);
  // Only a worker may put a file off: in take() the file is needed now.
  if (!result && where == Where::Taker) result.emplace();
  return result;
}

void ImageDecoder::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      return;
    }
    decodeFront(lock);
  }
}

void ImageDecoder::decodeFront(std::unique_lock<std::mutex>& lock) {
  std::string file = std::move(queue_.front());
  queue_.pop_front();
  Entry& entry = entries_.at(file);
  entry.state = State::Decoding;
  const std::filesystem::path folder = entry.folder;
  ++decoding_;
  lock.unlock();
  std::vector<std::string> heldLog;
  Result texture = decodeInto(file, folder, Where::Worker, heldLog);
  lock.lock();
  --decoding_;
  // clear() may have dropped the entry meanwhile: then the texture goes with this thread. A
  // file put off stays queued for take(), out of the workers' queue.
  if (auto it = entries_.find(file); it != entries_.end() && it->second.state == State::Decoding) {
    it->second.state = texture ? State::Done : State::Queued;
    if (texture) it->second.texture = std::move(*texture);
    it->second.heldLog = texture ? std::move(heldLog) : std::vector<std::string>{};
  }
  done_.notify_all();
}

bool ImageDecoder::decodeQueuedHere() {
  std::unique_lock lock(mutex_);
  if (!workers_.empty() || queue_.empty()) {
    return false;
  }
  decodeFront(lock);
  return true;
}

std::optional<std::shared_ptr<Texture>> ImageDecoder::take(std::string_view file) {
  std::unique_lock lock(mutex_);
  auto it = entries_.find(file);
  if (it == entries_.end()) {
    return std::nullopt;
  }
  std::shared_ptr<Texture> texture;
  std::vector<std::string> heldLog;
  if (it->second.state == State::Queued) {
    // No worker has it: decode it here rather than wait behind the queue.
    if (auto queued = std::find(queue_.begin(), queue_.end(), file); queued != queue_.end()) queue_.erase(queued);
    const std::string name = it->first;
    const std::filesystem::path folder = std::move(it->second.folder);
    entries_.erase(it);
    lock.unlock();
    texture = *decodeInto(name, folder, Where::Taker, heldLog);
  } else {
    done_.wait(lock, [&] {
      it = entries_.find(file);
      return it == entries_.end() || it->second.state == State::Done;
    });
    if (it == entries_.end()) {
      return std::nullopt;  // dropped by clear() meanwhile
    }
    texture = std::move(it->second.texture);
    heldLog = std::move(it->second.heldLog);
    entries_.erase(it);
    lock.unlock();
  }
  for (const std::string& line : heldLog) {
    logLine(line);
  }
  return texture;
}

std::vector<std::pair<std::string, std::shared_ptr<Texture>>> ImageDecoder::takeFinished(std::size_t count) {
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> finished;
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end() && finished.size() < count;) {
    Entry& e = it->second;
    if (e.state == State::Done && e.texture != nullptr && e.heldLog.empty()) {
      finished.emplace_back(it->first, std::move(e.texture));
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  return finished;
}

bool ImageDecoder::has(std::string_view file) const {
  std::lock_guard lock(mutex_);
  return entries_.contains(file);
}

bool ImageDecoder::isReady(std::string_view file) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(file);
  return it != entries_.end() && it->second.state == State::Done;
}

void ImageDecoder::dropExcept(const std::function<bool(std::string_view)>& keep) {
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const std::string& file) { return !keep(file); });
  std::erase_if(entries_, [&](const auto& entry) { return !keep(entry.first); });
}

void ImageDecoder::dropFinished() {
  std::lock_guard lock(mutex_);
  std::erase_if(entries_, [](const auto& entry) { return entry.second.state == State::Done && entry.second.texture; });
}

void ImageDecoder::clear() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  done_.wait(lock, [this] { return decoding_ == 0; });
  entries_.clear();
}

}  // namespace engine
