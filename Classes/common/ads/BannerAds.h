/*
 * Ties the banner kind, bit 8, to its delegate by handing AdKind one delegate method per outcome,
 * from loaded to collapsed. The class adds its single instance and requests to remove, show or lay
 * out the banner.
 */
#pragma once
#include "common/ads/AdKind.h"
#include "common/ads/AdKindDelegates.h"

class BannerAds : public AdKind<kTypeBannerAds, BannerAdsDelegate, &BannerAdsDelegate::onBannerLoaded,
                                &BannerAdsDelegate::onBannerLoadFailed, &BannerAdsDelegate::onBannerClicked,
                                &BannerAdsDelegate::onBannerExpanded, &BannerAdsDelegate::onBannerCollapsed> {
public:
    static BannerAds* getInstance();  // made on first use, never freed
    void remove();
    void setVisible(bool visible);
    void setLayout(LAYOUT_TYPE layout);

private:
    BannerAds() = default;
    static BannerAds* m_pInstance;
};
