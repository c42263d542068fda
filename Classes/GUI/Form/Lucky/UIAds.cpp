/*
 * Runs one gift box from the tap to the hand-over of its prize. The tap draws the prize, locks the
 * box and the close, and starts a chain of one-shot timers that shows the prize, calls
 * enableClickBuy and at last unlocks the close. The draw leaves its result in _kind and _amount,
 * which the reveal and the close handler read. An item becomes the player's at the reveal, while
 * coins are paid or announced only on closing, in a way that depends on the current scene.
 */
#include "Classes/GUI/Form/Lucky/UIAds.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "ads.csb";
constexpr const char* armatureFile = "GameAnimation/Json/GameAnimation.json";
constexpr const char* armatureSheet = "GameAnimation/Json/GameAnimation.plist";
constexpr const char* armatureName = "GameAnimation";
constexpr const char* idleAnimation = "liwuhe_idle";
constexpr const char* openAnimation = "liwuhe_open";
constexpr const char* coinPicture = "res/common/common_button_gold.png";

constexpr int layoutZ = 1;
constexpr int armatureZ = 20;
constexpr int raysZ = 1;
constexpr int prizeZ = 20;
constexpr int coinZ = 30;

/// A roll from 0 to 99 up to this gives an item: one box in twenty.
constexpr int highestItemRoll = 4;
constexpr float coinFadeSeconds = 0.1f;
constexpr float coinRiseSeconds = 0.05f;
constexpr float coinRise = 20;
/// The coins of the burst land within this of the box, on each side: around it on the card, clear of the
/// close.
constexpr Vec2 burstReach{170, 150};
// Used twice in a row after the reveal: the prize shows 2 s after the tap, enableClickBuy runs at
// 3 s, and the close works again at 4 s.
constexpr float dealDelay = 1.0f;

} // namespace

UIAds* UIAds::createInst()
{
    return create<UIAds>();
}

UIAds::UIAds() : Form(WINDOW_ID_LUCKY) {}

bool UIAds::init()
{
    if (!Form::init())
        return false;
    // Reset for each new panel; closing it on the home screen with coins stores the amount won
    // here.
    player().setisglob(0);
    setKeyboardEnabled(false);

    Node* root = loadLayout(layoutFile);
    addChild(root, layoutZ);
    _rootNode = root;
    _backdrop = root->child<Panel>("Panel_geceng");
    stretchToScreen(_backdrop);
    _body = static_cast<Image*>(placeOnScreen(root->child<Image>("Image_bg")));
    _close = _body->below<Image>("Image_close");
    _close->setTouchable(true);
    onRelease(_close, [this] { onCloseButtonClicked(); });
    _box = _body->below<Button>("Button_2");
    onRelease(_box, [this] { onItemTouchListener(); });

    // The sheet and the armature file are loaded first, because the armature is then created from
    // them by name alone.
    addSpriteSheet(armatureSheet);
    addArmatureFile(armatureFile);
    _armature = create<Armature>(armatureName);
    _armature->setPosition(_box->position());
    _armature->play(idleAnimation);
    _body->addChild(_armature, armatureZ);
    popIn(_body, false);
    return true;
}

void UIAds::onItemTouchListener()
{
    ActionLucky();
}

void UIAds::ActionLucky()
{
    // Turned off from the tap on, so that the player cannot back out of an opened box before its
    // prize is handed over.
    saveInt(keys::backKeyAllowed, 0);
    _armature->play(openAnimation);
    // The prize is settled here, at the tap, and has to be known before the sound is chosen by its
    // kind.
    results();
    // With the box still live, a second tap would draw again and replace the prize; with the close
    // live, the panel could go before the reveal.
    _close->setTouchable(false);
    _box->setTouchable(false);
    SoundManage::instance()->playSound(_kind == LuckyPrize::Item ? RES_SOUND_ID_EFFECT_KAIBAOXIANGDAOJU
                                                                 : RES_SOUND_ID_EFFECT_KAIBAOXIANGJINBI);
    timers().once("LuckyJie", revealDelay, [this](float) { LuckyJie(); });
}

void UIAds::results()
{
    // The engine:: prefix is needed inside the lambdas, where plain dice already means the local
    // variable being set up.
    const LuckyDice dice{
        .uniform = [] { return engine::dice().fraction(); },
        .between = [](int low, int high) { return engine::dice().between(low, high); },
    };
    LuckyPrize prize;
    // A fraction of 0.42 rolls 42 and gives coins from the bands; 0.03 rolls 3 and tries one
    // random prize, which turns into a few coins if it cannot be won.
    if (int(dice.uniform() * 100) > highestItemRoll)
        prize = LuckyRules::coinsFromBands(dice);
    else
    {
        const int id = dice.between(1, LuckyRules::prizeCount());
        if (LuckyRules::canWin(id))
        {
            prize = {LuckyPrize::Item, LuckyRules::prizeItem(id)};
            // Kept beside the item because the record of prizes won goes by the prize's id, while
            // _amount holds the id of the entry it gives.
            _luckyId = id;
        }
        else
            prize = {LuckyPrize::Coins, dice.between(LuckyRules::smallCoinsLow, LuckyRules::smallCoinsHigh)};
    }
    _kind = prize.kind;
    _amount = prize.value;
}

void UIAds::LuckyJie()
{
    addLightRays();
    if (_kind == LuckyPrize::Item)
    {
        const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(_amount);
        auto* icon = create<Image>(Picture(entry ? entry->getSIcon() : std::string()));
        icon->setPosition(_box->position());
        _body->addChild(icon, prizeZ);
        // Lives to the end of this block, so that it spans both the ownership and the record of
        // the prize.
        const SaveBatch batch;
        player().SetSubMenuItemStatusByID(_amount, true);
        player().saveLuckyID(_luckyId);
    }
    else
        creatglobfu();
    timers().once("enableClickBuy", dealDelay, [this](float) { enableClickBuy(); });
}

void UIAds::addLightRays()
{
    WellDoneForm::addLightRays(_body);
    // The cheer's rays turn behind its panel, the only child below it; here they shine on the card, under the
    // box.
    Node* rays = nullptr;
    // The rays are known only by their negative z order. If the card had several such children,
    // the last in the list would be raised, so nothing else should be put below zero there.
    for (const Ptr<Node>& child : _body->children())
        if (child->zOrder() < 0)
            rays = child.get();
    if (rays)
        rays->setZOrder(raysZ);
}

void UIAds::creatglobfu()
{
    // Each coin starts invisible at its own random spot, fades in within 0.1 s and then rises by
    // 20 in 0.05 s.
    for (int coin = 0; coin < burstCoins; ++coin)
    {
        auto* picture = create<Image>(Picture(coinPicture));
        picture->setPosition(_box->position() + randomGoldmove());
        picture->setOpacity(0);
        _body->addChild(picture, coinZ);
        picture->run(sequence(fadeIn(coinFadeSeconds), moveBy(coinRiseSeconds, {0, coinRise})));
    }
}

Vec2 UIAds::randomGoldmove() const
{
    // The offset is centred on zero on both axes: with the box at x 300, a coin stands between 130
    // and 470.
    Random& scatter = decorationDice();
    return {scatter.around(0, burstReach.x), scatter.around(0, burstReach.y)};
}

// Without the promotion the close would never come back, and the panel and the back key would stay dead.
void UIAds::enableClickBuy()
{
    if (KivSDK::instance()->HaveDevAd())
        KivSDK::instance()->ClickDevAd();
    timers().once("eoncloseTouch", dealDelay, [this](float) { eoncloseTouch(); });
}

void UIAds::eoncloseTouch()
{
    _close->setTouchable(true);
}

void UIAds::onCloseButtonClicked()
{
    _close->setTouchable(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    const ESceneID scene = SceneManager::instance()->getCurrSceneID();
    // A box that was never opened has kind 0, which matches no branch below: the panel closes
    // without a notice and leaves the back key as it was.
    if (scene == ESceneID_Select && _kind == LuckyPrize::Item)
        notifications().post(notices::itemWonInHub, _amount);
    else if (scene == ESceneID_Select && _kind == LuckyPrize::Coins)
        notifications().post(notices::goldWonInHub, _amount);
    else if (scene == ESceneID_Home && _kind == LuckyPrize::Coins)
    {
        // On the home screen the coins are paid right here, before the notice, so that whoever
        // hears it finds the new balance.
        player().setisglob(_amount);
        player().earnGold(_amount);
        notifications().post(notices::goldPaidAtHome);
    }
    else if (scene == ESceneID_Game && _kind == LuckyPrize::Coins)
        notifications().post(notices::goldWonInRoom, _amount);
    // The hub's and the room's showers give the back key back when they end; nothing else would.
    if (_kind != 0 && !handsPrizeOn())
        saveInt(keys::backKeyAllowed, 1);
    removeFromParent();
}

bool UIAds::handsPrizeOn() const
{
    // In the hub both kinds are handed on, in a room only coins. An item won in a room is already
    // owned by now, so the close itself gives the back key back.
    const ESceneID scene = SceneManager::instance()->getCurrSceneID();
    return scene == ESceneID_Select || (scene == ESceneID_Game && _kind == LuckyPrize::Coins);
}

void UIAds::createglob()
{
    notifications().post(notices::goldWonInHub, _amount);
}

void UIAds::createdaoju()
{
    notifications().post(notices::itemWonInHub, _amount);
}
