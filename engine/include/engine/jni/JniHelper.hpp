// The engine's hold on the Java VM, for the platform glue and for code that already speaks JNI.
// The VM is handed in (JNI_OnLoad on Android, an in-process VM in tests); the engine never starts
// one. Threads are attached on first use and detached when they end, if the engine attached them.
// Classes resolve through the app's class loader when one was captured, else through FindClass.
// Every function is safe to call with no VM: it returns null or does nothing, after a log line.
#pragma once

#include <jni.h>

#include <string_view>

namespace engine::jni {

// Replacing the VM (or clearing it with null) forgets the captured class loader.
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment, attaching the thread if needed; null without a VM.
JNIEnv* env();

// Keeps a global reference to the class loader of the given class, or of the given object's class
// (the activity). Null forgets the loader, so that lookups fall back to FindClass.
void setClassLoaderFrom(jobject activityOrClass);

// For JNI_OnLoad, where FindClass still sees the app's classes: keeps the VM and the class loader
// of the app class at the slash-separated path. Returns the JNI version the library needs.
jint onLoad(JavaVM* vm, const char* appClassPath);

// A local reference to the class at the slash-separated path, or null after a log line.
jclass findClass(const char* classPath);

// If a Java exception is pending: writes "JNI: <context>: <Throwable.toString()>" to the debug log,
// clears it and returns true. Afterwards JNI calls are safe again.
bool clearPendingException(JNIEnv* env, std::string_view context);

}  // namespace engine::jni
