/*
 * Keeps the JNI plumbing thin: the VM itself lives in eng::jni, and nativeInit, called from the
 * launch activity, puts it there through init. The environment lookups and the overloads without
 * an env depend on that call having come first.
 */
#include "common/ads/JNIHelper.h"

#include <cstdarg>
#include <cstdio>

#include "eng.h"

JNIHelper* JNIHelper::getInstance() {
    static JNIHelper* instance = new JNIHelper();
    return instance;
}

JNIHelper::~JNIHelper() { eng::jni::setJavaVM(nullptr); }

void JNIHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        jniLog("get JavaVM Failed!");
        return;
    }
    eng::jni::setJavaVM(vm);
}

JavaVM* JNIHelper::javaVM() { return eng::jni::javaVM(); }

JNIEnv* JNIHelper::getJNIEnv() { return eng::jni::envForCurrentThread(); }

jobject JNIHelper::makeGlobalRef(JNIEnv* env, jobject object) {
    if (!env || !object) return nullptr;
    jobject global = env->NewGlobalRef(object);
    // The caller's local reference is unusable from here on, even when NewGlobalRef answered null.
    env->DeleteLocalRef(object);
    return global;
}

jobject JNIHelper::makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }

void JNIHelper::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env && object) env->DeleteGlobalRef(object);
}

void JNIHelper::deleteGlobalRef(jobject object) { deleteGlobalRef(getJNIEnv(), object); }

void jniLog(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 1023 characters plus the terminator. The finished text then goes
    // out through "%s", so a percent sign in it is not read as a format.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    eng::androidLog(eng::LogPriority::Error, "from jni", "%s", text);
}

extern "C" JNIEXPORT void JNICALL Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject) {
    jniLog("%s", "Java_com_common_android_LaunchActivity_nativeInit");
    JNIHelper::getInstance()->init(env);
}
