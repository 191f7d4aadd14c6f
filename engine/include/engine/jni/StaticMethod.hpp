// A static void Java method, looked up by class path, name and JNI signature. This header needs no
// JNI headers, so the game can call its host without knowing JNI.
//
// A found method holds a local reference to its class until releaseClass() or destruction, and
// belongs to the thread that looked it up (JNI environments are per thread). Every lookup, found
// or missing, is reported to the observer as a host call; a missing one also gets a log line.
// A call that throws leaves no exception pending: it is logged and cleared.
#pragma once

#include <cstdint>
#include <string>

namespace engine::jni {

class StaticMethod {
 public:
  StaticMethod() = default;
  ~StaticMethod();
  StaticMethod(StaticMethod&& other) noexcept;
  StaticMethod& operator=(StaticMethod&& other) noexcept;
  StaticMethod(const StaticMethod&) = delete;
  StaticMethod& operator=(const StaticMethod&) = delete;

  // classPath is slash-separated ("org/quillaby/game/AppActivity"); signature as "()V" or "(J)V".
  static StaticMethod find(const char* classPath, const char* name, const char* signature);

  bool found() const { return method_ != nullptr; }
  explicit operator bool() const { return found(); }

  // Both do nothing on a method that was not found or whose class was released.
  void call() const;
  void call(std::int64_t argument) const;

  void releaseClass();

 private:
  StaticMethod(void* env, void* clazz, void* method, std::string where);

  // JNIEnv*, jclass and jmethodID, opaque here.
  void* env_ = nullptr;
  void* class_ = nullptr;
  void* method_ = nullptr;
  // "class.name signature", for the log line of a call that throws.
  std::string where_;
};

}  // namespace engine::jni
