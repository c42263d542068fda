#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Engine/Core/Geometry.h"

#include <functional>

/// How a visit to the mini-games ended.
enum MINI_RESULT : int
{
    /// A game was started, and none was won.
    MINI_RESULT_PLAYED,
    MINI_RESULT_SUCCESS,
    MINI_RESULT_NOT_PLAYED,
};

/// The one seam through which the mini-games reach the rest of the game. That fills in the hooks; one that it
/// leaves empty does nothing, or answers no.
class MiniGTools : public kiv::Singleton<MiniGTools>
{
public:
    static MiniGTools* getInstance() { return instance(); }

    /// Sets who is told the `MINI_RESULT` when the mini-games are left.
    void SetResultCallback(const std::function<void(int)>& callback) { _resultCallback = callback; }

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
};
