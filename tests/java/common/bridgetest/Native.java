package bridgetest;

/** The native test-support library: drives the game's facades and plays the engine's main thread. */
public final class Native {
    static {
        System.loadLibrary("game");
        System.loadLibrary("bridgetestsupport");
    }

    private Native() {}

    /** Runs the work posted to the engine's main-thread queue, on this thread. */
    public static native void drain();
    public static native int pending();

    public static native void clearLog();
    /** How many captured log lines read exactly `text`. */
    public static native int logCount(String text);
    public static native String logLines();

    /** Runs one facade operation of the support library's table; answers its result as text. */
    public static native String call(String operation, long argument);
    /** The same on a native thread of its own, which ends before this returns. */
    public static native String callOnNativeThread(String operation, long argument);

    /** Makes a recording delegate the ad manager's client. */
    public static native void listenToAds();
    public static native String adEvents();

    public static native void storePermissionCallback(String name);
    public static native String permissionAnswers();

    public static native void setSearchPaths(String[] paths);
    public static native int getFileNum(String dir);

    public static String call(String operation) {
        return call(operation, 0);
    }
}
