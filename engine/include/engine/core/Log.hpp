// The debug log: plain lines, no levels. On Android they go to the system log, on the desktop
// to standard error, or to a sink that replaces that output. The observer in force (Observer.hpp)
// is told of every line as well. Every line is printable (engine/core/TerminalText.hpp): control
// bytes escaped, and one past kMaxLogLineBytes cut with a note of its length.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

// Far longer than any line the engine or the game writes of its own.
inline constexpr std::size_t kMaxLogLineBytes = 4096;

// Formats like printf and writes one line (a trailing newline is not needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(std::string_view line);

// Replaces where lines go; an empty sink restores the platform's default output.
void setLogSink(LogSink sink);

// While it lives, lines logged on the thread that made it are kept in `into` instead of being
// written, so that work done on a worker can be logged later, in order, by the thread it was
// done for. Holds nest; each keeps the lines of its own lifetime.
class LogHold {
 public:
  explicit LogHold(std::vector<std::string>& into);
  ~LogHold();
  LogHold(const LogHold&) = delete;
  LogHold& operator=(const LogHold&) = delete;

 private:
  std::vector<std::string>* previous_;
};

}  // namespace engine
