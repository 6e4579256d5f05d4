package com.common.android.jni;

import bridgetest.Calls;

/** A broken system-function object: its listAssetFiles answers long instead of int. */
public class GXSystemFunction {
    public GXSystemFunction() {
        nativeInit();
    }

    private native void nativeInit();

    public void sendMailByIntent(String subject, String body) { Calls.record(this, "sendMailByIntent()"); }
    public void popAlertDialog(String message) { Calls.record(this, "popAlertDialog()"); }
    public void makeToast(String message) { Calls.record(this, "makeToast()"); }
    public void cacheMoreGame() { Calls.record(this, "cacheMoreGame()"); }
    public void showMoreGame() { Calls.record(this, "showMoreGame()"); }
    public void go2MarketDetail(String packageName) { Calls.record(this, "go2MarketDetail()"); }
    public void rating() { Calls.record(this, "rating()"); }
    public void contactUs() { Calls.record(this, "contactUs()"); }
    public void sendEmailAndAssetPic(String s, String b, String p) { Calls.record(this, "sendEmailAndAssetPic()"); }
    public void sendEmailAndFilePic(String s, String b, String p) { Calls.record(this, "sendEmailAndFilePic()"); }
    public String getSdCardPath() { Calls.record(this, "getSdCardPath()"); return "/sdcard"; }
    public boolean checkNetworkAvailable() { Calls.record(this, "checkNetworkAvailable()"); return true; }
    public boolean isTabletAvailable() { Calls.record(this, "isTabletAvailable()"); return true; }
    public float densityScale() { Calls.record(this, "densityScale()"); return 1; }
    public void newsBlast() { Calls.record(this, "newsBlast()"); }
    public void refreshDCIM(String path) { Calls.record(this, "refreshDCIM()"); }
    public long listAssetFiles(String dir) { Calls.record(this, "listAssetFiles()"); return 1; }
}
