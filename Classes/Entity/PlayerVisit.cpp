/*
 * Holds the state of tools and items in memory only, and detects a shake by comparing acceleration
 * samples with a reference.
 */
#include "Classes/Common/Kiv_tpls/KivMath.h"
#include "Classes/Entity/Player.h"

#include <cmath>

namespace
{

constexpr double shakeThreshold = 0.9;

bool isTool(int id)
{
    // Guards the array index: an unknown id reads as unused and is ignored on writing.
    return id >= 0 && id < gameItemTypeCount;
}

} // namespace

EItemUseType Player::getItemUse(int id) const
{
    return isTool(id) ? _itemUse[id] : EItemUseType_None;
}

void Player::setItemUse(int id, EItemUseType use)
{
    if (isTool(id))
        _itemUse[id] = use;
}

void Player::setItemCount(int change)
{
    _itemCount = kiv::saturatedSum(_itemCount, change);
}

void Player::initUseArr()
{
    _itemUse.fill(EItemUseType_None);
    _itemCount = 0;
}

void Player::useAcc(const Acceleration& sample)
{
    // The first sample stays the reference; later ones do not replace it.
    if (!_shakeReference)
        _shakeReference = sample;
}

bool Player::isShake(const Acceleration& sample) const
{
    // With a reference y of -0.5, a sample at 0.5 differs by 1.0 and counts; without a reference
    // nothing does.
    return _shakeReference && std::abs(_shakeReference->y - sample.y) > shakeThreshold;
}
