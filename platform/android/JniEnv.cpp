#include "android/JniEnv.h"

#include <atomic>

namespace eng::jni {
namespace {
std::atomic<JavaVM*> g_vm{nullptr};

// Converts to whichever pointer type the header's AttachCurrentThread declares.
struct EnvSlot {
    JNIEnv** env;
    operator JNIEnv**() const { return env; }
    operator void**() const { return reinterpret_cast<void**>(env); }
};

// Lives in each thread that attachCurrentThread attached here; its end detaches the thread.
struct AttachedHere {
    JavaVM* vm = nullptr;
    ~AttachedHere() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedHere t_attached;
}  // namespace

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* javaVM() { return g_vm.load(); }

jint attachCurrentThread(JavaVM* vm, JNIEnv** env, JavaVMAttachArgs* args) {
    return vm->AttachCurrentThread(EnvSlot{env}, args);
}

JNIEnv* envForCurrentThread() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    char name[] = "NativeThread";
    JavaVMAttachArgs args{JNI_VERSION_1_6, name, nullptr};
    if (attachCurrentThread(vm, &env, &args) != JNI_OK) return nullptr;
    t_attached.vm = vm;
    return env;
}

}  // namespace eng::jni
