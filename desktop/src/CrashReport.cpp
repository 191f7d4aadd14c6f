#include "desktop/CrashReport.hpp"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <iterator>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
#define QUILLABY_HAS_SANITIZER_CALLBACKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define QUILLABY_HAS_SANITIZER_CALLBACKS 1
#endif
#endif

namespace desktop {
namespace {

// Where a crash is reported from: a signal handler or a sanitizer's last words can only read
// plain globals.
std::atomic<std::uint64_t> crashEvent{0};
std::atomic<std::uint64_t> crashSeed{0};

void writeNumber(char*& at, std::uint64_t v) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  while (n > 0) *at++ = digits[--n];
}

void writeText(char*& at, const char* text) {
  while (*text != '\0') *at++ = *text++;
}

// Async-signal-safe: formats into a stack buffer and writes it in one call.
void reportCrash(const char* what) {
  char line[256];
  char* at = line;
  writeText(at, "monkey: ");
  writeText(at, what);
  writeText(at, " at event ");
  writeNumber(at, crashEvent.load());
  writeText(at, " (seed ");
  writeNumber(at, crashSeed.load());
  writeText(at, "); replay with: quillaby --headless --monkey ");
  writeNumber(at, crashEvent.load());
  writeText(at, " --seed ");
  writeNumber(at, crashSeed.load());
  *at++ = '\n';
  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line, static_cast<std::size_t>(at - line));
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousCrashActions[std::size(kCrashSignals)];

extern "C" void onCrashSignal(int signal) {
  reportCrash(signal == SIGABRT ? "aborted" : "crashed");
  // The handler that was there (a sanitizer's, or the default) takes it from here: a fault
  // happens again as this returns, an abort raises again on its own.
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) sigaction(signal, &previousCrashActions[i], nullptr);
  }
}

#ifdef QUILLABY_HAS_SANITIZER_CALLBACKS
extern "C" void onSanitizerDeath() { reportCrash("stopped by a sanitizer report"); }
#endif

}  // namespace

CrashReporter::CrashReporter(std::uint64_t seed) {
  crashSeed = seed;
  crashEvent = 0;
  struct sigaction action {};
  action.sa_handler = onCrashSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &action, &previousCrashActions[i]);
  }
#ifdef QUILLABY_HAS_SANITIZER_CALLBACKS
  __sanitizer_set_death_callback(onSanitizerDeath);
#endif
}

CrashReporter::~CrashReporter() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &previousCrashActions[i], nullptr);
  }
#ifdef QUILLABY_HAS_SANITIZER_CALLBACKS
  __sanitizer_set_death_callback(nullptr);
#endif
}

void CrashReporter::atEvent(std::uint64_t event) { crashEvent = event; }

}  // namespace desktop
