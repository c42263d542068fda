/*
 * Decides what a lucky card holds from the configured prizes, the player's records and the numbers
 * handed in as LuckyDice. draw sends the first call ever to firstDraw, which looks for an item in
 * id order; later calls choose between one random item and the coin bands, with a small amount of
 * coins as the fallback. The mark of the first draw is the one thing saved here: giving the prize
 * to the player is left to the caller.
 */
#include "Classes/GUI/Form/Lucky/LuckyRules.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Store.h"

using namespace engine;

namespace
{

/// The draw always takes the first girl's pool.
constexpr int poolOwner = 0;
constexpr float wholeNumbers = 2147483648.0f;

/// The coin bands: the highest value of int(r x 99) in each, and its amounts. The last one takes the rest.
struct CoinBand
{
    int highest;
    int low;
    int high;
};
// Keep these in rising order of highest, because the first band that fits is taken. Values 0 to 4
// give 150 to 300 coins, 5 to 14 give 100 to 150, 15 to 34 give 70 to 100, and from 35 up the
// small amount applies.
constexpr CoinBand coinBands[] = {{4, 150, 300}, {14, 100, 150}, {34, 70, 100}};

// Cuts the fraction off: 0.257 at scale 100 gives 25. An r of exactly 1 gives the scale itself, so
// callers have to cope with that value too.
int whole(float r, int scale)
{
    return int(r * float(scale));
}

LuckyPrize smallCoins(const LuckyDice& dice)
{
    return {LuckyPrize::Coins, dice.between(LuckyRules::smallCoinsLow, LuckyRules::smallCoinsHigh)};
}

} // namespace

LuckyDice LuckyDice::engine()
{
    return {
        .uniform = [] { return float(dice().next()) / wholeNumbers; },
        .between = [](int low, int high) { return dice().between(low, high); },
    };
}

namespace LuckyRules
{

bool isConfigured()
{
    const RandomData* pools = player().getRandomDataList()->getRandomDataByID(poolOwner);
    if (!pools)
    {
        logError("the lucky draw has no pool: RandomData {} is missing", poolOwner);
        return false;
    }
    const int n = int(pools->getRLuckyPool().size());
    if (n < 2)
    {
        logError("the lucky draw needs at least 2 prizes, and its pool has {}", n);
        return false;
    }
    // The ids must run from 1 to n without a gap, since draw picks a number in that range and
    // relies on its record.
    for (int id = 1; id <= n; ++id)
    {
        const Lucky* prize = player().getLuckyDateList()->getLuckyByID(id);
        if (!prize)
        {
            logError("lucky prize {} is missing", id);
            return false;
        }
        if (!player().getItemSubMenuList()->getItemSubMenuByID(prize->getItemsubID()))
        {
            logError("lucky prize {} gives entry {}, which is missing", id, prize->getItemsubID());
            return false;
        }
    }
    return true;
}

int prizeCount()
{
    const RandomData* pools = player().getRandomDataList()->getRandomDataByID(poolOwner);
    return pools ? int(pools->getRLuckyPool().size()) : 0;
}

int prizeItem(int id)
{
    const Lucky* prize = player().getLuckyDateList()->getLuckyByID(id);
    return prize ? prize->getItemsubID() : -1;
}

bool canWin(int id)
{
    // The two checks are separate because an item can be owned without having been won in a draw.
    return player().readLuckyID(id) != id && !player().GetSubMenuItemStatusByID(prizeItem(id));
}

LuckyPrize draw(const LuckyDice& dice)
{
    if (!store().getBool(keys::firstLuckyDraw))
        return firstDraw(dice);

    if (store().getInt(keys::luckyPrizesWon) >= prizesRecordedForCoinsOnly)
        return coinsFromBands(dice);
    // Values 0 to 24 go on to try for an item; 25 and up, a rounded-up 100 included, give coins.
    if (whole(dice.uniform(), 100) >= itemAttemptPercent)
        return coinsFromBands(dice);
    // One try: a prize that cannot be won gives a few coins, not another try.
    const int id = dice.between(1, prizeCount());
    if (canWin(id))
        return {LuckyPrize::Item, prizeItem(id)};
    return smallCoins(dice);
}

// The last prize is never looked at, so that the first draw cannot give it.
LuckyPrize firstDraw(const LuckyDice& dice)
{
    // Marked before the search, so that the first draw counts as made even when it ends in coins.
    saveBool(keys::firstLuckyDraw, true);
    for (int id = 1; id < prizeCount(); ++id)
        if (canWin(id))
            return {LuckyPrize::Item, prizeItem(id)};
    return smallCoins(dice);
}

LuckyPrize coinsFromBands(const LuckyDice& dice)
{
    const int c = whole(dice.uniform(), 99);
    for (const CoinBand& band : coinBands)
        if (c <= band.highest)
            return {LuckyPrize::Coins, dice.between(band.low, band.high)};
    return smallCoins(dice);
}

} // namespace LuckyRules
