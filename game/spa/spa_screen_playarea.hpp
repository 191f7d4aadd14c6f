// The spa play area: a treatment of seventeen steps, each done with one tool taken from the
// sliding tool panel at the bottom and dragged over the girl's face. Only the current step's tool
// can be picked up; dragging it changes the opacity of a mask or the scale of small sprites until
// the step's goal is met, and the release puts the tool back and moves on. From step 17 on, every
// release celebrates.
//
// The screen owns its nodes as engine children and keeps plain pointers to them; a particle
// system the engine could not create is left out and its pointer stays null. What each step does
// is one row of the step table (SpaSteps.hpp); the handlers here walk the rows.
// Units: design points (y up), seconds, opacity 0-255.
//
// Defined in four files, each calling only those after it: spa_screen_playarea.cpp (creation and
// the touch handlers), SpaEffects.cpp (the pick-up of the current step's tool, what it does on
// each move, how a step finishes, how a release puts it back), ToolPanel.cpp (the sliding tool
// panel and where each icon stands on it) and StepEnds.cpp (a finished step's burst and the short
// lock of touch after it).
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/common/PlayArea.hpp"
#include "engine/actions/Actions.hpp"

namespace engine {
class ParticleSystem;
}

namespace spa {
struct SpaStep;
}

class spa_screen_playarea : public PlayArea {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<spa_screen_playarea>(); }
  // The images its build shows, read off its rows, so the flow can decode them ahead.
  static std::vector<std::string> shownImages();
  static std::unique_ptr<spa_screen_playarea> create() { return createInitialised<spa_screen_playarea>(); }
  bool init() override;
  const char* typeName() const override { return "spa_screen_playarea"; }

  // Picks up the current step's tool, pages the tool panel, leaves by the level button, and at
  // step 16 fires the powder trigger.
  bool onTouchBegan(const engine::Touch& touch) override;
  // The held tool of the current step follows the finger and works on the face.
  void onTouchMoved(const engine::Touch& touch) override;
  // Puts the tool back and advances a step whose goal is met; writes the layout log line.
  void onTouchEnded(const engine::Touch& touch) override;

  // Builds tool_panel_layer and its sixteen icons; the argument is not used.
  void TOOL_PANEL(float);
  void settouchenable_true(float);
  // The completion burst in the middle of the window, with its sound.
  void complition_particle();
  // The one-shot endings of the steamer, the two cucumber slices and the powder.
  void tool_7_complitions(float);
  void cucumber_method(float);
  void cucumber_method2(float);
  void powder_change_var(float);

  // --- State ----------------------------------------------------------------------------------
  int tool_step = 0;         // the current step, 1 to 17
  int tool_in_hand = 0;      // the step of the held tool; 500 (or 0 before the first) for none
  int loop_sound_state = 1;  // 1: the held tool's looping sound not started yet; 2: started
  int strip_page = 0;        // the tool panel's page, 0 to 5
  float touch_lock_delay = 0.0f;
  int log_index = 0;
  engine::ParticleSystem* burst = nullptr;        // the latest completion burst still on screen
  engine::ParticleSystem* pluck_burst = nullptr;  // the latest plucking burst still on screen

  // --- Nodes, in creation order -----------------------------------------------------------------
  engine::Sprite* spa_bg = nullptr;
  engine::Sprite* character = nullptr;
  engine::Sprite* towel = nullptr;
  engine::Sprite* left_white = nullptr;
  engine::Sprite* right_white = nullptr;
  engine::Sprite* left_lens = nullptr;
  engine::Sprite* right_lens = nullptr;
  engine::Sprite* left_lash = nullptr;
  engine::Sprite* right_lash = nullptr;
  engine::Sprite* eye_brow = nullptr;
  engine::Sprite* close_eye = nullptr;
  engine::Sprite* lips = nullptr;
  engine::Sprite* dirty_mask = nullptr;
  std::array<engine::Sprite*, 9> plucker_hair{};  // 1 to 8
  std::array<engine::Sprite*, 7> pimple{};        // 1 to 6
  engine::Sprite* eye_sujan_left = nullptr;
  engine::Sprite* eye_sujan_right = nullptr;
  engine::Sprite* strip_next_button = nullptr;
  engine::Sprite* strip_back_button = nullptr;
  engine::Sprite* soap_mask = nullptr;
  engine::Sprite* sponge_marker = nullptr;
  engine::Sprite* sponge = nullptr;
  std::array<engine::Sprite*, 6> water_drop{};  // 1 to 5
  engine::Sprite* shower_1_marker = nullptr;
  engine::Sprite* shower_1 = nullptr;
  engine::ParticleSystem* spray_1 = nullptr;
  engine::Sprite* towel_1 = nullptr;
  engine::Sprite* eye_tool_marker = nullptr;
  engine::Sprite* eye_tool = nullptr;
  engine::Sprite* pimple_tool_marker = nullptr;
  engine::Sprite* pimple_tool = nullptr;
  engine::Sprite* plucker_marker = nullptr;
  engine::Sprite* plucker = nullptr;
  engine::Sprite* steamer = nullptr;
  engine::ParticleSystem* steam = nullptr;
  engine::Sprite* left_eye_slice = nullptr;
  engine::Sprite* right_eye_slice = nullptr;
  engine::Sprite* slice_1 = nullptr;
  engine::Sprite* slice_2 = nullptr;
  engine::Sprite* yellow_mask = nullptr;
  engine::Sprite* cream_marker = nullptr;
  engine::Sprite* cream_stick = nullptr;
  engine::Sprite* shower_2_marker = nullptr;
  engine::Sprite* shower_2 = nullptr;
  engine::ParticleSystem* spray_2 = nullptr;
  engine::Sprite* towel_2 = nullptr;
  engine::Sprite* pink_mask = nullptr;
  engine::Sprite* cream_2_stick = nullptr;
  engine::Sprite* cream_2_marker = nullptr;
  engine::Sprite* shower_3_marker = nullptr;
  engine::Sprite* shower_3 = nullptr;
  engine::ParticleSystem* spray_3 = nullptr;
  engine::Sprite* towel_3 = nullptr;
  engine::Sprite* powder_tool = nullptr;
  engine::Sprite* final_touch_tool = nullptr;
  engine::Sprite* level_button = nullptr;
  engine::Sprite* tool_strip = nullptr;
  engine::Layer* tool_panel_layer = nullptr;
  std::array<engine::Sprite*, 16> tool_icons{};  // children of tool_panel_layer, in spa_layout::kIcons order

 private:
  void build_nodes();
  engine::ParticleSystem* add_particle_row(const layout::NodeRow& row);

  // Tool panel (ToolPanel.cpp).
  void next_page();
  void previous_page();
  // An icon's place in the layer: design coordinates, or one canvas width plus an offset.
  engine::Vec2 icon_place(int icon, layout::Point at) const;
  void pick_up(const spa::SpaStep& step);
  void powder_trigger();

  // The steps' effects while dragging and their endings (SpaEffects.cpp).
  void carry(const spa::SpaStep& step, engine::Vec2 p);
  void work(const spa::SpaStep& step);
  void raise_mask(const spa::SpaStep& step);
  void rinse_foam(const spa::SpaStep& step);
  void rinse_mask(const spa::SpaStep& step);
  void dry(const spa::SpaStep& step);
  void shrink_first_met(const spa::SpaStep& step, std::span<engine::Sprite* const> sprites);
  void pluck(const spa::SpaStep& step);
  void steam_face(const spa::SpaStep& step);
  void lay_slice(const spa::SpaStep& step);
  void start_loop_sound(const spa::SpaStep& step);
  void finish_with_burst(const spa::SpaStep& step);
  void finish_plucking(const spa::SpaStep& step);
  void park(const spa::SpaStep& step, bool with_marker);
  void put_back(const spa::SpaStep& step);
  bool goal_met(const spa::SpaStep& step) const;
  void lock_for_a_while();

  // Bursts on screen, completion and plucking alike; each leaves the screen as it finishes.
  engine::ParticleSystem* add_burst(const char* plist, engine::Vec2 at);

  engine::Animation plucking_frames_;
};
