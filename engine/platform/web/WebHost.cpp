// The host lookup of the web build: the page answers the host calls. Each call is a method of
// the page's `quillabyHost` object under the Java method's own name; a method the object lacks
// is missing exactly as a missing Java method is (a log line, a "missing" host call, no call).
// A method that throws is logged with what it threw, as a Java exception is, and the game goes on.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Observer.hpp"
#include "engine/jni/StaticMethod.hpp"

// clang-format off
EM_JS(int, quillaby_host_has, (const char* name), {
  const host = globalThis.quillabyHost;
  return host != null && typeof host[UTF8ToString(name)] === 'function' ? 1 : 0;
});

// Null when the method returned, else what it threw, in memory the caller frees.
EM_JS(char*, quillaby_host_call, (const char* name, int withArgument, double argument), {
  const method = UTF8ToString(name);
  try {
    const host = globalThis.quillabyHost;
    if (withArgument) host[method](argument); else host[method]();
    return 0;
  } catch (e) {
    const text = String(e);
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  }
});
// clang-format on

namespace engine::jni {
namespace {

void report(const char* name, bool found) {
  if (Observer* o = observer()) {
    o->onHostCall(name, found);
  }
}

// Markers for a found method (no JNI handles on the web): the method by its name in where_.
int foundMarker;

void callHost(const std::string& name, bool withArgument, double argument) {
  if (char* thrown = quillaby_host_call(name.c_str(), withArgument ? 1 : 0, argument)) {
    engine::log("web host: quillabyHost.%s threw: %s", name.c_str(), thrown);
    std::free(thrown);
  }
}

}  // namespace

StaticMethod::StaticMethod(void* env, void* clazz, void* method, std::string where)
    : env_(env), class_(clazz), method_(method), where_(std::move(where)) {}

StaticMethod::~StaticMethod() = default;
StaticMethod::StaticMethod(StaticMethod&& other) noexcept = default;
StaticMethod& StaticMethod::operator=(StaticMethod&& other) noexcept = default;

StaticMethod StaticMethod::find(const char* /*classPath*/, const char* name, const char* signature) {
  if (quillaby_host_has(name) == 0) {
    engine::log("web host: quillabyHost has no method %s %s", name, signature);
    report(name, false);
    return {};
  }
  report(name, true);
  return StaticMethod(nullptr, &foundMarker, &foundMarker, name);
}

void StaticMethod::call() const {
  if (class_ != nullptr) callHost(where_, false, 0.0);
}

void StaticMethod::call(std::int64_t argument) const {
  if (class_ != nullptr) callHost(where_, true, static_cast<double>(argument));
}

void StaticMethod::releaseClass() {
  class_ = nullptr;
  env_ = nullptr;
}

}  // namespace engine::jni
