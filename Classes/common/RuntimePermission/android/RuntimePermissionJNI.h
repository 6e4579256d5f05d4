#pragma once
// The native side of com.common.android.permission.PermissionJNI. Main thread only; the Java
// entries post their work there.
#include <jni.h>

#include <cstdint>

#include "common/ads/JavaBridgeObject.h"

class RuntimePermissionJNI {
public:
    static RuntimePermissionJNI* getInstance();  // made on first use, never freed

    // Looks up the Java object's method on the calling (Java) thread and installs the result on
    // the main thread, replacing an earlier object. False when the object is unusable.
    static bool init(JNIEnv* env, jobject object);

    void requestRuntimePermissions(int requestCode, std::int64_t permissions);

    void install(eng::jni::ObjectBinding binding) { java_.install(std::move(binding)); }

private:
    RuntimePermissionJNI() = default;
    JavaBridgeObject java_;
};
