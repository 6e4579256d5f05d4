#pragma once
// A Java object held through global references together with the ids of the methods that
// native code calls on it.
#include <jni.h>

#include <cstddef>
#include <span>
#include <vector>

namespace eng::jni {

struct MethodSpec {
    const char* name;
    const char* signature;
};

struct ObjectBinding {
    jclass clazz = nullptr;          // global
    jobject object = nullptr;        // global
    std::vector<jmethodID> methods;  // in the order of the specs it was resolved from
};

struct BindResult {
    enum Status { Bound, NoClass, NoMethod, NoGlobalRef } status;
    size_t missingMethod;  // with NoMethod: the index of the first spec that was not found
};

// Looks the methods up on the object's class, in order, and takes global references to the
// class and the object. On failure `out` is left empty and nothing is pending.
BindResult bindObject(JNIEnv* env, jobject object, std::span<const MethodSpec> methods, ObjectBinding& out);

// Deletes the binding's global references and empties it.
void releaseBinding(JNIEnv* env, ObjectBinding& binding);

}  // namespace eng::jni
