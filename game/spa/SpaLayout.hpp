// The spa screen as data: every node it creates, in creation order, the places of the stray
// hairs, pimples and water drops, and the sixteen icons of the tool panel with the places they
// return to after use.
//
// Plain rows with no engine types: the screen builds itself from them and the art generator reads
// them to place what it draws. Units: design points of the 768 x 1024 canvas (y up) unless a row
// is raw; scales are factors of the layout factors. Parking spots (y -2000, below the canvas) are
// where a tool waits while it is not in the hand; their odd x values are the screen's own.
#pragma once

#include <array>

#include "game/common/NodeTable.hpp"

namespace spa_layout {

using layout::NodeRow;
using layout::Place;
using layout::Point;
using layout::Start;

inline constexpr Point kMiddle{0.5f, 0.5f};
// The showers hang from their handle: the spray leaves near the bottom right of the picture.
inline constexpr Point kShowerAnchor{0.8f, 0.1f};
// The steam starts this many points below the steamer's parked position.
inline constexpr float kSteamBelowSteamer = 200.0f;

// Rows whose member is an array (plucker_hair, pimple, water_drop) are created once per place in
// the matching table below, as "plucker_hair_1" ...; their own position is unused. The settings
// panel (row 1) and the tool panel layer (row 59) are not sprites: the screen builds them.
inline constexpr std::array<NodeRow, 59> kNodes{{
    /*  1 */ {"spa_setting", nullptr, {10, -10}, {1, 1}, 500, Start::Shown, kMiddle, Place::Raw},
    /*  2 */ {"spa_bg", "spa_bg.png", {384, 512}},
    /*  3 */ {"character", "character.png", {413, 620}},
    /*  4 */ {"towel", "towel.png", {409, 638}},
    /*  5 */ {"left_white", "left_white.png", {258, 604}},
    /*  6 */ {"right_white", "right_white.png", {480, 604}},
    /*  7 */ {"left_lens", "left_lens.png", {258, 602}},
    /*  8 */ {"right_lens", "right_lens.png", {480, 602}},
    /*  9 */ {"left_lash", "left_lash.png", {256, 601}},
    /* 10 */ {"right_lash", "right_lash.png", {480, 601}},
    /* 11 */ {"eye_brow", "eye_brow.png", {403, 636}},
    /* 12 */ {"close_eye", "close_eye.png", {364, 609}, {1, 1}, 5, Start::Hidden},
    /* 13 */ {"lips", "lips.png", {412, 615}},
    /* 14 */ {"dirty_mask", "dirty_mask.png", {375, 545}},
    /* 15 */ {"plucker_hair", "plucker_hair.png", {}, {0.8f, 0.8f}},
    /* 16 */ {"pimple", "pimple.png", {}},
    /* 17 */ {"eye_sujan_left", "eye_sujan_left.png", {256, 568}},
    /* 18 */ {"eye_sujan_right", "eye_sujan_right.png", {473, 568}},
    /* 19 */ {"strip_next_button", "down_panal_next_button.png", {735.422363f, 380.334534f}},
    /* 20 */ {"strip_back_button", "down_panal_back_button.png", {-30, 360.334534f}},
    /* 21 */ {"soap_mask", "soap_mask.png", {375, 545}, {1, 1}, 0, Start::Transparent},
    /* 22 */ {"sponge_marker", "CloseNormal.png", {154.376724f, -2000}, {0.7f, 0.7f}, 0, Start::Hidden},
    /* 23 */ {"sponge", "sponge.png", {154.376724f, -2000}, {1, 1}, 500},
    /* 24 */ {"water_drop", "Water_Drop.png", {}, {0, 0}},
    /* 25 */ {"shower_1_marker", "CloseNormal.png", {414.948761f, -2000}, {0.8f, 0.8f}, 0, Start::Hidden},
    /* 26 */ {"shower_1", "shower_use.png", {414.948761f, -2000}, {1, 1}, 500, Start::Shown, kShowerAnchor},
    /* 27 */ {"spray_1", "shower_particle.plist", {414.948761f, -2000}, {1, 1}, 500},
    /* 28 */ {"towel_1", "towell_Use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 29 */ {"eye_tool_marker", "CloseNormal.png", {665.53717f, -2000}, {0.8f, 0.8f}, 0, Start::Hidden},
    /* 30 */ {"eye_tool", "eye_dirt_tool_use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 31 */ {"pimple_tool_marker", "CloseNormal.png", {665.53717f, -2000}, {0.8f, 0.8f}, 0, Start::Hidden},
    /* 32 */ {"pimple_tool", "pimple_remover_use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 33 */ {"plucker_marker", "CloseNormal.png", {665.53717f, -2000}, {0.7f, 0.7f}, 0, Start::Hidden},
    /* 34 */ {"plucker", "plucker_1_use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 35 */ {"steamer", "stemar_use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 36 */ {"steam", "steam.plist", {665.53717f, -2000}, {1, 1}, 501},  // kSteamBelowSteamer lower
    /* 37 */ {"left_eye_slice", "cucumber_use.png", {249.220947f, 584.88031f}, {1, 1}, 101, Start::Hidden},
    /* 38 */ {"right_eye_slice", "cucumber_use.png", {475.848755f, 583.881958f}, {1, 1}, 101, Start::Hidden},
    /* 39 */ {"slice_1", "cucumber_use.png", {665.53717f, -2000}, {1, 1}, 101},
    /* 40 */ {"slice_2", "cucumber_use.png", {665.53717f, -2000}, {1, 1}, 101},
    /* 41 */ {"yellow_mask", "yellow_mask.png", {375, 545}, {1, 1}, 0, Start::Transparent},
    /* 42 */ {"cream_marker", "CloseNormal.png", {364.03241f, -2000}, {0.7f, 0.7f}, 0, Start::Hidden},
    /* 43 */ {"cream_stick", "cream_stick.png", {364.03241f, -2000}, {1, 1}, 500},
    /* 44 */ {"shower_2_marker", "CloseNormal.png", {4140.948761f, -2000}, {1, 1}, 0, Start::Hidden},
    /* 45 */ {"shower_2", "shower_use.png", {414.948761f, -2000}, {1, 1}, 500, Start::Shown, kShowerAnchor},
    /* 46 */ {"spray_2", "shower_particle.plist", {414.948761f, -2000}, {1, 1}, 500},
    /* 47 */ {"towel_2", "towell_Use.png", {6650.53717f, -2000}, {1, 1}, 500},
    /* 48 */ {"pink_mask", "pink_mask.png", {375, 545}, {1, 1}, 0, Start::Transparent},
    /* 49 */ {"cream_2_stick", "cream_2_stick_use.png", {364.03241f, -2000}, {1, 1}, 500},
    /* 50 */ {"cream_2_marker", "CloseNormal.png", {364.03241f, -2000}, {0.7f, 0.7f}, 0, Start::Hidden},
    /* 51 */ {"shower_3_marker", "CloseNormal.png", {4140.948761f, -2000}, {1, 1}, 0, Start::Hidden},
    /* 52 */ {"shower_3", "shower_use.png", {414.948761f, -2000}, {1, 1}, 500, Start::Shown, kShowerAnchor},
    /* 53 */ {"spray_3", "shower_particle.plist", {414.948761f, -2000}, {1, 1}, 500},
    /* 54 */ {"towel_3", "towell_Use.png", {6650.53717f, -2000}, {1, 1}, 500},
    /* 55 */ {"powder_tool", "powder_tool_use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 56 */ {"final_touch_tool", "final_touch_use.png", {665.53717f, -2000}, {1, 1}, 500},
    /* 57 */ {"level_button", "level_screen_button.png", {60, 965}, {0.8f, 0.8f}},
    /* 58 */ {"tool_strip", "spa_panal.png", {384, 160.637901f}, {1, 1.35f}},
    /* 59 */ {"tool_panel_layer", nullptr, {0, 10}, {1, 1}, 100, Start::Shown, kMiddle, Place::Raw},
}};

// Stray eyebrow hairs, plucker_hair_1 .. plucker_hair_8.
inline constexpr std::array<Point, 8> kPluckerHairs{{
    {414.948761f, 659.757324f},
    {445.897919f, 673.734375f},
    {478.843781f, 678.726135f},
    {510.791351f, 679.724548f},
    {210.284912f, 682.719604f},
    {238.238998f, 683.718018f},
    {266.193085f, 678.726135f},
    {296.14389f, 667.744202f},
}};

// pimple_1 .. pimple_6.
inline constexpr std::array<Point, 6> kPimples{{
    {434.915955f, 727.645813f},
    {314.11438f, 739.62616f},
    {219.270157f, 518.988525f},
    {254.212753f, 440.118073f},
    {487.829071f, 434.127899f},
    {429.924133f, 518.988525f},
}};

// water_drop_1 .. water_drop_5, created at scale 0.
inline constexpr std::array<Point, 5> kWaterDrops{{
    {205.293106f, 540.952454f},
    {333.083221f, 743.619568f},
    {471.855286f, 718.660583f},
    {466.863495f, 508.006592f},
    {528.761841f, 449.103302f},
}};

// One icon of the tool panel, in the tool panel layer's own coordinates (the layer stands at raw
// (0, 10) and slides by whole canvas widths).
struct ToolIcon {
  NodeRow home;
  Point after_use;         // where a touch-up puts it back
  Point after_completion;  // where finishing its step puts it
  int page;                // 0 .. 5, three icons (two on the last) per canvas width
  // The home's x is one canvas width (scale_x · 768) plus the rest, not a design x.
  bool one_page_over = false;
};

inline constexpr float kPage = layout::kCanvasWidth;

// Sixteen icons: one per step, the two cucumber steps sharing one. Several settle a few points
// off their home once used (steps 1 to 6 lower or to the left, 7 and 17 higher).
inline constexpr std::array<ToolIcon, 16> kIcons{{
    {{"soap_icon", "soap_panal.png", {158.376724f, 248.416504f}},
     {154.376724f, 248.416504f},
     {154.376724f, 248.416504f},
     0},
    {{"shower_icon_1", "shower_panal.png", {418.948761f, 199.496857f}},
     {414.948761f, 199.496857f},
     {414.948761f, 209.496857f},
     0},
    {{"towel_icon_1", "towel_panel.png", {668.53717f, 185.519821f}},
     {665.53717f, 185.519821f},
     {665.53717f, 185.519821f},
     0},
    {{"eye_tool_icon", "eye_dirt_tool_panal.png", {kPage + 154, 182.549347f}},
     {kPage + 154, 167.549347f},
     {kPage + 154, 167.549347f},
     1,
     true},
    {{"pimple_remover_icon", "pimple_remover_panal.png", {kPage + 414, 182.549347f}},
     {kPage + 414, 167.549347f},
     {kPage + 414, 167.549347f},
     1,
     true},
    {{"plucker_icon", "plucker_panal.png", {kPage + 665, 182.549347f}},
     {kPage + 665, 167.549347f},
     {kPage + 665, 167.549347f},
     1,
     true},
    {{"steamer_icon", "stemar_panal.png", {1716, 248.416504f}}, {1716, 258.416504f}, {1716, 248.416504f}, 2},
    {{"cucumber_icon", "cucumber_panal.png", {2116, 190.416504f}}, {2116, 190.416504f}, {2116, 190.416504f}, 2},
    {{"cream_icon", "cream_panal.png", {2454, 215.416504f}, {0.9f, 0.9f}},
     {2454, 215.416504f},
     {2454, 215.416504f},
     3},
    {{"shower_icon_2", "shower_panal.png", {2714, 190.496857f}}, {2714, 190.496857f}, {2714, 190.496857f}, 3},
    {{"towel_icon_2", "towel_panel.png", {2964, 185.519821f}}, {2964, 185.519821f}, {2964, 185.519821f}, 3},
    {{"cream_2_icon", "cream_2_panal.png", {3212, 210.416504f}, {0.9f, 0.9f}},
     {3212, 210.416504f},
     {3212, 210.416504f},
     4},
    {{"shower_icon_3", "shower_panal.png", {3486, 199.496857f}}, {3486, 199.496857f}, {3486, 199.496857f}, 4},
    {{"towel_icon_3", "towel_panel.png", {3737, 185.519821f}}, {3737, 185.519821f}, {3737, 185.519821f}, 4},
    {{"powder_icon", "powder_panal.png", {4040, 240.416504f}, {0.9f, 0.9f}},
     {4040, 240.416504f},
     {4040, 240.416504f},
     5},
    {{"final_touch_icon", "final_touch_panal.png", {4410, 210.416504f}, {0.9f, 0.9f}},
     {4410, 220.416504f},
     {4410, 220.416504f},
     5},
}};

}  // namespace spa_layout
