import com.tarv.ad.common.JniAdAbout;
import com.tarv.pay.JniApi;
import java.util.List;
import java.util.function.BooleanSupplier;

/** Loads the game's library into this machine and plays the scenario named on the command line. */
final class LibraryTest {
    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("tablewren");
        System.loadLibrary("tablewren-test-host");
        if (arguments[0].equals("Services"))
            services();
        else
            TestHost.exerciseBridge();

        if (!TestHost.failures.isEmpty())
            throw new AssertionError(TestHost.failures);
    }

    private static void services() throws InterruptedException {
        // Before the game has made its side of the ad views, so it is dropped.
        JniAdAbout.nativePlayRewardResult(1);
        TestHost.start();
        runUntil(() -> JniApi.catalogueWasRead);
        TestHost.check("clock", JniApi.nativeGetNowTime() <= System.currentTimeMillis() && JniApi.nativeGetNowTime() > 0);

        TestHost.signIn();
        expect("MESSAGE_LOGIN_RESULT", "DOWNLOAD_HEAD_OVER");
        runUntil(() -> JniApi.fetchWasAskedFor);

        TestHost.buy(2);
        expect("credited for 1,99 €", "bought 2");
        TestHost.buy(3);
        expect("refused 3");

        TestHost.watchVideo();
        expect("MESSAGE_ADVERTISE_WATCH_COMPLETE 1");

        TestHost.upload("{\"farm\": \"🐔\"}", 12);
        runUntil(() -> TestHost.download().equals("12 {\"farm\": \"🐔\"}"));

        JniAdAbout.nativeRateGameResult();
        JniAdAbout.nativePlayRewardResult(2);
        expect("ShowRewardComplete -1");

        TestHost.signOut();
        expect("MESSAGE_LOGIN_OUT_RESULT");
    }

    private static void expect(String... events) throws InterruptedException {
        runUntil(() -> TestHost.events.size() >= events.length);
        TestHost.check(TestHost.events + " for " + List.of(events), TestHost.events.equals(List.of(events)));
        TestHost.events.clear();
    }

    private static void runUntil(BooleanSupplier done) throws InterruptedException {
        for (int frame = 0; !done.getAsBoolean(); ++frame) {
            if (frame > 30_000)
                throw new AssertionError("Waited in vain, after " + TestHost.events);
            TestHost.frame();
            Thread.sleep(1);
        }
    }
}
