import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.FutureTask;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;
import java.util.function.Supplier;
import lumi.wardrobe.LumiActivity;

/** A host with some of the methods, which runs the game without a window and calls back from another thread. */
public class TestHost extends LumiActivity {
    private static final String PICTURE = "/Bilder/Zoë 🎀.png";
    private static final int PATIENCE_SECONDS = 120;

    private static final List<String> calls = new ArrayList<>();
    private static final BlockingQueue<Runnable> errands = new LinkedBlockingQueue<>();
    private static volatile Thread engineThread;
    private static int picturesAskedFor;
    private static int picturesFlushed;

    private static native String useTheBridge();
    private static native String playerState();

    // ---- What the game calls

    public static void censusEventTimes(String event) { note("censusEventTimes " + event); }
    public static void More() { note("More"); }
    public static void showOptAD(int x, int y, int w, int h) { note("showOptAD " + List.of(x, y, w, h)); }
    public static void showNativeAdWithRect(int x, int y, int w, int h, int type) {
        note("showNativeAdWithRect " + List.of(x, y, w, h, type));
    }
    public static String getCaptureImgPath() { return picturesAskedFor++ == 0 ? PICTURE : null; }
    public static void sendEmail(String path) { note("sendEmail " + path); }
    public static void flushCameraEnviroment(String path) { picturesFlushed++; }
    public static void comment(int stars) { note("comment"); }
    public static boolean isDevAdSwitch() { throw new IllegalStateException("thrown on purpose"); }
    public static boolean canPlayVideo() { return true; }

    /** The game asks this at every gift, which is this test's way onto the engine's thread. */
    public static boolean giftype() {
        Runnable errand = errands.poll();
        if (errand != null) errand.run();
        return false;
    }

    private static void note(String call) {
        calls.add(Thread.currentThread() == engineThread ? call : call + " on the wrong thread");
    }

    // ---- The test

    private <T> T askAtNextGift(Supplier<T> question) throws Exception {
        FutureTask<T> errand = new FutureTask<>(question::get);
        errands.add(errand);
        onGiftGranted(50);
        return errand.get(PATIENCE_SECONDS, TimeUnit.SECONDS);
    }

    private FutureTask<Boolean> start(String assets, Path save) {
        FutureTask<Boolean> game = new FutureTask<>(() -> runGame(assets, save.toString(), false));
        engineThread = new Thread(game);
        engineThread.setDaemon(true);
        engineThread.start();
        return game;
    }

    private void end(FutureTask<Boolean> game) throws Exception {
        quitGame();
        expect(true, game.get(PATIENCE_SECONDS, TimeUnit.SECONDS));
    }

    private void play(String assets, Path save) throws Exception {
        // Before there is a game, a callback does no harm.
        onVideoFinished();
        FutureTask<Boolean> game = start(assets, save);

        int bytes = PICTURE.getBytes(StandardCharsets.UTF_8).length;
        expect("bytes=" + bytes + " ready=true missing=false gift=true thrown=false null=''",
               askAtNextGift(TestHost::useTheBridge));
        expect(List.of("censusEventTimes MORE_UM", "More", "showOptAD [1, 2, 3, 4]",
                       "showNativeAdWithRect [5, 6, 7, 8, -9]", "sendEmail " + PICTURE), calls);
        expect(1000, picturesFlushed);

        // The first gift was the social one, which is paid once. The probe has marked the video as the store's.
        onVideoFinished();
        expect("coins=800 videos=9", askAtNextGift(TestHost::playerState));
        end(game);

        game = start(assets, save);
        expect(true, askAtNextGift(TestHost::playerState).startsWith("coins=800 "));
        end(game);
    }

    private static void expect(Object wanted, Object actual) {
        if (!wanted.equals(actual)) throw new AssertionError("wanted " + wanted + " but got " + actual);
    }

    public static void main(String[] arguments) throws Exception {
        // The probe is bound to the library that is already there.
        TestHost host = new TestHost();
        System.loadLibrary("jni-probe");
        Path folder = Files.createTempDirectory("lumi-test-");
        try {
            host.play(arguments[0], folder.resolve("save.db"));
        } finally {
            for (java.io.File file : folder.toFile().listFiles()) file.delete();
            Files.delete(folder);
        }
    }
}
