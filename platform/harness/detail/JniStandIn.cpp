/*
 * Plays the JVM's side of JNI in plain C++, through function tables that Runtime fills and hands
 * out as an env and a VM. Handles are pointers to the runtime's own objects, classes, methods and
 * fields, cast to the JNI types. A call goes from its table entry through call, which reads the
 * variadic arguments into Values by the method's signature and runs the body, and the answer is
 * then converted to the JNI return type. Failed lookups and calls with a null id set one shared
 * pending flag, which stays until it is cleared.
 */
#include "harness/detail/JniStandIn.h"

#include <cstdarg>

#include "core/Log.h"

namespace eng::harness::detail::jni {

namespace {

Object* asObject(jobject ref) { return reinterpret_cast<Object*>(ref); }
jobject asRef(Object* object) { return reinterpret_cast<jobject>(object); }
// Valid only for handles that really point to a Class. They are made by converting the Class to
// its Object base first, so this downcast gets back the same address.
Class* asClass(jclass ref) { return static_cast<Class*>(asObject(ref)); }
Method* asMethod(jmethodID id) { return reinterpret_cast<Method*>(id); }
Field* asField(jfieldID id) { return reinterpret_cast<Field*>(id); }

// The argument types of a method signature, "(ILjava/lang/String;[IZ)V" -> "ILLZ" (objects and
// arrays as 'L'), and its return type.
std::string argumentKinds(const std::string& signature, char* returns) {
    std::string kinds;
    const size_t size = signature.size();
    size_t i = signature.find('(');
    // A signature without '(' leaves i at the end, so it has no arguments.
    i = i == std::string::npos ? size : i + 1;
    while (i < size && signature[i] != ')') {
        char kind = signature[i];
        // An array counts as one object whatever it holds: for "[[I" both brackets are skipped,
        // the kind stays 'L', and the step at the end of the loop passes the 'I'.
        while (i < size && signature[i] == '[') {
            kind = 'L';
            ++i;
        }
        if (i < size && signature[i] == 'L') {
            kind = 'L';
            // Jumps to the ';' that closes the class name, so letters inside the name are not
            // taken for further arguments.
            i = signature.find(';', i);
            if (i == std::string::npos) break;
        }
        kinds.push_back(kind);
        ++i;
    }
    *returns = i + 1 < size ? signature[i + 1] : 'V';
    return kinds;
}

// Takes the arguments off the va_list in signature order. Nothing in the list tells its types, so
// a signature that differs from what the caller passed misreads that argument and those after it.
std::vector<Value> readArguments(const Method& method, va_list args) {
    char returns = 'V';
    std::vector<Value> values;
    for (char kind : argumentKinds(method.signature, &returns)) {
        switch (kind) {
            case 'Z':
                // Variadic arguments are promoted: boolean, byte, char and short arrive as int,
                // and float arrives as double. Reading them in their narrower type would be
                // undefined.
                values.emplace_back(va_arg(args, int) != 0);
                break;
            case 'B':
            case 'C':
            case 'S':
            case 'I':
                values.emplace_back(va_arg(args, int));
                break;
            case 'J':
                values.emplace_back(static_cast<std::int64_t>(va_arg(args, jlong)));
                break;
            case 'F':
            case 'D':
                values.emplace_back(va_arg(args, double));
                break;
            default: {
                jobject object = va_arg(args, jobject);
                Object* target = asObject(object);
                // A Java string is copied into the Value as text, so a body never has to deal with
                // its handle. A null string cannot be recognised as one and goes in as a null
                // object.
                if (target && target->cls && target->cls->name == "java/lang/String")
                    values.emplace_back(target->text);
                else
                    values.emplace_back(object);
            }
        }
    }
    return values;
}

Value call(JNIEnv*, jobject self, jmethodID id, va_list args) {
    Method* method = asMethod(id);
    // A failed method lookup gives a null id; calling with it raises and answers an empty value
    // instead of following the pointer.
    if (!method) {
        Runtime::instance().raise();
        return {};
    }
    std::vector<Value> values = readArguments(*method, args);
    return method->body ? method->body(self, values) : Value{};
}

// A number answer in the type the call returns; 0 for no answer.
template <class T>
T as(const Value& value) {
    // Conversion follows static_cast, so a double of 2.7 reads as 2 for an int call, and any
    // number but 0 reads as true for a boolean one. Text and objects fall through to 0.
    if (auto* b = std::get_if<bool>(&value)) return static_cast<T>(*b);
    if (auto* i = std::get_if<int>(&value)) return static_cast<T>(*i);
    if (auto* l = std::get_if<std::int64_t>(&value)) return static_cast<T>(*l);
    if (auto* d = std::get_if<double>(&value)) return static_cast<T>(*d);
    return T{};
}

// Text becomes a new string handle whose single reference belongs to the caller, who has to delete
// it. An object handle is passed on as it is, and numbers or an empty value give null.
jobject asJavaObject(const Value& value) {
    if (auto* text = std::get_if<std::string>(&value)) return Runtime::instance().newString(*text);
    if (auto* object = std::get_if<jobject>(&value)) return *object;
    return nullptr;
}

// --- the JNI functions the bridges use

jint GetVersion(JNIEnv*) { return JNI_VERSION_1_6; }

jclass FindClass(JNIEnv*, const char* name) {
    Class* found = name ? Runtime::instance().findClass(name) : nullptr;
    if (!found) Runtime::instance().raise();  // NoClassDefFoundError
    return reinterpret_cast<jclass>(asRef(found));
}

jclass GetObjectClass(JNIEnv*, jobject object) {
    Object* target = asObject(object);
    return target ? reinterpret_cast<jclass>(asRef(target->cls)) : nullptr;
}

// The id is the address of the Method inside its class, and static and instance methods do not
// find each other. Where name and signature occur twice, the first one defined wins.
template <bool Static>
jmethodID GetMethod(JNIEnv*, jclass clazz, const char* name, const char* signature) {
    Class* cls = asClass(clazz);
    if (cls && name && signature)
        for (Method& method : cls->methods)
            if (method.isStatic == Static && method.name == name && method.signature == signature)
                return reinterpret_cast<jmethodID>(&method);
    Runtime::instance().raise();  // NoSuchMethodError
    return nullptr;
}

template <bool Static>
jfieldID GetField(JNIEnv*, jclass clazz, const char* name, const char* signature) {
    Class* cls = asClass(clazz);
    if (cls && name && signature)
        for (Field& field : cls->fields)
            if (field.isStatic == Static && field.name == name && field.signature == signature)
                return reinterpret_cast<jfieldID>(&field);
    Runtime::instance().raise();  // NoSuchFieldError
    return nullptr;
}

// For a static field, self is the class handle. Unlike call, a null id raises nothing here and
// simply reads as an empty value.
Value readField(jobject self, jfieldID id) {
    Field* field = asField(id);
    return field && field->get ? field->get(self) : Value{};
}

jint GetIntField(JNIEnv*, jobject object, jfieldID id) { return as<int>(readField(object, id)); }
jobject GetStaticObjectField(JNIEnv*, jclass clazz, jfieldID id) { return asJavaObject(readField(clazz, id)); }

// Global and local references are the same handle with one shared count. A new string starts at 1,
// a global reference makes it 2, and deleting the local one leaves 1, so the string lives on.
jobject NewGlobalRef(JNIEnv*, jobject ref) {
    Runtime::instance().retain(ref);
    return ref;
}
void DeleteRef(JNIEnv*, jobject ref) { Runtime::instance().release(ref); }
jobject NewLocalRef(JNIEnv* env, jobject ref) { return NewGlobalRef(env, ref); }

jboolean ExceptionCheck(JNIEnv*) { return Runtime::instance().exceptionPending() ? JNI_TRUE : JNI_FALSE; }
void ExceptionClear(JNIEnv*) { Runtime::instance().clearException(); }
void ExceptionDescribe(JNIEnv*) {
    if (Runtime::instance().exceptionPending()) log("stand-in Java part: an exception is pending");
}

jstring NewStringUTF(JNIEnv*, const char* text) { return Runtime::instance().newString(text ? text : ""); }
// Gives out the string object's own characters, so the pointer holds only until the last reference
// to the string is deleted.
const char* GetStringUTFChars(JNIEnv*, jstring string, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_FALSE;
    Object* target = asObject(string);
    return target ? target->text.c_str() : nullptr;
}
// No copy was made, so there is nothing to free.
void ReleaseStringUTFChars(JNIEnv*, jstring, const char*) {}
// Counts the bytes of the stored text, not its characters: a two-byte UTF-8 letter counts as 2.
jsize GetStringUTFLength(JNIEnv*, jstring string) {
    Object* target = asObject(string);
    return target ? static_cast<jsize>(target->text.size()) : 0;
}

// The variadic C++ wrappers in jni.h forward to these V forms, so filling in the V entries serves
// ordinary calls such as CallVoidMethod too.
void CallVoidMethodV(JNIEnv* env, jobject self, jmethodID id, va_list args) { call(env, self, id, args); }
jboolean CallBooleanMethodV(JNIEnv* env, jobject self, jmethodID id, va_list args) {
    return as<bool>(call(env, self, id, args)) ? JNI_TRUE : JNI_FALSE;
}
jint CallIntMethodV(JNIEnv* env, jobject self, jmethodID id, va_list args) {
    return as<int>(call(env, self, id, args));
}
jlong CallLongMethodV(JNIEnv* env, jobject self, jmethodID id, va_list args) {
    return as<std::int64_t>(call(env, self, id, args));
}
jfloat CallFloatMethodV(JNIEnv* env, jobject self, jmethodID id, va_list args) {
    return as<float>(call(env, self, id, args));
}
jobject CallObjectMethodV(JNIEnv* env, jobject self, jmethodID id, va_list args) {
    return asJavaObject(call(env, self, id, args));
}
void CallStaticVoidMethodV(JNIEnv* env, jclass clazz, jmethodID id, va_list args) { call(env, clazz, id, args); }
// The static forms reuse the instance ones with the class handle as self.
jboolean CallStaticBooleanMethodV(JNIEnv* env, jclass clazz, jmethodID id, va_list args) {
    return CallBooleanMethodV(env, clazz, id, args);
}
jint CallStaticIntMethodV(JNIEnv* env, jclass clazz, jmethodID id, va_list args) {
    return CallIntMethodV(env, clazz, id, args);
}
jfloat CallStaticFloatMethodV(JNIEnv* env, jclass clazz, jmethodID id, va_list args) {
    return CallFloatMethodV(env, clazz, id, args);
}
jobject CallStaticObjectMethodV(JNIEnv* env, jclass clazz, jmethodID id, va_list args) {
    return CallObjectMethodV(env, clazz, id, args);
}

jint GetJavaVM(JNIEnv*, JavaVM** vm) {
    if (!vm) return JNI_ERR;
    *vm = Runtime::instance().vm();
    return JNI_OK;
}

// --- the VM

jint GetEnv(JavaVM*, void** env, jint) {
    *env = Runtime::instance().env();
    return JNI_OK;
}
// Every thread would be given the same env as GetEnv gives, so detaching has nothing to undo.
jint AttachCurrentThread(JavaVM*, void** env, void*) {
    *env = Runtime::instance().env();
    return JNI_OK;
}
jint DetachCurrentThread(JavaVM*) { return JNI_OK; }
jint DestroyJavaVM(JavaVM*) { return JNI_OK; }

}  // namespace

Class& Class::method(const std::string& methodName, const std::string& signature,
                     std::function<Value(jobject, const std::vector<Value>&)> body, bool isStatic) {
    // The deque keeps earlier elements in place when it grows, so ids already given out stay
    // valid. A repeated name and signature is appended, not replaced.
    methods.push_back({methodName, signature, isStatic, std::move(body)});
    return *this;
}

Class& Class::field(const std::string& fieldName, const std::string& signature, std::function<Value(jobject)> get,
                    bool isStatic) {
    fields.push_back({fieldName, signature, isStatic, std::move(get)});
    return *this;
}

Runtime& Runtime::instance() {
    static Runtime* runtime = new Runtime();  // never freed: bridges keep its handles until exit
    return *runtime;
}

// Fills the tables the env and the VM point to. Entries not assigned here stay null from the
// members' initialisers, so a bridge that starts using another JNI function needs it added, or the
// call jumps through a null pointer.
Runtime::Runtime() {
    functions_.GetVersion = GetVersion;
    functions_.FindClass = FindClass;
    functions_.GetObjectClass = GetObjectClass;
    functions_.GetMethodID = GetMethod<false>;
    functions_.GetStaticMethodID = GetMethod<true>;
    functions_.GetFieldID = GetField<false>;
    functions_.GetStaticFieldID = GetField<true>;
    functions_.GetIntField = GetIntField;
    functions_.GetStaticObjectField = GetStaticObjectField;
    functions_.NewGlobalRef = NewGlobalRef;
    functions_.DeleteGlobalRef = DeleteRef;
    functions_.DeleteLocalRef = DeleteRef;
    functions_.NewLocalRef = NewLocalRef;
    functions_.ExceptionCheck = ExceptionCheck;
    functions_.ExceptionClear = ExceptionClear;
    functions_.ExceptionDescribe = ExceptionDescribe;
    functions_.NewStringUTF = NewStringUTF;
    functions_.GetStringUTFChars = GetStringUTFChars;
    functions_.ReleaseStringUTFChars = ReleaseStringUTFChars;
    functions_.GetStringUTFLength = GetStringUTFLength;
    functions_.CallVoidMethodV = CallVoidMethodV;
    functions_.CallBooleanMethodV = CallBooleanMethodV;
    functions_.CallIntMethodV = CallIntMethodV;
    functions_.CallLongMethodV = CallLongMethodV;
    functions_.CallFloatMethodV = CallFloatMethodV;
    functions_.CallObjectMethodV = CallObjectMethodV;
    functions_.CallStaticVoidMethodV = CallStaticVoidMethodV;
    functions_.CallStaticBooleanMethodV = CallStaticBooleanMethodV;
    functions_.CallStaticIntMethodV = CallStaticIntMethodV;
    functions_.CallStaticFloatMethodV = CallStaticFloatMethodV;
    functions_.CallStaticObjectMethodV = CallStaticObjectMethodV;
    functions_.GetJavaVM = GetJavaVM;
    // Points into this same object, as the VM's table does below, so a Runtime must not be copied
    // or moved.
    env_.functions = &functions_;

    invoke_.GetEnv = GetEnv;
    invoke_.AttachCurrentThread = AttachCurrentThread;
    invoke_.AttachCurrentThreadAsDaemon = AttachCurrentThread;
    invoke_.DetachCurrentThread = DetachCurrentThread;
    invoke_.DestroyJavaVM = DestroyJavaVM;
    vm_.functions = &invoke_;

    // newString looks this class up by name and readArguments recognises strings by it, so it must
    // exist before the first string is made.
    defineClass("java/lang/String");
}

// Each class is allocated on its own, so its address, which serves as its handle, stays the same
// as more are defined.
Class& Runtime::defineClass(const std::string& name) {
    auto& slot = classes_[name];
    if (!slot) {
        slot = std::make_unique<Class>();
        slot->name = name;
        slot->cls = slot.get();  // a class answers itself to GetObjectClass; no bridge asks further
    }
    return *slot;
}

Class* Runtime::findClass(const std::string& name) {
    auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second.get();
}

jobject Runtime::newObject(Class& cls) {
    // A deque, since growing a vector would move the objects and break the handles already given
    // out.
    objects_.push_back({&cls, ""});
    return asRef(&objects_.back());
}

jstring Runtime::newString(const std::string& text) {
    auto string = std::make_unique<Object>(Object{findClass("java/lang/String"), text});
    // The raw address is taken before the pointer is moved into the map, where it serves as both
    // key and handle.
    Object* handle = string.get();
    strings_.emplace(handle, HeldString{std::move(string), 1});
    return static_cast<jstring>(asRef(handle));
}

std::string Runtime::textOf(jobject string) {
    Object* target = asObject(string);
    return target ? target->text : "";
}

// Only strings are counted. Classes, plain objects and null are not in the map, so retaining or
// releasing them does nothing.
void Runtime::retain(jobject ref) {
    auto found = strings_.find(asObject(ref));
    if (found != strings_.end()) ++found->second.references;
}

void Runtime::release(jobject ref) {
    auto found = strings_.find(asObject(ref));
    // Dropping the last reference destroys the string object, and with it the handle and any
    // characters GetStringUTFChars gave out.
    if (found != strings_.end() && --found->second.references <= 0) strings_.erase(found);
}

}  // namespace eng::harness::detail::jni
