#include "Classes/GUI/Form/Popup/WellDoneForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <optional>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "nativeAd.csb";
constexpr const char* offerSparkleLoop = "animation0";
constexpr const char* confettiFile = "res/common/effect_welldone_sahua.plist";
constexpr int confettiZ = 3;
constexpr const char* raysLayout = "res/common/welldone.csb";
constexpr const char* raysPicture = "res/common/common_guangshu.png";
constexpr const char* raysLoop = "animation";
/// The rays turn behind the panel, a little above its middle.
constexpr int raysZ = -1;
constexpr float raysRise = 50;
constexpr int promotionZ = 1;

constexpr float shrinkSeconds = 0.5f;
/// Close leaves a small panel behind as it goes; replay shrinks it away.
constexpr float closedScale = 0.2f;

/// A visit counts once at least this many tools were used in it.
constexpr int toolsForAVisit = 2;

/// The achievement that finishing each room raises, and the one that counts its busy visits.
std::optional<EAchievementType> finishedAchievement(EGameRoom room)
{
    switch (room)
    {
    case EGameRoom_Spa:
        return EAchievementType_SpaFinished;
    case EGameRoom_Makeup:
        return EAchievementType_MakeupFinished;
    case EGameRoom_Dress:
        return EAchievementType_DressFinished;
    default:
        return std::nullopt;
    }
}

std::optional<EAchievementType> visitAchievement(EGameRoom room)
{
    switch (room)
    {
    case EGameRoom_Spa:
        return EAchievementType_SpaVisits;
    case EGameRoom_Makeup:
        return EAchievementType_MakeupVisits;
    case EGameRoom_Dress:
        return EAchievementType_DressVisits;
    default:
        return std::nullopt;
    }
}

/// The value that these achievements' rule does not read.
constexpr int unusedValue = -100;

void raise(std::optional<EAchievementType> achievement)
{
    if (achievement)
        player().saveAchievementID(unusedValue, *achievement);
}

} // namespace

WellDoneForm* WellDoneForm::createInst()
{
    return create<WellDoneForm>();
}

// The panel is there at once, without a pop-in: the cheer is what comes in.
bool WellDoneForm::init()
{
    if (!Form::init())
        return false;
    Node* root = addLayout(layoutFile);
    _backdrop = root->child<Panel>("Panel_geceng");
    stretchToScreen(_backdrop);
    auto* body = root->child<Image>("Image_bg");
    bindButtons(root);
    addConfetti(root);
    addLightRays(body);

    root->child<Panel>("Panel_Na")->setVisible(false);
    for (Node* node :
         {static_cast<Node*>(body), root->findChild("Button_return"), root->findChild("Button_next")})
        placeOnScreen(node);

    updateuse();
    SoundManage::instance()->playSound(RES_SOUND_ID_WELL_DONE);
    return true;
}

void WellDoneForm::bindButtons(Node* root)
{
    onPress(root->child<Button>("Button_return"), [this] { onReturnBtnClicked(); });
    onPress(root->child<Button>("Button_next"), [this] { onNextBtnClicked(); });
    auto* close = root->child<Button>("Button_close");
    placeOnScreen(close);
    onPress(close, [this] { onCloseBtnClicked(); });

    auto* promotions = root->child<Panel>("Panel_1");
    placeOnScreen(promotions);
    auto* more = promotions->child<Button>("Button_more");
    more->setZOrder(promotionZ);
    onPress(more, [this] { onMoreButtonClicked(); });
    auto* coins = promotions->child<Button>("Button_coins");
    coins->setZOrder(promotionZ);
    onPress(coins, [this] { onCoinsButtonClicked(); });
    // Without its sparkle the offer button is only plainer; the loop has nothing to run on then.
    if (auto* sparkle = coins->findChild<ParticleSystem>("Particle_1"))
    {
        sparkle->setFree(true);
        Timeline* loop = loadTimeline(layoutFile);
        sparkle->run(loop);
        loop->play(offerSparkleLoop, true);
    }
    auto* dev = promotions->child<Button>("Button_dev");
    dev->setZOrder(promotionZ);
    dev->setVisible(false);
    onPress(dev, [this] { onDevButtonClicked(); });
}

void WellDoneForm::addConfetti(Node* root)
{
    auto* confetti = create<ParticleSystem>(confettiFile);
    confetti->setPosition({0, 0});
    root->child<Panel>("Panel_sahua")->addChild(confetti, confettiZ);
}

void WellDoneForm::addLightRays(Node* body)
{
    Node* rays = loadLayout(raysLayout);
    // A file of its own, so that the rays need no sheet.
    rays->child<Image>("Image_1")->setPicture(Picture(raysPicture));
    const Size around = body->size();
    rays->setPosition({around.width * 0.5f, around.height * 0.5f + raysRise});
    body->addChild(rays, raysZ);
    Timeline* turning = loadTimeline(raysLayout);
    rays->run(turning);
    turning->play(raysLoop, true);
}

void WellDoneForm::updateuse()
{
    int used = 0;
    for (int tool = 0; tool < gameItemTypeCount; ++tool)
    {
        const EItemUseType use = player().getItemUse(tool);
        if (use != EItemUseType_Used && use != EItemUseType_Complete)
            continue;
        if (++used == toolsForAVisit)
            raise(visitAchievement(player().getCurrRoomType()));
    }
}

// The room hears the notice while the panel is still up; the achievement is counted once it has gone.
void WellDoneForm::onNextBtnClicked()
{
    const Ptr<WellDoneForm> self(this);
    _rootNode->child<Button>("Button_next")->setTouchable(false);
    _backdrop->setVisible(false);
    KivSDK::instance()->HideNativeAd();
    notifications().post(notices::resultScreenDue);
    removeFromParent();
    raise(finishedAchievement(player().getCurrRoomType()));
}

void WellDoneForm::onReturnBtnClicked()
{
    _rootNode->child<Button>("Button_return")->setTouchable(false);
    _backdrop->setVisible(false);
    KivSDK::instance()->HideNativeAd();
    stopAllActions();
    run(sequence(backIn(scaleTo(shrinkSeconds, 0)), call([this] { resetGameFunc(); })));
}

void WellDoneForm::onCloseBtnClicked()
{
    _backdrop->setVisible(false);
    KivSDK::instance()->HideNativeAd();
    stopAllActions();
    run(sequence(backIn(scaleTo(shrinkSeconds, closedScale)), removeSelf()));
}

void WellDoneForm::onMoreButtonClicked()
{
    KivSDK::instance()->More();
}

void WellDoneForm::onCoinsButtonClicked()
{
    KivSDK::instance()->showOffer();
}

void WellDoneForm::onDevButtonClicked()
{
    if (KivSDK::instance()->HaveDevAd())
        KivSDK::instance()->ClickDevAd();
}

// The panel is gone before the room is rebuilt, so that the new room does not start under it.
void WellDoneForm::resetGameFunc()
{
    const Ptr<WellDoneForm> self(this);
    removeFromParent();
    if (auto* scene = dynamic_cast<GameScene*>(director().runningScene()))
        scene->resetGame();
}
