#pragma once
// A JNI environment without a JVM: Java classes defined in C++, with the methods and fields the
// game's bridges look up, objects and strings as plain handles, and pending exceptions where
// a JVM would throw (an unknown class, method or field). Main thread only, as the bridges are.
// JNI functions no bridge uses are left out of the table.
#include <jni.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng::harness::detail::jni {

struct Class;

// What a Java call passes and answers.
using Value = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, jobject>;

struct Object {
    Class* cls = nullptr;
    std::string text;  // a string's characters
};

struct Method {
    std::string name, signature;
    bool isStatic = false;
    // Without a body the call answers the neutral value of its return type.
    std::function<Value(jobject self, const std::vector<Value>& args)> body;
};

struct Field {
    std::string name, signature;
    bool isStatic = false;
    std::function<Value(jobject self)> get;
};

struct Class : Object {
    std::string name;  // "com/common/ads/AdsManager"
    std::deque<Method> methods;
    std::deque<Field> fields;

    Class& method(const std::string& name, const std::string& signature,
                  std::function<Value(jobject, const std::vector<Value>&)> body = {}, bool isStatic = false);
    Class& field(const std::string& name, const std::string& signature, std::function<Value(jobject)> get,
                 bool isStatic = false);
};

class Runtime {
public:
    static Runtime& instance();

    JNIEnv* env() { return &env_; }
    JavaVM* vm() { return &vm_; }

    Class& defineClass(const std::string& name);  // the existing one when already defined
    Class* findClass(const std::string& name);
    jobject newObject(Class& cls);  // lives as long as the runtime
    jstring newString(const std::string& text);
    static std::string textOf(jobject string);

    bool exceptionPending() const { return pending_; }
    void clearException() { pending_ = false; }
    void raise() { pending_ = true; }
    size_t liveStrings() const { return strings_.size(); }

    // References: a string goes with its last one; classes and objects stay.
    void retain(jobject ref);
    void release(jobject ref);

private:
    Runtime();

    JNIEnv env_{};
    JavaVM vm_{};
    JNINativeInterface_ functions_{};
    JNIInvokeInterface_ invoke_{};
    std::map<std::string, std::unique_ptr<Class>> classes_;
    std::deque<Object> objects_;
    struct HeldString {
        std::unique_ptr<Object> string;
        int references;
    };
    std::map<const Object*, HeldString> strings_;
    bool pending_ = false;
};

}  // namespace eng::harness::detail::jni
