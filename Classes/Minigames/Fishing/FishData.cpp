#include "Classes/Minigames/Fishing/FishData.h"

#include <algorithm>
#include <cmath>

namespace
{

// The first roll of each kind's band; the last kind's band runs to 99.
constexpr std::array<int, _fishDataCounts> bandStarts{0, 10, 30, 40, 50, 55, 70, 80, 95};

// Fish swim between these heights above the foot of the sea, under the boat.
constexpr float lowestFish = 100;
constexpr float fishCeiling = 680 - 50;

} // namespace

FISH_ID fishKindForRoll(int roll)
{
    int kind = 0;
    while (kind + 1 < _fishDataCounts && roll >= bandStarts[size_t(kind) + 1])
        ++kind;
    return FISH_ID(kind);
}

float drawFishHeight(float fishHeight, float lastY, float lastHalfHeight, const std::function<int()>& draw)
{
    // A fish taller than the sea still gets a height to swim at.
    const int range = std::max(int(fishCeiling - fishHeight - lowestFish), 1);
    const float clearance = lastHalfHeight + fishHeight / 2;
    float farthest = 0;
    float farthestDistance = -1;
    for (int tries = 0; tries < fishHeightDraws; ++tries)
    {
        const float y = float(draw() % range) + fishHeight / 2 + lowestFish;
        const float distance = std::abs(y - lastY);
        if (distance >= clearance)
            return y;
        if (distance > farthestDistance)
        {
            farthest = y;
            farthestDistance = distance;
        }
    }
    return farthest;
}
