#include "Classes/Minigames/FindCat/FindCatLevels.h"

#include <algorithm>

namespace
{

// Rows written out from runs of equal levels, so that the table reads as the game grows harder.
struct Run
{
    int last;
    int boxCount;
    int swapCount;
    float swapTime;
    int stars;
};

// Up to the last level of each run: boxes, swaps, seconds a swap, stars.
constexpr Run runs[] = {
    {1, 2, 1, 0.75f, 1}, {2, 2, 2, 0.75f, 1}, {3, 2, 3, 0.75f, 1}, {4, 2, 3, 0.75f, 2}, {5, 2, 4, 0.75f, 2},
    {6, 3, 4, 0.5f, 2},  {7, 3, 4, 0.5f, 3},  {13, 3, 5, 0.5f, 3}, {15, 3, 6, 0.5f, 3}, {18, 4, 6, 0.3f, 4},
    {25, 4, 7, 0.3f, 4}, {29, 4, 8, 0.3f, 4}, {30, 4, 8, 0.3f, 5},
};

std::array<_CatLevelData, 30> levelsFromRuns()
{
    std::array<_CatLevelData, 30> levels{};
    int level = 1;
    for (const Run& run : runs)
        for (; level <= run.last; ++level)
            levels[size_t(level - 1)] = {level, run.boxCount, run.swapCount, run.swapTime, run.stars};
    return levels;
}

// Two boxes stand a little in from the quarters: the cat hops into hers from its right, and at the quarter
// she would start partly off a narrow screen.
const CatSlots twoBoxes{{{{0.296875f, 0.4f}, {0.703125f, 0.4f}}}, 1.0f};
const CatSlots threeBoxes{{{{0.25f, 0.2f}, {0.75f, 0.2f}, {0.5f, 0.6f}}}, 0.9f};
const CatSlots fourBoxes{{{{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.6f}, {0.8f, 0.6f}}}, 0.8f};

} // namespace

const std::array<_CatLevelData, 30> catLevelDatas = levelsFromRuns();

std::array<engine::Vec2, maxCatBoxes> _points{};

const CatSlots& catSlotsFor(int boxCount)
{
    if (boxCount <= 2)
        return twoBoxes;
    return boxCount == 3 ? threeBoxes : fourBoxes;
}

void placeCatSlots(int boxCount, engine::Size window)
{
    const CatSlots& slots = catSlotsFor(boxCount);
    for (size_t slot = 0; slot < _points.size(); ++slot)
        _points[slot] = slots.points[slot] * window.extent();
}
