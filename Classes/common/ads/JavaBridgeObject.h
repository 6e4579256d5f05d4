#pragma once
// The Java object of one bridge and the ids of the methods the bridge calls on it. A binding is
// looked up on the Java caller's thread (bind) and installed, used and released on the main thread.
#include <functional>
#include <optional>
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

    // Logs the line of the first failure and answers none; nothing is left pending.
    static std::optional<eng::jni::ObjectBinding> bind(JNIEnv* env, jobject object, std::span<const Method> methods,
                                                       const Lines& lines);

    // bind(), then hands the binding to `install` on the main thread; false when binding failed.
    static bool bindForMainThread(JNIEnv* env, jobject object, std::span<const Method> methods, const Lines& lines,
                                  std::function<void(eng::jni::ObjectBinding)> install);

    void install(eng::jni::ObjectBinding binding);  // releases the binding it replaces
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
