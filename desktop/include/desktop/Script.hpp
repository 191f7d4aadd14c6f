// The headless runner's script: one command per line, read once, before the run starts.
//
//   # a comment; blank lines are ignored; a command may end with a comment too
//   at T down X Y             at T move X Y            at T up X Y
//   at T tap X Y              (down, then up one frame later)
//   at T drag X1 Y1 X2 Y2 S   (down at the start, a move every frame along the line, up after S s)
//   at T key back|other       at T background          at T foreground
//   at T shot FILE.png        at T dump                at T quit
//
// T is absolute seconds of the runner's clock since launch, X and Y are design points (origin
// bottom-left). Times never go backwards: each T is at least the one before it, and commands at
// the same time apply in file order. Numbers are plain decimals ("12", "-3.5", "1e2"); NaN and
// infinities are refused; T, S must not be negative and S must be above 0; T and S are at most a
// day (86400 s) and X, Y at most 1000000 either way. FILE is one word
// ending in ".png". Parsing is a pure function of the text: the first bad line gives its
// number (counting from 1) and what is wrong, and nothing of the script is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.hpp"

namespace desktop {

enum class CommandKind { Down, Move, Up, Tap, Drag, KeyBack, KeyOther, Background, Foreground, Shot, Dump, Quit };

struct ScriptCommand {
  double time = 0.0;      // seconds of the runner's clock
  CommandKind kind = CommandKind::Dump;
  engine::Vec2 from;      // down, move, up, tap: the point; drag: where it starts
  engine::Vec2 to;        // drag: where it ends
  double seconds = 0.0;   // drag: how long the finger takes from `from` to `to`
  std::string file;       // shot: the PNG file to write
  int line = 0;           // where it stands in the script, for messages
  bool operator==(const ScriptCommand&) const = default;
};

struct ScriptError {
  int line = 0;
  std::string message;
  // "line 3: ..." as the runner prints it.
  std::string describe() const;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;  // in file order (and so in time order)
  std::optional<ScriptError> error;     // set when the text is not a valid script
  bool ok() const { return !error.has_value(); }
};

ParsedScript parseScript(std::string_view text);

// The command word as scripts spell it ("down", "key back", ...), for messages.
const char* commandName(CommandKind kind);

}  // namespace desktop
