#pragma once
// The process's Java VM and the JNIEnv of the calling thread.
#include <jni.h>

namespace eng::jni {

void setJavaVM(JavaVM* vm);  // any thread
JavaVM* javaVM();

// AttachCurrentThread takes JNIEnv** in Android's header and void** in the JDK's; callers use this.
jint attachCurrentThread(JavaVM* vm, JNIEnv** env, JavaVMAttachArgs* args);

// The calling thread's environment. A thread that is not attached yet is attached as
// "NativeThread" and detached again when it exits. Null without a VM or when attaching fails.
JNIEnv* envForCurrentThread();

}  // namespace eng::jni
