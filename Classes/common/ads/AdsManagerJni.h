#pragma once
// The native side of the Java ad object com.common.ads.AdsManager: requests out, events in.
// Main thread only; the Java entries post their work there.
#include <jni.h>

#include "common/ads/JavaBridgeObject.h"

class AdsManagerJni {
public:
    static AdsManagerJni* getInstance();  // made on first use, never freed

    // Looks up the Java object's methods on the calling (Java) thread and installs the result on
    // the main thread, replacing an earlier object. False when the object is unusable.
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

    void install(eng::jni::ObjectBinding binding) { java_.install(std::move(binding)); }

private:
    AdsManagerJni() = default;
    JavaBridgeObject java_;
};
