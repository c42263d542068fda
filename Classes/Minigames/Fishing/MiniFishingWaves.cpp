// The fish of the fishing game: the waves that bring them across the sea, and their going.
#include "Classes/Minigames/Fishing/Fish.h"
#include "Classes/Minigames/Fishing/FishingLook.h"
#include "Classes/Minigames/Fishing/MiniFishingScene.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/FrameAnimation.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

using namespace engine;
using namespace fishing;

namespace
{

// Every third wave after the first brings a shoal.
constexpr int shoalEvery = 3;

int roll()
{
    return dice().next();
}

// A clock that a time fish carries on its side, at the spot its picture keeps for it.
void addTimeBadge(Fish& fish, const _FishData& row)
{
    const Size size = fish.size();
    const bool minus = row.effectType == FISH_EFFECT_MINUS_TIME;
    if (!minus && row.effectType != FISH_EFFECT_PLUS_TIME)
        return;
    const FrameAnimation* animation =
        cache<FrameAnimation>().find(minus ? minusTimeAnimation : plusTimeAnimation);
    if (!animation)
        return;
    auto* badge = create<Sprite>();
    badge->setPosition(minus ? Vec2(0.7f * size.width, 0.44f * size.height)
                             : Vec2(0.5f * size.width, 0.5f * size.height));
    fish.addChild(badge);
    badge->run(forever(animate(animation)));
}

} // namespace

void MiniFishingScene::createWaveFish(float)
{
    int count = 1;
    if (_waveCount > 0 && _waveCount % shoalEvery == 0)
        count = roll() % 2 ? 3 : 2;

    const float width = director().windowSize().width;
    for (int i = 0; i < count; ++i)
    {
        const FISH_ID kind = fishKindForRoll(roll() % 100);
        const _FishData& row = fishLevelDatas[size_t(kind)];
        Fish* fish = Fish::create(row.frameName, kind);
        // A sheet without this fish leaves it out, and the wave goes on with the others.
        if (!check(fish != nullptr))
            continue;
        addChild(fish, fishZOrder);
        addTimeBadge(*fish, row);

        const Size size = fish->size();
        const float y = drawFishHeight(size.height, _lastFishY, _lastFishHalfHeight, roll);
        _lastFishY = y;
        _lastFishHalfHeight = size.height / 2;

        Vec2 crossing(width + size.width, 0);
        if (roll() % 10 < 5)
        {
            fish->setDirection(FISH_DIRECTION_LEFT);
            fish->setPosition({width + size.width / 2, y});
            crossing = -crossing;
        }
        else
        {
            fish->setDirection(FISH_DIRECTION_RIGHT);
            fish->setScaleX(-1);
            fish->setPosition({-size.width / 2, y});
        }

        const float wait = i == 0 ? 0 : float(roll() % 30) / 100 + 0.1f;
        fish->run(sequence(delay(wait), moveBy(row.swimTime, crossing),
                           call([this](Node& swum) { onFishFinishAction(&swum); })));
        addPauseObject(fish);
    }
    ++_waveCount;
}

void MiniFishingScene::onFishFinishAction(Ref* fish)
{
    if (auto* swum = dynamic_cast<Fish*>(fish))
    {
        swum->setIsFinishMove(true);
        swum->setVisible(false);
    }
}

void MiniFishingScene::removePoolFish(Ref* fish)
{
    auto* node = dynamic_cast<Node*>(fish);
    if (!node)
        return;
    const Ptr<Node> going(node);
    removePauseObject(node);
    node->removeFromParent();
}
