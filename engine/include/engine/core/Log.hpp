// The debug log: plain lines, no levels. On Android they go to the system log, on the desktop
// to standard error, or to a sink that replaces that output. The observer in force (Observer.hpp)
// is told of every line as well.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

// Formats like printf and writes one line (a trailing newline is not needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(std::string_view line);

// Replaces where lines go; an empty sink restores the platform's default output.
void setLogSink(LogSink sink);

}  // namespace engine
