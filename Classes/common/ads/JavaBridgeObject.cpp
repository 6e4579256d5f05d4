/*
 * Gathers lookup results in a local binding and swaps it in only when complete, so a failed bind
 * leaves call and callVoid working on the previous object. Those two address methods by their
 * position in the list given to bind, so its order must match their indexes.
 */
#include "common/ads/JavaBridgeObject.h"

#include <vector>

#include "eng.h"

bool JavaBridgeObject::bind(JNIEnv* env, jobject object, std::span<const Method> methods, const Lines& lines) {
    std::vector<eng::jni::MethodSpec> specs;
    specs.reserve(methods.size());
    for (const Method& method : methods) specs.push_back({method.name, method.signature});

    eng::jni::ObjectBinding binding;
    eng::jni::BindResult result = eng::jni::bindObject(env, object, specs, binding);
    switch (result.status) {
        case eng::jni::BindResult::Bound:
            // The old references are released before the assignment overwrites the only record of
            // them.
            reset();
            binding_ = std::move(binding);
            return true;
        case eng::jni::BindResult::NoClass:
            jniLog("%s", lines.noClass);
            break;
        case eng::jni::BindResult::NoMethod:
            jniLog("%s", methods[result.missingMethod].missingLine);
            break;
        case eng::jni::BindResult::NoGlobalRef:
            jniLog("%s", lines.noGlobalRef);
            break;
    }
    return false;
}

void JavaBridgeObject::reset() {
    if (binding_.object || binding_.clazz) eng::jni::releaseBinding(JNIHelper::getInstance()->getJNIEnv(), binding_);
}

JNIEnv* JavaBridgeObject::envOrLog(const char* failureLine) const {
    // Readiness is tested first, so an unbound bridge never requests an env.
    JNIEnv* env = ready() ? JNIHelper::getInstance()->getJNIEnv() : nullptr;
    if (!env) jniLog("%s", failureLine);
    return env;
}
