/*
 * Builds a plain title scene in code, with a colour layer and a centred two-line text instead of a
 * layout file, and creates the player on the way; its destructor has unused textures removed.
 */
#include "Classes/GUI/Form/LogoScene.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/SceneManager.h"
#include "Engine/Widget/Text.h"

using namespace engine;

namespace
{

constexpr Color backdropPink{0xff, 0xa6, 0xcb};
constexpr Color titlePlum{0x7a, 0x3b, 0x6e};
constexpr float titleSize = 110;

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
    // Added before the title, so that the title is drawn over it.
    addChild(create<ColorLayer>(backdropPink));
    auto* title = create<Text>("Lumi\nWardrobe", TextStyle{"res/Fonts/LeckerliOne-Regular.ttf", titleSize});
    title->setColor(titlePlum);
    title->setPosition(size().center());
    addChild(title);
    return true;
}
