#pragma once
// Class, method and field lookups that never leave an exception pending.
#include <jni.h>

namespace eng::jni {

// True when an exception was pending; it is cleared.
bool clearPendingException(JNIEnv* env);

// Each answers null (with nothing pending) when the class, method or field does not exist.
jclass findClass(JNIEnv* env, const char* name);  // a local reference
jmethodID findMethod(JNIEnv* env, jclass clazz, const char* name, const char* signature);
jmethodID findStaticMethod(JNIEnv* env, jclass clazz, const char* name, const char* signature);
jfieldID findField(JNIEnv* env, jclass clazz, const char* name, const char* signature);
jfieldID findStaticField(JNIEnv* env, jclass clazz, const char* name, const char* signature);

}  // namespace eng::jni
