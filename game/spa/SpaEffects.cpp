// What the held tool does to the face on each move event, how a step finishes, and how a release
// puts a tool back. Every rule reads its numbers from the step's row (SpaSteps.cpp).
#include <algorithm>
#include <span>

#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/spa/SpaLayout.hpp"
#include "game/spa/SpaSteps.hpp"
#include "game/spa/spa_screen_playarea.hpp"

using namespace engine::actions;

namespace {

using spa::SpaStep;

constexpr int kOpacityStep = 3;
constexpr std::uint8_t kOpaque = 255;
constexpr const char* kPluckingBurst = "eyebrow.plist";
constexpr const char* kLastHairSound = "ohono.mp3";
// A held icon waits here inside the layer, raw.
constexpr engine::Vec2 kIconAway{2000, 2000};
// The steamer raises drop k after these waits, then every drop shrinks again.
constexpr double kSteamGrowWaits[] = {0.2, 0.5, 1.0, 1.4, 1.8};
constexpr double kSteamGrowSeconds = 0.2;
constexpr double kSteamShrinkWait = 2.0;
constexpr double kSteamShrinkSeconds = 1.0;

// Boxes that overlap or only touch. A node scaled to 0 keeps a box of no size at its position.
bool meets(const engine::Node* a, const engine::Node* b) {
  return a != nullptr && b != nullptr && a->boundingBox().intersectsRect(b->boundingBox());
}

bool all_at_zero(std::span<engine::Sprite* const> sprites) {
  return std::all_of(sprites.begin(), sprites.end(),
                     [](const engine::Sprite* s) { return s->scaleX() == 0.0f && s->scaleY() == 0.0f; });
}

void stop_all_sounds() { engine::Director::instance().audio().stopAllEffects(); }

// Raises the opacity by 3; past the threshold it jumps to 255. True when it jumped.
bool raise_opacity(engine::Sprite* mask, int threshold, const char* log) {
  engine::logLine(log);
  mask->setOpacity(static_cast<std::uint8_t>(std::min<int>(kOpaque, mask->opacity() + kOpacityStep)));
  if (mask->opacity() <= threshold) {
    return false;
  }
  engine::logLine("opacity increase....");
  mask->setOpacity(kOpaque);
  return true;
}

// Lowers the opacity by 3; below the threshold it drops to 0. True when it dropped.
bool lower_opacity(engine::Sprite* mask, int threshold, const char* log) {
  engine::logLine(log);
  mask->setOpacity(static_cast<std::uint8_t>(std::max(0, mask->opacity() - kOpacityStep)));
  if (mask->opacity() >= threshold) {
    return false;
  }
  engine::logLine("opacity decres....");
  mask->setOpacity(0);
  return true;
}

void place(engine::Node* node, engine::Vec2 at) {
  if (node != nullptr) node->setPosition(at);
}

engine::Vec2 plus(engine::Vec2 p, spa::Offset d) { return {p.x + d.x, p.y + d.y}; }

}  // namespace

// --- Riding along ------------------------------------------------------------------------------

// The tool goes to its icon's numbers in the layer, taken as a screen position: over the icon on
// the first page, right of the canvas on the later ones until the first move.
void spa_screen_playarea::pick_up(const spa::SpaStep& step) {
  engine::Sprite* icon = tool_icons[static_cast<std::size_t>(step.icon)];
  (this->*step.tool)->setPosition(icon->position());
  if (step.rides_from_pick_up) {
    carry(step, icon->position());
  }
  tool_in_hand = step.number;
  loop_sound_state = 1;
  play_sound_effect("click.mp3");
  if (!step.icon_stays) {
    icon->setPosition(kIconAway);
  }
}

void spa_screen_playarea::carry(const SpaStep& step, engine::Vec2 p) {
  engine::Sprite* tool = this->*step.tool;
  tool->setPosition(p);
  if (step.marker != nullptr) place(this->*step.marker, plus(p, step.marker_at));
  if (step.rider != nullptr) place(this->*step.rider, plus(p, step.rider_at));
}

void spa_screen_playarea::work(const SpaStep& step) {
  switch (step.work) {
    case spa::Work::RaiseMask: raise_mask(step); break;
    case spa::Work::RinseFoam: rinse_foam(step); break;
    case spa::Work::RinseMask: rinse_mask(step); break;
    case spa::Work::Dry: dry(step); break;
    case spa::Work::ClearMarks: shrink_first_met(step, std::array{eye_sujan_left, eye_sujan_right}); break;
    case spa::Work::RemovePimple: shrink_first_met(step, std::span(pimple).subspan(1)); break;
    case spa::Work::Pluck: pluck(step); break;
    case spa::Work::Steam: steam_face(step); break;
    case spa::Work::LaySlice: lay_slice(step); break;
    case spa::Work::Hold: close_eye->setVisible(false); break;
  }
}

// Started once per pick-up; the next stop of all effects ends it.
void spa_screen_playarea::start_loop_sound(const SpaStep& step) {
  if (loop_sound_state != 1) {
    return;
  }
  loop_sound_state = 2;
  stop_all_sounds();
  engine::Director::instance().audio().playEffect(step.loop_sound, true);
}

// --- The effects -------------------------------------------------------------------------------

void spa_screen_playarea::raise_mask(const SpaStep& step) {
  engine::Sprite* mask = this->*step.target;
  if (!meets(this->*step.marker, mask)) {
    return;
  }
  close_eye->setVisible(true);
  start_loop_sound(step);
  if (mask->opacity() != kOpaque && raise_opacity(mask, step.threshold, step.touch_log)) {
    stop_all_sounds();
  }
  if (mask->opacity() == kOpaque) {
    finish_with_burst(step);
  }
}

void spa_screen_playarea::rinse_foam(const SpaStep& step) {
  engine::Sprite* marker = this->*step.marker;
  engine::Sprite* foam = this->*step.target;
  start_loop_sound(step);
  const float full = (scale_x + scale_y) / 2;
  for (int k = 1; k <= 5; ++k) {
    if (meets(marker, water_drop[k])) water_drop[k]->runAction(scaleTo(step.scale_seconds, full));
  }
  if (meets(marker, foam)) {
    close_eye->setVisible(true);
    if (foam->opacity() != 0 && lower_opacity(foam, step.threshold, step.touch_log)) {
      for (int k = 1; k <= 5; ++k) water_drop[k]->setScale(1.0f);
      dirty_mask->setVisible(false);
      stop_all_sounds();
    }
  }
  if (foam->opacity() == 0) {
    engine::logLine("water... drop....");
    finish_with_burst(step);
  }
}

// The mask fades only where the shower passes over drop places, by 3 for every drop met.
void spa_screen_playarea::rinse_mask(const SpaStep& step) {
  engine::Sprite* mask = this->*step.target;
  start_loop_sound(step);
  for (int k = 1; k <= 5; ++k) {
    // Tested against the marker as it is now: a finish parks it, and the rest are not met.
    if (!meets(this->*step.marker, water_drop[k])) {
      continue;
    }
    close_eye->setVisible(true);
    engine::logLine("water... drop....");
    water_drop[k]->setScale(1.0f);
    if (mask->opacity() != 0 && lower_opacity(mask, step.threshold, step.touch_log)) {
      water_drop[k]->setScale(1.0f);
      finish_with_burst(step);
    }
  }
}

void spa_screen_playarea::dry(const SpaStep& step) {
  engine::Sprite* towel_in_hand = this->*step.tool;
  start_loop_sound(step);
  for (int k = 1; k <= 5; ++k) {
    if (meets(towel_in_hand, water_drop[k])) {
      close_eye->setVisible(true);
      water_drop[k]->runAction(scaleTo(step.scale_seconds, 0.0f));
    }
  }
  if (goal_met(step)) {
    finish_with_burst(step);
  }
}

// The eye tool and the pimple remover: at most one sprite per move, the first of the list met.
void spa_screen_playarea::shrink_first_met(const SpaStep& step, std::span<engine::Sprite* const> sprites) {
  engine::Sprite* marker = this->*step.marker;
  for (engine::Sprite* sprite : sprites) {
    if (meets(marker, sprite)) {
      close_eye->setVisible(true);
      if (step.meeting_stops_sounds) stop_all_sounds();
      sprite->runAction(scaleTo(step.scale_seconds, 0.0f));
      break;
    }
  }
  if (goal_met(step)) {
    finish_with_burst(step);
  }
}

void spa_screen_playarea::pluck(const SpaStep& step) {
  engine::Sprite* marker = this->*step.marker;
  for (int k = 1; k <= 8; ++k) {
    if (!meets(marker, plucker_hair[k])) {
      continue;
    }
    close_eye->setVisible(true);
    if (k == 1) {
      stop_all_sounds();
    } else if (k == 8) {
      stop_all_sounds();
      play_sound_effect(kLastHairSound);
    }
    plucker_hair[k]->setScale(0.0f);
    // One snapping animation at a time: a new meeting starts it over on the same two frames.
    plucker->stopAllActions();
    plucker->runAction(repeatForever(animate(plucking_frames_)));
    pluck_burst = add_burst(kPluckingBurst, marker->position());
  }
  if (goal_met(step)) {
    finish_plucking(step);
  }
}

void spa_screen_playarea::steam_face(const SpaStep& step) {
  if (loop_sound_state == 1) {
    // The steam's hiss joins whatever is playing.
    loop_sound_state = 2;
    engine::Director::instance().audio().playEffect(step.loop_sound, true);
  }
  const float full = (scale_x + scale_y) / 2;
  for (int k = 1; k <= 5; ++k) {
    water_drop[k]->runAction(sequence(delay(kSteamGrowWaits[k - 1]), scaleTo(kSteamGrowSeconds, full)));
    water_drop[k]->runAction(sequence(delay(kSteamShrinkWait), scaleTo(kSteamShrinkSeconds, 0.0f)));
  }
  // A request while one is pending keeps the first deadline: the step ends 2.3 s after the first move.
  scheduleOnce(step.completion, step.completion_after);
}

void spa_screen_playarea::lay_slice(const SpaStep& step) {
  engine::Sprite* eye_place = this->*step.target;
  if (!meets(this->*step.tool, eye_place)) {
    return;
  }
  park(step, true);
  eye_place->setVisible(true);
  tool_in_hand = spa::kNoTool;
  lock_for_a_while();
  scheduleOnce(step.completion, step.completion_after);
}

// --- Endings -----------------------------------------------------------------------------------

void spa_screen_playarea::finish_with_burst(const SpaStep& step) {
  park(step, step.finish_parks_marker);
  tool_icons[step.icon]->setPosition(icon_place(step.icon, spa_layout::kIcons[step.icon].after_completion));
  tool_in_hand = spa::kNoTool;
  if (step.finish_stops_sounds) {
    stop_all_sounds();
  }
  play_sound_effect(step.praise);
  close_eye->setVisible(false);
  complition_particle();
  lock_for_a_while();
}

// The plucker moves the treatment on at once and has no burst of its own.
void spa_screen_playarea::finish_plucking(const SpaStep& step) {
  tool_icons[step.icon]->setPosition(icon_place(step.icon, spa_layout::kIcons[step.icon].after_completion));
  park(step, true);
  plucker->stopAllActions();
  tool_step = step.number + 1;
  tool_in_hand = spa::kNoTool;
  stop_all_sounds();
  play_sound_effect(step.praise);
  close_eye->setVisible(false);
  lock_for_a_while();
}

void spa_screen_playarea::park(const SpaStep& step, bool with_marker) {
  const auto spot = [this](const spa::Spot& s) {
    return s.place == layout::Place::Raw ? engine::Vec2{s.at.x, s.at.y} : at(s.at.x, s.at.y);
  };
  (this->*step.tool)->setPosition(spot(step.spot));
  if (step.marker != nullptr && with_marker) place(this->*step.marker, spot(step.spot));
  if (step.rider != nullptr) place(this->*step.rider, spot(step.rider_spot));
}

void spa_screen_playarea::put_back(const SpaStep& step) {
  if (!step.puts_back) {
    return;
  }
  if (step.release_stops_sounds) {
    stop_all_sounds();
  }
  if (step.release_sound != nullptr) {
    play_sound_effect(step.release_sound);
  }
  if (step.release_celebrates) {
    complition_particle();
  }
  park(step, true);
  if (step.marker_below_on_release != 0.0f) {
    const engine::Vec2 parked = (this->*step.tool)->position();
    place(this->*step.marker, {parked.x, parked.y - step.marker_below_on_release});
  }
  if (!step.icon_stays) {
    tool_icons[step.icon]->setPosition(icon_place(step.icon, spa_layout::kIcons[step.icon].after_use));
  }
  if (step.release_close_eye != spa::CloseEye::Keep) {
    close_eye->setVisible(step.release_close_eye == spa::CloseEye::Show);
  }
  if (step.release_lets_go) {
    tool_in_hand = spa::kNoTool;
  }
}

bool spa_screen_playarea::goal_met(const SpaStep& step) const {
  const std::span<engine::Sprite* const> drops = std::span(water_drop).subspan(1);
  switch (step.goal) {
    case spa::Goal::None: return false;
    case spa::Goal::MaskFull: return (this->*step.target)->opacity() == kOpaque;
    case spa::Goal::MaskClear: return (this->*step.target)->opacity() == 0;
    case spa::Goal::FoamRinsed:
      return soap_mask->opacity() == 0 && std::all_of(drops.begin(), drops.end(), [](const engine::Sprite* d) {
               return d->scaleX() == 1.0f && d->scaleY() == 1.0f;
             });
    case spa::Goal::DropsDry: return all_at_zero(drops);
    case spa::Goal::MarksGone: return all_at_zero(std::array{eye_sujan_left, eye_sujan_right});
    case spa::Goal::PimplesGone: return all_at_zero(std::span(pimple).subspan(1));
    case spa::Goal::HairsGone: return all_at_zero(std::span(plucker_hair).subspan(1));
  }
  return false;
}
