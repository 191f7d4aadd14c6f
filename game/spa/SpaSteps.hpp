// The seventeen steps of the spa treatment as one table: per step the tool and what rides with
// it, what dragging it works on, its sounds, its goal, where it is parked and how it is put back.
// The screen's three touch handlers and its timers walk these rows (spa_screen_playarea.hpp).
//
// Offsets are in points from the tool's position; spots are where a tool waits out of view
// (design coordinates, or raw where a row says so). Members are the screen's own node pointers.
#pragma once

#include <array>
#include <cstdint>

#include "game/common/NodeTable.hpp"

namespace engine {
class Sprite;
class ParticleSystem;
}  // namespace engine

class spa_screen_playarea;

namespace spa {

using Screen = spa_screen_playarea;
using SpriteOf = engine::Sprite* Screen::*;
using SystemOf = engine::ParticleSystem* Screen::*;
using TimerOf = void (Screen::*)(float);

struct Offset {
  float x = 0.0f;
  float y = 0.0f;
};

struct Spot {
  layout::Point at;
  layout::Place place = layout::Place::Design;
};

// What a drag with the held tool does on each move event.
enum class Work : std::uint8_t {
  RaiseMask,     // the marker over the mask raises its opacity by 3 (sponge, creams)
  RinseFoam,     // the first shower: drops grow under the marker, the foam fades under it
  RinseMask,     // the later showers: the mask fades by 3 for every drop place the marker meets
  Dry,           // a towel shrinks the drops it meets
  ClearMarks,    // the eye tool shrinks one under-eye mark per move, the left one first
  RemovePimple,  // one pimple per move, the lowest index first
  Pluck,         // every hair the marker meets goes at once, with a puff and the plucker's snap
  Steam,         // no contact needed: the drops come up and go again on a timer
  LaySlice,      // the slice is laid on its eye when it meets its place
  Hold,          // the tool only follows the finger
};

// What a release tests before it advances the step.
enum class Goal : std::uint8_t {
  None,         // the step ends another way
  MaskFull,     // the target's opacity is 255
  MaskClear,    // the target's opacity is 0
  FoamRinsed,   // all five drops at scale exactly 1.0 and the foam's opacity 0
  DropsDry,     // all five drops at scale exactly 0
  MarksGone,    // both under-eye marks at scale exactly 0
  PimplesGone,  // all six pimples at scale exactly 0
  HairsGone,    // all eight hairs at scale exactly 0
};

enum class Ending : std::uint8_t {
  Release,        // the release whose goal is met advances it
  PluckerFinish,  // its own finish during a move advances it
  Timer,          // a one-shot started by its work advances it
  PowderTrigger,  // the first touch-down after the tool is parked on the steamer's spot
  Never,          // the last step stays
};

enum class CloseEye : std::uint8_t { Keep, Show, Hide };

struct SpaStep {
  int number = 0;

  // --- The tool and what rides with it ---
  int icon = 0;             // index into spa_layout::kIcons
  bool icon_stays = false;  // the shared cucumber icon stays on the panel while a slice is held
  SpriteOf tool = nullptr;
  SpriteOf marker = nullptr;  // the hit node; null: the tool's own box
  Offset marker_at{};
  SystemOf rider = nullptr;  // the spray or the steam
  Offset rider_at{};
  bool rides_from_pick_up = false;  // the companions are placed at pick-up already

  // --- While dragging ---
  Work work = Work::Hold;
  SpriteOf target = nullptr;  // the mask worked on, or the slice's place on the eye
  int threshold = 0;          // past this opacity the mask jumps to its end (255 or 0)
  double scale_seconds = 0.0;  // the scale-to of the sprites worked on
  const char* touch_log = nullptr;
  bool meeting_stops_sounds = false;  // every sprite met cuts the sounds off
  const char* loop_sound = nullptr;
  const char* praise = nullptr;       // at the step's finish or its timed completion
  bool finish_stops_sounds = true;
  bool finish_parks_marker = true;

  // --- How it ends ---
  Ending ends = Ending::Release;
  TimerOf completion = nullptr;
  double completion_after = 0.0;
  Goal goal = Goal::None;
  const char* advance_sound = nullptr;

  // --- Parking and putting back ---
  Spot spot{};        // the tool and its marker
  Spot rider_spot{};  // the spray or the steam
  bool puts_back = true;
  bool release_stops_sounds = true;
  const char* release_sound = nullptr;
  bool release_celebrates = false;
  float marker_below_on_release = 0.0f;  // points below the parked tool, instead of the spot
  CloseEye release_close_eye = CloseEye::Hide;
  bool release_lets_go = true;  // tool_in_hand becomes 500
};

inline constexpr int kFirstStep = 1;
inline constexpr int kLastStep = 17;
// tool_in_hand when nothing is held.
inline constexpr int kNoTool = 500;

// Step n, 1 to 17.
const SpaStep& step(int n);

}  // namespace spa
