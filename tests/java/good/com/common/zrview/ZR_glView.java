package com.common.zrview;

import bridgetest.Calls;

/** Double of the GL view class with its multi-touch switch. */
public class ZR_glView {
    public static void setMultTouch(boolean on) {
        Calls.record(ZR_glView.class, "setMultTouch(" + on + ")");
    }
}
