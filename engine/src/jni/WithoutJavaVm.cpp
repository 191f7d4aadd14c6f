// The host lookup of a build without a JDK (a machine set up only to play): there is never a VM
// to look in, so every method is missing, with the log line and the host-call report a desktop
// without a VM gives in the JNI build.
#include "engine/core/Log.hpp"
#include "engine/core/Observer.hpp"
#include "engine/jni/StaticMethod.hpp"

#include <string>

namespace engine::jni {

StaticMethod::~StaticMethod() = default;
StaticMethod::StaticMethod(StaticMethod&& other) noexcept = default;
StaticMethod& StaticMethod::operator=(StaticMethod&& other) noexcept = default;

StaticMethod StaticMethod::find(const char* classPath, const char* name, const char* signature) {
  engine::log("JNI: no Java VM, static method %s.%s %s not looked up", classPath, name, signature);
  if (Observer* o = observer()) {
    o->onHostCall(name, false);
  }
  return {};
}

void StaticMethod::call() const {}

void StaticMethod::call(std::int64_t) const {}

void StaticMethod::releaseClass() {}

}  // namespace engine::jni
