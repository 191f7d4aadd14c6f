/*
 * Looks up a static Java method once and keeps what is needed to call it repeatedly. find()
 * reports each lookup to the observer as found or not, and on failure returns an empty
 * StaticMethod whose calls do nothing. The object owns a local class reference and a JNIEnv, both
 * tied to the thread that ran find(), so it must be called and destroyed there.
 */
#include "engine/jni/StaticMethod.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Observer.hpp"
#include "engine/jni/JniHelper.hpp"

#include <utility>

namespace engine::jni {
namespace {

void report(const char* name, bool found) {
  if (Observer* o = observer()) {
    o->onHostCall(name, found);
  }
}

// A released or missing method calls nothing; an exception thrown by the method is logged and
// cleared here, so the caller's next JNI call is safe.
template <typename... Args>
void callVoid(void* env, void* clazz, void* method, const std::string& where, Args... args) {
  if (clazz == nullptr) {
    return;
  }
  auto* e = static_cast<JNIEnv*>(env);
  // The VM reads the arguments by the signature given to find(), unchecked here: call() needs ()V
  // and call(std::int64_t) needs (J)V.
  e->CallStaticVoidMethod(static_cast<jclass>(clazz), static_cast<jmethodID>(method), args...);
  clearPendingException(e, "static method " + where + " threw");
}

}  // namespace

StaticMethod::StaticMethod(void* env, void* clazz, void* method, std::string where)
    : env_(env), class_(clazz), method_(method), where_(std::move(where)) {}

StaticMethod::~StaticMethod() { releaseClass(); }

// Emptying other leaves one owner of the class reference, so it is deleted once.
StaticMethod::StaticMethod(StaticMethod&& other) noexcept
    : env_(std::exchange(other.env_, nullptr)),
      class_(std::exchange(other.class_, nullptr)),
      method_(std::exchange(other.method_, nullptr)),
      where_(std::move(other.where_)) {}

StaticMethod& StaticMethod::operator=(StaticMethod&& other) noexcept {
  if (this != &other) {
    // Has to run before env_ is overwritten, since the old reference is deleted through the old
    // env_.
    releaseClass();
    env_ = std::exchange(other.env_, nullptr);
    class_ = std::exchange(other.class_, nullptr);
    method_ = std::exchange(other.method_, nullptr);
    where_ = std::move(other.where_);
  }
  return *this;
}

StaticMethod StaticMethod::find(const char* classPath, const char* name, const char* signature) {
  // For a/B, run and (J)V this gives "a/B.run (J)V", the text used in the log lines.
  std::string where = std::string(classPath) + "." + name + " " + signature;
  JNIEnv* e = env();
  if (e == nullptr) {
    engine::log("JNI: no Java VM, static method %s not looked up", where.c_str());
    report(name, false);
    return {};
  }
  jclass clazz = findClass(classPath);
  // No log line here, as findClass() has written one.
  if (clazz == nullptr) {
    report(name, false);
    return {};
  }
  jmethodID method = e->GetStaticMethodID(clazz, name, signature);
  if (method == nullptr) {
    const std::string context = "static method " + where + " not found";
    if (!clearPendingException(e, context)) {
      engine::log("JNI: %s", context.c_str());
    }
    // No StaticMethod takes the reference over on this path, so it is released by hand.
    e->DeleteLocalRef(clazz);
    report(name, false);
    return {};
  }
  report(name, true);
  return StaticMethod(e, clazz, method, std::move(where));
}

void StaticMethod::call() const { callVoid(env_, class_, method_, where_); }

void StaticMethod::call(std::int64_t argument) const {
  callVoid(env_, class_, method_, where_, static_cast<jlong>(argument));
}

void StaticMethod::releaseClass() {
  if (class_ != nullptr) {
    static_cast<JNIEnv*>(env_)->DeleteLocalRef(static_cast<jclass>(class_));
    class_ = nullptr;
  }
}

}  // namespace engine::jni
