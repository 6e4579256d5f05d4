package com.common.ads;

import bridgetest.Calls;

/** Double of the application's ad object: records requests, answers what a test sets. */
public class AdsManager {
    public static boolean showAnswer;
    public static boolean fullScreenAnswer;
    public static boolean autoShowAnswer;
    public static boolean preloadedAnswer;

    public AdsManager() {
        init();
    }

    private native void init();

    public native void onLoadedSuccess(int adType);
    public native void onLoadedFail(int adType);
    public native void onAdsOpened(int adType);
    public native void onAdsClosed(int adType);
    public native void onAdsClicked(int adType);
    public native void onOtherEvent(int adType, String event);

    public void preLoadAds(int adType) {
        Calls.record(this, "preLoadAds(" + adType + ")");
    }

    public boolean showAds(int adType) {
        Calls.record(this, "showAds(" + adType + ")");
        return showAnswer;
    }

    public void setVisible(int adType, boolean visible) {
        Calls.record(this, "setVisible(" + adType + "," + visible + ")");
    }

    public boolean isFullScreenShowing() {
        Calls.record(this, "isFullScreenShowing()");
        return fullScreenAnswer;
    }

    public void setAutoShow(int adType, boolean autoShow) {
        Calls.record(this, "setAutoShow(" + adType + "," + autoShow + ")");
    }

    public boolean isAutoShow(int adType) {
        Calls.record(this, "isAutoShow(" + adType + ")");
        return autoShowAnswer;
    }

    public void remove(int adType) {
        Calls.record(this, "remove(" + adType + ")");
    }

    public boolean isPreloaded(int adType) {
        Calls.record(this, "isPreloaded(" + adType + ")");
        return preloadedAnswer;
    }

    public void setLayout(int adType, int layout) {
        Calls.record(this, "setLayout(" + adType + "," + layout + ")");
    }

    public void destroy() {
        Calls.record(this, "destroy()");
    }
}
