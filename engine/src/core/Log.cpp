#include "engine/core/Log.hpp"

#include "engine/core/Observer.hpp"
#include "engine/core/TerminalText.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {
namespace {

LogSink& sink() {
  static LogSink instance;
  return instance;
}

void writeDefault(std::string_view line) {
#ifdef __ANDROID__
  __android_log_print(ANDROID_LOG_DEBUG, "quillaby", "%.*s", static_cast<int>(line.size()), line.data());
#else
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
#endif
}

thread_local std::vector<std::string>* held = nullptr;

}  // namespace

LogHold::LogHold(std::vector<std::string>& into) : previous_(held) { held = &into; }
LogHold::~LogHold() { held = previous_; }

void logLine(std::string_view raw) {
  // A line carries what others wrote (a Java exception's message, a file's name): it stays one
  // line of a sane length, and nothing in it drives the terminal it lands on.
  std::string safe;
  std::string_view line = raw;
  if (!isPrintableAsIs(raw, kMaxLogLineBytes)) {
    safe = printable(raw, kMaxLogLineBytes);
    line = safe;
  }
  if (held != nullptr) {
    held->emplace_back(line);
    return;
  }
  if (Observer* o = observer()) {
    o->onLog(line);
  }
  if (sink()) {
    sink()(line);
  } else {
    writeDefault(line);
  }
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0) {
    va_end(args);
    logLine(format);
    return;
  }
  std::string text(static_cast<std::size_t>(length), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  logLine(text);
}

void setLogSink(LogSink newSink) { sink() = std::move(newSink); }

}  // namespace engine
