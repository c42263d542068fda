/*
 * Starts a mini-game, a rewarded video or the host's offers, and pays nothing itself. `init` sets
 * the player's reward source to none, and the mini-game and video handlers set it to the store.
 * From construction to destruction the form also listens for the `closeStore` notice, so other
 * code can take it down.
 */
#include "Classes/GUI/Form/Store/StoreForm.h"

#include "Classes/Daily.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "store.csb";
constexpr int layoutZ = 1;
constexpr float closeSeconds = 0.5f;
constexpr float closedScale = 0.2f;

} // namespace

StoreForm* StoreForm::createInst()
{
    return create<StoreForm>();
}

StoreForm::StoreForm() : Form(WINDOW_ID_STORE)
{
    notifications().observe(this, notices::closeStore, [this](Payload) { onRemoveCallback(); });
}

StoreForm::~StoreForm()
{
    // The observer holds a bare `this`, so it has to go before the form does.
    notifications().forget(this);
}

bool StoreForm::init()
{
    if (!Form::init())
        return false;

    // A new visit to the store owes nothing yet.
    player().setimNotification(ERewardSource_None);
    setKeyboardEnabled(false);
    player().setisglob(0);

    _rootNode = loadLayout(layoutFile);
    addChild(_rootNode, layoutZ);
    _backdrop = _rootNode->child<Panel>("Panel_geceng");
    fillScreen(_backdrop);
    _panel = _rootNode->child<Image>("Image_bg");
    placeOnScreen(_panel);
    _panel->child<Sprite>("biaoti_guang_1")->setZOrder(-1);
    // The offers are looked up below `_panel`, so it has to be set by now.
    bindOffers();

    // A count that a broken save has made negative still reads as none left.
    _playCountLabel = _panel->child<Image>("Image_video")->child<AtlasLabel>("AtlasLabel_playcount");
    // Reads like 7/10, what is left before the slash. It is written once, which is enough because
    // starting a video removes the form and the next visit counts afresh.
    _playCountLabel->setText(std::to_string(storeVideosLeft()) + "/" + std::to_string(videosPerDay));

    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_KUANGTANCHU);
    return true;
}

void StoreForm::bindOffers()
{
    auto* close = _panel->child<Image>("Image_close");
    close->setTouchable(true);
    onRelease(close, [this] { onCloseButtonClicked(); });
    onPress(_panel->child<Image>("Image_minigame"), [this] { onBuygameButtonClicked(); });
    // The flag is read at each press, so a change to it needs no new binding.
    onPress(_panel->child<Image>("Image_video"), [this] {
        if (_videoEnabled)
            onBuyGoldButtonClicked();
    });
    onPress(_panel->child<Image>("Image_coins"), [this] { onCoinsButtonClicked(); });
}

// The store stays under the mini-games; a won game closes it.
void StoreForm::onBuygameButtonClicked()
{
    SceneManager::instance()->gotoMinigame();
    player().setimNotification(ERewardSource_Store);
    KivSDK::instance()->hideOptAD();
}

// The store goes as soon as the video is asked for: its coins come when the host says it has been watched.
void StoreForm::onBuyGoldButtonClicked()
{
    KivSDK* host = KivSDK::instance();
    // This test comes before the daily count. With no video ready, the player gets a message and
    // the store closes, even when none are left for today. With one ready but none left, the press
    // does nothing and the store stays.
    if (!host->canPlayVideo())
    {
        showMessageBoxID("Item4");
        removeFromParent();
        return;
    }
    if (storeVideosLeft() < 1)
        return;

    player().setStoreis(true);
    host->playVideo();
    player().setimNotification(ERewardSource_Store);
    // Comes last because it may release the form, and no member may be used after that.
    removeFromParent();
}

void StoreForm::onCoinsButtonClicked()
{
    KivSDK::instance()->showOffer();
}

void StoreForm::onCloseButtonClicked()
{
    _panel->child<Image>("Image_close")->setTouchable(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // Ends any action on the panel before the shrinking starts, so that the two do not both scale
    // it.
    _panel->stopAllActions();
    _panel->run(
        sequence(backIn(scaleTo(closeSeconds, closedScale)), call([this] { onCloseButtonCallback(); })));
}

void StoreForm::onCloseButtonCallback()
{
    removeFromParent();
}

void StoreForm::onRemoveCallback()
{
    removeFromParent();
}

void StoreForm::enableClickBuy(float)
{
    _videoEnabled = true;
}
