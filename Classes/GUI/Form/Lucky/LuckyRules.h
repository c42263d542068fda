#pragma once

#include <functional>

/// What one card of the lucky draw holds: an `ItemSubMenu` entry, or an amount of coins.
struct LuckyPrize
{
    enum Kind : int
    {
        Item = 1,
        Coins = 2,
    };

    int kind = Coins;
    /// The entry's id for an item, the amount for coins.
    int value = 0;

    bool operator==(const LuckyPrize&) const = default;
};

/// The numbers that a draw is made of, the engine's unless a test gives its own.
struct LuckyDice
{
    /// A number from 0 to 1. Made from a whole number below 2^31 as a float, it can round up to exactly 1.
    std::function<float()> uniform;
    /// A whole number from `low` to `high`, both included.
    std::function<int(int low, int high)> between;

    /// The engine's numbers for the game's rules.
    static LuckyDice engine();
};

/// The rules by which the lucky draw fills its cards, from the prizes of the configuration and what the
/// player has already won or owns.
namespace LuckyRules
{

/// An item can be drawn while fewer prizes than this have been recorded.
inline constexpr int prizesRecordedForCoinsOnly = 64;
/// Out of a hundred, the chance that a draw tries for an item.
inline constexpr int itemAttemptPercent = 25;
/// What a draw gives when it tried for an item that cannot be won.
inline constexpr int smallCoinsLow = 40;
inline constexpr int smallCoinsHigh = 70;

/// Whether the configuration has what a draw needs: at least two prizes in the first girl's lucky pool, a
/// `Lucky` record for each and an `ItemSubMenu` entry for each record. Logs what is missing.
bool isConfigured();

/// The number of prizes, n: they are the `Lucky` ids 1 to n.
int prizeCount();

/// The entry that prize `id` gives, or -1.
int prizeItem(int id);

/// Whether prize `id` can still be won: it has not been recorded, and its entry is not owned.
bool canWin(int id);

/// One card's draw. The first draw ever takes the first prize that can be won (`firstDraw`).
LuckyPrize draw(const LuckyDice& dice);

/// The first draw ever: the lowest prize below n that can be won, or a few coins. Marks the first draw made.
LuckyPrize firstDraw(const LuckyDice& dice);

/// Coins from the bands: seldom many, mostly a few.
LuckyPrize coinsFromBands(const LuckyDice& dice);

} // namespace LuckyRules
