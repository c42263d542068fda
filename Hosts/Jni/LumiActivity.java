package lumi.wardrobe;

/**
 * The base of a Java host. A subclass adds the public static methods that it wants the game to call;
 * Classes/Platform/HostCall.h lists them, and any may be left out.
 */
public class LumiActivity {
    static {
        System.loadLibrary("lumi-wardrobe");
    }

    /**
     * Plays until the window is closed or {@link #quitGame} is called. The calling thread becomes the
     * engine's, and all static methods are called on it.
     *
     * @param assets the folder of the baked assets
     * @param save the file of the saved game
     * @param window false plays without a display and without sound
     * @return false when the game could not start; the log says why
     */
    public final native boolean runGame(String assets, String save, boolean window);

    /** Ends the running game after its present frame. Any thread may call it. */
    public final native void quitGame();

    /** Tells the game that a rewarded video has been watched to its end. Any thread may call it. */
    public final native void onVideoFinished();

    /** Gives the player a gift of coins. Any thread may call it. */
    public final native void onGiftGranted(int amount);
}
