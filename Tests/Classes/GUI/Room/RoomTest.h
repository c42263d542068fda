#pragma once

#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Form/Room/SpaForm.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Widget/Image.h"
#include "Tests/GameSupport/GameTest.h"

namespace tests
{

/// A target that counts how often it is put back.
class ProbeTarget : public MonsterBase
{
public:
    ProbeTarget(const Monster* record, int& resets) : MonsterBase(record), _resets(resets) {}
    void initMonsterStatus() override { ++_resets; }

private:
    int& _resets;
};

/// The real game, launched and put straight into the play scene, with the first girl wishing for the
/// spa's first mask.
class RoomTest : public GameTest
{
protected:
    static constexpr int wishedMask = 157;
    static constexpr int wishedMaskPage = 5;

    void enterRoom(EGameRoom room = EGameRoom_Spa)
    {
        launch();
        Player& visit = player();
        visit.setCurrRoomType(room);
        visit.setCurrRoleType(EGameRole_Girl1);
        visit.setRandomRoomID(EGameRoom_Spa);
        visit.setRandomSubMenuID(wishedMask);
        SceneManager::instance()->onStatusChanged(ESceneID_Game);
        game->step();
    }

    static GameScene* scene() { return dynamic_cast<GameScene*>(SceneManager::instance()->getCurrScene()); }
    static Form* find(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    static SpaForm* spa() { return dynamic_cast<SpaForm*>(find(WINDOW_ID_SPA)); }
    static PersonLayer* girl() { return dynamic_cast<PersonLayer*>(find(WINDOW_ID_PERSON)); }
    static BgForm* background() { return dynamic_cast<BgForm*>(find(WINDOW_ID_BACKGROUND)); }

    /// How many targets stand on the girl.
    static int targetsOnGirl()
    {
        int count = 0;
        for (engine::Node* panel : {girl()->getUpperPanel(), girl()->getLowerPanel()})
            for (const engine::Ptr<engine::Node>& child : panel->children())
                count += dynamic_cast<MonsterBase*>(child.get()) != nullptr;
        return count;
    }

    /// The names of the sounds started since this was last asked.
    std::vector<std::string> sounds() { return game->sounds().takeStarted(); }
};

} // namespace tests
