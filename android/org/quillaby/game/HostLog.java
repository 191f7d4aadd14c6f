package org.quillaby.game;

import java.lang.reflect.Method;

/**
 * The host's debug log. On a device it writes to logcat through android.util.Log; off a device
 * (a plain JDK, where that class does not exist) it writes to standard output. Reaching
 * android.util.Log by reflection keeps this folder compiling with plain javac.
 */
final class HostLog {
    static final String TAG = "quillaby-host";

    private static final Method ANDROID_DEBUG = findAndroidDebug();

    private HostLog() {}

    static void d(String message) {
        if (ANDROID_DEBUG != null) {
            try {
                ANDROID_DEBUG.invoke(null, TAG, message);
                return;
            } catch (ReflectiveOperationException e) {
                // Fall through to standard output.
            }
        }
        System.out.println(TAG + ": " + message);
    }

    private static Method findAndroidDebug() {
        try {
            return Class.forName("android.util.Log").getMethod("d", String.class, String.class);
        } catch (ReflectiveOperationException e) {
            return null;
        }
    }
}
