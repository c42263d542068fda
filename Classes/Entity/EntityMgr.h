#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/Entity/Player.h"

/// Owns the one player.
class EntityMgr : public kiv::Singleton<EntityMgr, engine::Ref>
{
public:
    /// The player; the first call creates it.
    Player* createPlayer();
    /// The player, or null before it is created.
    Player* pPlayer() const { return _player.get(); }
    /// Destroys the player.
    void clearPlayer() { _player = nullptr; }

private:
    engine::Ptr<Player> _player;
};

/// The player, for code that runs once the logo scene has been built.
inline Player& player()
{
    return *EntityMgr::instance()->pPlayer();
}
