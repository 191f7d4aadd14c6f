// The tool panel: a transparent layer wider than the canvas holding the sixteen tool icons, slid
// one canvas width at a time by the two arrows, and where each icon stands on it.
#include "engine/actions/Actions.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "game/spa/SpaLayout.hpp"
#include "game/spa/SpaSteps.hpp"
#include "game/spa/spa_screen_playarea.hpp"

using namespace engine::actions;

namespace {

using spa_layout::kIcons;

constexpr int kLastPage = 5;
// The page on which, at the right-eye cucumber step, the host is asked for an advertisement.
constexpr int kAdvertisementPage = 3;
constexpr int kAdvertisementStep = 9;
constexpr double kSlideSeconds = 1.0;
// The slide moves by a canvas width in points, whatever the window's size.
constexpr float kSlide = 768.0f;

// Where the arrows stand: on the canvas, or out of reach at the ends of the range.
constexpr layout::Point kNextShown{735.422363f, 380.334534f};
constexpr layout::Point kNextGone{1500, 360.334534f};
constexpr layout::Point kBackShown{30, 380.334534f};
constexpr layout::Point kBackAtStart{-30, 360.334534f};

}  // namespace

void spa_screen_playarea::TOOL_PANEL(float) {
  const layout::NodeRow& row = spa_layout::kNodes.back();
  auto layer = std::make_unique<engine::Layer>();
  layer->init();
  layer->setName(row.member);
  layer->setPosition(place_of(row));
  for (std::size_t i = 0; i < kIcons.size(); ++i) {
    const layout::NodeRow& home = kIcons[i].home;
    auto icon = engine::Sprite::create(home.image);
    icon->setName(home.member);
    icon->setPosition(icon_place(int(i), home.at));
    icon->setScale(home.k.x * scale_x, home.k.y * scale_y);
    tool_icons[i] = layer->addChild(std::move(icon), home.z);
  }
  tool_panel_layer = addChild(std::move(layer), row.z);
}

engine::Vec2 spa_screen_playarea::icon_place(int icon, layout::Point p) const {
  if (kIcons[static_cast<std::size_t>(icon)].one_page_over) {
    return {scale_x * layout::kCanvasWidth + (p.x - spa_layout::kPage), scale_y * p.y};
  }
  return at(p.x, p.y);
}

// The arrow that would leave pages 0 to 5 stands out of reach at that end; but the back arrow's
// art is 70 points wide, so 5 points of it still reach into the canvas on page 0. A press there
// does what a press beside the arrow does: nothing.
void spa_screen_playarea::next_page() {
  if (strip_page >= kLastPage) return;
  play_sound_effect("click.mp3");
  strip_page += 1;
  strip_back_button->setPosition(at(kBackShown.x, kBackShown.y));
  tool_panel_layer->runAction(easeBackInOut(moveBy(kSlideSeconds, {-kSlide, 0})));
  lock_input(&spa_screen_playarea::settouchenable_true, kSlideSeconds);
  if (strip_page == kLastPage) {
    strip_next_button->setPosition(at(kNextGone.x, kNextGone.y));
    strip_back_button->setPosition(at(kBackShown.x, kBackShown.y));
  }
  if (strip_page == kAdvertisementPage && tool_step == kAdvertisementStep) {
    AdmobHelper::AppLovin_FullAd();
  }
}

void spa_screen_playarea::previous_page() {
  if (strip_page <= 0) return;
  play_sound_effect("click.mp3");
  strip_page -= 1;
  strip_next_button->setPosition(at(kNextShown.x, kNextShown.y));
  tool_panel_layer->runAction(easeBackInOut(moveBy(kSlideSeconds, {kSlide, 0})));
  lock_input(&spa_screen_playarea::settouchenable_true, kSlideSeconds);
  if (strip_page == 0) {
    strip_back_button->setPosition(at(kBackAtStart.x, kBackAtStart.y));
    strip_next_button->setPosition(at(kNextShown.x, kNextShown.y));
  }
}

// Since the steamer's step the steamer waits on the spot every release at step 16 parks the
// powder tool on: while the powder tool is there, any touch-down ends the powder step.
void spa_screen_playarea::powder_trigger() {
  if (powder_tool->boundingBox().intersectsRect(steamer->boundingBox())) {
    const spa::SpaStep& powdering = spa::step(tool_step);
    tool_step = spa::kLastStep;
    scheduleOnce(powdering.completion, powdering.completion_after);
  }
}
