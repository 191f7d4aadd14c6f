// On Android the activity's System.loadLibrary hands the VM to the library here. FindClass in
// JNI_OnLoad still resolves through the activity's class loader, so this is where the engine
// captures it for the lookups made later from the GL thread. The desktop has no VM: nothing here.
#ifdef __ANDROID__

#include "game/app/HostConfig.hpp"

#include <engine/jni/JniHelper.hpp>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  return engine::jni::onLoad(vm, AppActivityClassName);
}

#endif
