#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/Minigames/MiniSounds.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <string>

namespace engine
{
class Node;
class Scene;
class Timers;
class Widget;
} // namespace engine

/// How a visit to the mini-games ended.
enum MINI_RESULT : int
{
    /// A game was started, and none was won.
    MINI_RESULT_PLAYED,
    MINI_RESULT_SUCCESS,
    MINI_RESULT_NOT_PLAYED,
};

/// The one seam through which the mini-games reach the rest of the game. That fills in the hooks; one that it
/// leaves empty does nothing, or answers no, so the mini-games also run with nothing behind them.
class MiniGTools : public kiv::Singleton<MiniGTools>
{
public:
    static MiniGTools* getInstance() { return instance(); }

    // ---- The hooks, through their wrappers

    bool isSoundEnabled() const { return ask(_isSoundEnabledFunc); }
    bool isNativeAdLoaded() const { return ask(_isNativeAdLoadedFunc); }
    bool isPopAdLoaded() const { return ask(_isPopAdLoadedFunc); }
    bool isRejectPopAndNative() const { return ask(_isRejectPopAndNativeFunc); }
    bool isShowRandomPopAvailable() const { return ask(_isShowRandomPopAvailableFunc); }

    /// Shows a native ad over the node's box on the screen.
    void showNativeAd(engine::Node* node, int type);
    void hideNativeAd() const { tell(_hideNativeAdFunc); }
    void showLoadingNativeAd() const { tell(_showLoadingNativeAdFunc); }
    void showNormalPopAd() const { tell(_showNormalPopAdFunc); }
    void showPop1() const { tell(_showPop1Func); }
    void showPop2() const { tell(_showPop2Func); }
    /// The second half of the whole-screen ad, and then the word that it has run.
    void showPop2AndConfirm() const;
    /// Both halves of the whole-screen ad, the second that many seconds after the first.
    void showPopAd(float secondHalfDelay);
    void hidePopAd() const { tell(_hidePopAdFunc); }
    void showBannerAd() const { tell(_showBannerAdFunc); }
    void hideBannerAd() const { tell(_hideBannerAdFunc); }

    /// Sets who is told the `MINI_RESULT` when the mini-games are left.
    void SetResultCallback(const std::function<void(int)>& callback) { _resultCallback = callback; }
    /// The only way out of the mini-games: stops their sound, drops what they loaded, tells the result once
    /// and goes back to the scene that they covered.
    void returnGameMainScene(int result);

    // ---- Sound, by the rows of `musicDatas`; silent while the host's sound is off

    /// The handle of the effect, or 0 when none was played.
    static unsigned playEffect(EFFECT_MUSIC sound, bool loop = false);
    static void stopEffect(unsigned handle);
    static void playBgMusic(EFFECT_MUSIC sound, bool loop = true);
    static void stopBgMusic(bool releaseData = false);
    static void preloadAllEffect();
    static void unloadAllEffect();
    static void stopAllSound();

    // ---- Small helpers

    /// Minutes and seconds, as "2:05". Hours are dropped.
    static std::string intToTime(int seconds);
    /// Caches the frames `prefix01.png`, `prefix02.png`, ... below `bound`, up to the first that is missing,
    /// as one animation of that name. False when not even the first is there.
    static bool addAnimation(const std::string& prefix, const std::string& name, int bound);
    static void removeAnimation(const std::string& name);
    /// Takes no touches for half a second, against a double tap.
    void delayEnableWidget(engine::Widget* widget) const;
    /// The node's box, and its position, on the screen.
    engine::Rect toWorldRect(const engine::Node* node) const;
    engine::Vec2 toWorldPoint(const engine::Node* node) const;

    // ---- What the host fills in

    std::function<bool()> _isSoundEnabledFunc;
    /// Native ads. The box is in world coordinates.
    std::function<bool()> _isNativeAdLoadedFunc;
    std::function<void(const engine::Rect& box, int type)> _showNativeAdFunc;
    std::function<void()> _hideNativeAdFunc;
    std::function<void()> _showLoadingNativeAdFunc;
    /// Whole-screen ads. One around a panel comes in two halves, and is then confirmed.
    std::function<bool()> _isPopAdLoadedFunc;
    std::function<void()> _showPop1Func;
    std::function<void()> _showPop2Func;
    std::function<void()> _popConfirmFunc;
    std::function<void()> _showNormalPopAdFunc;
    std::function<void()> _hidePopAdFunc;
    std::function<void()> _showBannerAdFunc;
    std::function<void()> _hideBannerAdFunc;
    /// Whether a native ad must not go with a whole-screen one, and whether one of those may be shown now.
    std::function<bool()> _isRejectPopAndNativeFunc;
    std::function<bool()> _isShowRandomPopAvailableFunc;
    std::function<void(int)> _resultCallback;

private:
    static bool ask(const std::function<bool()>& hook) { return hook && hook(); }
    static void tell(const std::function<void()>& hook)
    {
        if (hook)
            hook();
    }
    static void dropGameResources();
    engine::Timers& timers();

    engine::Ptr<engine::Timers> _timers;
    engine::Weak<engine::Scene> _leavingScene;
};
