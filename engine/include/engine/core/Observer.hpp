// What the engine does on the game's behalf, reported as it happens: the headless runner prints it
// and tests read it. Every method has an empty default, so an observer overrides what it needs.
// One observer is in force for the whole process, kept here (setObserver below), not by the
// director; the engine's modules report to it where things happen, and none of them owns it.
#pragma once

#include <string_view>

namespace engine {

class Observer {
 public:
  virtual ~Observer() = default;

  virtual void onLog(std::string_view /*line*/) {}
  // kind: "effect", "music", "music-volume", "effects-volume", "stop-effects", "resume-music".
  // file is empty where the call names none; value carries a volume, loop the loop flag.
  virtual void onAudio(std::string_view /*kind*/, std::string_view /*file*/, double /*value*/,
                       bool /*loop*/) {}
  virtual void onHostCall(std::string_view /*method*/, bool /*found*/) {}
  // transition: "immediate" or the transition's name; seconds is 0 for an immediate change.
  virtual void onSceneChange(std::string_view /*sceneClass*/, std::string_view /*transition*/,
                             double /*seconds*/) {}
  virtual void onInputSwitch(bool /*enabled*/) {}
};

// The observer in force, or null. Not owned; whoever installs one removes it before it dies.
Observer* observer();
void setObserver(Observer* observer);

}  // namespace engine
