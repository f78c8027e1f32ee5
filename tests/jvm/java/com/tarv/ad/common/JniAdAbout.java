package com.tarv.ad.common;

public final class JniAdAbout {
    public static native void nativePlayRewardResult(int result);
    public static native void nativeRateGameResult();

    static JniAdAbout getInstance() { return new JniAdAbout(); }

    void setViewInfo(int type, int x, int y, int width, int height) {}
    float getAdViewHeight(int type) { return 50 * type; }
}
