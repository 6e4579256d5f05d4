/*
 * Gathers the machine name, system name and screen diagonal into a static record that later calls
 * copy. The names come from uname, the diagonal from Android's DisplayMetrics, reached over JNI
 * through the launch activity. A lookup that fails on the way to the metrics gives a null
 * reference, which ends as a diagonal of 0.
 */
#include "common/DeviceInfo.h"

#include <sys/utsname.h>

#include <cmath>

#include "common/JNiLunchActivityClass.h"
#include "eng.h"

MachineInfo DeviceInfo::_machineInfo;

namespace {
using eng::jni::LocalRef;

// Calls an object-returning "()" method of `object`; null when it is missing or throws.
LocalRef<jobject> callGetter(JNIEnv* env, jobject object, const char* name, const char* signature) {
    // Lets calls be chained without a test between them: when getResources fails, its null goes
    // straight into the getDisplayMetrics call and comes out as null again.
    if (!object) return {};
    LocalRef<jclass> clazz(env, env->GetObjectClass(object));
    jmethodID method = eng::jni::findMethod(env, clazz.get(), name, signature);
    if (!method) return {};
    jobject answer = env->CallObjectMethod(object, method);
    // With a Java exception pending, most JNI calls are not allowed, so it is cleared before
    // anything else and the answer is dropped.
    if (eng::jni::clearPendingException(env)) return {};
    return LocalRef<jobject>(env, answer);
}

int intField(JNIEnv* env, jclass clazz, jobject object, const char* name) {
    jfieldID field = eng::jni::findField(env, clazz, name, "I");
    return field ? env->GetIntField(object, field) : 0;
}

float screenDiagonal() {
    jobject activity = JNiLunchActivityClass::getContext();
    JNIEnv* env = eng::jni::envForCurrentThread();
    if (!activity || !env) return 0;
    LocalRef<jobject> resources = callGetter(env, activity, "getResources", "()Landroid/content/res/Resources;");
    LocalRef<jobject> metrics =
        callGetter(env, resources.get(), "getDisplayMetrics", "()Landroid/util/DisplayMetrics;");
    if (!metrics) return 0;
    LocalRef<jclass> metricsClass(env, eng::jni::findClass(env, "android/util/DisplayMetrics"));
    if (!metricsClass) return 0;
    const float width = static_cast<float>(intField(env, metricsClass.get(), metrics.get(), "widthPixels"));
    const float height = static_cast<float>(intField(env, metricsClass.get(), metrics.get(), "heightPixels"));
    const float dpi = static_cast<float>(intField(env, metricsClass.get(), metrics.get(), "densityDpi"));
    // A display that reports no density has no size in inches.
    if (dpi <= 0) return 0;
    // Pythagoras in pixels, then pixels to inches: 1080 by 1920 at 480 dpi is about 2203 / 480, or
    // 4.6 inches.
    return std::sqrt(height * height + width * width) / dpi;
}
}  // namespace

MachineInfo DeviceInfo::getMachineInfo() {
    // An empty machine name marks the record as not filled. If uname fails it stays empty, and the
    // next call gathers everything again.
    if (_machineInfo.machineName.empty()) {
        utsname names{};
        if (uname(&names) == 0) {
            _machineInfo.machineName = names.machine;
            _machineInfo.systemName = names.sysname;
        }
        _machineInfo.diagonalInches = screenDiagonal();
        JNiLunchActivityClass::destroy();
    }
    return _machineInfo;
}

float DeviceInfo::getDiagonal() { return getMachineInfo().diagonalInches; }
