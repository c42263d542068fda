#include "Classes/GUI/Form/Hub/SelectScene.h"

#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Log.h"

using namespace engine;

SelectScene::SelectScene()
{
    SoundManage::instance()->stopMusic();
    SoundManage::instance()->playMusic(RES_SOUND_ID_MUSIC_GAME);
}

SelectScene::~SelectScene()
{
    SceneManager::instance()->removeUnusedTextures();
}

bool SelectScene::init()
{
    if (!Scene::init())
        return false;
    // The scene switch never builds a second hub while one exists, so the form is always there.
    SelectForm* form = UIFactory::instance()->showSelectForm();
    if (!check(form != nullptr))
        return false;
    _form = form;
    addChild(form, 0);
    return true;
}
