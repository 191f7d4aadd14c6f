// The flow between the six screens as one table: every change of screen the game makes, with its
// trigger, the sound played at the trigger, how long after the trigger the change comes, the
// screen it leads to and the transition. A screen takes an edge by its name and never names
// another screen; the flow knows the screens only by the rows GameApplication hands it.
//
// Every change replaces the running scene with a freshly built one; there is no scene stack.
// Where an edge has a delay, the screen it leaves keeps the one-shot timer (so the timer dies with
// that screen) and calls change() when it fires.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/app/Director.hpp"

namespace scene_flow {

enum class Screen {
  Loading_Screen,
  HelloWorld,
  level_screen,
  spa_screen_playarea,
  Makeup_screen_playarea,
  Dressup_playarea,
};

enum class Edge {
  Launch,               // launching has finished
  LoadingTimeUp,        // the loading screen's Replace_scene
  TitlePlayButton,      // touch-down on the title's play button
  LevelHomeButton,      // touch-down on level selection's home button
  LevelBackKey,         // the back key on level selection
  SpaView,              // touch-down on the spa view; spa_replace after the delay
  MakeupView,           // touch-down on the makeup view; makeup_replace after the delay
  DressupView,          // touch-down on the dress-up view; dress_replace after the delay
  PlayAreaLevelButton,  // touch-down on the spa's or the makeup's own level button
  PlayAreaBackKey,      // the back key on any play area
  PanelLevelItem,       // the play-area settings panel's level item; goto_levelScreen after the delay
  PopupLevelItem,       // the level item of the dress-up's completion popup
};

struct FlowEdge {
  Edge edge;
  const char* from;     // the screens it leaves
  const char* trigger;  // what sets it off
  const char* sound;    // the effect played at the trigger; null: none
  double delay;         // seconds from the trigger to the change
  Screen to;
  std::optional<engine::Transition> transition;  // none: the new scene takes over at once
};

// Every edge, in the order of Edge.
std::span<const FlowEdge> edges();
const FlowEdge& edge(Edge name);

// What the flow knows of a screen: its class name, as scene lines and dumps print it, how to
// build a fresh one, and the images the build shows (decoded ahead, prefetch). The rows are
// static tables; the flow keeps a view of them.
struct ScreenRow {
  Screen screen;
  const char* name;
  std::unique_ptr<engine::Scene> (*create)();
  std::vector<std::string> (*images)();
};

// Hands the flow its screens, one row per Screen in its order (a table out of order is logged
// and not used). GameApplication does it; until then no screen builds.
void useScreens(std::span<const ScreenRow> rows);

// The class name of a screen; "(no screen)" before useScreens.
const char* screenName(Screen screen);
// A fresh scene of the screen; null if the screen failed to build.
std::unique_ptr<engine::Scene> createScene(Screen screen);

// The images the screen's build shows, as its row lists them; none before useScreens.
std::vector<std::string> images_of(Screen screen);
// Asks the texture cache to decode the screen's images ahead (none before useScreens).
void prefetch(Screen screen);

// Plays the edge's sound, if it has one: the moment of its trigger.
void trigger(Edge name);
// Replaces the running scene with a fresh scene of the edge's screen, by its transition.
void change(Edge name);
// trigger() and change() together, for the edges that change without a delay.
void take(Edge name);

}  // namespace scene_flow
