/*
 * Defines the shared screen state with its launch values; resetGlobalState() repeats those values,
 * so the two must change together.
 */
#include "game/app/GlobalState.hpp"

std::int32_t FullScreen_ad = 0;
std::int32_t is_music_on = 1;
Baby_setting_panel* main_setting = nullptr;
Setting_Playarea* spa_setting = nullptr;
Setting_Playarea* makeup_setting = nullptr;
Setting_Playarea* dressup_setting = nullptr;

void resetGlobalState() {
  FullScreen_ad = 0;
  is_music_on = 1;
  main_setting = nullptr;
  spa_setting = nullptr;
  makeup_setting = nullptr;
  dressup_setting = nullptr;
}
