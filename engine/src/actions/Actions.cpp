#include "engine/actions/Actions.hpp"

#include <cmath>

#include "engine/actions/Easing.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Sprite.hpp"

namespace engine {

void MoveBy::begin() {
  appliedX_ = appliedY_ = 0;
  lastSet_ = target_->position();
  intendedX_ = lastSet_.x;
  intendedY_ = lastSet_.y;
}

void MoveBy::update(float t) {
  // Whatever else moved the node since the last step (another move, a jump) is kept.
  const Vec2 current = target_->position();
  intendedX_ += static_cast<double>(current.x) - lastSet_.x;
  intendedY_ += static_cast<double>(current.y) - lastSet_.y;
  const double nowX = deltaX_ * t;
  const double nowY = deltaY_ * t;
  intendedX_ += nowX - appliedX_;
  intendedY_ += nowY - appliedY_;
  appliedX_ = nowX;
  appliedY_ = nowY;
  lastSet_ = {static_cast<float>(intendedX_), static_cast<float>(intendedY_)};
  target_->setPosition(lastSet_);
}

void MoveTo::begin() {
  // In double, so that start plus way is the destination to the last bit.
  const Vec2 from = target_->position();
  deltaX_ = static_cast<double>(destination_.x) - from.x;
  deltaY_ = static_cast<double>(destination_.y) - from.y;
  MoveBy::begin();
  ticket_ = target_->takeMoveToTicket();
}

void MoveTo::update(float t) {
  if (ticket_ == target_->currentMoveToTicket()) {
    MoveBy::update(t);
  }
}

void RotateBy::begin() { start_ = target_->rotation(); }
void RotateBy::update(float t) { target_->setRotation(start_ + degrees_ * t); }

void RotateTo::begin() {
  // Normalising the start is invisible (same angle) and lets the turn end on the exact value.
  start_ = std::remainder(target_->rotation(), 360.0f);
  diff_ = std::remainder(destination_ - start_, 360.0f);
}
void RotateTo::update(float t) {
  // The end value is the destination itself, the same angle as start + diff.
  target_->setRotation(t >= 1.0f ? destination_ : start_ + diff_ * t);
}

void ScaleTo::begin() {
  startX_ = target_->scaleX();
  startY_ = target_->scaleY();
}
void ScaleTo::update(float t) {
  if (t >= 1.0f) {
    target_->setScale(endX_, endY_);
  } else {
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
  }
}

void Show::apply() { target_->setVisible(true); }
void Hide::apply() { target_->setVisible(false); }

Ease::Ease(std::unique_ptr<TemporalAction> inner, Curve curve)
    : TemporalAction(inner->duration()), inner_(std::move(inner)), curve_(curve) {}

void Ease::bind(Node* target) {
  TemporalAction::bind(target);
  inner_->bind(target);
}

void Sequence::bind(Node* target) {
  Action::bind(target);
  index_ = 0;
  if (!actions_.empty()) {
    actions_.front()->bind(target);
  }
}

void Sequence::start() {
  if (index_ < actions_.size()) {
    actions_[index_]->start();
  }
}

std::optional<double> Sequence::step(double dt) {
  const std::uint64_t stops = target_->actionStops();
  double remaining = dt;
  while (index_ < actions_.size()) {
    const std::optional<double> left = actions_[index_]->step(remaining);
    if (!left || target_->actionStops() != stops) {
      return std::nullopt;
    }
    remaining = *left;
    if (++index_ < actions_.size()) {
      actions_[index_]->bind(target_);
    }
  }
  return remaining;
}

void RepeatForever::bind(Node* target) {
  Action::bind(target);
  inner_->bind(target);
}

std::optional<double> RepeatForever::step(double dt) {
  const std::uint64_t stops = target_->actionStops();
  double remaining = dt;
  // A round that takes no time at all would otherwise spin for ever within one step.
  for (int rounds = 0; rounds < 64; ++rounds) {
    const std::optional<double> left = inner_->step(remaining);
    if (!left || target_->actionStops() != stops) {
      return std::nullopt;
    }
    // The next round starts in this same step, with whatever time is left (even none), so its
    // first values show at once.
    inner_->bind(target_);
    remaining = *left;
  }
  return std::nullopt;
}

Animation Animation::fromFiles(TextureCache& textures, const std::vector<std::string>& files, double delayPerFrame) {
  Animation animation;
  animation.delayPerFrame = delayPerFrame;
  for (const std::string& file : files) {
    if (auto texture = textures.get(file)) {
      animation.frames.push_back(std::move(texture));
    }
  }
  return animation;
}

Animate::Animate(Animation animation)
    : TemporalAction(animation.delayPerFrame * static_cast<double>(animation.frames.size())),
      animation_(std::move(animation)) {}

void Animate::update(float t) {
  const int count = static_cast<int>(animation_.frames.size());
  if (count == 0) {
    return;
  }
  const int index = std::min(count - 1, static_cast<int>(std::floor(t * static_cast<float>(count))));
  if (index == shown_) {
    return;
  }
  shown_ = index;
  if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
    sprite->setDisplayFrame(animation_.frames[static_cast<std::size_t>(index)]);
  }
}

namespace actions {

std::unique_ptr<MoveBy> moveBy(double s, Vec2 d) { return std::make_unique<MoveBy>(s, d); }
std::unique_ptr<MoveTo> moveTo(double s, Vec2 p) { return std::make_unique<MoveTo>(s, p); }
std::unique_ptr<RotateBy> rotateBy(double s, float deg) { return std::make_unique<RotateBy>(s, deg); }
std::unique_ptr<RotateTo> rotateTo(double s, float deg) { return std::make_unique<RotateTo>(s, deg); }
std::unique_ptr<ScaleTo> scaleTo(double s, float scale) { return std::make_unique<ScaleTo>(s, scale, scale); }
std::unique_ptr<ScaleTo> scaleTo(double s, float sx, float sy) { return std::make_unique<ScaleTo>(s, sx, sy); }
std::unique_ptr<DelayTime> delay(double s) { return std::make_unique<DelayTime>(s); }
std::unique_ptr<Show> show() { return std::make_unique<Show>(); }
std::unique_ptr<Hide> hide() { return std::make_unique<Hide>(); }
std::unique_ptr<CallFunc> call(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
std::unique_ptr<Ease> easeBackOut(std::unique_ptr<TemporalAction> inner) {
  return std::make_unique<Ease>(std::move(inner), &easing::backOut);
}
std::unique_ptr<Ease> easeBackInOut(std::unique_ptr<TemporalAction> inner) {
  return std::make_unique<Ease>(std::move(inner), &easing::backInOut);
}
std::unique_ptr<RepeatForever> repeatForever(std::unique_ptr<Action> inner) {
  return std::make_unique<RepeatForever>(std::move(inner));
}
std::unique_ptr<Animate> animate(Animation animation) { return std::make_unique<Animate>(std::move(animation)); }

}  // namespace actions
}  // namespace engine
