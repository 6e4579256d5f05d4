#pragma once
// The native side of com.common.android.permission.PermissionJNI. Called on the main
// thread; the Java part's answers are posted there.
#include <jni.h>

#include <cstdint>

#include "common/ads/JavaBridgeObject.h"

class RuntimePermissionJNI {
public:
    static RuntimePermissionJNI* getInstance();  // made on first use, never freed

    // Binds the Java object on the calling (Java) thread at once, replacing an earlier one, so a
    // request made right after is served. False when the object is unusable.
    static bool init(JNIEnv* env, jobject object);

    void requestRuntimePermissions(int requestCode, std::int64_t permissions);

private:
    RuntimePermissionJNI() = default;
    JavaBridgeObject java_;
};
