/*
 * Wraps the JNI lookups so that a failed one comes back as null with its Java exception already
 * cleared. The four member lookups pass their JNI call as a lambda to one shared template, which
 * checks the arguments, runs the call and clears what it threw; findClass takes the same steps
 * itself, having no class to check.
 */
#include "android/JniLookup.h"

namespace eng::jni {
namespace {
template <class Id, class Lookup>
Id lookUp(JNIEnv* env, jclass clazz, Lookup lookup) {
    if (!env || !clazz) return nullptr;
    Id id = lookup();
    // JNI permits few calls while an exception is pending, so it is cleared before the caller goes
    // on.
    if (clearPendingException(env)) return nullptr;
    return id;
}
}  // namespace

bool clearPendingException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

jclass findClass(JNIEnv* env, const char* name) {
    if (!env || !name) return nullptr;
    jclass clazz = env->FindClass(name);
    if (clearPendingException(env)) return nullptr;
    return clazz;
}

jmethodID findMethod(JNIEnv* env, jclass clazz, const char* name, const char* signature) {
    return lookUp<jmethodID>(env, clazz, [&] { return env->GetMethodID(clazz, name, signature); });
}

jmethodID findStaticMethod(JNIEnv* env, jclass clazz, const char* name, const char* signature) {
    return lookUp<jmethodID>(env, clazz, [&] { return env->GetStaticMethodID(clazz, name, signature); });
}

jfieldID findField(JNIEnv* env, jclass clazz, const char* name, const char* signature) {
    return lookUp<jfieldID>(env, clazz, [&] { return env->GetFieldID(clazz, name, signature); });
}

jfieldID findStaticField(JNIEnv* env, jclass clazz, const char* name, const char* signature) {
    return lookUp<jfieldID>(env, clazz, [&] { return env->GetStaticFieldID(clazz, name, signature); });
}

}  // namespace eng::jni
