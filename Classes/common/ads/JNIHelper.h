#pragma once
// The JNI toolkit every bridge uses: the Java VM handed over by the launch activity, the
// environment of the calling thread, global references, and the bridges' log.
#include <jni.h>

class JNIHelper {
public:
    static JNIHelper* getInstance();  // made on first use, never freed

    virtual ~JNIHelper();  // forgets the VM
    // Takes the VM from the launch activity's environment; logs "get JavaVM Failed!" without one.
    virtual void init(JNIEnv* env);

    static JavaVM* javaVM();
    // The calling thread's env, attached as "NativeThread" when needed (and detached when the
    // thread ends); null without a VM.
    JNIEnv* getJNIEnv();

    // A global reference to `object`; the local one it was given is deleted. Null for null.
    jobject makeGlobalRef(JNIEnv* env, jobject object);
    jobject makeGlobalRef(jobject object);
    void deleteGlobalRef(JNIEnv* env, jobject object);
    void deleteGlobalRef(jobject object);

private:
    JNIHelper() = default;
};

// The bridges' log: the Android log at error priority under the tag "from jni".
void jniLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
