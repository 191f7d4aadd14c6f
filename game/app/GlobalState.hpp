// The state shared by the screens for the whole run of the app; nothing of it is ever saved.
#pragma once

#include <cstdint>

class Baby_setting_panel;
class Setting_Playarea;

// Item applications since the last full-screen advertisement, in the makeup and dress-up play
// areas together.
extern std::int32_t FullScreen_ad;
// 1 = sound on, 0 = sound off; set by the sound item of either settings panel.
extern std::int32_t is_music_on;

// The settings panel of the screen that created it last. Not owning: each panel is a child of
// its screen's layer, and the pointer is only used while that screen runs.
extern Baby_setting_panel* main_setting;
extern Setting_Playarea* spa_setting;
extern Setting_Playarea* makeup_setting;
extern Setting_Playarea* dressup_setting;

// Sets everything back to its value at launch (a new run of the app; tests).
void resetGlobalState();
