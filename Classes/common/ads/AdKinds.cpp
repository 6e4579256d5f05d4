/*
 * Creates the single object of each ad kind on first request and forwards the operations that only
 * some kinds have. Each forwarder passes its own fixed kind number to AdsManagerJni and keeps no
 * state, so visibility and pause bookkeeping belong to AdsManager.
 */
#include <cstdio>

#include "common/ads/BannerAds.h"
#include "common/ads/CrosspromoAds.h"
#include "common/ads/InterstitialAds.h"
#include "common/ads/QVMNativeAds.h"
#include "common/ads/RectAds.h"

BannerAds* BannerAds::m_pInstance = nullptr;
RectAds* RectAds::m_pInstance = nullptr;
InterstitialAds* InterstitialAds::m_pInstance = nullptr;
CrosspromoAds* CrosspromoAds::m_pInstance = nullptr;
QVMNativeAds* QVMNativeAds::m_pInstance = nullptr;

// The check and the creation take no lock, so first calls must not come from two threads at once.
// The same holds for the other kinds below.
BannerAds* BannerAds::getInstance() {
    if (!m_pInstance) m_pInstance = new BannerAds();
    return m_pInstance;
}
void BannerAds::remove() { AdsManagerJni::getInstance()->remove(kTypeBannerAds); }
void BannerAds::setVisible(bool visible) { AdsManagerJni::getInstance()->setVisible(kTypeBannerAds, visible); }
void BannerAds::setLayout(LAYOUT_TYPE layout) { AdsManagerJni::getInstance()->setLayout(kTypeBannerAds, layout); }

RectAds* RectAds::getInstance() {
    if (!m_pInstance) m_pInstance = new RectAds();
    return m_pInstance;
}
void RectAds::remove() { AdsManagerJni::getInstance()->remove(kTypeRectAds); }
void RectAds::setVisible(bool visible) { AdsManagerJni::getInstance()->setVisible(kTypeRectAds, visible); }

InterstitialAds* InterstitialAds::getInstance() {
    if (!m_pInstance) m_pInstance = new InterstitialAds();
    return m_pInstance;
}
// Asks the bridge on each call; nothing is remembered here.
bool InterstitialAds::isPreloaded() { return AdsManagerJni::getInstance()->isPreloaded(kTypeInterstitialAds); }

CrosspromoAds* CrosspromoAds::getInstance() {
    if (!m_pInstance) m_pInstance = new CrosspromoAds();
    return m_pInstance;
}
bool CrosspromoAds::isPreloaded() { return AdsManagerJni::getInstance()->isPreloaded(kTypeCrosspromoAds); }

QVMNativeAds* QVMNativeAds::getInstance() {
    if (!m_pInstance) m_pInstance = new QVMNativeAds();
    return m_pInstance;
}
// Hides the base method of the same name to print a line first. The AdKindRequests:: prefix is
// needed, as without it the method would call itself. The base method is not virtual, so a call
// through the base type skips the print.
void QVMNativeAds::preload() {
    std::printf("QVMNativeAds\n");
    AdKindRequests::preload();
}
void QVMNativeAds::remove() { AdsManagerJni::getInstance()->remove(kTypeNativeAds); }
void QVMNativeAds::setVisible(bool visible) { AdsManagerJni::getInstance()->setVisible(kTypeNativeAds, visible); }
