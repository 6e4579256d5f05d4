// The native entries of com.common.android.jni.GXSystemFunction.
#include <jni.h>

#include "common/systemfunction/android/SystemFunctionManager.h"
#include "eng.h"

extern "C" {

// Runs on the calling Java thread, where the methods are looked up; only the install moves to the
// main thread.
JNIEXPORT void JNICALL Java_com_common_android_jni_GXSystemFunction_nativeInit(JNIEnv* env, jobject object) {
    jniLog("%s", "Java_com_common_android_jni_GXSystemFunction_nativeInit");
    SystemFunctionManager::init(env, object);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_GXSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    // Forgotten on the main thread, which may be calling it now; an object that the Java part
    // bound after this one, before the main thread got here, stays.
    const unsigned bound = SystemFunctionManager::bindings();
    eng::MainThreadQueue::post([bound] {
        if (SystemFunctionManager::bindings() == bound) SystemFunctionManager::destroy();
    });
}

}  // extern "C"
