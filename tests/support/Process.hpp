// Running real programs from a test: the `quillaby` binary, an X server. A child gets its own
// environment changes and writes its standard output and error into files the test reads.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// The program's full path on PATH, or empty when it is not installed.
inline std::string findOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const auto candidate = std::filesystem::path(dir) / program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

inline std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Starts a program. `env` holds "NAME=value" to set and "NAME" to unset. Its standard output
// goes to `output` (empty: the child starts with its standard output closed), its standard error
// to `errors` (empty: to `output` as well); the file descriptor `keepFd` stays open in the child.
// The child is sent SIGTERM when the process that started it ends, however it ends (a death
// test's child leaving with _exit, a crash, a timeout's kill): no X server or game outlives the
// test that needed it.
inline pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const std::filesystem::path& output, const std::filesystem::path& errors = {}, int keepFd = -1) {
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);  // the parent ended before the line above took hold
    for (const auto& assignment : env) {
      const auto eq = assignment.find('=');
      if (eq == std::string::npos) {
        ::unsetenv(assignment.c_str());
      } else {
        ::setenv(assignment.substr(0, eq).c_str(), assignment.substr(eq + 1).c_str(), 1);
      }
    }
    FILE* out = output.empty() ? nullptr : std::fopen(output.c_str(), "w");
    FILE* err = errors.empty() ? out : std::fopen(errors.c_str(), "w");
    if (out != nullptr) ::dup2(fileno(out), 1);
    if (err != nullptr) ::dup2(fileno(err), 2);
    if (output.empty()) ::close(1);
    for (int fd = 3; fd < 256; ++fd) {
      if (fd != keepFd) ::close(fd);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  return pid;
}

// The child's exit code (128 + the signal that ended it), or -1 when it has not ended within
// the time; it is killed then.
inline int waitFor(pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

}  // namespace testsupport
