package com.tarv.ad;

import com.tarv.UiThread;

/** Of the networks, the first is missing, the second throws and the third has a video. */
final class AdsApi {
    static native void nativePlayRewardResult(boolean watched);
    static native void nativeOnMainUIThread(int id, boolean flag);

    static void runOnUIMainThread(int id, boolean flag) { UiThread.post(() -> nativeOnMainUIThread(id, flag)); }
    static void showWaitVideo() {}
    static void hideWaitVideo() {}

    static boolean showADSRewardVideo_googleAds() { throw new IllegalStateException(); }

    static boolean showADSRewardVideo_unity() {
        UiThread.post(() -> nativePlayRewardResult(true));
        return true;
    }
}
