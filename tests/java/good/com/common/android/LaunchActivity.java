package com.common.android;

import android.app.Activity;

/** Double of the launch activity: holds its running instance where the native side looks. */
public class LaunchActivity extends Activity {
    public static Activity actInstance;

    public LaunchActivity(int width, int height, int dpi) {
        getResources().getDisplayMetrics().widthPixels = width;
        getResources().getDisplayMetrics().heightPixels = height;
        getResources().getDisplayMetrics().densityDpi = dpi;
    }

    public native void nativeInit();

    public int getVersionCode() {
        return 7;
    }
}
