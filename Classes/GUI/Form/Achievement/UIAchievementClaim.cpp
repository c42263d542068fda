// The claim of an achievement's reward, and the coin shower that pays it.
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Classes/GUI/Form/Common/CoinCounter.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"

#include <string>

using namespace engine;

namespace
{

constexpr int maskZ = 20;
constexpr int coinZ = 10;
constexpr int counterZ = 11;
constexpr float counterLeftOfPurse = 200;
constexpr int firstCoinTag = 456;
constexpr float burstRise = -150;
constexpr float coinDip = -8;
constexpr float coinSpacing = 0.1f;
/// Touches stay blocked a moment after the coins are counted in.
constexpr float maskAfterCredit = 0.5f;

} // namespace

void UIAchievement::onItemTouchListener(Widget& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    Button* button = _rowButtons.at(sender.tag());
    const int id = std::stoi(button->name());
    if (stateOf(id) != State::Claimable)
        return;

    saveInt(keys::backKeyAllowed, 0);
    _paying = true;
    addChild(UIMask::create(0), maskZ, maskTag);
    _reward = player().getAchieveDateList()->getAchievementDataByID(id)->getReward();
    GoldPromise promise;
    {
        // The claim and its coins go together: a kill leaves both or neither.
        const SaveBatch batch;
        saveInt(keys::achievementClaimed(id), 1);
        if (_reward > 0)
            promise = player().promiseGold(_reward);
    }
    button->setPicture(Picture(claimedPicture));
    jiesuan(std::move(promise));
}

void UIAchievement::jiesuan(GoldPromise promise)
{
    // A reward of nothing has nothing to show.
    if (_reward <= 0)
    {
        ActionLucky();
        return;
    }

    const CoinCounter counter = CoinCounter::addTo(this, counterZ, counterTag);
    _counter = counter.panel;
    _counterLabel = counter.label;
    // Where the counter stands elsewhere, here lies the board's title: it stands on the purse's row instead,
    // at its left.
    _counter->setPosition(_counter->parent()->fromWorld(_goldIcon->worldPosition()) -
                          Vec2(counterLeftOfPurse, 0));

    CoinShower::Settings shower{
        .promise = std::move(promise),
        // From the middle of the screen, to either side of it.
        .start = _windowSize.center(),
        .burstRise = burstRise,
        .eitherSide = true,
        .dip = coinDip,
        .spacing = coinSpacing,
        .target = [this] { return _goldIcon->worldPosition(); },
        .credit = CoinShower::Credit::AtEnd,
        .coinZ = coinZ,
        .maskTag = {},
        .maskZ = maskZ,
        .counter = _counter,
        .counterLabel = _counterLabel,
        // Only the display runs ahead; the coins are the player's when the last one has landed.
        .showTotal = [this](int total) { setTotalSum(total); },
        .finished = [this] { timers().once("ActionLucky", maskAfterCredit, [this] { ActionLucky(); }); },
        .firstCoinTag = firstCoinTag,
    };
    _shower = CoinShower::start(this, std::move(shower));
}

void UIAchievement::ActionLucky()
{
    removeChildByTag(maskTag);
    saveInt(keys::backKeyAllowed, 1);
    _paying = false;
}
