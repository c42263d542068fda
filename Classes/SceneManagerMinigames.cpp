#include "Classes/Entity/EntityMgr.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGame.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"

using namespace engine;

namespace
{

constexpr float musicReturnDelay = 0.5f;

KivSDK& sdk()
{
    return *KivSDK::instance();
}

} // namespace

void SceneManager::installMinigameHooks()
{
    MiniGTools& seam = *MiniGTools::getInstance();
    seam._isSoundEnabledFunc = [] { return SoundManage::instance()->isSoundOn(); };
    seam._isNativeAdLoadedFunc = [] { return sdk().HaveNativeAd(); };
    seam._showNativeAdFunc = [](const Rect& box, int type) { sdk().showNativeWithRect(box, type); };
    seam._hideNativeAdFunc = [] { sdk().HideNativeAd(); };
    seam._showLoadingNativeAdFunc = [] { sdk().ShowNativeAdForLoading(); };
    seam._showPop1Func = [] { sdk().showPopADBegin(true); };
    seam._showPop2Func = [] { sdk().showPopADEnd(true); };
    seam._popConfirmFunc = [] {
        if (sdk().CanPopAdShow())
            sdk().ResetPopAdLimit();
    };
    seam._showNormalPopAdFunc = [] { sdk().showPopAD(); };
    seam._hidePopAdFunc = [] { sdk().ExitAD(); };
    seam._isRejectPopAndNativeFunc = [] { return sdk().IsNativeWithPop(); };
    seam._isShowRandomPopAvailableFunc = [] { return sdk().CheckPopAdShow(); };
}

void SceneManager::gotoMinigame()
{
    // A visit is under way until its result has been told: a second tap must not stack a second one.
    if (MiniGTools::getInstance()->_resultCallback)
        return;
    sdk().ShowUmEvent(analytics::miniGamesEntered);
    director().pushScene(MiniGame::loadMiniGame(true));
    SoundManage::instance()->stopMusic();
    MiniGTools::getInstance()->SetResultCallback([this](int result) { onMinigameLeft(result); });
}

void SceneManager::onMinigameLeft(int result)
{
    sdk().HideNativeAd();
    const bool won = result == MINI_RESULT_SUCCESS;
    Scene* scene = _currScene.get();
    if (!scene)
    {
        if (won)
            player().jiesuan();
        return;
    }
    // The scene is still covered, and its actions wait until it is back on stage. So does the payout: a room
    // pays coins won elsewhere only while it is on stage.
    scene->run(sequence(call([won] {
                            if (won)
                                player().jiesuan();
                        }),
                        delay(musicReturnDelay), call([] { player().soundpl(); })));
}
