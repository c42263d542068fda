#include "Classes/Entity/GoldPromise.h"

#include "Classes/Entity/Player.h"

#include <algorithm>

GoldPromise::GoldPromise(Player& player, int amount) : _player(&player), _remaining(amount) {}

// The emptied promise owes nothing, so it may as well keep the player.
// NOLINTBEGIN(performance-move-constructor-init)
GoldPromise::GoldPromise(GoldPromise&& other) noexcept
    : _player(other._player), _remaining(std::exchange(other._remaining, 0))
{}
// NOLINTEND(performance-move-constructor-init)

GoldPromise& GoldPromise::operator=(GoldPromise other) noexcept
{
    std::swap(_player, other._player);
    std::swap(_remaining, other._remaining);
    return *this;
}

void GoldPromise::credit(int amount)
{
    const int due = std::clamp(amount, 0, _remaining);
    _remaining -= due;
    // When the player has gone, the next one finds the debt in the save.
    if (due > 0 && _player)
        _player->payOwedGold(due);
}
