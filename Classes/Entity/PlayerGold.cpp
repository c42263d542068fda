/*
 * Keeps the purse in _gold, its stored copy and a stored debt in step. promiseGold only adds to
 * the debt; payOwedGold later moves coins from the debt into the purse.
 */
#include "Classes/Common/Kiv_tpls/KivMath.h"
#include "Classes/Entity/Player.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"

#include <climits>

using namespace engine;

namespace
{

int owedGold()
{
    return readIntWithin(keys::owedGold, 0, 0, INT_MAX);
}

} // namespace

void Player::readTotalGoldSum()
{
    _gold = readCount(keys::gold, ECommonDataID_Gold);
}

void Player::saveTotalGoldSum()
{
    saveInt(keys::gold, _gold);
}

void Player::earnGold(int amount)
{
    if (amount < 1)
        return;
    // A purse below zero counts as empty, so earning 50 at -20 gives 50.
    _gold = kiv::saturatedSum(std::max(_gold, 0), amount);
    saveTotalGoldSum();
}

GoldPromise Player::promiseGold(int amount)
{
    if (amount < 1)
        return {};
    saveInt(keys::owedGold, kiv::saturatedSum(owedGold(), amount));
    return {*this, amount};
}

void Player::payOwedGold(int amount)
{
    const SaveBatch batch;
    // Never pays more than is owed: with 50 owed, a call for 80 pays 50, and a repeat pays 0.
    const int due = std::clamp(amount, 0, owedGold());
    saveInt(keys::owedGold, owedGold() - due);
    earnGold(due);
}
