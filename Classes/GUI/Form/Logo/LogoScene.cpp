/*
 * Shows the logo form that UIFactory hands out and, when destroyed, has SceneManager remove the
 * textures no longer in use.
 */
#include "Classes/GUI/Form/Logo/LogoScene.h"

#include "Classes/GUI/Form/Logo/LogoForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/SceneManager.h"

using namespace engine;

LogoScene::~LogoScene()
{
    SceneManager::instance()->removeUnusedTextures();
}

bool LogoScene::init()
{
    if (!Scene::init())
        return false;

    addChild(UIFactory::instance()->showLogoForm());
    return true;
}
