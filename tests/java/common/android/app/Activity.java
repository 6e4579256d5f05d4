package android.app;

import android.content.res.Resources;

public class Activity {
    private final Resources resources = new Resources();

    public Resources getResources() {
        return resources;
    }
}
