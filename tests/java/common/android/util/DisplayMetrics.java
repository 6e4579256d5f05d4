package android.util;

/** The display facts the native side reads as int fields. */
public class DisplayMetrics {
    public int widthPixels;
    public int heightPixels;
    public int densityDpi;
}
