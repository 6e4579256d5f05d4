#pragma once
// The Java object of one bridge and the ids of the methods the bridge calls on it. The Java part
// binds it on its own thread, at once, so the game's first requests after the Java object's init
// reach it; the game calls through it on the main thread.
#include <span>

#include "common/ads/JNIHelper.h"
#include "eng.h"

class JavaBridgeObject {
public:
    struct Method {
        const char* name;
        const char* signature;
        const char* missingLine;  // logged when the Java class lacks the method
    };
    struct Lines {
        const char* noClass;
        const char* noGlobalRef;
    };

    // Looks the methods up and, when all are there, uses the object from now on, releasing the
    // one it replaces; otherwise logs the line of the first failure, keeps what it had and
    // answers false.
    bool bind(JNIEnv* env, jobject object, std::span<const Method> methods, const Lines& lines);

    void reset();
    bool ready() const { return binding_.object != nullptr; }

    // Calls method number `index`; without the object, without an env, or when the Java method
    // throws, logs `failureLine` and answers `neutral`.
    template <class R, class... A>
    R call(size_t index, const char* failureLine, R neutral, const A&... args) const {
        JNIEnv* env = envOrLog(failureLine);
        if (!env) return neutral;
        auto answer = eng::jni::callMethod<R>(env, binding_.object, binding_.methods[index], args...);
        if (!answer) {
            jniLog("%s", failureLine);
            return neutral;
        }
        return *answer;
    }

    template <class... A>
    void callVoid(size_t index, const char* failureLine, const A&... args) const {
        JNIEnv* env = envOrLog(failureLine);
        if (env && !eng::jni::callMethod<void>(env, binding_.object, binding_.methods[index], args...))
            jniLog("%s", failureLine);
    }

private:
    JNIEnv* envOrLog(const char* failureLine) const;

    eng::jni::ObjectBinding binding_;
};
