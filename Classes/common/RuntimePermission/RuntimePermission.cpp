/*
 * Hands a permission request from the manager to RuntimePermission and on to the JNI bridge, code
 * and permissions unchanged. No result returns along this path: it arrives later in
 * permissionCallback, which has to be stored before the request.
 */
#include "common/RuntimePermission/RuntimePermission.h"

#include "common/RuntimePermission/RuntimePermissionManager.h"
#include "common/RuntimePermission/android/RuntimePermissionJNI.h"
#include "eng.h"

RuntimePermission* RuntimePermission::m_pInstance = nullptr;

RuntimePermission* RuntimePermission::getInstance() {
    if (!m_pInstance) m_pInstance = new RuntimePermission();
    return m_pInstance;
}

void RuntimePermission::requestRuntimePermissions(int requestCode, std::int64_t permissions) {
    RuntimePermissionJNI::getInstance()->requestRuntimePermissions(requestCode, permissions);
}

RuntimePermissionManager* RuntimePermissionManager::getInstance() {
    static RuntimePermissionManager* instance = new RuntimePermissionManager();
    return instance;
}

namespace {
const eng::RelaunchReset resetPermissions("permission callback", [] {
    // A callback left from the previous launch could hold pointers to objects that are gone, so a
    // late answer must not find it.
    RuntimePermissionManager::getInstance()->permissionCallback = nullptr;
});
}  // namespace

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, std::int64_t permissions) {
    RuntimePermission::getInstance()->requestRuntimePermissions(requestCode, permissions);
}
