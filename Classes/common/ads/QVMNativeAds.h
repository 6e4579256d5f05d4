#pragma once
// The native-ad kind: reachable only through itself; the bridge reports no events for it.
#include "common/ads/AdKind.h"

class QVMNativeAds : public AdKindRequests<kTypeNativeAds>, public AdKindListeners {
public:
    static QVMNativeAds* getInstance();  // made on first use, never freed
    void preload();                      // writes "QVMNativeAds" to standard output first
    void remove();
    void setVisible(bool visible);
    void setLayout(NativeAdsLayoutType) {}

private:
    QVMNativeAds() = default;
    static QVMNativeAds* m_pInstance;
};
