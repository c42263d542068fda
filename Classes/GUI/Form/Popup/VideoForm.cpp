#include "Classes/GUI/Form/Popup/VideoForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/SubMenuIds.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr int layoutZ = 23;
constexpr Color dimming{0, 0, 0, 100};
constexpr float iconScale = 1.5f;
constexpr const char* surprisePicture = "res/popups/gift.png";
constexpr int congratulationZ = 10;

/// The video buttons throb slowly, the rate button a little faster.
constexpr float videoPulseSeconds = 1.5f;
constexpr float ratePulseSeconds = 1.0f;
void pulse(Node* button, float seconds)
{
    kiv::KivActions::PulseNode(button, 1.1f, 0.9f, seconds, true, true);
}

constexpr const char* bodies[] = {"Panel_video", "Panel_video_bao", "Panel_rate"};

} // namespace

VideoForm* VideoForm::createInst(int mode, int id)
{
    return create<VideoForm>(mode, id);
}

bool VideoForm::init()
{
    if (!Form::init())
        return false;
    swallowTouches();

    _rootNode = loadLayout("video.csb");
    addChild(_rootNode, layoutZ);
    addChild(create<ColorLayer>(dimming), 0);

    _backdrop = _rootNode->child<Panel>("Panel_geceng");
    stretchToScreen(_backdrop);
    placeOnScreen(_backdrop);

    Panel* body = showBody();
    if (_mode == itemVideo)
        buildItemVideo(body);
    else if (_mode == giftVideo)
        buildGiftVideo(body);
    else
        buildRateRequest(body);
    kiv::KivActions::BulgeNode(body, 0, 1);
    return true;
}

void VideoForm::onKeyReleased(Key key)
{
    if (SceneManager::instance()->getCurrSceneID() != ESceneID_Select)
        Form::onKeyReleased(key);
}

// An offer that a room put on itself stays there when the girl walks to another room, hidden with it: it must
// not keep taking every touch from the room that is shown.
void VideoForm::swallowTouches()
{
    addTouchListener({.onBegan = [this](const Touch&) { return isShown(); },
                      .onMoved = [](const Touch&) {},
                      .onEnded = [](const Touch&) {},
                      .swallows = true});
}

// The mode's body, with its glow and its dots behind the frame; the other two are hidden.
Panel* VideoForm::showBody()
{
    const int shown = _mode == itemVideo || _mode == giftVideo ? _mode : rateRequest;
    for (int mode = 0; mode < 3; ++mode)
        _rootNode->child<Panel>(bodies[mode])->setVisible(mode == shown);
    Panel* body = _rootNode->child<Panel>(bodies[shown]);
    for (const char* decoration : {"biaoti_guang_1", "tanuang_dian_02", "tanuang_dian_01"})
        body->child(decoration)->setZOrder(-1);
    return body;
}

void VideoForm::buildItemVideo(Panel* body)
{
    // A dropped gift's tag, or no id at all, names no entry: that video is for a surprise.
    const auto icon = player().getIconResByID(_id);
    auto* picture = create<Image>(Picture(icon ? *icon : surprisePicture));
    picture->setScale(icon ? iconScale : 1.0f);
    Panel* holder = body->child<Panel>("Panel_1");
    picture->setPosition(holder->size().center());
    holder->addChild(picture);
    auto* video = body->child<Button>("Button_video");
    onClick(video, [this] { onVideoButtonClicked(); });
    pulse(video, videoPulseSeconds);
    onClick(body->child<Button>("Button_close"), [this] { onCloseButtonClicked(); });
}

void VideoForm::buildGiftVideo(Panel* body)
{
    placeOnScreen(body);
    auto* video = body->child<Button>("Button_video");
    onClick(video, [this] { onGiftVideoButtonClicked(); });
    pulse(video, videoPulseSeconds);
    onClick(body->child<Button>("Button_close"), [this] { onCloseButtonClicked(); });
}

void VideoForm::buildRateRequest(Panel* body)
{
    player().setCurrMoveInHouseSum(0);
    auto* rate = body->child<Button>("Button_rate");
    onClick(rate, [this] { onRateButtonClicked(); });
    pulse(rate, ratePulseSeconds);
    onClick(body->child<Button>("Button_later"), [this] { onCloseButtonClicked(); });
    onClick(body->child<Button>("Button_close"), [this] { onCloseButtonClicked(); });
    auto* option = body->child<Image>("Image_option");
    option->setTouchable(true);
    onClick(option, [this] { onOptionButtonClicked(); });
    _tick = option->child<Image>("Image_duihao");
    _tick->setVisible(player().readIsIgnoreRate());
}

void VideoForm::onVideoButtonClicked()
{
    KivSDK* host = KivSDK::instance();
    if (host->canPlayVideo())
        host->playVideo();
    else
        showMessageBoxID("Item4");
    closeAfterVideo();
}

// A gift video during the cool-down is refused, even when the host has one ready.
void VideoForm::onGiftVideoButtonClicked()
{
    KivSDK* host = KivSDK::instance();
    if (host->CanVideoGift() && !host->videoCooldown)
    {
        host->playVideoGift();
        const bool inRoom = SceneManager::instance()->getCurrSceneID() == ESceneID_Game;
        notifications().post(inRoom ? notices::giftVideoStartedInRoom : notices::giftVideoStartedInHub);
    }
    else
        showMessageBoxID("Item4");
    closeAfterVideo();
}

void VideoForm::closeAfterVideo()
{
    if (_id != staysOpen)
        removeFromParent();
}

void VideoForm::onCloseButtonClicked()
{
    player().setimNotification(ERewardSource_Ended);
    notifications().post(notices::videoOfferDeclined);
    removeFromParent();
}

// Rating is rewarded once, whichever of the two ways to rate is used first.
void VideoForm::onRateButtonClicked()
{
    const Ptr<VideoForm> self(this);
    removeFromParent();
    KivSDK::instance()->comment();
    player().setCurrMoveInHouseSum(-1);
    if (player().readLuckyRate())
        return;
    {
        // The gift and the mark that it was given are saved together, so that a kill cannot part them.
        SaveBatch together;
        player().SetSubMenuItemStatusByID(subMenuIds::rateGift, true);
        player().saveLuckyRate(true);
    }
    if (CongratulationForm* thanks = UIFactory::instance()->showCongratulationForm(subMenuIds::rateGift))
        director().runningScene()->addChild(thanks, congratulationZ);
}

// The tick always shows what is stored.
void VideoForm::onOptionButtonClicked()
{
    const bool ignore = !player().readIsIgnoreRate();
    player().saveIsIgnoreRate(ignore);
    _tick->setVisible(player().readIsIgnoreRate());
}
