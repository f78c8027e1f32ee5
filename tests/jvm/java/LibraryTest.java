import com.tarv.ad.common.JniAdAbout;
import com.tarv.pay.JniApi;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.List;
import java.util.function.BooleanSupplier;

/** Loads the game's library into this machine and plays the scenario named on the command line. */
final class LibraryTest {
    public static void main(String[] arguments) throws InterruptedException, IOException {
        System.loadLibrary("tablewren");
        System.loadLibrary("tablewren-test-host");
        if (arguments[0].equals("Game"))
            game(arguments[1]);
        else if (arguments[0].equals("Services"))
            services();
        else
            TestHost.exerciseBridge();

        if (!TestHost.failures.isEmpty())
            throw new AssertionError(TestHost.failures);
    }

    /** The back key leaves the game only from the map, so that shows that the launch went all the way. */
    private static void game(String content) throws InterruptedException, IOException {
        File data = Files.createTempDirectory("tablewren").toFile();
        try {
            JniApi.cloud = "{\"version\": 7, \"data\": \"{\\\"m_nCurrentCoin\\\": 424242}\"}";
            TestHost.check("launch", TestHost.launch(content, data.getPath()));
            runUntil(() -> {
                TestHost.pressBack();
                return JniApi.exitWasAskedFor;
            });
            TestHost.check("the cloud save is kept on the device", contentsOf(data).contains("424242"));
        } finally {
            for (File file : data.listFiles())
                file.delete();
            data.delete();
        }
    }

    private static String contentsOf(File folder) throws IOException {
        StringBuilder contents = new StringBuilder();
        for (File file : folder.listFiles())
            contents.append(Files.readString(file.toPath(), StandardCharsets.ISO_8859_1));
        return contents.toString();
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
