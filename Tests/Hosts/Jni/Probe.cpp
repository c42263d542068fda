// Lets the Java test host work the game's side of the bridge, and look at the player, on the engine's thread.
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/KivSDK.h"
#include "Engine/Storage/Store.h"
#include "Hosts/Jni/JavaText.h"

#include <fmt/core.h>

extern "C" JNIEXPORT jstring Java_TestHost_useTheBridge(JNIEnv* java, jclass)
{
    KivSDK& sdk = *KivSDK::instance();
    sdk.More();
    sdk.showOptAD(1, 2, 3, 4);
    sdk.ShowNativeAdWithRect(5, 6, 7, 8, -9);
    const std::string path = sdk.getCaptureImgPath();
    sdk.shareToEmail(path);

    // These the host lacks, has under another signature, throws from, and answers with null.
    sdk.showBannerAD();
    sdk.comment();
    const bool thrown = sdk.HaveDevAd();
    const std::string none = sdk.getCaptureImgPath();

    // Enough for references that are not let go of to be noticed.
    for (int i = 0; i < 1000; ++i)
        sdk.FlushCapturePicture(path);

    player().setStoreis(true);
    return jni::toJava(java,
                       fmt::format("bytes={} ready={} missing={} gift={} thrown={} null='{}'", path.size(),
                                   sdk.canPlayVideo(), sdk.HaveNativeAd(), sdk.CanVideoGift(), thrown, none));
}

extern "C" JNIEXPORT jstring Java_TestHost_playerState(JNIEnv* java, jclass)
{
    return jni::toJava(java, fmt::format("coins={} videos={}", player().getCurrGold(),
                                         engine::store().getInt("UNVIDEO_NUM")));
}
