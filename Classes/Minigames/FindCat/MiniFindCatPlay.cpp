#include "Classes/Minigames/Common/MiniFlights.h"
#include "Classes/Minigames/FindCat/Box.h"
#include "Classes/Minigames/FindCat/FindCatLevels.h"
#include "Classes/Minigames/FindCat/MiniFindCatScene.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/AtlasLabel.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr const char* boxRig = "FindCatAni";
constexpr float boxLayerScaleSeconds = 0.2f;
// From a level's start to its first swap: both start animations end before it.
constexpr float showSeconds = 2.0f;
// From a pick to the next level or to the game-over panel.
constexpr float afterPickSeconds = 2.0f;
// The other boxes open this long after a wrong pick.
constexpr float revealDelay = 0.5f;
constexpr float pulseScale = 1.1f;
constexpr float pulseSeconds = 0.2f;
// Stars show this long after the pick, with their chime.
constexpr float starDelay = 0.5f;

const _CatLevelData& levelRow(int level)
{
    return catLevelDatas[size_t(std::clamp(level, 1, _levelDataCounts) - 1)];
}

} // namespace

Box* MiniFindCatScene::getBoxByIndex(int slot) const
{
    for (const Ptr<Node>& node : _pauseObjects)
        if (auto* box = dynamic_cast<Box*>(node.get()); box && box->getTarget() == slot)
            return box;
    return nullptr;
}

void MiniFindCatScene::createBoxWave()
{
    logDebug("=====FindCatGame::createBoxWave=====");
    for (auto held = _pauseObjects.rbegin(); held != _pauseObjects.rend(); ++held)
        if ((*held)->parent())
            (*held)->removeFromParent();
    _pauseObjects.clear();

    const _CatLevelData& row = levelRow(_level);
    _boxCount = row.boxCount;
    _swapTime = row.swapTime;
    _BOX_SWAP_COUNT = row.swapCount;

    placeCatSlots(_boxCount, director().windowSize());
    _boxLayer->run(scaleTo(boxLayerScaleSeconds, catSlotsFor(_boxCount).scale));

    _catSlot = dice().next() % _boxCount;
    for (int slot = 0; slot < _boxCount; ++slot)
    {
        Box* box = Box::create(boxRig, slot == _catSlot ? BOXSTATE_CAT : BOXSTATE_EMPTY);
        if (!box)
            continue;
        box->setPosition(_points[size_t(slot)]);
        box->setTarget(slot);
        _boxLayer->addChild(box, _zOrers[size_t(slot)]);
        addPauseObject(box);
    }

    _gameState = FINDCAT_STATE_BUSY;
    _isCatFound = false;
    _cSwapeCount = 0;
    for (const Ptr<Node>& box : _pauseObjects)
        static_cast<Box&>(*box).playInitAnimation();
    run(sequence(delay(showSeconds), call([this] { randomSwapeBox(); })));
    ++_level;
}

void MiniFindCatScene::randomSwapeBox()
{
    const int from = _cSwapeCount == 0 ? _catSlot : dice().next() % _boxCount;
    int to = dice().next() % _boxCount;
    while (to == from)
        to = dice().next() % _boxCount;

    Box* first = getBoxByIndex(from);
    Box* second = getBoxByIndex(to);
    // The last swap's move may not have ended in this frame: it ends now, on its slot.
    for (Box* box : {first, second})
        if (box && box->hasActions())
        {
            box->stopAllActions();
            box->setPosition(_points[size_t(box->getTarget())]);
            box->setZOrder(_zOrers[size_t(box->getTarget())]);
        }
    if (!first || !second)
    {
        logDebug("error ，target is null");
        return;
    }

    ++_cSwapeCount;
    first->setTarget(to);
    second->setTarget(from);
    first->setZOrder(_zOrers[size_t(to)]);
    first->run(moveTo(_swapTime, _points[size_t(to)]));
    second->setZOrder(_zOrers[size_t(from)]);
    second->run(moveTo(_swapTime, _points[size_t(from)]));
    run(sequence(delay(_swapTime), call([this] { afterSwap(); })));
}

void MiniFindCatScene::afterSwap()
{
    logDebug("_cSwapeCount={}  ,_BOX_SWAP_COUNT={}  ", _cSwapeCount, _BOX_SWAP_COUNT);
    if (_cSwapeCount < _BOX_SWAP_COUNT)
    {
        randomSwapeBox();
        return;
    }
    logDebug("swape finished");
    _gameState = FINDCAT_STATE_PICKING;
    // The boxes swell once: the child may choose now.
    for (const Ptr<Node>& box : _pauseObjects)
        box->run(sequence(scaleTo(pulseSeconds, pulseScale), scaleTo(pulseSeconds, 1)));
}

bool MiniFindCatScene::onTouchBegan(const Touch& touch)
{
    if (_gameState != FINDCAT_STATE_PICKING)
        return false;
    // The boxes are tried where they are drawn: the box layer stands smaller about its middle as the levels
    // grow, and a box's rectangle is in the layer's own space.
    const Vec2 onLayer = _boxLayer->fromWorld(touch.location);
    for (const int slot : _checkSeq)
    {
        Box* box = getBoxByIndex(slot);
        if (box && box->collisionRect().contains(onLayer))
        {
            pick(*box);
            break;
        }
    }
    return true;
}

void MiniFindCatScene::pick(Box& picked)
{
    _gameState = FINDCAT_STATE_BUSY;
    picked.setSelected(true);
    if (picked.getState() == BOXSTATE_EMPTY)
    {
        picked.playOpenWrongAnimation(0);
        MiniGTools::playEffect(EFFECT_MUSIC_JUNK);
        // Then she shows where she was.
        for (const Ptr<Node>& node : _pauseObjects)
            if (auto& box = static_cast<Box&>(*node); !box.getSelected())
                box.playOpenAnimation(revealDelay);
    }
    else
    {
        picked.playOpenAnimation(0);
        _isCatFound = true;
        MiniGTools::playEffect(EFFECT_MUSIC_CATMIAOMIAO);
        // `_level` already counts the next level.
        flyStars(picked, levelRow(_level - 1).stars);
    }

    run(sequence(delay(afterPickSeconds), call([this] {
                     if (_isCatFound)
                         createBoxWave();
                     else
                         showGameOverPanel();
                 })));
}

void MiniFindCatScene::flyStars(const Box& from, int stars)
{
    // They leap from where the box is drawn.
    const Vec2 start = fromWorld(from.worldPosition());
    for (int star = 0; star < stars; ++star)
        minigames::flyStar(*this, start, _labelCoin, {.delay = starDelay, .chime = true});
}
