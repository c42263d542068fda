#include "Classes/GUI/Form/Logo/LogoForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Widget/Layout.h"

using namespace engine;

namespace
{

/// How long the logo stays up.
constexpr float logoSeconds = 3.0f;
constexpr const char* goHomeTimer = "goHome";

} // namespace

LogoForm::LogoForm() : Form(WINDOW_ID_LOGO) {}

LogoForm* LogoForm::createInst()
{
    return create<LogoForm>();
}

bool LogoForm::init()
{
    if (!Form::init())
        return false;

    Node* root = loadLayout("res/logo.csb");
    addChild(root);
    fillScreen(root->child("Image_bg"));

    Node* person = placeOnScreen(root->child("Panel_person"));
    auto* mark = create<Skeleton>("res/logo/loading.json", "res/logo/loading.atlas", 1.0f);
    mark->play("animation", true);
    person->addChild(mark);

    // Every screen after this one reads the configuration and the saved progress through the player.
    EntityMgr::instance()->createPlayer();

    Node* loading = placeOnScreen(root->child("Panel_loading"));
    Node* dots = loadLayout("res/logo/Ani_logo.csb");
    loading->addChild(dots);
    Timeline* timeline = loadTimeline("res/logo/Ani_logo.csb");
    dots->run(timeline);
    timeline->play("ani_loading", true);

    // Rewritten on every start, so that the rooms see this run's answer: without videos, their video items
    // are sold for coins.
    saveBool(keys::noVideos, !KivSDK::instance()->palywang());

    timers().every(goHomeTimer, logoSeconds, [this] { goHome(); });
    return true;
}

void LogoForm::goHome()
{
    timers().cancel(goHomeTimer);
    SceneManager::instance()->onStatusChanged(ESceneID_Home);
}
