// The room screen's coin showers: the reward of the result screen, and coins won elsewhere while a room
// shows. Both are the game's one shower, and both hold their coins as owed until they have landed.
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Common/CoinCounter.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"

using namespace engine;

namespace
{

/// The reward's coins burst upwards from its chest; coins won elsewhere fall from a little left of and above
/// the middle of the screen.
constexpr float rewardBurstRise = 50;
constexpr Vec2 wonCoinsFromMiddle{-100, 100};
constexpr float wonBurstRise = -150;
constexpr int storeZ = 5;
constexpr int videoOfferZ = 10;

} // namespace

// Every room screen that is alive hears of coins won elsewhere, the hidden ones too, and only one of them
// pays: the first shown on stage, or else the first on stage.
bool GameForm::paysWonGold() const
{
    const GameForm* fallback = nullptr;
    for (const WINDOW_ID room : {WINDOW_ID_SPA, WINDOW_ID_MAKEUP, WINDOW_ID_DRESS, WINDOW_ID_CAMERA})
    {
        const auto* form = dynamic_cast<const GameForm*>(UIManager::instance()->findForm(room));
        if (!form || !form->isOnStage())
            continue;
        if (form->isVisible())
            return form == this;
        fallback = fallback ? fallback : form;
    }
    return fallback == this;
}

// The coins won elsewhere have a shower of their own: the reward that the result screen may still be
// offering stays as it is, and so does the screen.
void GameForm::showluckyglob(Payload amount)
{
    if (!paysWonGold())
        return;
    SceneManager::instance()->removeUnusedTextures();
    const int gold = amount.value_or(0);
    creatglobui();
    const Vec2 start = director().windowSize().center() + wonCoinsFromMiddle;
    startShower(gold, start, wonBurstRise, true, [this] { hideGoldPlusAction(); });
}

void GameForm::showGoldCreateAction()
{
    creatglobui();
    const Vec2 start =
        _rewardGold ? fromWorld(_rewardGold->worldPosition()) : director().windowSize().center();
    startShower(_reward, start, rewardBurstRise, false, [this] {
        hideGoldPlusAction();
        finishRewardPayout();
    });
}

void GameForm::startShower(int gold, Vec2 start, float burstRise, bool masked, std::function<void()> finished)
{
    CoinShower::Settings shower{
        .promise = player().promiseGold(gold),
        .start = start,
        .burstRise = burstRise,
        .spacing = CoinShower::usualSpacing(gold),
        .target = [this] { return _hud ? _hud->getGoldImgWorldPos() : Vec2(); },
        .credit = CoinShower::Credit::EachCoin,
        .coinZ = coinZOrder,
        .maskTag = masked ? std::optional<int>(maskTag) : std::nullopt,
        .maskZ = maskZOrder,
        .counter = _coinCounterPanel,
        .counterLabel = _coinCounterLabel,
        // Every room's bar shows the new total, the hidden ones too.
        .showTotal = [](int) { notifications().post(notices::goldTotalChanged, player().getCurrGold()); },
        .finished = std::move(finished),
    };
    CoinShower::start(this, std::move(shower));
}

void GameForm::creatglobui()
{
    const CoinCounter counter = CoinCounter::addTo(this, coinCounterZOrder, coinCounterTag);
    _coinCounterRoot = counter.root;
    _coinCounterPanel = counter.panel;
    _coinCounterLabel = counter.label;
}

// What the reward source asks for once coins have landed: the store after its video, or the gift video once
// more after a treasure box.
void GameForm::hideGoldPlusAction()
{
    switch (player().getimNotification())
    {
    case ERewardSource_Store:
        if (Scene* scene = SceneManager::instance()->getCurrScene())
            if (Form* storeForm = UIFactory::instance()->showStoreForm())
                scene->addChild(storeForm, storeZ);
        break;
    case ERewardSource_GiftBox:
        if (_hud)
            _hud->hiddenbox();
        if (VideoForm* offer =
                UIFactory::instance()->showVideoForm(VideoForm::giftVideo, player().getimlucky()))
            addChild(offer, videoOfferZ);
        break;
    default:
        break;
    }
}

void GameForm::finishRewardPayout()
{
    if (!_rewardImage || !_rewardImage->isVisible())
        return;
    moveJiesuanAction();
    if (_hud)
    {
        _hud->setCommonPanelVisible(true);
        _hud->setSettingBtnVisible(true);
        _hud->setStoreBtnVisible(true);
    }
}
