import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** The test's handle on the engine's thread, and the methods that its native half calls back. */
final class TestHost {
    static final List<String> events = new ArrayList<>();
    static final List<String> failures = new ArrayList<>();
    private static final List<WeakReference<String>> texts = new ArrayList<>();
    private static final Thread engineThread = Thread.currentThread();

    static native boolean launch(String content, String data);
    static native void pressBack();
    static native void start();
    static native void frame();
    static native void signIn();
    static native void signOut();
    static native void buy(int goodId);
    static native void watchVideo();
    static native void upload(String save, int version);
    static native String download();
    static native void exerciseBridge();

    static void check(String what, boolean holds) {
        if (!holds)
            failures.add(what);
    }

    static void report(String event) {
        check(event + " on the engine's thread", Thread.currentThread() == engineThread);
        events.add(event);
    }

    static String echo(String text) { return text; }
    static int length(String text) { return text.length(); }
    static double sum(boolean a, int b, float c, double d) { return (a ? 1 : 0) + b + c + d; }
    static String nothing() { return null; }
    static String fail() { throw new IllegalStateException(); }

    static String freshText() {
        String text = new String("text");
        texts.add(new WeakReference<>(text));
        return text;
    }

    static boolean textsWereCollected() {
        System.gc();
        return texts.stream().allMatch(text -> text.get() == null);
    }
}
