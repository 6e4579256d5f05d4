#pragma once
// Asks the Java part for a permission; the answer comes back later, on the main thread, to the
// one callback stored beforehand.
#include <cstdint>
#include <functional>

class RuntimePermissionManager {
public:
    static RuntimePermissionManager* getInstance();  // made on first use, never freed

    void requestRuntimePermissions(int requestCode, std::int64_t permissions);

    // Receives (request code, granted); storing another replaces it; the caller empties it.
    std::function<void(int, bool)> permissionCallback;

private:
    RuntimePermissionManager() = default;
};
