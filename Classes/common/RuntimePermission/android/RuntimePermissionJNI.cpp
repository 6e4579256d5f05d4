/*
 * Connects the permission request to Java in both directions. nativeInit binds the Java object,
 * which has to happen before a request can reach it; requests then go out through the bridge's
 * method table. The answer enters through nativeNotifyGranted and is posted to the main thread,
 * where the manager's callback receives it.
 */
#include "common/RuntimePermission/android/RuntimePermissionJNI.h"

#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "eng.h"

namespace {
// callVoid picks a method by its index here, so the order matters. "(IJ)V" means an int and a long
// with no result, matching the int and 64-bit arguments passed below.
constexpr JavaBridgeObject::Method kMethods[] = {
    {"requestRuntimePermissions", "(IJ)V", "get MethodRequestPermissons id Failed!"},
};
}  // namespace

RuntimePermissionJNI* RuntimePermissionJNI::getInstance() {
    static RuntimePermissionJNI* instance = new RuntimePermissionJNI();
    return instance;
}

bool RuntimePermissionJNI::init(JNIEnv* env, jobject object) {
    jniLog("%s", "init");
    return getInstance()->java_.bind(env, object, kMethods, {"get GXSystemFunction class Failed!", "Cache gxSFJava Failed!"});
}

void RuntimePermissionJNI::requestRuntimePermissions(int requestCode, std::int64_t permissions) {
    // Only the log line depends on the bridge being ready; callVoid runs either way.
    if (java_.ready()) jniLog("%s %s", __FILE__, "requestRuntimePermissions");
    java_.callVoid(0, "RuntimePermissionJNI::requestRuntimePermissions() failed!", requestCode, permissions);
}

extern "C" {

// JNI finds this function by its name, which spells out the Java package, class and method;
// renaming either side alone breaks the link.
JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeInit(JNIEnv* env, jobject object) {
    jniLog("%s", "Java_com_common_android_permission_PermissionJNI_nativeInit");
    RuntimePermissionJNI::init(env, object);
}

JNIEXPORT void JNICALL Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted(JNIEnv*, jobject,
                                                                                            jint requestCode,
                                                                                            jboolean granted) {
    jniLog("%s", "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted");
    jniLog("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted requestCode=%d granted=%d",
           static_cast<int>(requestCode), static_cast<int>(granted));
    const bool isGranted = granted != JNI_FALSE;
    // Only plain values are captured, because the JNIEnv and the object reference are not valid
    // beyond this call. The callback is looked up when the task runs, so one stored or emptied in
    // the meantime counts.
    eng::MainThreadQueue::post([requestCode, isGranted] {
        // A copy, so a callback that stores its successor is not replaced while it runs.
        auto callback = RuntimePermissionManager::getInstance()->permissionCallback;
        if (!callback) {
            jniLog("%s", "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,no callback");
            return;
        }
        jniLog("%s", "----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted,notify to callback");
        callback(requestCode, isGranted);
    });
}

}  // extern "C"
