package org.quillaby.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * On the test VM's class path. Loads a host activity from its own folder through a fresh class
 * loader, the way an Android app's classes come through the app's loader rather than the system
 * one: FindClass from a native thread cannot see them.
 */
public final class HostLoader {
    private HostLoader() {}

    public static Class<?> load(String folder, String className) throws Exception {
        URL[] path = {new File(folder).toURI().toURL()};
        ClassLoader loader = new URLClassLoader(path, HostLoader.class.getClassLoader());
        return Class.forName(className, true, loader);
    }

    public static boolean isThreadAlive(String name) {
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals(name)) {
                return true;
            }
        }
        return false;
    }
}
