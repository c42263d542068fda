/*
 * Builds the popup that announces reached achievements and handles its two exits. Building it
 * already marks the claimable achievements as announced, whichever way the player then leaves.
 * Tapping the picture opens the achievements screen, and the popup goes when the
 * closeAchievementReached notice arrives. The close button shrinks it away instead and posts
 * reopenHouseChooser.
 */
#include "Classes/GUI/Form/Achievement/UIComplete.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <numeric>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "complete.csb";
/// The popup shrinks toward the achievements button, near the top right corner.
constexpr Vec2 shrinkToward{0.8f, 0.9f};
constexpr float shrinkSeconds = 1.0f;
constexpr float backdropFadeSeconds = 0.5f;
constexpr int layoutZ = 1;
constexpr int achievementsZ = 20;

} // namespace

UIComplete* UIComplete::createInst()
{
    return create<UIComplete>();
}

UIComplete::UIComplete() : Form(WINDOW_ID_COMPLETE)
{
    // The header gives the array's size as a plain 15, so the build stops here if the range of ids
    // changes: 22 - 8 + 1 = 15, filled below with 8 to 22.
    static_assert(std::tuple_size_v<decltype(_sortings)> == UIAchievement::idCount);
    std::iota(_sortings.begin(), _sortings.end(), UIAchievement::firstId);
    notifications().observe(this, notices::closeAchievementReached, [this](Payload) { onRemove(); });
}

UIComplete::~UIComplete()
{
    // The observer's lambda holds a bare `this`, so it must not outlive the popup.
    notifications().forget(this);
}

bool UIComplete::init()
{
    if (!Form::init())
        return false;

    _rootNode = loadLayout(layoutFile);
    setAnchor(shrinkToward);
    addChild(_rootNode, layoutZ);
    _backdrop = static_cast<Panel*>(stretchToScreen(_rootNode->child<Panel>("Panel_geceng")));

    _picture = static_cast<Image*>(placeOnScreen(_rootNode->child<Image>("Image_1")));
    _picture->setTouchable(true);
    _picture->onTouch([this](Widget& sender, TouchPhase phase) { onQUButtonCallback(sender, phase); });

    auto* close = static_cast<Button*>(placeOnScreen(_rootNode->child<Button>("Button_1")));
    close->onTouch([this](Widget& sender, TouchPhase phase) { onCloseButtonClicked(sender, phase); });

    WellDoneForm::addLightRays(_picture);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_JIESUO);
    showac();
    return true;
}

void UIComplete::showac()
{
    for (const int id : _sortings)
    {
        // An id without a record gives an empty optional, which equals no state, so it stays
        // unmarked.
        if (UIAchievement::stateOf(id) == UIAchievement::State::Claimable)
            player().saveAchievementshow(id, 1);
    }
}

void UIComplete::onQUButtonCallback(Widget&, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // The screen's opening takes this popup away.
    const Ptr<UIComplete> self(this);
    if (UIAchievement* achievements = UIAchievement::createInst())
        director().runningScene()->addChild(achievements, achievementsZ);
}

void UIComplete::onCloseButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    // A second tap during the one-second shrink would start another sequence and post the notice
    // twice.
    sender.setTouchable(false);
    run(sequence(backIn(scaleTo(shrinkSeconds, 0)), call([this] {
                     // removeFromParent may drop the last reference, so this one keeps the popup
                     // alive until the callback is done.
                     const Ptr<UIComplete> self(this);
                     notifications().post(notices::reopenHouseChooser);
                     removeFromParent();
                 })));
    _backdrop->run(fadeOut(backdropFadeSeconds));
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
}

void UIComplete::onRemove()
{
    const Ptr<UIComplete> self(this);
    removeFromParent();
}
