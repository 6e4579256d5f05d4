#pragma once
// Ad kinds (one bit each) and the layout values that only the Java part interprets.

enum ADS_TYPE : int {
    kTypeCrosspromoAds = 2,
    kTypeInterstitialAds = 4,
    kTypeBannerAds = 8,
    kTypeRectAds = 16,
    kTypeNativeAds = 32,
};

// Passed to the Java part unchanged.
enum LAYOUT_TYPE : int {
    kLayoutDefault = 0,
};

enum NativeAdsLayoutType : int {
    kNativeLayoutDefault = 0,
};
