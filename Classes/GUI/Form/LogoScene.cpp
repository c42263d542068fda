#include "Classes/GUI/Form/LogoScene.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/SceneManager.h"

using namespace engine;

namespace
{

constexpr Color backdropPink{0xff, 0xa6, 0xcb};

} // namespace

LogoScene::~LogoScene()
{
    SceneManager::instance()->removeUnusedTextures();
}

bool LogoScene::init()
{
    if (!Scene::init())
        return false;

    EntityMgr::instance()->createPlayer();
    addChild(create<ColorLayer>(backdropPink));
    return true;
}
