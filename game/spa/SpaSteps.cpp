/*
 * Holds the whole treatment as constant data and hands out one row at a time by step number. Each
 * row binds an icon and a tool, with any companions, to a kind of work, an ending and a parking
 * spot. Nodes and timed completions are named through member pointers, so the table needs no
 * screen to exist and is resolved against one when a row is used. The rows must stand in step
 * order, because the lookup is a plain index.
 */
#include "game/spa/SpaSteps.hpp"

#include "game/spa/spa_screen_playarea.hpp"

namespace spa {

namespace {

using S = spa_screen_playarea;
using layout::Place;

// Below the canvas, at the x each tool has always used.
constexpr Spot kLeftSpot{{154.376724f, -2000}};
// The shower rows name this as both spot and rider_spot, so a parked spray shares its shower's
// point instead of keeping the kShowerSpray offset.
constexpr Spot kShowerSpot{{414.948761f, -2000}};
constexpr Spot kRightSpot{{665.53717f, -2000}};
// Five points left of kRightSpot, the x at which the layout creates the plucker, so its parked x
// differs from its first one.
constexpr Spot kPluckerSpot{{660.53717f, -2000}};
// The steamer waits here after its step, and the powder tool is put back onto the same spot.
constexpr Spot kSteamerSpot{{190.948761f, -2000}};
// Twenty points left of the parked steamer and at the same height; the 200-point drop used at
// creation is not repeated here.
constexpr Spot kSteamSpot{{170.948761f, -2000}};
// A laid slice is moved far off the canvas, raw.
constexpr Spot kSliceGone{{2000, 2000}, Place::Raw};

// Up and to the left of the handle the shower hangs from: with the shower at (400, 300) the marker
// belongs at (320, 370) and the spray at (350, 410).
constexpr Offset kShowerMarker{-80, 70};
constexpr Offset kShowerSpray{-50, 110};

// Fields left out keep the defaults of SpaStep, so a row without a marker works with the tool's
// own box. Designated initialisers must follow the declaration order of the struct. The icon index
// is number - 1 up to step 8; step 9 shares icon 7, and from there it is number - 2, so step 17
// uses icon 15. With opacity rising by 3 from 0, the threshold 239 is passed at 240, on the
// eightieth raise.
constexpr std::array<SpaStep, kLastStep> kSteps{{
    {.number = 1, .icon = 0, .tool = &S::sponge, .marker = &S::sponge_marker, .rides_from_pick_up = true,
     .work = Work::RaiseMask, .target = &S::soap_mask, .threshold = 239, .touch_log = "intersects....",
     .loop_sound = "Cream_playing.mp3", .praise = "ohwow.mp3",
     .goal = Goal::MaskFull, .advance_sound = "ohwow.mp3",
     .spot = kLeftSpot},
    {.number = 2, .icon = 1, .tool = &S::shower_1, .marker = &S::shower_1_marker, .marker_at = kShowerMarker,
     .rider = &S::spray_1, .rider_at = kShowerSpray, .rides_from_pick_up = true,
     .work = Work::RinseFoam, .target = &S::soap_mask, .threshold = 50, .scale_seconds = 0.2,
     .touch_log = "intersects....", .loop_sound = "shower.mp3", .praise = "cool.mp3",
     .goal = Goal::FoamRinsed, .advance_sound = "cool.mp3",
     .spot = kShowerSpot, .rider_spot = kShowerSpot},
    {.number = 3, .icon = 2, .tool = &S::towel_1,
     .work = Work::Dry, .scale_seconds = 0.5, .loop_sound = "towel_playing.mp3", .praise = "nice1.mp3",
     .goal = Goal::DropsDry,
     .spot = kRightSpot},
    {.number = 4, .icon = 3, .tool = &S::eye_tool, .marker = &S::eye_tool_marker, .marker_at = {-45, 80},
     .work = Work::ClearMarks, .scale_seconds = 1.0, .praise = "ohwow.mp3",
     .finish_stops_sounds = false, .finish_parks_marker = false,
     .goal = Goal::MarksGone,
     .spot = kLeftSpot},
    {.number = 5, .icon = 4, .tool = &S::pimple_tool, .marker = &S::pimple_tool_marker, .marker_at = {-70, 60},
     .work = Work::RemovePimple, .scale_seconds = 1.0, .meeting_stops_sounds = true, .praise = "ohwow.mp3",
     .goal = Goal::PimplesGone,
     .spot = kRightSpot},
    {.number = 6, .icon = 5, .tool = &S::plucker, .marker = &S::plucker_marker, .marker_at = {-100, 30},
     .work = Work::Pluck, .praise = "ohwow.mp3",
     .ends = Ending::PluckerFinish, .goal = Goal::HairsGone,
     .spot = kPluckerSpot},
    {.number = 7, .icon = 6, .tool = &S::steamer, .rider = &S::steam, .rider_at = {0, 20},
     .work = Work::Steam, .loop_sound = "steam_playing.mp3", .praise = "ohwow.mp3",
     .ends = Ending::Timer, .completion = &S::tool_7_complitions, .completion_after = 2.3,
     .spot = kSteamerSpot, .rider_spot = kSteamSpot,
     .release_close_eye = CloseEye::Keep, .release_lets_go = false},
    {.number = 8, .icon = 7, .icon_stays = true, .tool = &S::slice_1,
     .work = Work::LaySlice, .target = &S::left_eye_slice,
     .ends = Ending::Timer, .completion = &S::cucumber_method, .completion_after = 1.0,
     .spot = kSliceGone,
     .puts_back = false},
    {.number = 9, .icon = 7, .icon_stays = true, .tool = &S::slice_2,
     .work = Work::LaySlice, .target = &S::right_eye_slice, .praise = "cool.mp3",
     .ends = Ending::Timer, .completion = &S::cucumber_method2, .completion_after = 2.0,
     .spot = kSliceGone,
     .release_stops_sounds = false, .release_sound = "ohwow.mp3", .release_close_eye = CloseEye::Keep},
    {.number = 10, .icon = 8, .tool = &S::cream_stick, .marker = &S::cream_marker,
     .work = Work::RaiseMask, .target = &S::yellow_mask, .threshold = 239, .touch_log = "cream intersects....",
     .loop_sound = "Cream_playing.mp3", .praise = "ohwow.mp3",
     .goal = Goal::MaskFull,
     .spot = kLeftSpot, .marker_below_on_release = 200},
    {.number = 11, .icon = 9, .tool = &S::shower_2, .marker = &S::shower_2_marker, .marker_at = kShowerMarker,
     .rider = &S::spray_2, .rider_at = kShowerSpray, .rides_from_pick_up = true,
     .work = Work::RinseMask, .target = &S::yellow_mask, .threshold = 21, .touch_log = "intersects....",
     .loop_sound = "shower.mp3", .praise = "cool.mp3",
     .goal = Goal::MaskClear,
     .spot = kShowerSpot, .rider_spot = kShowerSpot},
    {.number = 12, .icon = 10, .tool = &S::towel_2,
     .work = Work::Dry, .scale_seconds = 0.5, .loop_sound = "towel_playing.mp3", .praise = "nice1.mp3",
     .goal = Goal::DropsDry,
     .spot = kRightSpot},
    {.number = 13, .icon = 11, .tool = &S::cream_2_stick, .marker = &S::cream_2_marker,
     .work = Work::RaiseMask, .target = &S::pink_mask, .threshold = 239, .touch_log = "cream intersects....",
     .loop_sound = "Cream_playing.mp3", .praise = "ohwow.mp3",
     .goal = Goal::MaskFull,
     .spot = kLeftSpot, .marker_below_on_release = 200},
    {.number = 14, .icon = 12, .tool = &S::shower_3, .marker = &S::shower_3_marker, .marker_at = kShowerMarker,
     .rider = &S::spray_3, .rider_at = kShowerSpray, .rides_from_pick_up = true,
     .work = Work::RinseMask, .target = &S::pink_mask, .threshold = 21, .touch_log = "intersects....",
     .loop_sound = "shower.mp3", .praise = "cool.mp3",
     .goal = Goal::MaskClear,
     .spot = kShowerSpot, .rider_spot = kShowerSpot},
    {.number = 15, .icon = 13, .tool = &S::towel_3,
     .work = Work::Dry, .scale_seconds = 0.5, .loop_sound = "towel_playing.mp3", .praise = "nice1.mp3",
     .goal = Goal::DropsDry,
     .spot = kRightSpot, .release_close_eye = CloseEye::Show},
    {.number = 16, .icon = 14, .tool = &S::powder_tool,
     .work = Work::Hold, .praise = "ohwow.mp3",
     .ends = Ending::PowderTrigger, .completion = &S::powder_change_var, .completion_after = 2.0,
     .spot = kSteamerSpot,
     .release_stops_sounds = false, .release_close_eye = CloseEye::Keep, .release_lets_go = false},
    {.number = 17, .icon = 15, .tool = &S::final_touch_tool,
     .work = Work::Hold,
     .ends = Ending::Never,
     .spot = kSteamerSpot,
     .release_sound = "ohwow.mp3", .release_celebrates = true, .release_close_eye = CloseEye::Keep,
     .release_lets_go = false},
}};

// Guards the index arithmetic of step(): a swapped row would silently hand out another step's tool
// and goal. It also catches a missing row, since the array's size is fixed and an unfilled entry
// keeps number 0.
static_assert(
    [] {
      for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (kSteps[i].number != static_cast<int>(i) + kFirstStep) return false;
      }
      return true;
    }(),
    "the rows stand in step order");

}  // namespace

// Precondition: n lies in 1 to 17, as nothing is checked here; step(1) reads index 0 and step(17)
// index 16. The reference points into static data and stays valid after tool_step changes.
const SpaStep& step(int n) { return kSteps[static_cast<std::size_t>(n - kFirstStep)]; }

}  // namespace spa
