package com.common.android.permission;

/** A broken permission object: it has no requestRuntimePermissions. */
public class PermissionJNI {
    public PermissionJNI() {
        nativeInit();
    }

    private native void nativeInit();
}
