// Room for decoded images: a limit in bytes (4 per pixel) shared by every thread that decodes
// them. A reservation holds its bytes until it goes; it keeps the count it belongs to alive, so
// it may outlive the budget.
//
// Images needed now come before images asked for ahead of need: while an image needed now is
// making room (dropping what no screen holds), room for images ahead of need is refused, so that
// what is freed goes to the image that waits for it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace engine {

class ImageBudget {
  struct Count;

 public:
  static constexpr std::size_t kDefaultBytes = std::size_t{1} << 30;

  class Reservation {
   public:
    Reservation() = default;
    ~Reservation() { release(); }
    Reservation(Reservation&& other) noexcept;
    Reservation& operator=(Reservation&& other) noexcept;
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    std::size_t bytes() const { return bytes_; }

   private:
    friend class ImageBudget;
    Reservation(std::shared_ptr<Count> count, std::size_t bytes) : count_(std::move(count)), bytes_(bytes) {}
    void release();
    std::shared_ptr<Count> count_;
    std::size_t bytes_ = 0;
  };

  explicit ImageBudget(std::size_t limitBytes = kDefaultBytes);

  // A lower limit takes nothing back: the images over it go as their holders let them go.
  void setLimit(std::size_t bytes);
  std::size_t limit() const;
  std::size_t used() const;
  std::size_t free() const;

  // Room for an image asked for ahead of need, or nothing when there is none now.
  std::optional<Reservation> reserveAhead(std::size_t bytes);
  // Room for an image needed now. When there is none, `makeRoom(bytes)` is called to drop what it
  // can; nothing when the image still does not fit.
  std::optional<Reservation> reserveNow(std::size_t bytes, const std::function<void(std::size_t bytes)>& makeRoom);

 private:
  struct Count {
    std::mutex mutex;
    std::size_t limit = 0;
    std::size_t used = 0;
    int makingRoom = 0;  // images needed now that are making room
  };
  // Under the count's lock.
  std::optional<Reservation> takeIfFits(std::size_t bytes);
  std::shared_ptr<Count> count_;
};

}  // namespace engine
