/*
 * Holds one complete script as text, in the language parseScript reads. It visits the title, its
 * settings, level selection and the three play areas briefly, then plays the spa treatment, the
 * makeup and the dress-up at length, and quits. The steps form a chain: each touch counts on the
 * screen and the open panel or page that the steps before it left. A touch that misses its button
 * or comes during an input lock can therefore send the later ones to the wrong screen, and their
 * shots show something else than their names say.
 */
#include "desktop/DemoTour.hpp"

namespace desktop {

// The view points into a string literal, so it stays valid for the whole program. Lines starting
// with # are part of the script and skipped by its parser; the literal itself ends at the first
// closing parenthesis directly followed by a double quote. Times are absolute and may not go
// backwards, so a longer step means moving all later times too. The gaps are counted from the
// game's delays: the makeup view is tapped at 28, opens 2.5 s later at 30.5, its transition ends
// at 31.5, and the shot follows at 32.5. A drag needs room as well: the sponge goes down at 51 for
// 4 s and lifts at 55, before the shower starts at 56, because a touch begun earlier would cut it
// short.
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

# The whole spa treatment (as desktop/scripts/spa-treatment.txt plays it, 33 s later): play,
# the spa view, then each tool pressed on its icon and dragged over the face.
at 44 tap 447.89 586.88
at 47 tap 170 700
# 1. Sponge, 80 moves on the face: the foam, with the completion burst.
at 51 drag 158.38 258.42 375 545 4
at 52.6 shot 12-spa-foam.png
# 2. First shower over the foam.
at 56 drag 414.95 209.5 450 520 4
# 3. First towel over each drop, then away.
at 61 down 665.54 195.52
at 61.1 move 529 449
at 61.2 move 467 508
at 61.3 move 205 541
at 61.4 move 333 744
at 61.5 move 472 719
at 62.2 move 600 300
at 63.5 up 600 300
# 4. Page 1: the eye tool under each eye.
at 64 tap 735.42 380.33
at 65.5 down 154 177.55
at 65.6 move 301 488
at 65.7 move 518 488
at 66.9 move 600 300
at 68.2 up 600 300
# 5. The pimple remover on each pimple.
at 69 down 414 177.55
at 69.1 move 504.9 667.6
at 69.2 move 384.1 679.6
at 69.3 move 289.3 459
at 69.4 move 324.2 380.1
at 69.5 move 557.8 374.1
at 69.6 move 499.9 459
at 70.8 move 650 250
at 72.2 up 650 250
# 6. The plucker along the stray hairs.
at 73 down 665 177.55
at 73.1 move 514.9 629.8
at 73.3 move 578.8 648.7
at 73.5 move 310.3 652.7
at 73.7 move 366.2 648.7
at 73.8 move 396.1 637.7
at 75 up 396.1 637.7
# 7. Page 2: the steamer.
at 76 tap 735.42 380.33
at 77.5 drag 180 268.42 400 500 3
# 8, 9. A cucumber slice on each eye.
at 81.5 down 580 200.42
at 81.6 move 249.22 584.88
at 82.2 up 249.22 584.88
at 83.5 down 580 200.42
at 83.6 move 475.85 583.88
at 84 up 475.85 583.88
at 84.6 shot 13-spa-cucumbers.png
# 10. Page 3: the yellow cream mask.
at 86.5 tap 735.42 380.33
at 88 drag 150 225.42 375 545 4
at 90.2 shot 14-spa-mask.png
# 11, 12. Second shower held over a drop's place, second towel.
at 93 down 410 200.5
at 93.1 drag 285.29 470.95 286.29 470.95 3
at 97 down 660 195.52
at 97.1 move 205.29 540.95
at 97.2 move 650 250
at 97.9 move 640 250
at 99.2 up 640 250
# 13, 14, 15. Page 4: the pink cream, the third shower and towel.
at 100 tap 735.42 380.33
at 101.5 drag 140 220.42 375 545 4
at 106.5 down 414 209.5
at 106.6 drag 285.29 470.95 286.29 470.95 3
at 110.5 down 665 195.52
at 110.6 move 205.29 540.95
at 110.7 move 650 250
at 111.4 move 640 250
at 112.7 up 640 250
# 16. Page 5: the press ends the powder step. 17. The final touch's release celebrates.
at 113.5 tap 735.42 380.33
at 116.5 drag 570 220.42 375 600 2
at 119 shot 15-spa-final.png

# From the spa back to the title: level selection, then home.
at 120 key back
at 121 key back

# The makeup painted: play, the makeup view, then each category opened from the tool strip and
# an item of it tapped in the item column (slots at x 715, y 925 to 465); openings and
# applications lock input for 1 s.
at 123 tap 447.89 586.88
at 125 tap 570 700
at 129 tap 150 200
at 130.2 tap 715 695
at 131.4 tap 390 230
at 132.6 tap 715 580
at 133.8 tap 650 180
at 135 tap 715 810
at 135.2 shot 16-makeup-eye-shadow.png
# The strip's face B: lipstick, blush, and the eye brow from its second page.
at 136.2 tap 735 310
at 136.4 tap 380 230
at 137.6 tap 715 465
at 138.8 tap 650 180
at 140 tap 715 695
at 141.2 tap 150 200
at 142.4 tap 725 375
at 143.4 tap 715 810
at 144.6 shot 17-makeup-painted.png
at 145 key back

# The dress-up dressed: the dresses' column, a dress, a hair style and a flower (each with its
# cheer and a second without input), then the camera: the photo pops up in its phone frame 0.5 s
# after the tap.
at 147 tap 367 300
at 151.5 tap 70 820
at 153 shot 18-dressup-category.png
at 153 tap 715 610
at 154.5 tap 70 560
at 156 tap 715 650
at 157.5 tap 70 300
at 159 tap 715 710
at 160.5 shot 19-dressup-outfit.png
at 161 tap 710 960
at 162.5 shot 20-dressup-photo.png
at 163 key back
at 163.5 quit
)";
}

}  // namespace desktop
