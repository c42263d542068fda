/*
 * Creates the player on the first request and hands out that same one until it is cleared.
 */
#include "Classes/Entity/EntityMgr.h"

using namespace engine;

Player* EntityMgr::createPlayer()
{
    if (!_player)
    {
        _player = make<Player>();
        _player->init();
    }
    return _player.get();
}
