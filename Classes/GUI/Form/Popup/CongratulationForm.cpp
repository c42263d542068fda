#include "Classes/GUI/Form/Popup/CongratulationForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/House/HouseForm.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr float secondsShown = 2.0f;
constexpr float backdropFadeSeconds = 0.3f;
/// The new house shrinks slowly towards the hub's house button, the rest quickly into the middle.
constexpr float newHouseShrinkSeconds = 1.0f;
constexpr float shrinkSeconds = 0.5f;
constexpr Vec2 houseButtonCorner{0.2f, 0.9f};

constexpr const char* sparkleEvent = "effect_paopao_01";
constexpr int sparklesZ = 3;
constexpr int videoOfferZ = 10;

/// How large each kind of picture is shown: house icons are drawn large, item icons small. Every house is
/// shown as small as the first two, so that the grandest one, bought last, fits the burst as well.
float pictureScale(int id)
{
    switch (id)
    {
    case CongratulationForm::housePicture:
        return 0.8f;
    case CongratulationForm::giftBox:
    case subMenuIds::socialGiftPicture:
        return 1.0f;
    default:
        return std::ranges::count(HouseForm::houseIds, id) > 0 ? 0.5f : 1.8f;
    }
}

/// The HUD bar of the room screen that the play scene shows, if there is one. The make-up and dress-up rooms
/// stay open behind each other, and only the shown one's bar is seen.
MenuControl* currentRoomBar()
{
    if (SceneManager::instance()->getCurrSceneID() != ESceneID_Game)
        return nullptr;
    Form* screen = shownRoomScreen();
    if (!screen)
        return nullptr;
    for (const Ptr<Node>& child : screen->children())
    {
        if (auto* bar = dynamic_cast<MenuControl*>(child.get()))
            return bar;
    }
    return nullptr;
}

} // namespace

CongratulationForm* CongratulationForm::createInst(int id)
{
    return create<CongratulationForm>(id);
}

bool CongratulationForm::init()
{
    if (!Form::init())
        return false;
    Node* root = loadLayout("congratulation.csb");
    _rootNode = root;
    addChild(root, 1);
    setKeyboardEnabled(true);

    _backdrop = root->child<Panel>("Panel_geceng");
    stretchToScreen(_backdrop);
    _stage = root->child<Panel>("Panel_pos");
    placeOnScreen(_stage);

    addBurst();
    addPicture();

    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_JIESUO);
    kiv::KivActions::BulgeNode(_stage, 0, 1);
    timers().once("close", secondsShown, [this](float seconds) { onCloseScheduleFunc(seconds); });
    return true;
}

void CongratulationForm::addBurst()
{
    auto* burst = create<Skeleton>("res/common/payitem.json", "res/common/payitem.atlas", 1.0f);
    burst->play("animation", false);
    Weak<Panel> stage(_stage);
    burst->setEventCallback([stage](const RigEvent& event) {
        logDebug("{} event: {}, {}, {:f}, {}", 0, event.name, event.integer, event.number, event.text);
        const Ptr<Panel> on = stage.lock();
        if (event.name != sparkleEvent || !on)
            return;
        auto* sparkles = create<ParticleSystem>("res/common/effect_zhuhe_star.plist");
        sparkles->setPosition({0, 0});
        sparkles->setRemovesWhenFinished(true);
        on->addChild(sparkles, sparklesZ);
    });
    _stage->addChild(burst);
}

// The pictures are files of their own; the two that are not entries need no record.
void CongratulationForm::addPicture()
{
    std::string file;
    if (_id == housePicture)
        file = "res/house/house_datoutie_liang.png";
    else if (_id == giftBox)
        file = "res/common/common_button_baoxiang.png";
    else if (const auto icon = player().getIconResByID(_id); check(icon.has_value()))
        file = *icon;
    if (file.empty())
        return;
    auto* picture = create<Image>(Picture(file));
    picture->setScale(pictureScale(_id));
    _stage->addChild(picture);
}

void CongratulationForm::onCloseScheduleFunc(float)
{
    float seconds = shrinkSeconds;
    if (_id == subMenuIds::newHouse)
    {
        setAnchor(houseButtonCorner);
        seconds = newHouseShrinkSeconds;
    }
    _backdrop->run(fadeOut(backdropFadeSeconds));
    run(sequence(backIn(scaleTo(seconds, 0)), call([this] { onCloseButtonCallback(); })));
}

void CongratulationForm::onCloseButtonCallback()
{
    const Ptr<CongratulationForm> self(this);
    notifications().post(notices::reopenHouseChooser);
    saveBool(keys::hubBackKeyBlocked, false);
    if (_id == subMenuIds::newHouse)
        notifications().post(notices::newHouseAnnounced);
    removeFromParent();
    if (player().getimNotification() == ERewardSource_GiftBox)
        offerGiftVideoAgain();
}

// After a gift from a room's treasure box, the gift video is offered once more in place of the box. The hub
// keeps the same reward source after its own gift video, but has no room's bar: there the close offers
// nothing more.
void CongratulationForm::offerGiftVideoAgain()
{
    MenuControl* bar = currentRoomBar();
    if (!bar)
        return;
    bar->hiddenbox();
    if (VideoForm* offer = UIFactory::instance()->showVideoForm(VideoForm::giftVideo, player().getimlucky()))
        director().runningScene()->addChild(offer, videoOfferZ);
}
