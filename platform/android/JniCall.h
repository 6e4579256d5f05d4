#pragma once
// Calling Java methods from native code: argument conversion, local references, and answers
// that say whether the method threw (the exception is cleared, never left pending).
#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "android/JniLookup.h"

namespace eng::jni {

// A local reference deleted when it goes out of scope.
template <class T>
class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        std::swap(env_, other.env_);
        std::swap(ref_, other.ref_);
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (env_ && ref_) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

// The text of a Java string; "" for null.
std::string toStdString(JNIEnv* env, jstring text);

// Turns native arguments into JNI ones; the Java strings it makes live as long as it does.
class ArgumentScope {
public:
    explicit ArgumentScope(JNIEnv* env) : env_(env) {}
    ArgumentScope(const ArgumentScope&) = delete;
    ArgumentScope& operator=(const ArgumentScope&) = delete;
    ~ArgumentScope();

    jint operator()(int value) const { return value; }
    jboolean operator()(bool value) const { return value ? JNI_TRUE : JNI_FALSE; }
    jlong operator()(std::int64_t value) const { return value; }
    jdouble operator()(float value) const { return value; }  // varargs carry a float as double
    jstring operator()(const std::string& text) { return operator()(text.c_str()); }
    jstring operator()(const char* text);  // null counts as ""

private:
    JNIEnv* env_;
    std::vector<jobject> strings_;
};

// void -> bool (false when the method threw); others -> the answer, or none when it threw.
template <class R>
using CallResult = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

namespace detail {
template <class R, bool Static, class... J>
CallResult<R> invoke(JNIEnv* env, jobject target, jmethodID method, J... args) {
    auto clazz = static_cast<jclass>(target);
    if constexpr (std::is_void_v<R>) {
        Static ? env->CallStaticVoidMethod(clazz, method, args...) : env->CallVoidMethod(target, method, args...);
        return !clearPendingException(env);
    } else {
        R answer{};
        if constexpr (std::is_same_v<R, bool>) {
            jboolean raw = Static ? env->CallStaticBooleanMethod(clazz, method, args...)
                                  : env->CallBooleanMethod(target, method, args...);
            answer = raw == JNI_TRUE;
        } else if constexpr (std::is_same_v<R, int>) {
            answer =
                Static ? env->CallStaticIntMethod(clazz, method, args...) : env->CallIntMethod(target, method, args...);
        } else if constexpr (std::is_same_v<R, float>) {
            answer = Static ? env->CallStaticFloatMethod(clazz, method, args...)
                            : env->CallFloatMethod(target, method, args...);
        } else {
            static_assert(std::is_same_v<R, std::string>, "answers are bool, int, float or std::string");
            jobject raw = Static ? env->CallStaticObjectMethod(clazz, method, args...)
                                 : env->CallObjectMethod(target, method, args...);
            if (clearPendingException(env)) return std::nullopt;
            LocalRef<jstring> text(env, static_cast<jstring>(raw));
            return toStdString(env, text.get());
        }
        if (clearPendingException(env)) return std::nullopt;
        return answer;
    }
}
}  // namespace detail

// Calls an instance method; R is void, bool, int, float or std::string.
template <class R, class... A>
CallResult<R> callMethod(JNIEnv* env, jobject object, jmethodID method, const A&... args) {
    ArgumentScope scope(env);
    return detail::invoke<R, false>(env, object, method, scope(args)...);
}

template <class R, class... A>
CallResult<R> callStaticMethod(JNIEnv* env, jclass clazz, jmethodID method, const A&... args) {
    ArgumentScope scope(env);
    return detail::invoke<R, true>(env, clazz, method, scope(args)...);
}

}  // namespace eng::jni
