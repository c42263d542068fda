/*
 * Wraps the title form in a scene: init() adds the form, and the destructor has SceneManager
 * remove unused textures.
 */
#include "Classes/GUI/Form/Home/HomeScene.h"

#include "Classes/GUI/Form/Home/HomeForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/SceneManager.h"

using namespace engine;

HomeScene::~HomeScene()
{
    SceneManager::instance()->removeUnusedTextures();
}

bool HomeScene::init()
{
    if (!Scene::init())
        return false;

    addChild(UIFactory::instance()->showHomeForm());
    return true;
}
