#include "game/app/GameApplication.hpp"

#include "engine/app/Director.hpp"
#include "game/app/SceneFlow.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/screens/HelloWorld.hpp"
#include "game/screens/Loading_Screen.hpp"
#include "game/screens/level_screen.hpp"
#include "game/spa/spa_screen_playarea.hpp"

namespace {

using scene_flow::Screen;

// Each screen's factory and the images its build shows, in the order of Screen.
constexpr scene_flow::ScreenRow kScreens[] = {
    {Screen::Loading_Screen, "Loading_Screen", &Loading_Screen::createScene, &Loading_Screen::shownImages},
    {Screen::HelloWorld, "HelloWorld", &HelloWorld::createScene, &HelloWorld::shownImages},
    {Screen::level_screen, "level_screen", &level_screen::createScene, &level_screen::shownImages},
    {Screen::spa_screen_playarea, "spa_screen_playarea", &spa_screen_playarea::createScene,
     &spa_screen_playarea::shownImages},
    {Screen::Makeup_screen_playarea, "Makeup_screen_playarea", &Makeup_screen_playarea::createScene,
     &Makeup_screen_playarea::shownImages},
    {Screen::Dressup_playarea, "Dressup_playarea", &Dressup_playarea::createScene,
     &Dressup_playarea::shownImages},
};

}  // namespace

GameApplication::GameApplication() { scene_flow::useScreens(kScreens); }

void GameApplication::initGLContextAttrs() {
  engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool GameApplication::applicationDidFinishLaunching() {
  auto& director = engine::Director::instance();
  // The first screen's images decode on the workers while the view and its renderer are made.
  scene_flow::prefetch(scene_flow::edge(scene_flow::Edge::Launch).to);
  // The platform may have made the view already; then it stays and the name is not used.
  if (director.openGLView() == nullptr) {
    director.setOpenGLView(engine::GLView::create("Quillaby"));
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60.0);
  director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);

  auto& audio = director.audio();
  audio.playBackgroundMusic("prom_bg.mp3", true);
  audio.setBackgroundMusicVolume(0.4f);
  audio.setEffectsVolume(1.0f);

  director.runWithScene(scene_flow::createScene(scene_flow::edge(scene_flow::Edge::Launch).to));
  return true;
}

void GameApplication::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }
