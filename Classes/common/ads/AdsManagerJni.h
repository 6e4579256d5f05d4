#pragma once
// The native side of the Java ad object com.common.ads.AdsManager: requests out, events in.
// Requests go out on the main thread; the events the Java entries receive are posted there.
#include <jni.h>

#include "common/ads/JavaBridgeObject.h"

class AdsManagerJni {
public:
    static AdsManagerJni* getInstance();  // made on first use, never freed

    // Binds the Java object on the calling (Java) thread at once, replacing an earlier one, so a
    // request made right after is served. False when the object is unusable.
    static bool init(JNIEnv* env, jobject object);

    void preLoadAds(int type);
    bool showAds(int type);
    void setVisible(int type, bool visible);
    bool isFullScreenShowing();
    void setAutoShow(int type, bool autoShow);
    bool isAutoShow(int type);
    void remove(int type);
    bool isPreloaded(int type);
    void setLayout(int type, int layout);
    void destroy();

    // Events of the kinds 2, 4 and 8 reach that kind's listener and then its delegate; others are ignored.
    void onLoadedSuccess(int type);
    void onLoadedFail(int type);
    void onAdsOpened(int type);
    void onAdsClosed(int type);
    void onAdsClicked(int type);

private:
    AdsManagerJni() = default;
    JavaBridgeObject java_;
};
