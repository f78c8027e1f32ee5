package com.tarv.pay;

import com.tarv.UiThread;

/** A store that sells only good 2, with one account and its cloud save. */
public final class JniApi {
    public static boolean catalogueWasRead;
    public static boolean fetchWasAskedFor;
    public static boolean exitWasAskedFor;
    public static volatile String cloud;
    private static volatile String user = "";

    static native void nativePayResult(int goodId, boolean success);
    static native void nativeLoginInResult(boolean success, String error);
    static native void nativeLoginOutResult(boolean success, String error);
    static native void nativeDownLoadHeadUrl(String url);
    static native void nativeToContaingGetNetData(float seconds);
    static native void nativeSetCommonInfoUserId(String userId);
    public static native long nativeGetNowTime();

    static String getShopInfo() {
        catalogueWasRead = true;
        return "{\"shop\": [{\"shopId\": \"2\", \"des\": \"1,99 €\"}]}";
    }

    static void pay(int goodId) { UiThread.post(() -> nativePayResult(goodId, goodId == 2)); }
    static String getCommonInfo() { return "{\"userid\": \"" + user + "\"}"; }
    static void savaNetData(String save, int version) { UiThread.post(() -> cloud = version + " " + save); }
    static String getNetSavaData() { return cloud; }
    static void toGetNetData() { fetchWasAskedFor = true; }
    static void gameExit() { exitWasAskedFor = true; }
    static void loginAuto() { loginHand(); }

    static void loginHand() {
        UiThread.post(() -> {
            user = "ada";
            nativeSetCommonInfoUserId(user);
            nativeLoginInResult(true, null);
            nativeDownLoadHeadUrl("");
            nativeToContaingGetNetData(0.1f);
        });
    }

    static void loginOut() {
        UiThread.post(() -> {
            user = "";
            nativeLoginOutResult(true, "");
        });
    }
}
