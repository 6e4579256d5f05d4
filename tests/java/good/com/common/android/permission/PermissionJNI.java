package com.common.android.permission;

import bridgetest.Calls;

/** Double of the application's permission object. */
public class PermissionJNI {
    public PermissionJNI() {
        nativeInit();
    }

    private native void nativeInit();

    public native void nativeNotifyGranted(int requestCode, boolean granted);

    public void requestRuntimePermissions(int requestCode, long permissions) {
        Calls.record(this, "requestRuntimePermissions(" + requestCode + "," + permissions + ")");
    }
}
