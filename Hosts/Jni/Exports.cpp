// The native methods of LumiActivity.
#include "Classes/Platform/HostCallbacks.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/TaskQueue.h"
#include "Engine/Storage/SaveFile.h"
#include "Hosts/Desktop/Window.h"
#include "Hosts/Jni/JavaHost.h"
#include "Hosts/Jni/JavaText.h"

#include <SDL.h>
#include <lumi_wardrobe_LumiActivity.h>

#include <atomic>
#include <random>

using namespace engine;

namespace
{

constexpr Size screenWithoutWindow{640, 960};

std::mutex oneGameAtATime;
std::atomic<bool> quitting = false;

// Not the director's queue: a callback may come before the game has started, or after it has ended.
TaskQueue& callbacks()
{
    static auto* queue = new TaskQueue;
    return *queue;
}

// SDL would keep the video driver of an earlier game, and so hide this one's window or show one unasked.
void forgetVideoDriver()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

bool run(Host& host, const std::string& assets, const std::string& savePath, bool window)
{
    auto save = SaveFile::open(savePath);
    if (!save)
        return false;
    Store store(std::move(save));
    forgetVideoDriver();
    const auto sound = window ? openSoundDevice() : std::make_unique<AudioOutput>();
    const auto calendar = [] { return std::time(nullptr); };
    Director director({assets, store, *sound, host, calendar, std::random_device()()}, createApplication());

    // Given no view, the game opens a window of its own.
    if ((!window && !director.openView({.size = screenWithoutWindow, .headless = true})) ||
        !director.launch())
        return false;
    desktop::Window(director.view()->frameSize()).runFrames([] {
        // Read first, so that a callback which came before the quit is not left behind.
        const bool goOn = !quitting;
        callbacks().runAll();
        return goOn;
    });
    return true;
}

} // namespace

jboolean Java_lumi_wardrobe_LumiActivity_runGame(JNIEnv* java, jobject activity, jstring assets, jstring save,
                                                 jboolean window)
{
    const std::unique_lock turn(oneGameAtATime, std::try_to_lock);
    if (!turn)
    {
        logError("The game is already running.");
        return JNI_FALSE;
    }
    quitting = false;
    jni::JavaHost host(java, java->GetObjectClass(activity));
    return run(host, jni::fromJava(java, assets), jni::fromJava(java, save), window);
}

void Java_lumi_wardrobe_LumiActivity_quitGame(JNIEnv*, jobject)
{
    quitting = true;
}

void Java_lumi_wardrobe_LumiActivity_onVideoFinished(JNIEnv*, jobject)
{
    callbacks().post(onRewardVideoFinished);
}

void Java_lumi_wardrobe_LumiActivity_onGiftGranted(JNIEnv*, jobject, jint amount)
{
    callbacks().post([amount] { onGiftGranted(amount); });
}
