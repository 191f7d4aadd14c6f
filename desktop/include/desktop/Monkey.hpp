// The monkey: plays the game headless at random, from a seed, and checks it all the while.
//
// Events: taps, drags (a move every frame), long presses, wandering multi-frame moves, back keys,
// other keys, background/foreground pairs, bursts of several events in one frame and idle waits,
// with a few frames between events. Touches aim mostly at what the running screen can be touched
// on: the boxes of its visible sprites and menu items, read from the scene graph each time, so a
// new screen is played as soon as it exists. The game is launched afresh every `eventsPerRun`
// events, so every run starts at the loading screen and the flow is walked again and again.
//
// Checked after every event and every frame; the first failure ends the run:
//  - every scene change is an edge of the game's flow, with its transition and duration;
//  - input is never off in the foreground longer than kInputOffBound: the game's longest input
//    lock (the title spin, 1.2 s) plus its longest transition (the page turn, 2.0 s), plus two
//    frames for the frame a switch lands in. A lock running out as a timer starts a transition
//    is the longest stretch the game's flow can make (the level screen's 0.8 s video lock and a
//    1.0 s flip make 1.8 s); anything longer is input lost;
//  - the nodes a screen visits each frame stay below kNodeBound (finished bursts cost nothing and
//    are not counted);
//  - a crash or a sanitizer report is caught by the signal it raises, and named by event.
//
// Deterministic: the same seed and event count give the same run (the game's random source is
// seeded with the seed, the monkey's own choices come from a generator of its own).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "engine/app/Application.hpp"

namespace desktop {

inline constexpr double kInputOffBound = 1.2 + 2.0 + 2.0 / 60.0;
inline constexpr std::size_t kNodeBound = 2000;

// How often each kind of event comes up, relative to the others.
struct MonkeyMix {
  int tapOnTarget = 40;
  int tapAnywhere = 6;
  int drag = 12;
  int longPress = 6;
  int wander = 4;
  int backKey = 5;
  int otherKey = 2;
  int backgroundPair = 3;
  int burst = 5;
  int idle = 8;
};

struct MonkeyOptions {
  std::uint64_t events = 1000;
  std::uint64_t seed = 1;
  std::uint64_t eventsPerRun = 2000;
  MonkeyMix mix;
  // Called once per `sampleEvery` seconds of play time with the play clock of the run (for the
  // soak: memory and frame-time samples). Null: no sampling.
  double sampleEvery = 60.0;
  std::function<void(double playSeconds)> sample;
  // Play time after which the monkey stops (0: no limit), whatever is left of its events.
  double playSecondsLimit = 0.0;
};

struct MonkeyReport {
  std::uint64_t events = 0;
  std::uint64_t runs = 0;
  std::uint64_t frames = 0;
  std::map<std::string, std::uint64_t> screens;  // scene changes into each screen
  double longestInputOff = 0.0;                  // seconds of foreground play
  std::size_t peakNodes = 0;                     // nodes visited by a frame, finished bursts left out
  std::size_t peakAllNodes = 0;
  long peakResidentKiB = 0;
  std::optional<std::string> violation;  // what went wrong first
  std::uint64_t violationEvent = 0;      // counting from 1
};

MonkeyReport runMonkey(engine::Application& app, const MonkeyOptions& options);

// The summary line ("monkey: ...") or, after a violation, the line naming it and how to replay it.
std::string describeMonkeyReport(const MonkeyReport& report, const MonkeyOptions& options);

// The program's monkey: prints "monkey: playing N events (seed S)" once SIGINT and SIGTERM are
// caught, runs, prints the report, returns the exit code (0, or 1 on a violation; 130 or 143 when
// stopped by SIGINT or SIGTERM, after a line saying so and the report of the events played).
int playMonkey(engine::Application& app, const MonkeyOptions& options, std::ostream& out);

// The resident memory of the process now, in KiB (0 where it cannot be read).
long residentKiB();

}  // namespace desktop
