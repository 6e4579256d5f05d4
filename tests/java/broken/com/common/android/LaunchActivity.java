package com.common.android;

import android.app.Activity;

/** A launch activity that does not publish its running instance. */
public class LaunchActivity extends Activity {
    public native void nativeInit();
}
