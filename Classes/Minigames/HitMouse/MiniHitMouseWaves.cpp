// The mice of hit the mouse: the waves, their runs, the strike, and the escapes.
#include "Classes/Minigames/Common/MiniFlights.h"
#include "Classes/Minigames/HitMouse/MiniHitMouseScene.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleBatch.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Widget/AtlasLabel.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr const char* rigName = "HitMouseAni";
constexpr const char* boomFile = "Minigames/HitMouse/effect_dalaoshu_bao_add.plist";
constexpr const char* starFile = "Minigames/HitMouse/effect_dalaoshu_star.plist";
constexpr int hammerStrike = 0;
// Mice come up from below the ground and run this far past its top.
constexpr float startY = -100;
// runOf() adds this to the ground's height for the whole rise, which is counted from startY: with
// a ground 600 high the rise is 750, and a run from -100 ends at 650.
constexpr float runPastGround = 150;
// The first waves bring one slow mouse each; every fourth wave after them may bring two.
constexpr int easyWaves = 4;
// Tested against the number of waves already sent, so 4, 8 and 12 match: the fifth, ninth and
// thirteenth wave.
constexpr int pairEvery = 4;
constexpr float secondMouseDelay = 0.2f;

struct Kind
{
    float runSeconds;
    int escapeCost;
    int stars;
    const char* badge;
};

const Kind& kindOf(MOUSE type)
{
    static const Kind slow{6.0f, 2, 1, "ani_suzi_2s.png"};
    static const Kind zigzag{3.0f, 5, 2, "ani_suzi_5s.png"};
    static const Kind fast{1.5f, 10, 3, "ani_suzi_10s.png"};
    switch (type)
    {
    case MOUSE_ZIGZAG:
        return zigzag;
    case MOUSE_FAST:
        return fast;
    default:
        return slow;
    }
}

// Half of the mice are slow, three in ten change lanes, two in ten are fast.
MOUSE mixedKind(int roll)
{
    // Rolls of 49, 50, 79 and 80 give slow, zigzag, zigzag and fast; 149 counts as 49.
    const int percent = roll % 100;
    return percent < 50 ? MOUSE_SLOW : percent < 80 ? MOUSE_ZIGZAG : MOUSE_FAST;
}

void burst(ParticleBatch* batch, const char* file, Vec2 at)
{
    auto* particles = create<ParticleSystem>(file);
    particles->setRemovesWhenFinished(true);
    particles->setPosition(at);
    batch->addChild(particles);
}

} // namespace

void MiniHitMouseScene::createMouseWave(float)
{
    int count = 1;
    if (_waveCount > 0 && _waveCount % pairEvery == 0)
        count = dice().next() % 2 == 1 ? 2 : 1;
    _waveLanes.clear();
    for (int i = 0; i < count; ++i)
    {
        const int roll = dice().next();
        const MOUSE type = _waveCount < easyWaves ? MOUSE_SLOW : mixedKind(roll);
        Mouse* mouse = Mouse::create(rigName, type);
        if (!mouse)
            continue;
        mouse->playRunAnimation();
        int lane = dice().next() % laneCount;
        // Draws again until the lane is free. This ends because a wave has at most two mice for
        // four lanes; with more mice than laneCount it would not.
        while (std::ranges::count(_waveLanes, lane))
            lane = dice().next() % laneCount;
        _waveLanes.push_back(lane);
        // A second mouse waits from 0.2 to 1.19 seconds: a roll of 157 gives 0.57 + 0.2 = 0.77.
        const float startDelay = i == 0 ? 0 : float(dice().next() % 100) / 100 + secondMouseDelay;
        launchMouse(mouse, lane, startDelay);
    }
    ++_waveCount;
}

void MiniHitMouseScene::launchMouse(Mouse* mouse, int lane, float startDelay)
{
    mouse->setPosition({_laneCenterX[lane], startY});
    _gamePanel->addChild(mouse, mouseZOrder);
    Action run = runOf(*mouse, lane);
    mouse->run(
        sequence(delay(startDelay), std::move(run), call([this, mouse] { onMouseFinishAction(mouse); })));
    // This list does double work: it stops the mouse in a pause, and hitCheck() finds its targets
    // in it.
    addPauseObject(mouse);
}

Action MiniHitMouseScene::runOf(const Mouse& mouse, int lane) const
{
    const float rise = _groundHeight + runPastGround;
    const float seconds = kindOf(mouse.getMouse()).runSeconds;
    if (mouse.getMouse() != MOUSE_ZIGZAG)
        return moveBy(seconds, {0, rise});

    // Up, a step into the next lane, and up again, all at the one speed.
    const int spread = std::max(int(_groundHeight / 4), 1);
    // With a ground of 600 the turn comes 300 to 449 units up. The spread is at least 1, so the
    // remainder is defined for a very low ground too.
    const float first = _groundHeight / 2 + float(dice().next() % spread);
    const float second = rise - first;
    int side = dice().next() % 2 == 1 ? 1 : -1;
    if (lane == 0)
        side = 1;
    else if (lane == laneCount - 1)
        side = -1;
    // The kind's seconds cover the rise alone, and the step aside comes on top: 3 seconds for 750
    // units is 0.004 a unit, so a lane 160 wide adds 0.64 seconds.
    const float perUnit = seconds / rise;
    return sequence(moveBy(first * perUnit, {0, first}), moveBy(_laneWidth * perUnit, {side * _laneWidth, 0}),
                    moveBy(second * perUnit, {0, second}));
}

void MiniHitMouseScene::onMouseFinishAction(Ref* ref)
{
    auto* mouse = dynamic_cast<Mouse*>(ref);
    if (!mouse)
        return;
    MiniGTools::playEffect(EFFECT_MUSIC_ESCAPE);
    const Kind& kind = kindOf(mouse->getMouse());
    const int cost = kind.escapeCost;
    // The seconds are taken in the flight's callback, not here. It holds a copy of the cost and
    // not the mouse, which is removed below.
    minigames::flyClock(*this, onLayer(mouse->position()), _labelTime, Picture(spriteFrame(kind.badge)),
                        [this, cost] {
                            _time.take(cost);
                            refresh();
                            MiniGTools::playEffect(EFFECT_MUSIC_DECREASETIME);
                        },
                        {.anchor = {1, 0.5f}});
    removeMouse(mouse);
}

void MiniHitMouseScene::removeMouse(Ref* ref)
{
    auto* mouse = dynamic_cast<Node*>(ref);
    if (!mouse)
        return;
    // The pause list still holds the mouse while it leaves its parent, so its entry there is
    // dropped last.
    mouse->removeFromParent();
    removePauseObject(mouse);
}

void MiniHitMouseScene::hitCheck()
{
    _hammer->play(hammerStrike);
    if (_hitLane < 0 || _pauseObjects.empty())
        return;
    const Rect zone = _laneRects[_hitLane];
    // A copy: a hit changes nothing in the list, but the sounds and flights may run any code.
    const std::vector<Ptr<Node>> mice = _pauseObjects;
    for (auto each = mice.rbegin(); each != mice.rend(); ++each)
    {
        auto* mouse = dynamic_cast<Mouse*>(each->get());
        // A fallen mouse stays in the list until its fall ends, so the state keeps it from being
        // hit twice.
        if (!mouse || mouse->getState() != MOUSESTATE_ALIVE)
            continue;
        // Both rectangles are in the game panel's space. The lane's own sound is played for each
        // living mouse outside the zone, so a tap that hits one mouse while another runs elsewhere
        // plays both sounds.
        if (mouse->collisionRect().intersects(zone))
            strike(*mouse);
        else
            MiniGTools::playEffect(EFFECT_MUSIC(EFFECT_MUSIC_HIT1 + _hitLane));
    }
}

void MiniHitMouseScene::strike(Mouse& mouse)
{
    // Dropping the run also drops the call at its end, so a mouse that is hit costs no time.
    mouse.stopAllActions();
    mouse.setState(MOUSESTATE_HIT);
    mouse.playDieAnimation();
    // Set after playDieAnimation(), which clears the end callback; the other way round, the fallen
    // mouse would stay on the board.
    mouse.setMovementCallback([this](Mouse& armature, MouseMovement movement, const std::string& name) {
        movementCallback(armature, movement, name);
    });
    MiniGTools::playEffect(EFFECT_MUSIC_HITMOUSE);
    const Vec2 at = onLayer(mouse.position());
    burst(_boomBatch, boomFile, at);
    burst(_starBatch, starFile, at);
    MiniGTools::playEffect(EFFECT_MUSIC_COIN2);
    flyStars(mouse);
}

void MiniHitMouseScene::flyStars(const Mouse& mouse)
{
    const Vec2 at = onLayer(mouse.position());
    for (int star = 0; star < kindOf(mouse.getMouse()).stars; ++star)
        minigames::flyStar(*this, at, _labelCoin);
}

void MiniHitMouseScene::movementCallback(Mouse& armature, MouseMovement movement, const std::string& name)
{
    if (movement != MouseMovement::Complete)
        return;
    logDebug("finishAniName={}", name);
    // The mouse is taken away from inside its own animation's report of its end, which goes on after this
    // returns: it is kept until the frame is over.
    keepForFrame(Ptr<Ref>(&armature));
    removeMouse(&armature);
}

Vec2 MiniHitMouseScene::onLayer(Vec2 inPanel) const
{
    // Bursts and flights stand on the layer and mice in the panel, so the point goes through world
    // space.
    return fromWorld(_gamePanel->toWorld(inPanel));
}
