/*
 * Pays out a gold promise as a shower of coin pictures. start adds the shower to the screen and
 * bursts the coins out; after a pause, fly sends them one by one to the target. Each landing
 * advances the counter and the shown total, and the last one leads to finish, which settles the
 * promise, clears the mask and calls the caller back. The destructor settles too, for a shower
 * that goes before its end.
 */
#include "Classes/GUI/Form/Common/CoinShower.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{

constexpr const char* coinPicture = "res/common/common_button_gold.png";

constexpr float burstTime = 0.1f;
constexpr float settleTime = 0.05f;
constexpr float settleRise = 20;
constexpr float burstRight = 150;
constexpr int burstSpread = 100;
/// Thrown either way, a coin goes at least this far from the start.
constexpr float leastSideways = 50;
constexpr float pauseAfterBurst = 0.5f;

constexpr float dipTime = 0.1f;
constexpr float flightTime = 0.15f;
constexpr float showerSeconds = 3.0f;
constexpr float fewCoinsSpacing = 0.06f;

constexpr float pulseStep = 0.02f;
constexpr float pauseAfterLast = 0.1f;

} // namespace

CoinShower* CoinShower::start(Node* screen, Settings settings)
{
    if (!check(screen != nullptr))
        return nullptr;
    auto* shower = create<CoinShower>(std::move(settings));
    shower->_screen = screen;
    // Without a tag the shower adds no mask and leaves the back key alone; UIAchievement does this
    // and handles both itself.
    if (shower->_settings.maskTag)
        screen->addChild(UIMask::create(0), shower->_settings.maskZ, *shower->_settings.maskTag);
    screen->addChild(shower, shower->_settings.coinZ);
    shower->burst();
    return shower;
}

int CoinShower::coinsFor(int amount)
{
    return std::clamp(amount, 0, mostCoins);
}

float CoinShower::usualSpacing(int amount)
{
    // Below the cap the gap is fixed, so 10 coins set off within 0.54 seconds; from the cap on,
    // the gaps share out three seconds.
    return amount >= mostCoins ? showerSeconds / mostCoins : fewCoinsSpacing;
}

float CoinShower::spreadSpacing(int amount)
{
    // Ten coins leave 0.3 seconds apart. The lower bound of 1 keeps an amount of zero from
    // dividing by zero.
    return showerSeconds / float(std::max(coinsFor(amount), 1));
}

int CoinShower::coinTag(int index) const
{
    return _settings.firstCoinTag + index;
}

// The parameter has been moved from, so the rest reads the member: _settings must be declared
// before the others, and _amount before _coins.
CoinShower::CoinShower(Settings settings)
    : _settings(std::move(settings)), _amount(_settings.promise.remaining()), _coins(coinsFor(_amount)),
      _counter(_settings.counter), _counterLabel(_settings.counterLabel)
{}

// A shower that goes with its screen takes its mask along, so the back key, shut while the mask stood, opens
// again.
CoinShower::~CoinShower()
{
    _settings.promise.settle();
    if (_settings.maskTag && !_finished)
        saveInt(keys::backKeyAllowed, 1);
}

void CoinShower::burst()
{
    // Nothing to pay still ends the shower, so that its mask does not stay for good.
    if (_coins == 0)
    {
        // A direct call would remove the shower and run the caller's callback before start has
        // returned the pointer.
        timers().once("finish", 0, [this] { finish(); });
        return;
    }
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_BKBCHUXIAN);
    for (int index = 0; index < _coins; ++index)
    {
        auto* coin = create<Image>(Picture(coinPicture));
        coin->setPosition(_settings.start);
        coin->setOpacity(0);
        addChild(coin, 0, coinTag(index));
        coin->run(sequence(spawn(fadeIn(burstTime), moveBy(burstTime, burstOffset())),
                           moveBy(settleTime, {0, settleRise})));
    }
    timers().once("fly", pauseAfterBurst, [this] { fly(); });
}

Vec2 CoinShower::burstOffset() const
{
    // Only seen, so it takes nothing from the numbers of the game's rules. The sideways draw comes first.
    const float sideways = decorationDice().fraction();
    // A draw of 0.42 gives 150 - 42 = 108.
    float right = burstRight - std::floor(burstSpread * sideways);
    if (_settings.eitherSide)
    {
        // From 100 down to -99, and then pushed away from the start.
        const float across = burstRight - leastSideways - std::floor(2 * burstSpread * sideways);
        // A draw of 0.25 gives 50 and then 100; a draw of 0.75 gives -50 and then -100.
        right = across > 0 ? across + leastSideways : across - leastSideways;
    }
    const float up = _settings.burstRise - std::floor(burstSpread * decorationDice().fraction());
    return {right, up};
}

void CoinShower::fly()
{
    // Read before any coin is credited, so that adding the landed amount gives the right total in
    // either credit mode.
    _goldBefore = player().getCurrGold();
    const Vec2 target = fromWorld(_settings.target ? _settings.target() : Vec2());
    for (int index = 0; index < _coins; ++index)
    {
        Node* coin = findByTag(coinTag(index));
        if (!coin)
            continue;
        // With a spacing of 0.1, the coin of index 3 leaves after 0.3 seconds and lands 0.25
        // seconds later.
        coin->run(sequence(delay(float(index) * _settings.spacing),
                           call([] { SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_BKBFEIRU); }),
                           moveBy(dipTime, {0, _settings.dip}),
                           spawn(moveTo(flightTime, target), scaleTo(flightTime, 1)),
                           call([this, index] { land(index); })));
    }
}

// For 120 gold on 50 pictures, index 0 would show 1 + 70 = 71 and index 49 the full 120. Crediting
// the difference from _landed pays 71 first and then 1 for each coin.
void CoinShower::land(int index)
{
    // With more coins than pictures, the first to land brings all those that have none.
    const int shown = index + 1 + (_amount - _coins);
    removeChildByTag(coinTag(index));
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_BKBZENGJIA);
    if (_settings.credit == Credit::EachCoin)
        _settings.promise.credit(shown - _landed);
    _landed = shown;

    if (auto* label = _counterLabel.get())
        label->setText(std::to_string(shown));
    if (auto* counter = _counter.get())
    {
        counter->setVisible(true);
        // Coins can land faster than the 0.06-second pulse runs, so the old pulse is stopped
        // before a new one starts.
        counter->stopAllActions();
        counter->run(sequence(scaleTo(pulseStep, 0.8f), scaleTo(pulseStep, 1.5f), scaleTo(pulseStep, 1)));
    }
    if (_settings.showTotal)
        _settings.showTotal(_goldBefore + shown);
    // The wait of 0.16 seconds lets the last pulse end before finish hides the counter.
    if (shown >= _amount)
        timers().once("finish", 3 * pulseStep + pauseAfterLast, [this] { finish(); });
}

void CoinShower::finish()
{
    // Tells the destructor that the mask and the back key have been dealt with here.
    _finished = true;
    _settings.promise.settle();
    if (auto* counter = _counter.get())
        counter->setVisible(false);

    // Moved into a local because removeFromParent may destroy the shower along with _settings;
    // from there on, only locals are used.
    const std::function<void()> finished = std::move(_settings.finished);
    if (const Ptr<Node> screen = _screen.lock())
    {
        if (_settings.maskTag && screen->findByTag(*_settings.maskTag))
        {
            screen->removeChildByTag(*_settings.maskTag);
            saveInt(keys::backKeyAllowed, 1);
        }
    }
    removeFromParent();
    if (finished)
        finished();
}
