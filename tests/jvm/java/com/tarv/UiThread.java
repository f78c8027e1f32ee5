package com.tarv;

import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/** The thread that every answer of the tests' Java layer comes from. */
public final class UiThread {
    private static final Executor executor = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "UI");
        thread.setDaemon(true);
        return thread;
    });

    public static void post(Runnable work) { executor.execute(work); }
}
