/*
 * Finds the launch activity through JNI and calls its int methods by name. getContext looks up the
 * class, reads the static field and keeps both results as global references, so later calls return
 * at once. callIntFun starts from getContext each time and falls back to 0 when a step fails.
 */
#include "common/JNiLunchActivityClass.h"

#include "eng.h"

const char* JNiLunchActivityClass::ACTIVITY_CLASSName = "com/common/android/LaunchActivity";
jclass JNiLunchActivityClass::_launchActivityClass = nullptr;
jobject JNiLunchActivityClass::context = nullptr;

jobject JNiLunchActivityClass::getContext() {
    if (context) return context;
    JNIEnv* env = eng::jni::envForCurrentThread();
    if (!env) return nullptr;
    if (!_launchActivityClass) {
        eng::jni::LocalRef<jclass> found(env, eng::jni::findClass(env, ACTIVITY_CLASSName));
        if (!found) return nullptr;
        // A local reference is valid only in its own thread and until the native call returns, so
        // the class is kept through a global one.
        _launchActivityClass = static_cast<jclass>(env->NewGlobalRef(found.get()));
    }
    jfieldID field = eng::jni::findStaticField(env, _launchActivityClass, "actInstance", "Landroid/app/Activity;");
    if (!field) {
        eng::log("actInstance ===== field not foud");
        return nullptr;
    }
    eng::jni::LocalRef<jobject> activity(env, env->GetStaticObjectField(_launchActivityClass, field));
    // A null field leaves `context` null, so the next call reads the field again.
    if (activity) context = env->NewGlobalRef(activity.get());
    return context;
}

jclass JNiLunchActivityClass::getClass() { return _launchActivityClass; }

int JNiLunchActivityClass::callIntFun(const std::string& name) {
    jobject activity = getContext();
    JNIEnv* env = eng::jni::envForCurrentThread();
    if (!activity || !env) return 0;
    // The object's own class is asked, so a method declared in a subclass of the activity is found
    // too.
    eng::jni::LocalRef<jclass> clazz(env, env->GetObjectClass(activity));
    jmethodID method = eng::jni::findMethod(env, clazz.get(), name.c_str(), "()I");
    if (!method) {
        eng::log("launch activity has no int method %s", name.c_str());
        return 0;
    }
    return eng::jni::callMethod<int>(env, activity, method).value_or(0);
}
