package com.common.android.jni;

import bridgetest.Calls;
import java.io.File;

/** Double of the application's system-function object. */
public class GXSystemFunction {
    public static String sdCardPath = "/sdcard";
    public static boolean networkAnswer;
    public static boolean tabletAnswer;
    public static float densityAnswer = 2.5f;
    /** The folder that stands for the packaged assets. */
    public static String assetRoot = ".";

    public GXSystemFunction() {
        nativeInit();
    }

    private native void nativeInit();

    public native void nativeDestroy();

    public void sendMailByIntent(String subject, String body) {
        Calls.record(this, "sendMailByIntent(" + subject + "|" + body + ")");
    }

    public void popAlertDialog(String message) {
        Calls.record(this, "popAlertDialog(" + message + ")");
    }

    public void makeToast(String message) {
        Calls.record(this, "makeToast(" + message + ")");
    }

    public void cacheMoreGame() {
        Calls.record(this, "cacheMoreGame()");
    }

    public void showMoreGame() {
        Calls.record(this, "showMoreGame()");
    }

    public void go2MarketDetail(String packageName) {
        Calls.record(this, "go2MarketDetail(" + packageName + ")");
    }

    public void rating() {
        Calls.record(this, "rating()");
    }

    public void contactUs() {
        Calls.record(this, "contactUs()");
    }

    public void sendEmailAndAssetPic(String subject, String body, String assetPath) {
        Calls.record(this, "sendEmailAndAssetPic(" + subject + "|" + body + "|" + assetPath + ")");
    }

    public void sendEmailAndFilePic(String subject, String body, String filePath) {
        Calls.record(this, "sendEmailAndFilePic(" + subject + "|" + body + "|" + filePath + ")");
    }

    public String getSdCardPath() {
        Calls.record(this, "getSdCardPath()");
        return sdCardPath;
    }

    public boolean checkNetworkAvailable() {
        Calls.record(this, "checkNetworkAvailable()");
        return networkAnswer;
    }

    public boolean isTabletAvailable() {
        Calls.record(this, "isTabletAvailable()");
        return tabletAnswer;
    }

    public float densityScale() {
        Calls.record(this, "densityScale()");
        return densityAnswer;
    }

    public void newsBlast() {
        Calls.record(this, "newsBlast()");
    }

    public void refreshDCIM(String path) {
        Calls.record(this, "refreshDCIM(" + path + ")");
    }

    /** Counts the regular files of the asset folder, 0 when it does not exist. */
    public int listAssetFiles(String dir) {
        Calls.record(this, "listAssetFiles(" + dir + ")");
        File[] files = new File(assetRoot, dir).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }
}
