// The line of the fishing game: its cast, the catch, the reel and the landing of a fish in the boat.
#include "Classes/Minigames/Common/MiniFlights.h"
#include "Classes/Minigames/Fishing/Fish.h"
#include "Classes/Minigames/Fishing/FishingLook.h"
#include "Classes/Minigames/Fishing/MiniFishingScene.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Widget/AtlasLabel.h"

#include <cmath>

using namespace engine;
using namespace fishing;

namespace
{

constexpr float castSeconds = 3.0f;
// The time that a full line takes to come in, at the pace of an empty hook.
constexpr float fullReelSeconds = 5.0f;
constexpr float degreesToRadians = 0.017453292f;
constexpr float landingSeconds = 1.0f;
constexpr float landingJump = 200;
constexpr float landingTurn = 360;
constexpr float flashStepSeconds = 0.1f;
constexpr int flashes = 3;
constexpr const char* flashFrame = "fish_attack_effect.png";
// The rewards show a moment after the fish lands.
constexpr minigames::FlightStart rewardStart{.delay = 0.2f};

// The square about a point that takes part in a catch.
Rect squareAbout(Vec2 middle, float side)
{
    return {middle - Vec2(side / 2, side / 2), {side, side}};
}

const char* badgeFrame(const _FishData& row)
{
    const bool five = row.value == 5;
    if (row.effectType == FISH_EFFECT_MINUS_TIME)
        return five ? "fish_sub_5s.png" : "fish_sub_10s.png";
    return five ? "fish_add_5s.png" : "fish_add_10s.png";
}

} // namespace

bool MiniFishingScene::onTouchBegan(const Touch&)
{
    if (_gameState != FISHING_STATE_READY)
        return false;
    castLine();
    return true;
}

void MiniFishingScene::castLine()
{
    // The swing stops where it is, and that is the way the hook goes.
    _rope->pause();
    _gameState = FISHING_STATE_CASTING;
    const float middle = _rope->size().height / 2;
    _hook->run(sequence(moveTo(castSeconds, {fullLine, middle}), moveTo(castSeconds, {restingLine, middle}),
                        call([this] { lineIsIn(); })),
               castTag);
}

Vec2 MiniFishingScene::hookTip() const
{
    const float length = _rope->size().width + _hook->size().height / 2;
    const float angle = _rope->rotation() * degreesToRadians;
    return _ropeOrigin + Vec2(std::cos(angle) * length, -std::sin(angle) * length);
}

void MiniFishingScene::tick(float)
{
    _rope->setSize({_hook->position().x, _rope->size().height});

    if (_gameState == FISHING_STATE_CASTING)
    {
        const Vec2 tip = hookTip();
        const float width = director().windowSize().width;
        if (_hook->isRunning(castTag) && (tip.x <= 0 || tip.x >= width))
        {
            _hook->stopAction(castTag);
            reelIn(1, [this] { lineIsIn(); });
        }
        if (Fish* fish = hookedFish() ? nullptr : fishAtHook())
            catchFish(fish);
    }

    // Those that have crossed the sea go, the newest first.
    for (size_t i = _pauseObjects.size(); i-- > 0;)
    {
        auto* fish = dynamic_cast<Fish*>(_pauseObjects[i].get());
        if (fish && fish->getIsFinishMove())
            removePoolFish(fish);
    }
}

Fish* MiniFishingScene::fishAtHook() const
{
    const Rect hook = squareAbout(hookTip(), _hook->size().height);
    // Of several fish at the hook, the newest bites.
    for (size_t i = _pauseObjects.size(); i-- > 0;)
    {
        auto* fish = dynamic_cast<Fish*>(_pauseObjects[i].get());
        // One that has swum out of the sea is out of sight, and no longer there to catch.
        if (!fish || fish->getIsFinishMove())
            continue;
        if (squareAbout(fish->position(), fish->size().height).intersects(hook))
            return fish;
    }
    return nullptr;
}

Fish* MiniFishingScene::hookedFish() const
{
    for (const Ptr<Node>& child : _hook->children())
        if (auto* fish = dynamic_cast<Fish*>(child.get()))
            return fish;
    return nullptr;
}

void MiniFishingScene::catchFish(Fish* fish)
{
    const Ptr<Fish> caught(fish);
    const _FishData& row = fishLevelDatas[size_t(fish->getFishID())];
    // Off the sea, which ends its swim, and onto the hook by its mouth.
    fish->removeFromParent();
    fish->setPosition({0, _hook->size().height / 2});
    fish->setAnchor(row.hookAnchor);
    fish->setScaleX(1);
    fish->setRotation(row.hookRotation);
    _hook->addChild(fish);
    removePauseObject(fish);
    fish->removeAllChildren();

    _hook->stopAllActions();
    // A catch traces the rope sound's handles, the one it stops and the one it starts; a reel from a side
    // does not.
    if (_soundid >= 0)
        logDebug("_soundid stop step20 ={}", _soundid);
    reelIn(row.reelFactor, [this] { landFish(); });
    logDebug("_soundid  2 ={}", _soundid);
}

void MiniFishingScene::reelIn(float factor, std::function<void()> end)
{
    const float seconds =
        factor * fullReelSeconds * (_rope->size().width - restingLine) / (fullLine - restingLine);
    _hook->run(sequence(moveTo(seconds, {restingLine, _rope->size().height / 2}), call(std::move(end))),
               reelTag);
    if (_soundid >= 0)
        MiniGTools::stopEffect(unsigned(_soundid));
    _soundid = int(MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true));
}

void MiniFishingScene::lineIsIn()
{
    _rope->resume();
    if (_gameState != MINI_STATE_GAMEOVER)
        _gameState = FISHING_STATE_READY;
    if (_soundid >= 0)
        MiniGTools::stopEffect(unsigned(_soundid));
    _soundid = -1;
}

void MiniFishingScene::landFish()
{
    if (const Ptr<Fish> fish = hookedFish())
    {
        const Vec2 at = _hook->toWorld(fish->position());
        fish->removeFromParent();
        fish->setPosition(at);
        addChild(fish.get(), fishZOrder);

        const _FishData& row = fishLevelDatas[size_t(fish->getFishID())];
        switch (row.effectType)
        {
        case FISH_EFFECT_STARS:
            MiniGTools::playEffect(EFFECT_MUSIC_COIN2);
            for (int star = 0; star < row.value; ++star)
                minigames::flyStar(*this, at, _labelCoin, rewardStart, [this] { onAddCoinCallback(this); });
            break;
        case FISH_EFFECT_MINUS_TIME:
            flashDamage();
            MiniGTools::playEffect(EFFECT_MUSIC_DAMAGE);
            minigames::flyClock(
                *this, at, _labelTime, spriteFrame(badgeFrame(row)),
                [this, seconds = row.value] { onSubTimeCallback(this, seconds); }, rewardStart);
            break;
        case FISH_EFFECT_PLUS_TIME:
            minigames::flyClock(
                *this, at, _labelTime, spriteFrame(badgeFrame(row)),
                [this, seconds = row.value] { onAddTimeCallback(this, seconds); }, rewardStart);
            break;
        default:
            break;
        }
        // Into the bucket, spinning away to nothing.
        fish->run(sequence(spawn(jumpTo(landingSeconds, _landingPoint, landingJump),
                                 scaleTo(landingSeconds, 0), rotateBy(landingSeconds, landingTurn)),
                           call([this](Node& landed) { removeFish(&landed); })));
    }
    lineIsIn();
}

void MiniFishingScene::removeFish(Ref* fish)
{
    if (auto* node = dynamic_cast<Node*>(fish))
        node->removeFromParent();
}

void MiniFishingScene::flashDamage()
{
    const Size window = director().windowSize();
    auto* flash = engine::create<Sprite>(spriteFrame(flashFrame));
    flash->setPosition({window.width * 0.5f, window.height * 0.5f});
    flash->setScale({window.width / flash->size().width, window.height / flash->size().height});
    addChild(flash, flashZOrder);
    flash->run(sequence(repeat(sequence(fadeOut(flashStepSeconds), fadeIn(flashStepSeconds)), flashes),
                        removeSelf()));
}
