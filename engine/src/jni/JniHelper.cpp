/*
 * Keeps one process-wide Java VM and the class loader of an app class, and builds thread
 * attachment, class lookup and exception logging on them. A VM has to be stored first, by
 * setJavaVM() or onLoad(), since env() returns null until then; setClassLoaderFrom() supplies the
 * loader that findClass() tries before FindClass. The VM pointer is atomic and the loader sits
 * behind a mutex, so a lookup can overlap a change of loader. The JNIEnv and the class references
 * handed out belong to the calling thread.
 */
#include "engine/jni/JniHelper.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

namespace engine::jni {
namespace {

std::atomic<JavaVM*> currentVm{nullptr};

// The app's class loader: on Android, FindClass on a thread attached from native code sees only
// the system classes, so app classes must come through the loader of an app class.
struct AppClassLoader {
  jobject loader = nullptr;  // global reference
  jmethodID loadClass = nullptr;
};
std::mutex loaderMutex;
AppClassLoader appLoader;

// Detaches, when the thread ends, a thread that env() attached; threads attached by someone else
// (the VM's creator, the Android main thread) are left to their owner.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm != nullptr) {
      vm->DetachCurrentThread();
    }
  }
};
thread_local Attachment attachment;

std::string describe(JNIEnv* e, jthrowable thrown) {
  std::string text = "(no description)";
  jclass throwable = e->FindClass("java/lang/Throwable");
  jmethodID toString =
      throwable != nullptr ? e->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  auto description =
      toString != nullptr ? static_cast<jstring>(e->CallObjectMethod(thrown, toString)) : nullptr;
  // Also covers a failed FindClass or GetMethodID above: they leave toString null and an exception
  // of their own pending.
  if (e->ExceptionCheck()) {
    // toString itself failed; the original exception is gone already, so is this one.
    e->ExceptionClear();
  } else if (description != nullptr) {
    if (const char* chars = e->GetStringUTFChars(description, nullptr)) {
      text = chars;
      e->ReleaseStringUTFChars(description, chars);
    }
  }
  e->DeleteLocalRef(description);
  e->DeleteLocalRef(throwable);
  return text;
}

void replaceLoader(JNIEnv* e, AppClassLoader next) {
  AppClassLoader previous;
  {
    // Only the swap needs the lock. Deleting the old global reference afterwards cannot pull the
    // loader from under findClass(), which takes its own local reference under this same lock.
    std::lock_guard lock(loaderMutex);
    previous = appLoader;
    appLoader = next;
  }
  if (previous.loader != nullptr && e != nullptr) {
    e->DeleteGlobalRef(previous.loader);
  }
}

}  // namespace

void setJavaVM(JavaVM* vm) {
  if (vm == currentVm.load()) {
    return;
  }
  // Must come before the store: env() still answers for the old VM here, and a global reference
  // can only be deleted through the VM that created it.
  replaceLoader(env(), {});
  currentVm.store(vm);
}

JavaVM* javaVM() { return currentVm.load(); }

JNIEnv* env() {
  JavaVM* vm = currentVm.load();
  if (vm == nullptr) {
    return nullptr;
  }
  JNIEnv* e = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
  if (status == JNI_OK) {
    return e;
  }
  if (status != JNI_EDETACHED) {
    engine::log("JNI: GetEnv failed (%d)", static_cast<int>(status));
    return nullptr;
  }
  JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("quillaby-native"), nullptr};
#ifdef __ANDROID__
  const jint attached = vm->AttachCurrentThread(&e, &args);
#else
  const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&e), &args);
#endif
  if (attached != JNI_OK) {
    engine::log("JNI: AttachCurrentThread failed (%d)", static_cast<int>(attached));
    return nullptr;
  }
  // Reached only when this call did the attaching; a thread that was already attached returned at
  // JNI_OK, so its owner's attachment is not ended here.
  attachment.vm = vm;
  return e;
}

void setClassLoaderFrom(jobject activityOrClass) {
  JNIEnv* e = env();
  if (e == nullptr) {
    engine::logLine("JNI: no Java VM, no class loader kept");
    return;
  }
  AppClassLoader next;
  if (activityOrClass != nullptr) {
    jclass classClass = e->FindClass("java/lang/Class");
    // A class object is used as it is, any other object through its class. NewLocalRef gives the
    // first case a reference of its own, so that deleting owner below does not drop the caller's.
    jclass owner = e->IsInstanceOf(activityOrClass, classClass)
                       ? static_cast<jclass>(e->NewLocalRef(activityOrClass))
                       : e->GetObjectClass(activityOrClass);
    jmethodID getClassLoader =
        e->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = e->CallObjectMethod(owner, getClassLoader);
    if (!clearPendingException(e, "class loader of the app not read") && loader != nullptr) {
      jclass loaderClass = e->FindClass("java/lang/ClassLoader");
      next.loadClass =
          e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
      next.loader = e->NewGlobalRef(loader);
      e->DeleteLocalRef(loaderClass);
    } else if (loader == nullptr) {
      engine::logLine("JNI: the app class has no class loader of its own, lookups use FindClass");
    }
    e->DeleteLocalRef(loader);
    e->DeleteLocalRef(owner);
    e->DeleteLocalRef(classClass);
  }
  // If null was passed or no loader was obtained, next is still empty: the loader kept before is
  // dropped and findClass() goes back to plain FindClass.
  replaceLoader(e, next);
}

jint onLoad(JavaVM* vm, const char* appClassPath) {
  setJavaVM(vm);
  if (JNIEnv* e = env()) {
    if (jclass app = e->FindClass(appClassPath)) {
      setClassLoaderFrom(app);
      e->DeleteLocalRef(app);
    } else if (!clearPendingException(e, std::string("app class ") + appClassPath + " not found")) {
      engine::log("JNI: app class %s not found", appClassPath);
    }
  }
  // The version is returned even when the app class was not found; that costs a log line, not the
  // load.
  return JNI_VERSION_1_6;
}

jclass findClass(const char* classPath) {
  JNIEnv* e = env();
  if (e == nullptr) {
    engine::log("JNI: no Java VM, class %s not looked up", classPath);
    return nullptr;
  }
  jobject loader = nullptr;
  jmethodID loadClass = nullptr;
  {
    std::lock_guard lock(loaderMutex);
    if (appLoader.loader != nullptr) {
      loader = e->NewLocalRef(appLoader.loader);
      loadClass = appLoader.loadClass;
    }
  }
  if (loader != nullptr) {
    std::string dotted = classPath;
    // loadClass wants dots where FindClass wants slashes: java/lang/String becomes
    // java.lang.String.
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    jstring name = e->NewStringUTF(dotted.c_str());
    jobject found = name != nullptr ? e->CallObjectMethod(loader, loadClass, name) : nullptr;
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(loader);
    // The exception has to be cleared before falling through, because FindClass must not be called
    // with one pending.
    if (!clearPendingException(e, std::string("class ") + classPath +
                                      " not found by the app's class loader") &&
        found != nullptr) {
      return static_cast<jclass>(found);
    }
  }
  jclass found = e->FindClass(classPath);
  if (found == nullptr &&
      !clearPendingException(e, std::string("class ") + classPath + " not found")) {
    engine::log("JNI: class %s not found", classPath);
  }
  return found;
}

// Returns true only if an exception was pending, which is then already logged; callers take false
// as the cue to write their own line, so one failure is not logged twice.
bool clearPendingException(JNIEnv* e, std::string_view context) {
  if (e == nullptr || !e->ExceptionCheck()) {
    return false;
  }
  jthrowable thrown = e->ExceptionOccurred();
  // Cleared before describe(), whose JNI calls are not allowed while an exception is pending; the
  // local reference keeps the throwable alive meanwhile.
  e->ExceptionClear();
  const std::string text = describe(e, thrown);
  e->DeleteLocalRef(thrown);
  engine::log("JNI: %.*s: %s", static_cast<int>(context.size()), context.data(), text.c_str());
  return true;
}

}  // namespace engine::jni
