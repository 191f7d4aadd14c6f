/*
 * Builds the animated splash from the rows of LoadingLayout and leaves it on a timer. init adds
 * the sprites in drawing order, gives each moving one its own actions, then schedules
 * Replace_scene, which changes the scene. Movement and picture changes are separate actions on the
 * same sprite, so they run side by side and neither waits for the other.
 */
#include "game/screens/Loading_Screen.hpp"

#include <string>
#include <vector>

#include "game/app/SceneFlow.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "game/screens/LoadingLayout.hpp"

using namespace engine::actions;
namespace lay = loading_layout;

namespace {

// Files are numbered from 1 up to and including frames: kFlap gives Bird-1.png to Bird-5.png at
// 0.2 s each, one flap cycle a second.
std::unique_ptr<engine::Action> frameLoop(const lay::FrameLoop& loop) {
  std::vector<std::string> files;
  for (int i = 1; i <= loop.frames; ++i) {
    files.push_back(layout::numbered(loop.pattern, i));
  }
  auto& textures = engine::Director::instance().textureCache();
  return repeatForever(animate(engine::Animation::fromFiles(textures, files, loop.delay)));
}

}  // namespace

// Birds, sign and walkers have no lines of their own here, because the first picture in each of
// their rows is frame 1 of a loop.
std::vector<std::string> Loading_Screen::shownImages() {
  using namespace loading_layout;
  std::vector<std::string> files = {kBackground.image};
  for (const auto& c : kClouds) files.emplace_back(c.row.image);
  for (const auto& t : kTrees) files.emplace_back(t.row.image);
  for (const FrameLoop& loop : {kFlap, kLoading, kBoyWalk, kGirlWalk}) layout::addNumbered(files, loop.pattern, loop.frames);
  return files;
}

bool Loading_Screen::init() {
  if (!Layer::init()) {
    return false;
  }
  unlock_input();
  setKeypadEnabled(true);
  read_window_size();

  background = add_row(lay::kBackground);

  // Each drift ends off one edge, jumps back unseen and shows again.
  engine::Sprite** clouds[] = {&cloud_1, &cloud_2, &cloud_3};
  // Members and rows are paired by index, so the pointer list needs one entry per row, in the same
  // order.
  for (std::size_t i = 0; i < lay::kClouds.size(); ++i) {
    const lay::Drift& drift = lay::kClouds[i];
    *clouds[i] = add_row(drift.row);
    const layout::Point from = drift.row.at;
    (*clouds[i])->runAction(repeatForever(sequence(moveTo(lay::kDriftSeconds, at({drift.to_x, from.y})), hide(),
                                                   moveTo(0.1, at(from)), show())));
  }

  engine::Sprite** trees[] = {&tree_1, &tree_2, &tree_3};
  for (std::size_t i = 0; i < lay::kTrees.size(); ++i) {
    const lay::Rock& rock = lay::kTrees[i];
    *trees[i] = add_row(rock.row);
    (*trees[i])->runAction(repeatForever(sequence(rotateTo(1.0, rock.first), rotateTo(1.0, rock.second))));
  }

  engine::Sprite** birds[] = {&bird_a, &bird_b, &bird_c};
  for (std::size_t i = 0; i < lay::kBirds.size(); ++i) {
    // The flight time stays the same when the start changes: bird_a first covers 800 points across
    // in 5 s, from -30 to 770, and later 980, from -210.
    const lay::Flight& flight = lay::kBirds[i];
    *birds[i] = add_row(flight.row);
    (*birds[i])->runAction(
        repeatForever(sequence(moveTo(flight.seconds, at(flight.to)), hide(), moveTo(0.1, at(flight.back)), show())));
    (*birds[i])->runAction(frameLoop(lay::kFlap));
  }

  loading_sign = add_row(lay::kLoadingSign);
  // The sign reaches full size 6 s after the start; its pictures already change while it is too
  // small to see.
  loading_sign->runAction(sequence(delay(lay::kSignWait), scaleTo(lay::kSignGrowth, 1.0f)));
  loading_sign->runAction(frameLoop(lay::kLoading));

  boy = add_walker(lay::kBoy, lay::kBoyWalk);
  // The girl waits 2 s, so she sets off as the boy arrives.
  girl = add_walker(lay::kGirl, lay::kGirlWalk);

  scheduleOnce(&Loading_Screen::Replace_scene, scene_flow::edge(scene_flow::Edge::LoadingTimeUp).delay);
  register_touch_listener();
  return true;
}

engine::Sprite* Loading_Screen::add_walker(const lay::Walk& walk, const lay::FrameLoop& frames) {
  engine::Sprite* walker = add_row(walk.row);
  if (walk.wait > 0) {
    walker->runAction(sequence(delay(walk.wait), moveTo(walk.seconds, at(walk.to))));
  } else {
    walker->runAction(moveTo(walk.seconds, at(walk.to)));
  }
  // The frame loop has no end, so a walker keeps stepping on the spot after arriving.
  walker->runAction(frameLoop(frames));
  return walker;
}

void Loading_Screen::Replace_scene(float) { scene_flow::change(scene_flow::Edge::LoadingTimeUp); }

// The third tree follows the finger, still rocking, and stays where it is let go.
void Loading_Screen::onTouchMoved(const engine::Touch& touch) { tree_3->setPosition(touch.getLocation()); }

// The host shows its exit dialog; the loading screen goes on, its timer untouched.
void Loading_Screen::on_back_key() { AdmobHelper::exitDialog(); }
