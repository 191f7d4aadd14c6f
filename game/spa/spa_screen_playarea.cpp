/*
 * Builds the spa screen from the layout table and turns touches and timers into progress through
 * the step table. tool_step selects the live row: touch-down offers that row's icon, a move
 * carries and works the tool while tool_in_hand matches, and a release puts it back and tests its
 * goal. Steps that end on a timer are advanced by the completion callbacks at the end. Node
 * pointers are filled by position from kKeepers, so both tables must keep the same order.
 */
#include "game/spa/spa_screen_playarea.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/app/GlobalState.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "game/spa/SpaLayout.hpp"
#include "game/spa/SpaSteps.hpp"

namespace {

using S = spa_screen_playarea;
using spa_layout::kNodes;

// Where the screen keeps the node of each row of spa_layout::kNodes, in the same order.
struct Keeper {
  // At most one of sprite, system and slots is set; build_nodes picks the kind of node to create
  // by which one is not null.
  engine::Sprite* S::*sprite = nullptr;
  engine::ParticleSystem* S::*system = nullptr;
  // Array rows: the slots from index 1 on, and the places they are created at.
  std::span<engine::Sprite*> (*slots)(S&) = nullptr;
  std::span<const layout::Point> places{};
};

constexpr Keeper sprite(engine::Sprite* S::*member) { return {member}; }
constexpr Keeper system(engine::ParticleSystem* S::*member) { return {nullptr, member}; }
// Array is a template argument so that the lambda captures nothing and converts to the plain
// function pointer Keeper stores.
template <auto Array, std::size_t N>
constexpr Keeper spread(const std::array<layout::Point, N>& places) {
  // Slot 0 is skipped so that indexes match the names: water_drop_1 lives in water_drop[1]. The
  // member array therefore needs one slot more than there are places.
  return {nullptr, nullptr, [](S& s) { return std::span<engine::Sprite*>(s.*Array).subspan(1); }, places};
}
constexpr Keeper built_apart() { return {}; }

// Entry i keeps row i of kNodes. A row added to one table must be added at the same position in
// the other, or later nodes land in the wrong members; a missing last entry still compiles, as an
// empty Keeper.
constexpr std::array<Keeper, kNodes.size()> kKeepers{{
    built_apart(),  // the settings panel
    sprite(&S::spa_bg),
    sprite(&S::character),
    sprite(&S::towel),
    sprite(&S::left_white),
    sprite(&S::right_white),
    sprite(&S::left_lens),
    sprite(&S::right_lens),
    sprite(&S::left_lash),
    sprite(&S::right_lash),
    sprite(&S::eye_brow),
    sprite(&S::close_eye),
    sprite(&S::lips),
    sprite(&S::dirty_mask),
    spread<&S::plucker_hair>(spa_layout::kPluckerHairs),
    spread<&S::pimple>(spa_layout::kPimples),
    sprite(&S::eye_sujan_left),
    sprite(&S::eye_sujan_right),
    sprite(&S::strip_next_button),
    sprite(&S::strip_back_button),
    sprite(&S::soap_mask),
    sprite(&S::sponge_marker),
    sprite(&S::sponge),
    spread<&S::water_drop>(spa_layout::kWaterDrops),
    sprite(&S::shower_1_marker),
    sprite(&S::shower_1),
    system(&S::spray_1),
    sprite(&S::towel_1),
    sprite(&S::eye_tool_marker),
    sprite(&S::eye_tool),
    sprite(&S::pimple_tool_marker),
    sprite(&S::pimple_tool),
    sprite(&S::plucker_marker),
    sprite(&S::plucker),
    sprite(&S::steamer),
    system(&S::steam),
    sprite(&S::left_eye_slice),
    sprite(&S::right_eye_slice),
    sprite(&S::slice_1),
    sprite(&S::slice_2),
    sprite(&S::yellow_mask),
    sprite(&S::cream_marker),
    sprite(&S::cream_stick),
    sprite(&S::shower_2_marker),
    sprite(&S::shower_2),
    system(&S::spray_2),
    sprite(&S::towel_2),
    sprite(&S::pink_mask),
    sprite(&S::cream_2_stick),
    sprite(&S::cream_2_marker),
    sprite(&S::shower_3_marker),
    sprite(&S::shower_3),
    system(&S::spray_3),
    sprite(&S::towel_3),
    sprite(&S::powder_tool),
    sprite(&S::final_touch_tool),
    sprite(&S::level_button),
    sprite(&S::tool_strip),
    built_apart(),  // the tool panel layer
}};

// The point must be in the coordinates of the node's parent; a null node is never hit.
bool holds(const engine::Node* node, engine::Vec2 p) { return node != nullptr && node->boundingBox().containsPoint(p); }

}  // namespace

std::vector<std::string> spa_screen_playarea::shownImages() {
  std::vector<std::string> files;
  for (const auto& row : spa_layout::kNodes) layout::addImage(files, row.image);
  // Added without looking for repeats, so an image shared by several icons, such as
  // shower_panal.png, appears more than once.
  for (const auto& icon : spa_layout::kIcons) files.emplace_back(icon.home.image);
  return files;
}

bool spa_screen_playarea::init() {
  if (!Layer::init()) {
    return false;
  }
  unlock_input();
  setKeypadEnabled(true);
  add_settings_panel(spa_setting);
  log_index = 1;
  touch_lock_delay = 1.0f;
  tool_step = spa::kFirstStep;
  read_window_size();
  build_nodes();
  TOOL_PANEL(1.0f);
  plucking_frames_ = engine::Animation::fromFiles(engine::Director::instance().textureCache(),
                                                 {"plucker_1_use.png", "plucker_2_use.png"}, 0.3);
  // Comes last because onTouchBegan reads the tool panel and its icons without a null check.
  register_touch_listener();
  return true;
}

void spa_screen_playarea::build_nodes() {
  for (std::size_t i = 0; i < kNodes.size(); ++i) {
    const layout::NodeRow& row = kNodes[i];
    const Keeper& keeper = kKeepers[i];
    if (keeper.sprite != nullptr) {
      this->*keeper.sprite = add_row(row);
    } else if (keeper.system != nullptr) {
      this->*keeper.system = add_particle_row(row);
    } else if (keeper.slots != nullptr) {
      std::span<engine::Sprite*> slots = keeper.slots(*this);
      for (std::size_t k = 0; k < slots.size(); ++k) {
        // The table row is constant and shared by the whole group, so each node gets a copy with
        // its own place.
        layout::NodeRow placed = row;
        placed.at = keeper.places[k];
        slots[k] = add_row(placed, (std::string(row.member) + "_" + std::to_string(k + 1)).c_str());
      }
    }
  }
}

engine::ParticleSystem* spa_screen_playarea::add_particle_row(const layout::NodeRow& row) {
  auto system = engine::ParticleSystem::create(row.image);
  if (!system) {
    return nullptr;
  }
  system->setName(row.member);
  engine::Vec2 at = place_of(row);
  // The drop is in plain points, not scaled: at layout factor 1 the steam starts at y -2200
  // instead of -2000.
  if (std::string_view(row.member) == "steam") {
    at.y -= spa_layout::kSteamBelowSteamer;
  }
  system->setPosition(at);
  system->setScale(row.k.x * scale_x, row.k.y * scale_y);
  return addChild(std::move(system), row.z);
}

// --- Touch-down --------------------------------------------------------------------------------

bool spa_screen_playarea::onTouchBegan(const engine::Touch& touch) {
  const engine::Vec2 p = touch.getLocation();
  if (holds(level_button, p)) {
    leave_with_page_turn();
  }
  if (holds(strip_next_button, p)) {
    next_page();
  }
  if (holds(strip_back_button, p)) {
    previous_page();
  }
  // Icons are children of the sliding panel, so the touch is shifted into its coordinates. With
  // the panel one page on, at x -768, a touch at x 154 becomes 922, where the eye tool icon stands
  // at layout factor 1.
  const engine::Vec2 q = p - tool_panel_layer->position();
  const spa::SpaStep& current = spa::step(tool_step);
  if (holds(tool_icons[current.icon], q)) {
    pick_up(current);
  }
  if (current.ends == spa::Ending::PowderTrigger) {
    powder_trigger();
  }
  return true;
}

// --- Touch-move --------------------------------------------------------------------------------

void spa_screen_playarea::onTouchMoved(const engine::Touch& touch) {
  // kNoTool equals no step number, so an empty hand fails this test, and so does a tool still held
  // from an earlier step.
  if (tool_in_hand != tool_step) {
    return;
  }
  const spa::SpaStep& held = spa::step(tool_step);
  // The tool moves first, so that the contact tests in work see it at the finger's new place.
  carry(held, touch.getLocation());
  work(held);
}

// --- Touch-up ----------------------------------------------------------------------------------

void spa_screen_playarea::onTouchEnded(const engine::Touch& touch) {
  // One ascending pass on the live step: a row that advances is followed by the next row at once.
  for (int n = spa::kFirstStep; n <= spa::kLastStep; ++n) {
    // The test reads tool_step afresh each round. When step 2 advances, round 3 also puts back the
    // towel row and tests it; that goal fails, because the drops have just been found at scale 1,
    // not 0.
    if (tool_step != n) {
      continue;
    }
    const spa::SpaStep& row = spa::step(n);
    put_back(row);
    // Rows 7, 8, 9, 16 and 17 have no goal and cannot advance here, which also keeps tool_step
    // from passing 17.
    if (row.goal != spa::Goal::None && goal_met(row)) {
      if (row.advance_sound != nullptr) {
        play_sound_effect(row.advance_sound);
      }
      tool_step = n + 1;
    }
  }
  const engine::Vec2 p = touch.getLocation();
  engine::log("water_drop[%d]->setPosition(Vec2(visibleSize.width/768*%f,visibleSize.height/1024*%f));", log_index,
              static_cast<double>(p.x), static_cast<double>(p.y));
  ++log_index;
}

// --- Timed completions -------------------------------------------------------------------------

void spa_screen_playarea::tool_7_complitions(float) {
  const spa::SpaStep& steaming = spa::step(7);
  tool_step = 8;
  // Step 7's release does not let go of the tool, so the hand is emptied here; a drag still under
  // way then stops carrying the steamer.
  tool_in_hand = spa::kNoTool;
  tool_icons[steaming.icon]->setPosition(icon_place(steaming.icon, spa_layout::kIcons[steaming.icon].after_completion));
  park(steaming, true);
  // Must precede the praise, which it would otherwise cut off along with the steam's loop.
  engine::Director::instance().audio().stopAllEffects();
  play_sound_effect(steaming.praise);
}

void spa_screen_playarea::cucumber_method(float) { tool_step = 9; }

void spa_screen_playarea::cucumber_method2(float) {
  tool_step = 10;
  // The row is named by number because tool_step has already moved on to 10.
  play_sound_effect(spa::step(9).praise);
  for (engine::Sprite* slice : {slice_2, right_eye_slice, slice_1, left_eye_slice}) {
    slice->setVisible(false);
  }
}

void spa_screen_playarea::powder_change_var(float) {
  // powder_trigger sets tool_step to 17 before this timer fires, so the live step no longer leads
  // to the powder row and 16 is named directly.
  const spa::SpaStep& powdering = spa::step(16);
  play_sound_effect(powdering.praise);
  tool_icons[powdering.icon]->setPosition(
      icon_place(powdering.icon, spa_layout::kIcons[powdering.icon].after_completion));
  park(powdering, true);
  complition_particle();
  tool_step = 17;
}
