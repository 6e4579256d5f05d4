/*
 * Ties the cross-promotion kind, bit 2, to its delegate by handing AdKind one delegate method per
 * outcome, from loaded to collapsed. The class adds its single instance and a preload query.
 */
#pragma once
#include "common/ads/AdKind.h"
#include "common/ads/AdKindDelegates.h"

class CrosspromoAds
    : public AdKind<kTypeCrosspromoAds, CrosspromoAdsDelegate, &CrosspromoAdsDelegate::onCrosspromoLoaded,
                    &CrosspromoAdsDelegate::onCrosspromoFailed, &CrosspromoAdsDelegate::onCrosspromoClicked,
                    &CrosspromoAdsDelegate::onCrosspromoExpanded, &CrosspromoAdsDelegate::onCrosspromoCollapsed> {
public:
    static CrosspromoAds* getInstance();  // made on first use, never freed
    bool isPreloaded();

private:
    CrosspromoAds() = default;
    static CrosspromoAds* m_pInstance;
};
