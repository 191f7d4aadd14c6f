#include "game/common/AdPacing.hpp"

#include "game/app/GlobalState.hpp"
#include "game/bridge/AdmobHelper.hpp"

void pace_full_screen_ad() {
  // The check comes before the count, so the application that finds 30 asks before it counts.
  if (FullScreen_ad == 30) {
    FullScreen_ad = 0;
    AdmobHelper::AppLovin_FullAd();
  }
  ++FullScreen_ad;
}
