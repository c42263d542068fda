/*
 * Shows an animated loading screen for a fixed time, then asks SceneManager for the game scene.
 * init fills one layout with a stretched background, a skeleton figure and an animated bar, and
 * starts the timer whose callback, updateComplete, takes the form away and makes the switch. The
 * wait is showTime alone: nothing here measures the progress of any loading.
 */
#include "Classes/GUI/Form/Loading/LoadingForm.h"

#include "Classes/Platform/KivSDK.h"
#include "Classes/SceneManager.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "loading.csb";
constexpr const char* figureRig = "res/loading/loading.json";
constexpr const char* figureSheet = "res/loading/loading.atlas";
constexpr const char* figureAnimation = "animation";
constexpr const char* barLayout = "res/loading/Ani_loading.csb";
constexpr const char* barAnimation = "ani_loading";

} // namespace

LoadingForm* LoadingForm::createInst()
{
    return create<LoadingForm>();
}

LoadingForm::LoadingForm() : Form(WINDOW_ID_LOADING) {}

LoadingForm::~LoadingForm() = default;

bool LoadingForm::init()
{
    if (!Form::init())
        return false;

    setKeyboardEnabled(false);
    KivSDK::instance()->hideOptAD();
    // Comes before the lookups below, which search under _rootNode.
    addLayout(layoutFile);

    // The hall is stretched with the screen, so that it reaches every edge.
    stretchToScreen(placeOnScreen(_rootNode->child<Image>("Image_bg")));

    Node* person = placeOnScreen(_rootNode->child<Panel>("Panel_person"));
    person->setVisible(true);
    auto* figure = create<Skeleton>(figureRig, figureSheet, 1.0f);
    figure->play(figureAnimation, true);
    person->addChild(figure);

    Node* loading = placeOnScreen(_rootNode->child<Panel>("Panel_loading"));
    Node* bar = loadLayout(barLayout);
    loading->addChild(bar);
    // The same file is read twice, once for the bar's nodes and once for the timeline that moves
    // them.
    Timeline* timeline = loadTimeline(barLayout);
    bar->run(timeline);
    timeline->play(barAnimation, true);

    timers().every("updateComplete", showTime, [this](float dt) { updateComplete(dt); });
    return true;
}

void LoadingForm::updateComplete(float)
{
    // Removal can drop the last reference while this method is still running, so self keeps the
    // form alive until it returns.
    const Ptr<LoadingForm> self(this);
    removeFromParent();
    SceneManager::instance()->onStatusChanged(ESceneID_Game);
}
