/*
 * Passes the switch to a static method of the Java view class, looking up class and method on each
 * call; a missing method or a failed call is only logged.
 */
#include "common/RuntimePermission/EventMotionCotrol.h"

#include "eng.h"

void EventMotionCotrol::setMultTouch(bool on) {
    JNIEnv* env = eng::jni::envForCurrentThread();
    eng::jni::LocalRef<jclass> view(env, eng::jni::findClass(env, "com/common/zrview/ZR_glView"));
    jmethodID method = eng::jni::findStaticMethod(env, view.get(), "setMultTouch", "(Z)V");
    if (!method) {
        eng::log("not fount======");
        return;
    }
    if (!eng::jni::callStaticMethod<void>(env, view.get(), method, on)) eng::log("ZR_glView.setMultTouch threw");
}
