// The one Java VM of this test program (a VM cannot be created twice in a process), started by a
// global test environment with the support classes on its class path, and the fixture every
// suite here uses: the engine holds the VM, the recording host is loaded, log lines and host
// calls are captured, and no test may leave a Java exception pending.
#pragma once

#include <engine/core/Observer.hpp>

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

namespace quillaby::test {

JavaVM* testVm();
// The environment of the thread that created the VM (the test's main thread).
JNIEnv* mainEnv();

// The host activities compiled for the tests, each in its own folder under the activity's path.
enum class Host { recording, throwing, empty, contract };

// Loads the host through a fresh class loader (fresh statics) and makes the engine resolve
// classes through it.
void useHost(Host host);
// Makes the engine resolve through a loader that has no class at the activity's path.
void useLoaderWithoutHost();
// The recording host's calls since the last take, "name(arguments)" one per line.
std::string takeCalls();
bool isJavaThreadAlive(const char* name);

class Capture : public engine::Observer {
 public:
  void onLog(std::string_view line) override { lines.emplace_back(line); }
  void onHostCall(std::string_view method, bool found) override {
    hostCalls.emplace_back(std::string(method), found);
  }
  bool logged(std::string_view part) const;

  std::vector<std::string> lines;
  std::vector<std::pair<std::string, bool>> hostCalls;
};

class JavaHostTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Capture capture;
};

}  // namespace quillaby::test
