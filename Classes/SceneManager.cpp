/*
 * Creates the scene for an id, hands it to the director and remembers both the id and the scene.
 * The game starts with the logo, and each later change goes through the same method. It also
 * releases the shared managers when the game ends and clears unused pictures in two stages, frames
 * at once and textures shortly after.
 */
#include "Classes/SceneManager.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Home/HomeScene.h"
#include "Classes/GUI/Form/Hub/SelectScene.h"
#include "Classes/GUI/Form/Logo/LogoScene.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Classes/Platform/SaveManage.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/Picture.h"

using namespace engine;

namespace
{

constexpr float textureReleaseDelay = 0.02f;

Scene* createScene(ESceneID id)
{
    switch (id)
    {
    case ESceneID_Logo:
        return create<LogoScene>();
    case ESceneID_Home:
        return create<HomeScene>();
    case ESceneID_Select:
        return create<SelectScene>();
    case ESceneID_Game:
        return GameScene::create();
    default:
        return nullptr;
    }
}

} // namespace

SceneManager::SceneManager() : _timers(scheduler().makeTimers()) {}

SceneManager::~SceneManager()
{
    // `SoundManage` uses `SaveManage`, so the settings are released after it.
    EntityMgr::release();
    ConfigDataCenter::release();
    SoundManage::release();
    SaveManage::release();
}

void SceneManager::onGameInit()
{
    files().addSearchPath("res");
    onStartGame();
    installMinigameHooks();
}

void SceneManager::onStatusChanged(ESceneID id)
{
    if (id == _currSceneID)
        return;

    // The new scene is built while `getCurrSceneID` still names the one being left.
    if (Scene* scene = createScene(id))
    {
        if (id == ESceneID_Logo)
            director().runScene(scene);
        else
            director().replaceScene(scene);
        // Held weakly, so this does not keep a replaced scene alive. An id without a scene leaves
        // the earlier one here.
        _currScene = scene;
    }
    _currSceneID = id;
}

void SceneManager::removeUnusedTextures()
{
    cache<SpriteFrame>().removeUnused();
    // A scene calls this from its destructor, while its children still hold their textures.
    _timers->once("SCHEDULE_CLEAR", textureReleaseDelay, [] { cache<Texture>().removeUnused(); });
}
