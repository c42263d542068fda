// The row of houses, and what a tap on one of them does: a pick, a purchase or the unlock tip.
#include "Classes/Common/Kiv_str/KivString.h"
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/SubMenuIds.h"
#include "Classes/GUI/Form/House/HouseForm.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/ScrollView.h"

#include <fmt/core.h>

using namespace engine;

namespace
{

constexpr const char* entryModelName = "Image_house1";
constexpr const char* lockPicture = "res/common/commonl_button_suo.png";
constexpr const char* comingSoonPicture = "res/house/house_fangzishengji_fangzi07_zi.png";

/// The row: the room between two houses, and how far the first stands in from the row's start.
constexpr float gap = 100.0f;
constexpr float firstInset = 18.0f;
constexpr Vec2 firstShift{40.0f, 18.0f};
constexpr float rowTail = 80.0f;
constexpr float slideSeconds = 0.5f;

/// Where the marks stand, in fractions of the entry.
constexpr Vec2 lockAt{0.5f, 0.4f};
constexpr Vec2 comingSoonAt{0.5f, 0.35f};
constexpr float comingSoonScale = 0.75f;

constexpr float waitForShrink = 0.4f;
constexpr int buyTipZ = 10;
constexpr int unlockTipZ = 20;
constexpr int congratulationZ = 10;
constexpr int storeZ = 10;

const ItemSubMenu* recordOf(int house)
{
    return player().getItemSubMenuList()->getItemSubMenuByID(house);
}

bool owned(int house)
{
    return player().GetSubMenuItemStatusByID(house);
}

void addToRunningScene(Form* form, int z)
{
    if (form)
        director().runningScene()->addChild(form, z);
}

} // namespace

void HouseForm::RefreshSubMenu()
{
    _houseList->setVisible(true);
    auto* model = _panel->child<Image>(entryModelName);
    _lightTemplate = model->child<Image>("Image_light");
    _lightTemplate->setZOrder(-1);
    _houseList->removeAllChildren();
    model->setVisible(false);

    const float width = model->size().width;
    Vec2 start = _houseList->fromWorld(_panel->toWorld(model->position()));
    start.x = 0.5f * width + firstInset;

    // A house whose record is missing is left out of the row, and the next one takes its place.
    Vec2 at = start + firstShift;
    int shown = 0;
    for (const int house : _houses)
    {
        if (!addEntry(house, shown + 1, at))
            continue;
        ++shown;
        at.x += width + gap;
    }

    const float total = (width + gap) * float(shown) + gap;
    _houseList->setInnerSize({total + rowTail, _houseList->innerSize().height});
    _houseList->jumpTo(ScrollEdge::Right);
    _houseList->scrollTo(ScrollEdge::Left, slideSeconds);
}

Image* HouseForm::addEntry(int house, int position, Vec2 at)
{
    const ItemSubMenu* record = recordOf(house);
    if (!record)
    {
        logError("The house chooser has no record of house {}", house);
        return nullptr;
    }

    auto* entry = create<Image>(Picture(record->getSIcon()));
    entry->setPosition(at);
    entry->setVisible(true);
    entry->setTouchable(true);
    // Only the house itself greys while it is locked, not its lock or its price.
    entry->setCascadesColor(false);
    entry->onTouch([this](Widget& sender, TouchPhase phase) { onSelectHouseButtonClicked(sender, phase); });
    _houseList->addChild(entry, {}, house);

    markLock(entry, house);
    if (house == player().getCurrHouse())
        addLight(entry);
    if (record->getSLock() != ESubMenuLock_Unavailable)
        addNames(entry, position);
    return entry;
}

void HouseForm::markLock(Image* entry, int house)
{
    const ItemSubMenu* record = recordOf(house);
    const Size size = entry->size();
    const auto addLock = [&] {
        entry->setColor(lockedTint);
        auto* lock = create<Image>(Picture(lockPicture));
        lock->setPosition(Vec2(size.width, size.height) * lockAt);
        entry->addChild(lock, {}, HOUSE_TAG_LOCK);
    };

    switch (record->getSLock())
    {
    case ESubMenuLock_Coins:
        if (!owned(house))
        {
            addLock();
            addPriceTag(entry, record->getSPrice());
        }
        break;
    case ESubMenuLock_Earned:
        if (!owned(house))
            addLock();
        break;
    case ESubMenuLock_Unavailable:
    {
        auto* soon = create<Image>(Picture(comingSoonPicture));
        soon->setPosition(Vec2(size.width, size.height) * comingSoonAt);
        soon->setScale(comingSoonScale);
        entry->addChild(soon);
        entry->setTouchable(false);
        break;
    }
    default:
        break;
    }
}

void HouseForm::addPriceTag(Image* entry, int price)
{
    auto* tag = clone(_panel->child<Image>(entryModelName)->child<Image>("Image_gold_di"));
    tag->child<AtlasLabel>("AtlasLabel_gold")->setText(kiv::KivString::int2String(price));
    tag->setVisible(true);
    entry->addChild(tag, {}, HOUSE_TAG_PRICE);
}

void HouseForm::addLight(Image* entry)
{
    if (!entry || !_lightTemplate)
        return;
    Node* light = clone(_lightTemplate);
    light->setVisible(true);
    entry->addChild(light, -1, HOUSE_TAG_LIGHT);
}

// The name and the two numbers count the houses along the row, from 1.
void HouseForm::addNames(Image* entry, int position)
{
    Node* model = _panel->child<Image>(entryModelName);
    auto* name = create<Image>(Picture(fmt::format("res/house/world{}.png", position)));
    name->setPosition(model->child<Image>("Image_words")->position());
    entry->addChild(name);
    // The second stands behind the first: it carries the badge and the shade of the number.
    for (const char* label : {"AtlasLabel_level2", "AtlasLabel_level1"})
    {
        auto* number = clone(model->child<AtlasLabel>(label));
        number->setText(std::to_string(position));
        entry->addChild(number);
    }
}

Image* HouseForm::entryOf(int house) const
{
    return _houseList ? _houseList->findByTag<Image>(house) : nullptr;
}

void HouseForm::onSelectHouseButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
    {
        kiv::KivActions::ButtonAction(&sender);
        return;
    }
    if (phase != TouchPhase::Ended)
        return;

    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // A tap that lands while the chooser makes way or closes has nothing left to do.
    if (_state != State::Open)
        return;
    const int house = sender.tag();
    if (!JudgeSubmenuItemBuy(house) || house == player().getCurrHouse())
        return;
    pick(house);
}

void HouseForm::pick(int house)
{
    _state = State::Closing;
    if (Image* old = entryOf(player().getCurrHouse()))
    {
        if (auto* light = old->findByTag<Node>(HOUSE_TAG_LIGHT))
        {
            light->setVisible(false);
            light->removeAllChildren();
        }
    }
    player().saveHometip(false);
    notifications().post(notices::houseBadgeChanged);
    player().saveCurrHouseID(house);
    addLight(entryOf(house));
    shrinkBody(&HouseForm::onChangeHouseAndCloseCallback);
}

bool HouseForm::JudgeSubmenuItemBuy(int houseId)
{
    const ItemSubMenu* record = recordOf(houseId);
    if (!check(record != nullptr))
        return false;
    switch (record->getSLock())
    {
    case ESubMenuLock_Coins:
        if (owned(houseId))
            return true;
        // The chooser makes way for the buy tip, and waits for its answer.
        _state = State::Waiting;
        _pendingHouse = houseId;
        kiv::KivActions::BulgeNodeReverse(_panel, 0, 1);
        run(sequence(delay(waitForShrink), call([this] { openBuyTip(); })));
        return false;
    case ESubMenuLock_Earned:
        if (owned(houseId))
            return true;
        if (UnlockTipForm* tip = UIFactory::instance()->showUnlockTipForm(UnlockTipForm::FreeHouse))
            addChild(tip, unlockTipZ);
        return false;
    default:
        return true;
    }
}

void HouseForm::openBuyTip()
{
    const ItemSubMenu* record = recordOf(_pendingHouse);
    BuyTipForm* tip =
        record ? UIFactory::instance()->showBuyTipForm(record->getSPrice(), _pendingHouse) : nullptr;
    // With no tip to answer, nothing would bring the chooser back.
    if (!tip)
        return ReOpenHouseSelect();
    addToRunningScene(tip, buyTipZ);
}

void HouseForm::afterBuyItemSuccessFunc(Payload house)
{
    // Only the house that the chooser asked about is paid for, and only once.
    if (!house || *house != _pendingHouse)
        return;
    _pendingHouse = subMenuIds::none;
    const ItemSubMenu* record = recordOf(*house);
    const int price = record ? record->getSPrice() : 0;
    const int gold = player().getCurrGold();
    if (!record || gold < price)
        return ReOpenHouseSelect();

    payFor(*house, gold - price);
    refreshSubmenuLockStatus(*house);
    player().saveHometip(true);
    notifications().post(notices::houseBadgeChanged);
    addToRunningScene(UIFactory::instance()->showCongratulationForm(*house), congratulationZ);
}

// The coins and the house are saved together, so that a kill can neither take the coins without the house
// nor give the house for nothing.
void HouseForm::payFor(int house, int goldLeft)
{
    const SaveBatch batch;
    const auto* hub = dynamic_cast<SelectForm*>(UIManager::instance()->findForm(WINDOW_ID_SELECT));
    if (MenuControl* bar = hub ? hub->getMenuControl() : nullptr)
    {
        bar->setGoldTotalSum(goldLeft);
    }
    else
    {
        player().setCurrGold(goldLeft);
        player().saveTotalGoldSum();
    }
    player().SetSubMenuItemStatusByID(house, true);
}

void HouseForm::refreshSubmenuLockStatus(int houseId)
{
    Image* entry = entryOf(houseId);
    if (!entry)
        return;
    entry->setColor(white);
    for (const int mark : {HOUSE_TAG_LOCK, HOUSE_TAG_PRICE})
    {
        if (auto* child = entry->findByTag<Node>(mark))
        {
            child->setVisible(false);
            child->removeAllChildren();
        }
    }
}

void HouseForm::showStoreForm(MBCLICK_TYPE clicked, void*)
{
    UIFactory::instance()->openStoreOnYes(clicked, const_cast<int*>(&storeZ));
}

void HouseForm::showCongratulationForm()
{
    addToRunningScene(UIFactory::instance()->showCongratulationForm(_pendingHouse), congratulationZ);
}
