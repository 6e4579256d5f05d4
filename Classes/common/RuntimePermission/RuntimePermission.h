#pragma once
// The platform's permission request; stateless.
#include <cstdint>

class RuntimePermission {
public:
    static RuntimePermission* getInstance();  // made on first use, never freed
    ~RuntimePermission() = default;

    void requestRuntimePermissions(int requestCode, std::int64_t permissions);

private:
    RuntimePermission() = default;
    static RuntimePermission* m_pInstance;
};
