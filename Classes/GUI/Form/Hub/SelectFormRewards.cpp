// What is won while the hub shows: an item flies into its room, and coins fly to the coin counter.
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Common/CoinCounter.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

// The item.
constexpr Vec2 itemFromMiddle{20, 20};
constexpr float itemScale = 2.0f;
constexpr const char* glowLayout = "res/common/welldone.csb";
constexpr const char* glowPicture = "res/common/common_guangshu.png";
constexpr const char* glowTurning = "animation";
constexpr float glowScale = 0.5f;
constexpr float itemShownFor = 2.0f;
constexpr float itemFlight = 1.0f;
constexpr float itemFadeOut = 1.0f;
constexpr const char* itemFlightKey = "showdaojuupdat";

// The coins.
constexpr Vec2 coinsFromMiddle{-100, 220};
/// The counter swells to this with each coin that lands; under the gift box it keeps this far below it.
constexpr float counterSwell = 1.5f;
constexpr float counterBelowGiftBox = 24;

} // namespace

// The draw has already given the item; the hub shows where it went. The mask holds the hub still until it has
// arrived.
void SelectForm::showdaojuluky(int item)
{
    // An item that is still on its way gives way to the new one, with its mask.
    if (const Ptr<Node> earlier = _rewardItemPicture.lock())
    {
        earlier->removeFromParent();
        removeChildByTag(hub::tags::rewardMask);
        timers().cancel(itemFlightKey);
    }
    notifications().post(notices::closeLuckyDraw);
    const std::optional<std::string> icon = player().getIconResByID(item);
    if (!check(icon.has_value()))
    {
        saveInt(keys::backKeyAllowed, 1);
        return;
    }
    addChild(UIMask::create(0), hub::depth::rewardMask, hub::tags::rewardMask);

    _rewardItem = item;
    auto* picture = create<Image>(Picture(*icon));
    picture->setPosition(_windowSize.center() + itemFromMiddle);
    picture->setScale(itemScale);
    addChild(picture, hub::depth::rewardItem, hub::tags::rewardItem);
    _rewardItemPicture = picture;

    Node* glow = loadLayout(glowLayout);
    glow->child<Image>("Image_1")->setPicture(Picture(glowPicture));
    glow->setScale(glowScale);
    glow->setPosition(picture->size().center());
    picture->addChild(glow, -1, hub::tags::rewardItemGlow);
    Timeline* turning = loadTimeline(glowLayout);
    glow->run(turning);
    turning->play(glowTurning, true);
    _rewardItemGlow = glow;

    timers().once(itemFlightKey, itemShownFor, [this](float seconds) { showdaojuupdat(seconds); });
}

void SelectForm::showdaojuupdat(float)
{
    const Ptr<Node> picture = _rewardItemPicture.lock();
    if (!picture)
        return;
    if (const Ptr<Node> glow = _rewardItemGlow.lock())
        glow->removeFromParent();

    const ItemSubMenu* record = player().getItemSubMenuList()->getItemSubMenuByID(_rewardItem);
    const int room = record ? record->getRoom() : 0;
    Vec2 target = picture->position();
    if (check(room >= 0 && room < int(_roomPanels.size())))
        target = fromWorld(_roomPanels[size_t(room)]->worldPosition());
    picture->run(
        sequence(moveTo(itemFlight, target), fadeOut(itemFadeOut), call([this] { Removeshowdaojuluky(); })));
}

void SelectForm::Removeshowdaojuluky()
{
    removeChildByTag(hub::tags::rewardMask);
    removeChildByTag(hub::tags::rewardItem);
    saveInt(keys::backKeyAllowed, 1);
    endGiftReward(false, director().runningScene());
}

// The coins are promised before they fly, so that leaving the hub or a kill in the middle loses none and pays
// none twice; the counter runs ahead, and the coins are added when the last one has landed.
void SelectForm::ShowJiesuanLucky(int gold)
{
    SceneManager::instance()->removeUnusedTextures();
    creatglobui();
    CoinShower::Settings shower{
        .promise = player().promiseGold(gold),
        .start = _windowSize.center() + coinsFromMiddle,
        .spacing = CoinShower::spreadSpacing(gold),
        .target = [this] { return _hud->getGoldImgWorldPos(); },
        .credit = CoinShower::Credit::AtEnd,
        .coinZ = hub::depth::coins,
        .maskTag = hub::tags::rewardMask,
        .maskZ = hub::depth::rewardMask,
        .counter = _coinCounterPanel.get(),
        .counterLabel = _coinCounterLabel.get(),
        .showTotal = [this](int total) { _hud->setGoldsetTotalSum(total); },
        .finished =
            [this, counter = _coinCounterRoot] {
                if (const Ptr<Node> root = counter.lock())
                    root->removeFromParent();
                hideGoldAction();
            },
    };
    CoinShower::start(this, std::move(shower));
}

void SelectForm::creatglobui()
{
    const CoinCounter counter = CoinCounter::addTo(this, hub::depth::coinCounter, hub::tags::coinCounter);
    _coinCounterRoot = counter.root;
    _coinCounterPanel = counter.panel;
    _coinCounterLabel = counter.label;
    keepClearOfGiftBox(counter.panel);
}

// On a screen of about the authored height the counter's place is where the gift box lands on the roof: there
// it stands under the box, so that neither hides the other, even as the counter swells with each coin.
void SelectForm::keepClearOfGiftBox(Node* counter) const
{
    const float boxFoot = counter->parent()->fromWorld(_housePanel->toWorld(hub::giftBoxOnRoof)).y;
    const float reach = counter->size().height / 2 * counterSwell;
    const float y = counter->position().y;
    if (y + reach > boxFoot && y - reach < boxFoot + hub::giftBoxHeight)
        counter->setY(boxFoot - reach - counterBelowGiftBox);
}

// The shower has added its coins, lifted its mask and opened the back key; what comes next depends on what
// won them.
void SelectForm::hideGoldAction()
{
    if (player().getimNotification() == ERewardSource_Store)
    {
        Scene* scene = SceneManager::instance()->getCurrScene();
        if (Form* store = scene ? UIFactory::instance()->showStoreForm() : nullptr)
            scene->addChild(store, hub::depth::store);
        return;
    }
    endGiftReward(true, this);
}
