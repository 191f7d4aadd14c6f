/*
 * Keeps count of the bytes images hold against a limit. The budget and its reservations share one
 * mutex-guarded count, so a reservation can give its bytes back even after the budget is gone.
 * Taking room creates a reservation, and releasing or overwriting it returns the room.
 */
#include "engine/render/ImageBudget.hpp"

#include <utility>

namespace engine {

ImageBudget::Reservation::Reservation(Reservation&& other) noexcept
    : count_(std::move(other.count_)), bytes_(std::exchange(other.bytes_, 0)) {}

ImageBudget::Reservation& ImageBudget::Reservation::operator=(Reservation&& other) noexcept {
  if (this != &other) {
    // The bytes already held go back first; overwriting count_ and bytes_ before that would leave
    // them counted as used for good.
    release();
    count_ = std::move(other.count_);
    bytes_ = std::exchange(other.bytes_, 0);
  }
  return *this;
}

void ImageBudget::Reservation::release() {
  if (count_) {
    std::lock_guard lock(count_->mutex);
    count_->used -= bytes_;
  }
  // Comes after the lock's scope has ended, as this may destroy the count and its mutex.
  count_.reset();
  bytes_ = 0;
}

ImageBudget::ImageBudget(std::size_t limitBytes) : count_(std::make_shared<Count>()) { count_->limit = limitBytes; }

void ImageBudget::setLimit(std::size_t bytes) {
  std::lock_guard lock(count_->mutex);
  count_->limit = bytes;
}

std::size_t ImageBudget::limit() const {
  std::lock_guard lock(count_->mutex);
  return count_->limit;
}

std::size_t ImageBudget::used() const {
  std::lock_guard lock(count_->mutex);
  return count_->used;
}

std::size_t ImageBudget::free() const {
  std::lock_guard lock(count_->mutex);
  return count_->used < count_->limit ? count_->limit - count_->used : 0;
}

// The caller must hold the mutex. Comparing with the remainder avoids overflow in used + bytes,
// and the first test keeps that remainder from wrapping when setLimit went below what is used.
std::optional<ImageBudget::Reservation> ImageBudget::takeIfFits(std::size_t bytes) {
  if (count_->used > count_->limit || bytes > count_->limit - count_->used) {
    return std::nullopt;
  }
  count_->used += bytes;
  return Reservation(count_, bytes);
}

std::optional<ImageBudget::Reservation> ImageBudget::reserveAhead(std::size_t bytes) {
  std::lock_guard lock(count_->mutex);
  // Room being cleared for a reserveNow call must not be taken by work done ahead.
  if (count_->makingRoom > 0) {
    return std::nullopt;
  }
  return takeIfFits(bytes);
}

std::optional<ImageBudget::Reservation> ImageBudget::reserveNow(std::size_t bytes,
                                                              const std::function<void(std::size_t)>& makeRoom) {
  {
    std::lock_guard lock(count_->mutex);
    if (auto room = takeIfFits(bytes)) return room;
    ++count_->makingRoom;
  }
  // Unlocked: what is dropped gives its room back through this same count.
  makeRoom(bytes);
  std::lock_guard lock(count_->mutex);
  --count_->makingRoom;
  return takeIfFits(bytes);
}

}  // namespace engine
