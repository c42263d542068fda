#pragma once

#include "Classes/Entity/GoldPromise.h"
#include "Engine/Scene/Node.h"

#include <functional>
#include <optional>

namespace engine
{
class AtlasLabel;
} // namespace engine

/// A reward of coins that burst from a point and then fly one by one to the coin counter of the HUD bar.
/// Each landing advances a counter beside the bar. The coins are held by a `GoldPromise` from the start, so
/// that leaving the screen, quitting or a kill in the middle of the flight loses none of them and pays none
/// twice. The shower is a child of the screen that starts it, and ends with it.
class CoinShower : public engine::Node
{
public:
    /// No shower shows more coin pictures than this, whatever it pays.
    static constexpr int mostCoins = 30;

    /// When the flying coins reach the player's total.
    enum class Credit
    {
        /// The first coin to land brings what is beyond the pictures, and each later one a coin more.
        EachCoin,
        /// All at once, when the last coin has landed; meanwhile only the counter runs ahead.
        AtEnd,
    };

    /// What a screen's shower is made of.
    struct Settings
    {
        /// The coins owed. Its amount is what the shower pays.
        GoldPromise promise;
        /// Where the coins burst from, in the screen's space.
        engine::Vec2 start;
        /// The burst throws each coin 51 to 150 units to the right and this to 99 units below it upwards.
        float burstRise = -150;
        /// Throws each coin either way instead, 51 to 150 units to the right or 50 to 149 to the left.
        bool eitherSide = false;
        /// The dip that a coin makes before it flies off.
        float dip = -10;
        /// The seconds between one coin's flight and the next; see `usualSpacing` and `spreadSpacing`.
        float spacing = 0.1f;
        /// Where the coins fly, on the screen; asked when the flight begins.
        std::function<engine::Vec2()> target;
        Credit credit = Credit::EachCoin;
        /// The depth of the coins among the screen's children.
        int coinZ = 13;
        /// A touch mask on the screen for the length of the shower, under this tag, when given.
        std::optional<int> maskTag;
        int maskZ = 23;
        /// The counter panel and its number, both owned by the screen; either may be null.
        engine::Node* counter = nullptr;
        engine::AtlasLabel* counterLabel = nullptr;
        /// Shows a coin total on the HUD bar, as each coin lands.
        std::function<void(int total)> showTotal;
        /// Called when the shower is over, after the mask has gone.
        std::function<void()> finished;
        /// The tag of the first coin picture among the shower's children; the others follow it.
        int firstCoinTag = 90000;
    };

    /// Starts a shower on `screen` and answers it; null for no screen.
    static CoinShower* start(engine::Node* screen, Settings settings);

    /// The coin pictures for an amount.
    static int coinsFor(int amount);
    /// One tenth of a second apart for a large amount, and a little quicker for a few coins.
    static float usualSpacing(int amount);
    /// All flights spread over three seconds, however few the coins.
    static float spreadSpacing(int amount);

    /// The tag of coin picture `index` among the shower's children.
    int coinTag(int index) const;

    explicit CoinShower(Settings settings);
    /// Credits what has not landed, and opens the back key when the shower ends before its mask has gone.
    ~CoinShower() override;

    /// The coins that the shower pays, and those of them that have landed.
    int amount() const { return _amount; }
    int landed() const { return _landed; }

private:
    void burst();
    void fly();
    void land(int index);
    void finish();
    engine::Vec2 burstOffset() const;

    Settings _settings;
    int _amount = 0;
    int _coins = 0;
    int _landed = 0;
    int _goldBefore = 0;
    bool _finished = false;
    engine::Weak<engine::Node> _screen;
    engine::Weak<engine::Node> _counter;
    engine::Weak<engine::AtlasLabel> _counterLabel;
};
