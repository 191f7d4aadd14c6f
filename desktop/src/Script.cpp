/*
 * Parses the text of a play script into a list of timed commands. parseScript cuts the text into
 * lines, drops comments and blank lines, and passes the words of each remaining line to parseLine,
 * which answers with either a command or a message. Commands with plain number arguments share one
 * path, driven by the table in shapeOf; key and shot are handled apart. The first bad line ends
 * the parse with its line number and an empty command list, so a script is never half accepted.
 */
#include "desktop/Script.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "engine/core/TerminalText.hpp"

namespace desktop {
namespace {

// A script plays at most a day: later times and longer drags are typing errors or attacks, and
// a run waiting for one would never end.
constexpr double kLongestPlay = 86400.0;
// Messages print this text and not the number above, so the two have to change together; the same
// holds for the pair below.
constexpr const char* kLongestPlayText = "86400";
// Far beyond any screen, still exact as the engine's float points.
constexpr double kFarthestPoint = 1.0e6;
constexpr const char* kFarthestPointText = "+-1000000";

// The words are views into the line and live only as long as the script's text. Counting '\r' as a
// space lets files with CRLF line ends parse like any other.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    // Spaces at the end of a line leave start at the end, which must not add an empty word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<double> parseNumber(std::string_view word) {
  double value = 0.0;
#ifdef __EMSCRIPTEN__
  // The browser build's C++ library has no from_chars for doubles: strtod, held to from_chars's
  // grammar (no '+', no hexadecimal, nothing around the number).
  if (word.empty() || word.front() == '+' || word.find_first_of("xX") != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string text(word);
  char* stop = nullptr;
  value = std::strtod(text.c_str(), &stop);
  if (stop != text.c_str() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
#else
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word has to be a number: "12.5s" stops at the s and is refused. from_chars also
  // accepts "inf" and "nan", which would slip through later range tests, hence isfinite.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return std::nullopt;
  }
#endif
  return value;
}

bool endsWithPng(std::string_view word) {
  // A bare ".png" has no name before the ending and does not count.
  if (word.size() <= 4) return false;
  std::string tail(word.substr(word.size() - 4));
  // tolower is undefined for negative values, which a plain char can hold for bytes outside ASCII.
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".png";
}

// What parseLine needs to check and read a command whose arguments are all numbers. numbers may
// not exceed 5, the size of the array parseLine reads them into.
struct Shape {
  CommandKind kind;
  int numbers;            // how many numbers follow the command word
  const char* argNames;   // for the arity message
};

std::optional<Shape> shapeOf(std::string_view word) {
  if (word == "down") return Shape{CommandKind::Down, 2, "X Y"};
  if (word == "move") return Shape{CommandKind::Move, 2, "X Y"};
  if (word == "up") return Shape{CommandKind::Up, 2, "X Y"};
  if (word == "tap") return Shape{CommandKind::Tap, 2, "X Y"};
  if (word == "drag") return Shape{CommandKind::Drag, 5, "X1 Y1 X2 Y2 SECONDS"};
  if (word == "background") return Shape{CommandKind::Background, 0, ""};
  if (word == "foreground") return Shape{CommandKind::Foreground, 0, ""};
  if (word == "dump") return Shape{CommandKind::Dump, 0, ""};
  if (word == "quit") return Shape{CommandKind::Quit, 0, ""};
  return std::nullopt;
}

// What a message shows of a word of the script: a hostile or mistyped word is escaped and cut,
// so that the one line stays short and sends nothing to the terminal.
constexpr std::size_t kLongestEcho = 48;
std::string echo(std::string_view word) { return engine::printable(word, kLongestEcho); }
std::string quoted(std::string_view word) { return "\"" + echo(word) + "\""; }

// One non-blank, comment-free line into a command, or the reason it is not one.
std::variant<ScriptCommand, std::string> parseLine(const std::vector<std::string_view>& w) {
  // The caller passes at least one word. Each later index is covered by a size check before it, so
  // the order of these tests matters.
  if (w[0] != "at") {
    return "expected \"at T <command>\", found " + quoted(w[0]);
  }
  if (w.size() < 2) {
    return std::string("\"at\" needs a time in seconds");
  }
  ScriptCommand cmd;
  const auto time = parseNumber(w[1]);
  if (!time) {
    return "bad time " + quoted(w[1]) + " (seconds, e.g. 12.5)";
  }
  if (*time < 0) {
    return "time " + echo(w[1]) + " is negative";
  }
  if (*time > kLongestPlay) {
    return "time " + echo(w[1]) + " is beyond a day of play (" + kLongestPlayText + " s)";
  }
  cmd.time = *time;
  if (w.size() < 3) {
    return std::string("missing command after the time");
  }
  const std::string_view word = w[2];
  // Words after the command: "at 2 tap 10 20" has five words, so rest is 2. The size check above
  // keeps this from wrapping below zero.
  const std::size_t rest = w.size() - 3;

  // key and shot take a word, not numbers, and shapeOf does not know them, so they have to be
  // settled before it is asked.
  if (word == "key") {
    if (rest != 1) {
      return std::string("key needs one key name: back or other");
    }
    if (w[3] == "back") {
      cmd.kind = CommandKind::KeyBack;
    } else if (w[3] == "other") {
      cmd.kind = CommandKind::KeyOther;
    } else {
      return "unknown key " + quoted(w[3]) + " (back or other)";
    }
    return cmd;
  }
  if (word == "shot") {
    // Words are split at spaces, so a file name with a space in it arrives as two words and is
    // refused here.
    if (rest != 1 || !endsWithPng(w[3])) {
      return std::string("shot needs one file name ending in .png");
    }
    cmd.kind = CommandKind::Shot;
    cmd.file = std::string(w[3]);
    return cmd;
  }
  const auto shape = shapeOf(word);
  if (!shape) {
    return "unknown command " + quoted(word);
  }
  cmd.kind = shape->kind;
  // The count has to match exactly, which also keeps w[3 + i] below within the line. "at 1 tap 5"
  // gives "tap needs 2 numbers (X Y), got 1".
  if (static_cast<int>(rest) != shape->numbers) {
    if (shape->numbers == 0) {
      return std::string(word) + " takes nothing after it";
    }
    return std::string(word) + " needs " + std::to_string(shape->numbers) + " numbers (" + shape->argNames +
           "), got " + std::to_string(rest);
  }
  double n[5] = {};
  for (int i = 0; i < shape->numbers; ++i) {
    const auto value = parseNumber(w[3 + i]);
    if (!value) {
      return "bad number " + quoted(w[3 + i]) + " in " + std::string(word);
    }
    // The fifth number of a drag is its length in seconds, with limits of its own further down.
    const bool isDuration = cmd.kind == CommandKind::Drag && i == 4;
    if (!isDuration && std::abs(*value) > kFarthestPoint) {
      return "coordinate " + echo(w[3 + i]) + " in " + std::string(word) + " is beyond " + kFarthestPointText +
             " points";
    }
    n[i] = *value;
  }
  // Commands without numbers get the point (0, 0), since n starts out as zeros.
  cmd.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
  if (cmd.kind == CommandKind::Drag) {
    cmd.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
    cmd.seconds = n[4];
    // w[7] is the SECONDS word: "at", the time and "drag" come first, then the four coordinates.
    if (!(cmd.seconds > 0)) {
      return "drag needs a duration above 0 seconds, got " + echo(w[7]);
    }
    if (cmd.seconds > kLongestPlay) {
      return "drag duration " + echo(w[7]) + " is beyond a day of play (" + kLongestPlayText + " s)";
    }
  }
  return cmd;
}

}  // namespace

std::string ScriptError::describe() const { return "line " + std::to_string(line) + ": " + message; }

// Returns the spelling a script uses, so a new command has to be added here as well as in the
// parser. "?" is left for a value outside the listed kinds.
const char* commandName(CommandKind kind) {
  switch (kind) {
    case CommandKind::Down: return "down";
    case CommandKind::Move: return "move";
    case CommandKind::Up: return "up";
    case CommandKind::Tap: return "tap";
    case CommandKind::Drag: return "drag";
    case CommandKind::KeyBack: return "key back";
    case CommandKind::KeyOther: return "key other";
    case CommandKind::Background: return "background";
    case CommandKind::Foreground: return "foreground";
    case CommandKind::Shot: return "shot";
    case CommandKind::Dump: return "dump";
    case CommandKind::Quit: return "quit";
  }
  return "?";
}

// Times may repeat but not go backwards, and commands stay in the order of the file. Empty text,
// or text with only comments, gives no commands and no error.
ParsedScript parseScript(std::string_view text) {
  ParsedScript result;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    start = end + 1;

    // A # cuts the line wherever it stands, even inside a word: "shot a#1.png" is read as "shot a"
    // and refused.
    if (const auto hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    const auto words = splitWords(line);
    if (words.empty()) {
      if (end == text.size()) break;
      continue;
    }
    auto parsed = parseLine(words);
    if (auto* message = std::get_if<std::string>(&parsed)) {
      result.commands.clear();
      result.error = ScriptError{lineNumber, std::move(*message)};
      return result;
    }
    ScriptCommand cmd = std::get<ScriptCommand>(std::move(parsed));
    // parseLine sees only words, so the line number is added here.
    cmd.line = lineNumber;
    if (!result.commands.empty() && cmd.time < result.commands.back().time) {
      const ScriptCommand& previous = result.commands.back();
      result.commands.clear();
      result.error = ScriptError{lineNumber, "time " + echo(words[1]) + " is before the time of line " +
                                                 std::to_string(previous.line) + " (times never go backwards)"};
      return result;
    }
    result.commands.push_back(std::move(cmd));
    if (end == text.size()) break;
  }
  return result;
}

}  // namespace desktop
