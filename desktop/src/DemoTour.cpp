#include "desktop/DemoTour.hpp"

namespace desktop {

std::string_view demoTourScript() {
  return R"(# The loading screen: the boy and the girl walk in, the loading sign grows; 10 s.
at 7 shot 01-loading.png

# The title screen from 10 s; its zoom-in is over at 10.5.
at 11.5 shot 02-title.png
# Spin the title (a full turn in 1 s; no input for 1.2 s).
at 12 tap 526.77 898.37
at 12.5 shot 03-title-spin.png
# The settings panel: the gear at (700, 200) in the panel placed at (-10, 50). It fans out in
# 1.3 s and takes no touch for 1 s after one.
at 14 tap 690 250
at 15.6 shot 04-title-settings.png
at 16 tap 690 250

# Play: level selection moves in from the left in 1 s, its views slide in for 1.5 s.
at 18 tap 447.89 586.88
at 18.5 shot 05-level-transition.png
at 20.5 shot 06-level-selection.png

# Each view opens its play area 2.5 s after the touch, with a transition of 1 s; the back key
# brings the level selection back at once.
at 21 tap 170 700
at 22 shot 07-level-spa-chosen.png
at 25.5 shot 08-spa.png
at 26 key back

at 28 tap 570 700
at 32.5 shot 09-makeup.png
at 33 key back

at 35 tap 367 300
at 39.5 shot 10-dressup.png
at 40 key back

# The back key on level selection goes home to the title.
at 42 key back
at 43 shot 11-title-again.png

# The makeup painted: play, the makeup view, then each category opened from the tool strip and
# an item of it tapped in the item column (slots at x 715, y 925 to 465); openings and
# applications lock input for 1 s.
at 44 tap 447.89 586.88
at 46 tap 570 700
at 50 tap 150 200
at 51.2 tap 715 695
at 52.4 tap 390 230
at 53.6 tap 715 580
at 54.8 tap 650 180
at 56 tap 715 810
at 56.2 shot 12-makeup-eye-shadow.png
# The strip's face B: lipstick, blush, and the eye brow from its second page.
at 57.2 tap 735 310
at 57.4 tap 380 230
at 58.6 tap 715 465
at 59.8 tap 650 180
at 61 tap 715 695
at 62.2 tap 150 200
at 63.4 tap 725 375
at 64.4 tap 715 810
at 65.6 shot 13-makeup-painted.png
at 66 key back
at 66.5 quit
)";
}

}  // namespace desktop
