#include "JavaTestVm.hpp"

#include "game/app/HostConfig.hpp"

#include <engine/core/Log.hpp>
#include <engine/jni/JniHelper.hpp>

#include <string_view>

namespace quillaby::test {
namespace {

JavaVM* vm = nullptr;
JNIEnv* env = nullptr;

class JavaVmEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    std::string classPath = "-Djava.class.path=" QUILLABY_TEST_JAVA_DIR "/support";
    // -Xcheck:jni turns JNI misuse (a call with an exception pending, a wrong reference type)
    // into fatal errors instead of silent corruption.
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    const jint created = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    ASSERT_EQ(created, JNI_OK) << "no Java VM";
  }
  // The VM stays until the process ends: it cannot be created again, and tearing it down buys
  // nothing but a wait for its threads.
};

const testing::Environment* const javaVm =
    testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

const char* folderOf(Host host) {
  switch (host) {
    case Host::recording: return "/recording";
    case Host::throwing: return "/throwing";
    case Host::empty: return "/empty";
    case Host::contract: return "/contract";
  }
  return "";
}

jclass supportClass() {
  jclass loader = env->FindClass("org/quillaby/test/HostLoader");
  if (loader == nullptr) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  return loader;
}

}  // namespace

JavaVM* testVm() { return vm; }
JNIEnv* mainEnv() { return env; }

void useHost(Host host) {
  jclass support = supportClass();
  ASSERT_NE(support, nullptr);
  jmethodID load = env->GetStaticMethodID(support, "load",
                                          "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
  const std::string folder = std::string(QUILLABY_TEST_JAVA_DIR) + folderOf(host);
  jstring jfolder = env->NewStringUTF(folder.c_str());
  jstring jname = env->NewStringUTF(QUILLABY_TEST_HOST_CLASS);
  jobject hostClass = env->CallStaticObjectMethod(support, load, jfolder, jname);
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
  }
  ASSERT_NE(hostClass, nullptr) << "host not loaded from " << folder;
  engine::jni::setClassLoaderFrom(hostClass);
  env->DeleteLocalRef(hostClass);
  env->DeleteLocalRef(jname);
  env->DeleteLocalRef(jfolder);
  env->DeleteLocalRef(support);
}

void useLoaderWithoutHost() {
  jclass support = supportClass();
  ASSERT_NE(support, nullptr);
  engine::jni::setClassLoaderFrom(support);
  env->DeleteLocalRef(support);
}

std::string takeCalls() {
  std::string calls;
  jclass host = engine::jni::findClass(AppActivityClassName);
  if (host == nullptr) {
    ADD_FAILURE() << "recording host not found";
    return calls;
  }
  jmethodID take = env->GetStaticMethodID(host, "takeCalls", "()Ljava/lang/String;");
  auto taken = take != nullptr ? static_cast<jstring>(env->CallStaticObjectMethod(host, take))
                               : nullptr;
  if (!env->ExceptionCheck() && taken != nullptr) {
    const char* chars = env->GetStringUTFChars(taken, nullptr);
    calls = chars;
    env->ReleaseStringUTFChars(taken, chars);
  } else {
    env->ExceptionClear();
    ADD_FAILURE() << "the host in use records no calls";
  }
  env->DeleteLocalRef(taken);
  env->DeleteLocalRef(host);
  return calls;
}

bool isJavaThreadAlive(const char* name) {
  jclass support = supportClass();
  jmethodID alive = env->GetStaticMethodID(support, "isThreadAlive", "(Ljava/lang/String;)Z");
  jstring jname = env->NewStringUTF(name);
  const bool result = env->CallStaticBooleanMethod(support, alive, jname) == JNI_TRUE;
  EXPECT_FALSE(env->ExceptionCheck());
  env->DeleteLocalRef(jname);
  env->DeleteLocalRef(support);
  return result;
}

bool Capture::logged(std::string_view part) const {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) {
      return true;
    }
  }
  return false;
}

void JavaHostTest::SetUp() {
  ASSERT_NE(vm, nullptr);
  engine::jni::setJavaVM(vm);
  useHost(Host::recording);
  engine::setLogSink([](std::string_view) {});
  engine::setObserver(&capture);
}

void JavaHostTest::TearDown() {
  engine::setObserver(nullptr);
  engine::setLogSink({});
  EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
  env->ExceptionClear();
}

}  // namespace quillaby::test
