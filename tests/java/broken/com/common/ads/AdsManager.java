package com.common.ads;

import bridgetest.Calls;

/** A broken ad object: it lacks isPreloaded, so the bridge must refuse it. */
public class AdsManager {
    public AdsManager() {
        init();
    }

    private native void init();

    public void preLoadAds(int adType) {
        Calls.record(this, "preLoadAds(" + adType + ")");
    }

    public boolean showAds(int adType) {
        Calls.record(this, "showAds(" + adType + ")");
        return true;
    }

    public void setVisible(int adType, boolean visible) {
        Calls.record(this, "setVisible(" + adType + "," + visible + ")");
    }

    public boolean isFullScreenShowing() {
        Calls.record(this, "isFullScreenShowing()");
        return true;
    }

    public void setAutoShow(int adType, boolean autoShow) {
        Calls.record(this, "setAutoShow(" + adType + "," + autoShow + ")");
    }

    public boolean isAutoShow(int adType) {
        Calls.record(this, "isAutoShow(" + adType + ")");
        return true;
    }

    public void remove(int adType) {
        Calls.record(this, "remove(" + adType + ")");
    }

    public void setLayout(int adType, int layout) {
        Calls.record(this, "setLayout(" + adType + "," + layout + ")");
    }

    public void destroy() {
        Calls.record(this, "destroy()");
    }
}
