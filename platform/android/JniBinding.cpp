/*
 * Resolves a Java object's methods into an ObjectBinding and later gives its global references
 * back; bindObject fills the binding only once every step has worked, and releaseBinding must end
 * its life.
 */
#include "android/JniBinding.h"

#include "android/JniCall.h"

namespace eng::jni {

BindResult bindObject(JNIEnv* env, jobject object, std::span<const MethodSpec> methods, ObjectBinding& out) {
    // Overwrites the old binding without deleting its references, so release a bound one first.
    out = ObjectBinding{};
    if (!env || !object) return {BindResult::NoClass, 0};
    LocalRef<jclass> clazz(env, env->GetObjectClass(object));
    if (!clazz) return {BindResult::NoClass, 0};

    std::vector<jmethodID> ids;
    ids.reserve(methods.size());
    for (size_t i = 0; i < methods.size(); ++i) {
        jmethodID id = findMethod(env, clazz.get(), methods[i].name, methods[i].signature);
        if (!id) return {BindResult::NoMethod, i};
        ids.push_back(id);
    }

    // Method ids stay valid only while their class is loaded, which the global class reference
    // ensures.
    auto globalClass = static_cast<jclass>(env->NewGlobalRef(clazz.get()));
    jobject globalObject = env->NewGlobalRef(object);
    if (!globalClass || !globalObject) {
        // Either reference may have been made without the other, so each is checked before it is
        // deleted.
        clearPendingException(env);
        if (globalClass) env->DeleteGlobalRef(globalClass);
        if (globalObject) env->DeleteGlobalRef(globalObject);
        return {BindResult::NoGlobalRef, 0};
    }
    out = ObjectBinding{globalClass, globalObject, std::move(ids)};
    return {BindResult::Bound, 0};
}

void releaseBinding(JNIEnv* env, ObjectBinding& binding) {
    if (env) {
        if (binding.object) env->DeleteGlobalRef(binding.object);
        if (binding.clazz) env->DeleteGlobalRef(binding.clazz);
    }
    // Emptied even without an env, so a second release finds nothing to delete.
    binding = ObjectBinding{};
}

}  // namespace eng::jni
