/*
 * Turns a game's row number into a new layer through a table of maker functions, so the preview
 * needs no knowledge of the single game classes. The rows must stay in the order of
 * `miniGameDatas`.
 */
#include "Classes/Minigames/MiniGameMakers.h"

#include "Classes/Minigames/FindCat/MiniFindCatScene.h"
#include "Classes/Minigames/Fishing/MiniFishingScene.h"
#include "Classes/Minigames/HitMouse/MiniHitMouseScene.h"

// The table is built at the first call and returned by reference, so a caller's change to a row
// lasts.
std::array<MiniGameMaker, _miniGameDataCounts>& miniGameMakers()
{
    // Each game puts its own `create` in its row: hit the mouse, find the cat, fishing.
    static std::array<MiniGameMaker, _miniGameDataCounts> makers{
        [] { return static_cast<MiniBaseLayer*>(MiniHitMouseScene::create()); },
        [] { return static_cast<MiniBaseLayer*>(MiniFindCatScene::create()); },
        [] { return static_cast<MiniBaseLayer*>(MiniFishingScene::create()); },
    };
    return makers;
}

MiniBaseLayer* createMiniGameLayer(int index)
{
    // The array's index operator does no range check, so -1 or 3 must be caught here.
    if (index < 0 || index >= _miniGameDataCounts)
        return nullptr;
    const MiniGameMaker& maker = miniGameMakers()[index];
    return maker ? maker() : nullptr;
}
