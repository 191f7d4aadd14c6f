// The monkey's crash reporter: while one exists, a crash signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGABRT) or a sanitizer's report writes one line to standard error that names the event being
// played and how to replay it: "monkey: crashed at event N (seed S); replay with: quillaby
// --headless --monkey N --seed S" ("aborted" for SIGABRT, "stopped by a sanitizer report" for a
// sanitizer's). Then the handler that was there before (a sanitizer's, or the default) ends the
// process as it would have.
//
// The handlers and the numbers they print are the process's own: one reporter at a time. It
// installs them when made and puts the earlier handlers back when it goes. Not copyable.
#pragma once

#include <cstdint>

namespace desktop {

class CrashReporter {
 public:
  explicit CrashReporter(std::uint64_t seed);
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  // The event now being played, counting from 1 (0 before the first), for the line a crash writes.
  static void atEvent(std::uint64_t event);
};

}  // namespace desktop
