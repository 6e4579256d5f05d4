#include "android/JniCall.h"

namespace eng::jni {

std::string toStdString(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearPendingException(env);
        return "";
    }
    std::string result(chars);
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

ArgumentScope::~ArgumentScope() {
    for (jobject text : strings_) env_->DeleteLocalRef(text);
}

jstring ArgumentScope::operator()(const char* text) {
    jstring made = env_->NewStringUTF(text ? text : "");
    // Out of memory: the method gets null rather than a call with an exception pending.
    if (clearPendingException(env_)) return nullptr;
    strings_.push_back(made);
    return made;
}

}  // namespace eng::jni
