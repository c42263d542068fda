#pragma once

#include "Engine/Core/Ref.h"

class Player;

/// Coins that are earned but still on their way, as in a coin shower. They cannot be lost: what has not been
/// credited when the promise ends is credited then, or at the next launch if the process is killed first.
/// `Player::promiseGold` makes one.
class GoldPromise
{
public:
    /// A promise of nothing.
    GoldPromise() = default;
    GoldPromise(GoldPromise&& other) noexcept;
    /// Settles the promise that it replaces.
    GoldPromise& operator=(GoldPromise other) noexcept;
    ~GoldPromise() { settle(); }

    /// The coins that have yet to be credited.
    int remaining() const { return _remaining; }
    /// Adds so many to the player's coins and saves them, but never more than remain.
    void credit(int amount);
    /// Credits all that remain.
    void settle() { credit(_remaining); }

private:
    friend class Player;

    GoldPromise(Player& player, int amount);

    engine::Weak<Player> _player;
    int _remaining = 0;
};
