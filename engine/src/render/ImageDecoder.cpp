#include "engine/render/ImageDecoder.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.hpp"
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
    : decode_(std::move(decode)), workerCount_(std::max(1u, workers)) {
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

void ImageDecoder::request(const std::string& file) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || entries_.contains(file)) {
      return;
    }
    entries_.emplace(file, Entry{});
    queue_.push_back(file);
#ifndef __EMSCRIPTEN__
    // In the browser there are no threads (they would need cross-origin isolation): what is
    // queued waits for take(), which decodes it on the spot.
    if (workers_.empty()) {
      for (unsigned i = 0; i < workerCount_; ++i) {
        workers_.emplace_back([this] { work(); });
      }
    }
#endif
  }
  wake_.notify_one();
}

void ImageDecoder::decodeInto(const std::string& file, std::shared_ptr<Texture>& texture,
                              std::vector<std::string>& heldLog) {
  LogHold hold(heldLog);
  texture = decode_(file);
}

void ImageDecoder::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      return;
    }
    std::string file = std::move(queue_.front());
    queue_.pop_front();
    entries_.at(file).state = State::Decoding;
    ++decoding_;
    lock.unlock();
    std::shared_ptr<Texture> texture;
    std::vector<std::string> heldLog;
    decodeInto(file, texture, heldLog);
    lock.lock();
    --decoding_;
    // clear() may have dropped the entry meanwhile: then the texture goes with this thread.
    if (auto it = entries_.find(file); it != entries_.end() && it->second.state == State::Decoding) {
      it->second.state = State::Done;
      it->second.texture = std::move(texture);
      it->second.heldLog = std::move(heldLog);
    }
    done_.notify_all();
  }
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
    entries_.erase(it);
    lock.unlock();
    decodeInto(name, texture, heldLog);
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

void ImageDecoder::clear() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  done_.wait(lock, [this] { return decoding_ == 0; });
  entries_.clear();
}

}  // namespace engine
