/*
 * Ties the rectangle kind, bit 16, to its delegate by handing AdKind one delegate method per
 * outcome. The class adds its single instance plus remove and visibility requests.
 */
#pragma once
#include "common/ads/AdKind.h"
#include "common/ads/AdKindDelegates.h"

class RectAds : public AdKind<kTypeRectAds, RectAdsDelegate, &RectAdsDelegate::onRectLoaded,
                              &RectAdsDelegate::onRectLoadFailed, &RectAdsDelegate::onRectClicked,
                              &RectAdsDelegate::onRectExpanded, &RectAdsDelegate::onRectCollapsed> {
public:
    static RectAds* getInstance();  // made on first use, never freed
    void remove();
    void setVisible(bool visible);

private:
    RectAds() = default;
    static RectAds* m_pInstance;
};
